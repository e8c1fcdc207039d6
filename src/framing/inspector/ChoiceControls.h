#pragma once

// Choosing one of a few values: the kit's segmented picker over a binding (a click writes its
// value even when it is already selected) and its pop-up picker (ui/controls/PopupPicker.h). Values are
// carried as integers; enumBinding() adapts an enumeration binding.

#include "ui/controls/Binding.h"
#include "ui/controls/PopupPicker.h"

#include <optional>
#include <vector>

namespace borealith::ui {
class SegmentedPicker;
}

namespace borealith::framing::inspector {

using ui::ChoiceItem;
using ui::choiceHeader;
using ui::choiceSeparator;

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

} // namespace borealith::framing::inspector
