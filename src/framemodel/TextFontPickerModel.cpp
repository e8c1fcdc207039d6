/*
 * Builds the font picker's content as plain values from the family table, keeping its order within
 * each group.
 */
#include "framemodel/TextFontPickerModel.h"

namespace borealith::framemodel::TextFontPickerModel {

std::vector<Section> sections()
{
    std::vector<Section> list;
    for (TextFontGroup group : kAllTextFontGroups) list.push_back({group, title(group), families(group)});
    return list;
}

// A selection from another group leaves every chip here unselected.
std::vector<Chip> chips(TextFontGroup group, TextFontFamily selection)
{
    std::vector<Chip> list;
    for (TextFontFamily family : families(group))
        list.push_back({family, sampleText(family), displayName(family), family == selection});
    return list;
}

std::optional<QString> previewText(std::optional<TextFontFamily> selection, const QString& sampleText)
{
    if (!selection) return std::nullopt;
    QString trimmed = sampleText.trimmed();
    // Qualified because the parameter `sampleText` hides the function of that name.
    return trimmed.isEmpty() ? framemodel::sampleText(*selection) : trimmed;
}

} // namespace borealith::framemodel::TextFontPickerModel
