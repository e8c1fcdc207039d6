/*
 * Gives each template typeface two names, one for font lookup and one for display. The display
 * name is the lookup name except for the two faces whose lookup family reads differently from what
 * a picker lists.
 */
#include "framemodel/PluginFontFamilyNames.h"

#include "framemodel/FontAliases.h"

namespace borealith::framemodel {

QString fontFamilyName(PluginFontFamily family)
{
    switch (family) {
    case PluginFontFamily::barlow: return QStringLiteral("Barlow");
    case PluginFontFamily::figtree: return QStringLiteral("Figtree");
    case PluginFontFamily::poppins: return QStringLiteral("Poppins");
    case PluginFontFamily::spaceMono: return QStringLiteral("Space Mono");
    case PluginFontFamily::dinAlternate: return QStringLiteral("DIN Alternate");
    case PluginFontFamily::digital7: return QStringLiteral("Digital-7");
    case PluginFontFamily::poxel: return FontAliases::kPoxelFamilyName;
    case PluginFontFamily::pretendard: return QStringLiteral("Pretendard Variable");
    }
    // Reached only by a value that is none of the enumerators, such as a cast integer.
    return QStringLiteral("Barlow");
}

QString displayName(PluginFontFamily family)
{
    switch (family) {
    case PluginFontFamily::poxel: return QStringLiteral("Poxel");
    case PluginFontFamily::pretendard: return QStringLiteral("Pretendard");
    // Spelled out without a default, so a compiler that warns about unhandled enumerators can
    // point here when one is added.
    case PluginFontFamily::barlow:
    case PluginFontFamily::figtree:
    case PluginFontFamily::poppins:
    case PluginFontFamily::spaceMono:
    case PluginFontFamily::dinAlternate:
    case PluginFontFamily::digital7: break;
    }
    return fontFamilyName(family);
}

} // namespace borealith::framemodel
