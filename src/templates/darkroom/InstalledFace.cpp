/*
 * Replaces an aliased family with the first its alias list offers. A font passes through unchanged
 * when it names no family, the list is empty or the CJK fallback comes first.
 */
#include "templates/darkroom/InstalledFace.h"

#include "framemodel/FontAliases.h"

namespace borealith::templates::darkroom {

view::Font withInstalledFamily(view::Font font)
{
    if (font.family.isEmpty()) return font;
    const QStringList families = framemodel::FontAliases::families(font.family);
    if (!families.isEmpty() && families.front() != framemodel::FontAliases::kCJKFallbackFamily)
        font.family = families.front();
    return font;
}

} // namespace borealith::templates::darkroom
