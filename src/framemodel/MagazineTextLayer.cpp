/*
 * Moves a text layer, maps its numeric weight to a font weight and converts it to and from JSON.
 * Moving returns a changed copy, while decoding writes into the layer it is given.
 */
#include "framemodel/MagazineTextLayer.h"

#include "platform/json/StrictJson.h"

#include <algorithm>

namespace borealith::framemodel {

MagazineTextLayer MagazineTextLayer::moved(QPointF translation, QSizeF canvasSize) const
{
    // The negated tests also catch NaN, which a plain <= 0 would let through to the divisions
    // below.
    if (!(canvasSize.width() > 0) || !(canvasSize.height() > 0)) return *this;
    MagazineTextLayer layer = *this;
    // On a cover 1080 wide, a drag of 108 takes x from 0.5 to 0.6; a drag of 600 would give about
    // 1.06 and stops at 0.98.
    layer.x = std::clamp(x + translation.x() / canvasSize.width(), 0.02, 0.98);
    layer.y = std::clamp(y + translation.y() / canvasSize.height(), 0.02, 0.98);
    return layer;
}

FontWeight MagazineTextLayer::fontWeight() const
{
    const double w = weight;
    // Each band is centred on a round hundred and excludes its upper end, so 549 is medium and 550
    // semibold.
    if (w >= 0 && w < 250) return FontWeight::ultraLight;
    if (w >= 250 && w < 350) return FontWeight::light;
    if (w >= 350 && w < 450) return FontWeight::regular;
    if (w >= 450 && w < 550) return FontWeight::medium;
    if (w >= 550 && w < 650) return FontWeight::semibold;
    if (w >= 650 && w < 750) return FontWeight::bold;
    return FontWeight::black; // 750 and above, negative, or not a number
}

void to_json(platform::json::Json& j, const MagazineTextLayer& value)
{
    j = platform::json::Json{
        {"role", value.role},
        {"text", value.text},
        {"font", value.font},
        {"size", value.size},
        {"weight", value.weight},
        {"x", value.x},
        {"y", value.y},
        {"width", value.width},
        {"alignment", value.alignment},
        {"colorHex", value.colorHex},
        {"rotation", value.rotation},
        {"isHidden", value.isHidden},
    };
}

void from_json(const platform::json::Json& j, MagazineTextLayer& value)
{
    using namespace platform::json::strict;
    requireObject(j);
    // Fields go straight into value, so a throw partway leaves the earlier ones changed.
    // MagazineConfiguration avoids this by decoding into a local.
    value.role = j.at("role").get<MagazineTextRole>();
    value.text = requireText(j, "text");
    value.font = j.at("font").get<TextFontFamily>();
    value.size = requireDouble(j, "size");
    value.weight = requireDouble(j, "weight");
    value.x = requireDouble(j, "x");
    value.y = requireDouble(j, "y");
    value.width = requireDouble(j, "width");
    value.alignment = j.at("alignment").get<MagazineTextAlignment>();
    value.colorHex = requireText(j, "colorHex");
    value.rotation = requireDouble(j, "rotation");
    value.isHidden = requireBool(j, "isHidden");
}

} // namespace borealith::framemodel
