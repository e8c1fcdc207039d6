/*
 * Picks the font for template text by trying a bundled italic face, then a bundled upright one,
 * then the plain family. A family chosen by the caller takes the place of the one in the template
 * options.
 */
#include "composition/FrameCompositionView.h"

#include "composition/ColorHex.h"
#include "framemodel/BundledFontFace.h"
#include "framemodel/BundledFontRegistry.h"
#include "framemodel/PluginFontFamilyNames.h"

#include <cmath>

namespace borealith::composition {

namespace {

// A registered face brings its own weight and slant, which replace the requested ones; otherwise
// the name is used as a family with the request as given.
view::Font fontOfFace(const QString& faceName, double size, framemodel::FontWeight weight, bool italic)
{
    if (auto face = framemodel::registeredFace(faceName))
        return view::Font{face->family, size, face->weight, face->italic};
    return view::Font{faceName, size, int(weight), italic};
}

view::Font fontOfQFont(const QFont& font, double size, bool italic)
{
    return view::Font{font.family(), size, int(font.weight()), italic || font.italic()};
}

} // namespace

view::Font FrameCompositionView::templateFont(std::optional<framemodel::TextFontFamily> overrideFamily, double size,
                                              double numericWeight, double scale) const
{
    double scaled = size * scale;
    // A size of 14 at scale 0.05 would be 0.7 and becomes 1.
    if (!(scaled >= 1)) scaled = 1; // also catches not-a-number
    const framemodel::FontWeight weight = fontWeightForNumericWeight(numericWeight);
    const bool italic = templateOptions().fontStyle == framemodel::PluginFontStyle::italic;

    QString family;
    if (overrideFamily) {
        std::optional<QString> name = framemodel::familyName(*overrideFamily);
        // An override without a family name cannot be looked up among the bundled faces, so it is
        // resolved at once.
        if (!name) return fontOfQFont(framemodel::font(*overrideFamily, scaled, weight), scaled, italic);
        family = *name;
    } else {
        family = framemodel::fontFamilyName(templateOptions().fontFamily);
    }

    if (italic) {
        if (auto face = framemodel::BundledFontFace::postScriptName(family, weight, true))
            return fontOfFace(*face, scaled, weight, true);
    }
    if (auto face = framemodel::BundledFontFace::postScriptName(family, weight, false)) {
        view::Font font = fontOfFace(*face, scaled, weight, false);
        // The upright face also serves italic requests that found no italic face, so the flag has
        // to be set again here.
        font.italic = font.italic || italic;
        return font;
    }
    if (overrideFamily) return fontOfQFont(framemodel::font(*overrideFamily, scaled, weight), scaled, italic);
    return view::Font{family, scaled, int(weight), italic};
}

} // namespace borealith::composition
