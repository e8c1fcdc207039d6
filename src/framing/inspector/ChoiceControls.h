#pragma once

// Choosing one of a few values: the segmented picker of the kit over a binding (a click writes
// its value even when it is already selected) and the menu picker (a combo box of tagged items
// with dividers; a value that matches no item shows no item chosen). Values are carried as
// integers; enumBinding() adapts an enumeration binding.

#include "ui/Binding.h"

#include <QComboBox>
#include <QWidget>

#include <optional>
#include <vector>

namespace borealith::ui {
class SegmentedPicker;
}

namespace borealith::framing::inspector {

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

template <class E>
ui::Binding<int> enumBinding(ui::Binding<E> binding)
{
    return {[binding] { return int(binding.get()); }, [binding](int tag) { binding.set(E(tag)); }};
}

// An optional enumeration: none is the tag -1.
template <class E>
ui::Binding<int> optionalEnumBinding(ui::Binding<std::optional<E>> binding)
{
    return {[binding] {
                const auto value = binding.get();
                return value ? int(*value) : -1;
            },
            [binding](int tag) { binding.set(tag < 0 ? std::nullopt : std::optional<E>(E(tag))); }};
}

// Shows `options` (titles and tags; dividers and headers have no place in a row of segments) as
// the segments of `picker` with the bound value chosen. A click writes its tag, and the picker
// then shows what the binding holds.
void showSegments(ui::SegmentedPicker& picker, const std::vector<ChoiceItem>& options, ui::Binding<int> binding);

class MenuPicker : public QComboBox {
public:
    explicit MenuPicker(QWidget* parent = nullptr);

    // Rebuilds the items only when they changed; shows the bound value.
    void setOptions(const std::vector<ChoiceItem>& items, ui::Binding<int> binding);
    std::optional<int> selectedTag() const;

private:
    std::vector<ChoiceItem> m_items;
    ui::Binding<int> m_binding;
};

} // namespace borealith::framing::inspector
