#pragma once

// Picking the font family of a text: a pop-up picker whose first item ("default font", as the
// caller words it) clears the choice, then the families by script group, and under it, while a
// family is chosen, a one-line sample in that family. The sample is decoration: a screen reader
// hears the picker's choice instead.
//
// Two looks: in a form the picker fills the form's field and its sample, in the placeholder
// colour, is cut at its end to the width the form gives it; in a row the caller's title stands
// before the picker at the row's trailing edge, and the sample stands whole under them at that
// edge.

#include "l10n/AppLanguage.h"
#include "framemodel/TextFontFamily.h"
#include "ui/controls/Binding.h"

#include <QWidget>

#include <optional>

class QLabel;

namespace borealith::ui {

class PopupPicker;

class FontPicker : public QWidget {
public:
    enum class Look { form, row };

    // `title`, for the row look, is the label the row starts with; the picker takes it over.
    explicit FontPicker(Look look, QLabel* title = nullptr, QWidget* parent = nullptr);

    // Shows the families with `defaultTitle` (already localised) first, the family `selection`
    // holds and the sample of `sampleText` in it. The user's choice is written to `selection`
    // and its sample shown at once.
    void apply(const QString& defaultTitle, l10n::AppLanguage language,
               Binding<std::optional<framemodel::TextFontFamily>> selection, const QString& sampleText);

    PopupPicker* picker() const { return m_picker; }
    // The row's title; null in the form look.
    QLabel* title() const { return m_title; }
    // The sample's text; empty while hidden.
    QString sampleText() const;

private:
    void showSample(std::optional<framemodel::TextFontFamily> family);

    QLabel* m_title;
    PopupPicker* m_picker;
    QLabel* m_sample;
    QString m_sampleText;
};

} // namespace borealith::ui
