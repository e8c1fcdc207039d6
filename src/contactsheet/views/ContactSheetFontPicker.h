#pragma once

// Picking the font family of a contact sheet's texts: "default font" or one of the families,
// listed by script group, with a one-line sample in the chosen family under the picker.

#include "l10n/AppLanguage.h"
#include "framemodel/TextFontFamily.h"

#include <QWidget>

#include <functional>
#include <optional>

class QComboBox;
class QLabel;

namespace borealith::contactsheet {

class ContactSheetFontPicker : public QWidget {
public:
    // `title` is the picker's accessible name.
    ContactSheetFontPicker(const QString& title, l10n::AppLanguage language, QWidget* parent = nullptr);

    // Both update what is shown without calling onChange.
    void setSelection(std::optional<framemodel::TextFontFamily> family);
    void setSampleText(const QString& text);

    std::function<void(std::optional<framemodel::TextFontFamily>)> onChange;

private:
    void updatePreview();

    QComboBox* m_combo;
    QLabel* m_preview;
    std::optional<framemodel::TextFontFamily> m_selection;
    QString m_sampleText;
};

} // namespace borealith::contactsheet
