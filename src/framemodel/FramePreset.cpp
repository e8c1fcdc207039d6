/*
 * Finds a preset's English title by searching the descriptor table, giving an empty string without
 * a match.
 */
#include "framemodel/FramePreset.h"

namespace borealith::framemodel {

QString englishTitle(FramePreset preset)
{
    for (const auto& row : kFramePresetTable)
        if (row.preset == preset) return QString::fromUtf8(row.englishTitle.data(), qsizetype(row.englishTitle.size()));
    return {};
}

} // namespace borealith::framemodel
