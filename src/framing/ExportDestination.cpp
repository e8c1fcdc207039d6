/*
 * Supplies the fixed list of export presets, each joining a ratio with a long edge.
 */
#include "framing/ExportDestination.h"

#include "l10n/AppL10n.h"

namespace borealith::framing {

const std::vector<ExportDestination>& ExportDestination::all()
{
    using framemodel::AspectRatioOption;
    // Built on the first call and shared afterwards, so the returned reference stays valid between
    // calls. The first two presets differ in long edge but not in ratio.
    static const std::vector<ExportDestination> destinations{
        {QStringLiteral("original"), L10N_KEY("原尺寸"), AspectRatioOption::original, 0},
        {QStringLiteral("screen4k"), L10N_KEY("屏幕 4K"), AspectRatioOption::original, 3840},
        {QStringLiteral("social45"), L10N_KEY("社交 4:5"), AspectRatioOption::portrait45, 2048},
        {QStringLiteral("social34"), L10N_KEY("社交 3:4"), AspectRatioOption::portrait34, 2048},
        {QStringLiteral("square"), L10N_KEY("方形 1:1"), AspectRatioOption::square, 2048},
    };
    return destinations;
}

} // namespace borealith::framing
