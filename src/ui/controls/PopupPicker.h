#pragma once

// The pop-up picker every window shows for choosing one of several values: a combo box of
// tagged items with dividers and disabled group titles. It shows what its binding holds (a value
// that matches no item shows no item chosen) and writes a tag only when the user picks an item,
// never to echo what it shows. Its reading to a screen reader (named by what it sets, its choice
// as its value) comes from ComboBoxAccessibility, its keys and focus ring from the combo box.
//
// A keyed row hands it the items and the binding on every update (setOptions); a form that builds
// it once keeps it in step with an observation (bindPopupPicker):
//
//   auto* picker = new ui::PopupPicker;
//   ui::bindPopupPicker(picker, {{tr("JPEG"), 0}, {tr("PNG"), 1}}, binding, m_tokens);

#include "ui/controls/Binding.h"
#include "ui/controls/BoundControls.h"

#include <QComboBox>

#include <optional>
#include <utility>
#include <vector>

namespace borealith::ui {

struct ChoiceItem {
    QString title; // shown as given
    int tag = 0;
    bool separator = false; // a divider before this item's place; title and tag unused
    bool header = false; // a disabled group title
};

inline ChoiceItem choiceSeparator()
{
    return {QString(), 0, true};
}

inline ChoiceItem choiceHeader(const QString& title)
{
    return {title, 0, false, true};
}

class PopupPicker : public QComboBox {
public:
    explicit PopupPicker(QWidget* parent = nullptr);

    // Rebuilds the items only when they changed; shows the bound value.
    void setOptions(const std::vector<ChoiceItem>& items, Binding<int> binding);
    // Shows what the binding holds now.
    void showBound();
    std::optional<int> selectedTag() const;

private:
    std::vector<ChoiceItem> m_items;
    Binding<int> m_binding;
};

// Gives `picker` its items and binding, and an observation (appended to `tokens`) that shows the
// bound value again whenever what it read changes.
void bindPopupPicker(PopupPicker* picker, const std::vector<ChoiceItem>& items, Binding<int> binding, Tokens& tokens);

// A picker over `options` (a value and its shown text, in order), bound to a value of any type
// that compares equal; a value not among them shows no choice.
template <class T>
void bindPopupPicker(PopupPicker* picker, const std::vector<std::pair<T, QString>>& options, Binding<T> binding,
                     Tokens& tokens)
{
    std::vector<ChoiceItem> items;
    std::vector<T> values;
    for (const auto& [value, text] : options) {
        items.push_back({text, int(values.size())});
        values.push_back(value);
    }
    Binding<int> byPlace{[values, get = std::move(binding.get)] {
                             const T current = get();
                             for (std::size_t i = 0; i < values.size(); ++i)
                                 if (values[i] == current) return int(i);
                             return -1;
                         },
                         [values, set = std::move(binding.set)](int place) {
                             if (place >= 0 && std::size_t(place) < values.size()) set(values[std::size_t(place)]);
                         }};
    bindPopupPicker(picker, items, std::move(byPlace), tokens);
}

} // namespace borealith::ui
