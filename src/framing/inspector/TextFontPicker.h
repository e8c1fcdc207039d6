#pragma once

// The font override picker of the signature and caption rows: a labelled menu whose first item
// (`defaultTitle`) clears the override, then the font families by script group; under it, while
// a family is chosen, a one-line preview of the sample text in that family.

#include "l10n/AppLanguage.h"
#include "framemodel/TextFontFamily.h"
#include "ui/Binding.h"

#include <QWidget>

#include <optional>

class QLabel;

namespace borealith::framing::inspector {

class MenuPicker;

class TextFontPicker : public QWidget {
public:
    TextFontPicker(const QString& identifier, QWidget* parent = nullptr);

    // `title` and `defaultTitle` already localised.
    void apply(const QString& title, const QString& defaultTitle, l10n::AppLanguage language,
               ui::Binding<std::optional<framemodel::TextFontFamily>> selection, const QString& sampleText);

    MenuPicker* picker() const { return m_picker; }
    // The preview's text; empty while hidden.
    QString previewText() const;

private:
    QLabel* m_label;
    MenuPicker* m_picker;
    QLabel* m_preview;
};

} // namespace borealith::framing::inspector
