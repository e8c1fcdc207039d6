#pragma once

// What the font picker and the font grid show, without the widgets: the "no family" choice, then
// one section per group (latin, chinese, japanese, korean) with its families, and the preview line.

#include "framemodel/TextFontFamily.h"

#include <QString>

#include <optional>
#include <vector>

namespace borealith::framemodel {

namespace TextFontPickerModel {

struct Section {
    TextFontGroup group;
    QString title;
    std::vector<TextFontFamily> families;
};

// Sizes of the picker and grid texts, in points.
inline constexpr double kMenuItemSize = 13;
inline constexpr double kPreviewSize = 17;
inline constexpr double kChipSampleSize = 16;
inline constexpr double kChipNameSize = 9;
inline constexpr double kChipSelectedTintOpacity = 0.16;

std::vector<Section> sections();

// One chip of the font grid: the family's sample in its own font over its display name; the
// selected chip is filled with the selection tint at kChipSelectedTintOpacity.
struct Chip {
    TextFontFamily family;
    QString sample;
    QString name;
    bool selected = false;
};

std::vector<Chip> chips(TextFontGroup group, TextFontFamily selection);

// The preview line under the picker: none without a family; else the caller's sample text
// trimmed, or the family's own sample when that is blank.
std::optional<QString> previewText(std::optional<TextFontFamily> selection, const QString& sampleText);

} // namespace TextFontPickerModel

} // namespace borealith::framemodel
