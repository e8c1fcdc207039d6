#pragma once

// Row builders of the inspector column: each returns the keyed spec of one row (its key, how to
// create the widget, how to show the current value), so a section reads as the list of its rows.
// Titles are passed already localised; every control gets its title as accessible name and the
// given identifier as object name.

#include "l10n/AppLanguage.h"
#include "framemodel/TextFontFamily.h"
#include "ui/controls/Binding.h"
#include "framing/inspector/ChoiceControls.h"
#include "framing/inspector/KeyedColumn.h"
#include "ui/controls/SliderRow.h"

#include <functional>
#include <optional>
#include <vector>

namespace borealith::framing::inspector {

ViewSpec sliderRow(const ui::SliderSpec& spec, ui::Binding<double> value);
ViewSpec toggleRow(const QString& title, ui::Binding<bool> value, const QString& identifier = {});
// A labelled menu picker.
ViewSpec pickerRow(const QString& title, std::vector<ChoiceItem> items, ui::Binding<int> value,
                   const QString& identifier = {}, bool enabled = true);
// An ink segmented picker, labelled when `title` is not empty (`name` is its accessible name).
ViewSpec inkPickerRow(const QString& key, const QString& title, const QString& name, std::vector<ChoiceItem> options,
                      ui::Binding<int> value, int height, const QString& identifier = {});
ViewSpec buttonRow(const QString& title, const QString& buttonTitle, const QString& help, const QString& identifier,
                   std::function<void()> action);
// A line of secondary text.
ViewSpec noteRow(const QString& key, const QString& text);
// Footer notes one under another (spacing 4), in the footer look.
ViewSpec notesView(const QString& key, const QStringList& notes);

struct ChipSpec {
    QString title;
    QString identifier;
    ui::Binding<bool> value;
};
// Chip toggles in a wrapping flow (spacing 5, 2 above and below).
ViewSpec chipFlowRow(const QString& key, std::vector<ChipSpec> chips);

ViewSpec fontPickerRow(const QString& title, const QString& defaultTitle, const QString& identifier,
                       l10n::AppLanguage language, ui::Binding<std::optional<framemodel::TextFontFamily>> selection,
                       const QString& sampleText);

// A labelled row around a custom control; `update` refreshes the control.
ViewSpec labeledRow(const QString& key, const QString& title, std::function<QWidget*()> createContent,
                    std::function<void(QWidget*)> updateContent);

} // namespace borealith::framing::inspector
