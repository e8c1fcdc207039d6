/*
 * Fills a segmented picker from a list of choices and ties it to an integer binding in both
 * directions.
 */
#include "framing/inspector/ChoiceControls.h"

#include "ui/controls/SegmentedPicker.h"

#include <QPointer>

namespace borealith::framing::inspector {

void showSegments(ui::SegmentedPicker& picker, const std::vector<ChoiceItem>& options, ui::Binding<int> binding)
{
    std::vector<ui::SegmentChoice> segments;
    for (const ChoiceItem& option : options)
        if (!option.separator && !option.header) segments.push_back({option.tag, option.title});
    picker.setSegments(segments);
    // Writing the value may delete the picker, hence the guarded pointer. Reading the binding
    // again shows the old segment if the setter did not take the new value.
    picker.onSelect = [shown = QPointer<ui::SegmentedPicker>(&picker), binding](int tag) {
        if (binding.set) binding.set(tag);
        if (shown && binding.get) shown->setSelection(binding.get());
    };
    picker.setSelection(binding.get ? std::optional(binding.get()) : std::nullopt);
}

} // namespace borealith::framing::inspector
