// JSON form of render plans: keys are the field names; every key but "logoID" is required,
// unknown keys are ignored, and nothing is defaulted on reading.

#include "render/RenderPlan.h"

#include "platform/json/StrictJson.h"

#include <QHash>

#include <cmath>

namespace borealith::render {

using platform::json::Json;
namespace strict = platform::json::strict;

namespace {

// 0 and -0 compare equal, so they must hash alike.
size_t hashDouble(double value, size_t seed)
{
    return ::qHash(value == 0 ? 0.0 : value, seed);
}

// A missing key throws from at(). Which values are accepted is up to the enum's own JSON
// conversion.
template <class E>
E requireEnum(const Json& object, const char* key)
{
    return object.at(key).get<E>();
}

// One element that is not text rejects the whole list instead of being skipped. An empty array is
// valid and gives an empty list.
QList<QString> requireTextList(const Json& object, const char* key)
{
    const Json& array = object.at(key);
    if (!array.is_array()) throw Json::type_error::create(302, std::string(key) + " is not an array", &array);
    QList<QString> texts;
    for (const Json& item : array) {
        if (!item.is_string()) throw Json::type_error::create(302, std::string(key) + " holds a non-text", &item);
        texts.append(item.get<QString>());
    }
    return texts;
}

Json textList(const QList<QString>& texts)
{
    // Starting from an explicit array makes an empty list come out as []. A default Json would be
    // null, which requireTextList refuses.
    Json array = Json::array();
    for (const QString& text : texts) array.push_back(text);
    return array;
}

} // namespace

RenderPlanPixelSize RenderPlanPixelSize::fromSize(QSizeF size)
{
    // Follows the same rules as the builder's rounding: 1079.5 gives 1080 and 0.3 gives 1. The cap
    // keeps the conversion to qint64 within range.
    auto side = [](double value) -> qint64 {
        const double rounded = std::round(value); // halves away from zero
        if (!(rounded >= 1)) return 1; // also NaN
        return qint64(std::min(rounded, 9.2e18));
    };
    return {side(size.width()), side(size.height())};
}

size_t qHash(const RenderPlanPixelSize& v, size_t seed)
{
    return qHashMulti(seed, v.width, v.height);
}

size_t qHash(const RenderPlanRect& v, size_t seed)
{
    // Each result seeds the next call, so the position of a value counts and not just the set of
    // values: swapping x and y normally changes the hash.
    for (double d : {v.x, v.y, v.width, v.height}) seed = hashDouble(d, seed);
    return seed;
}

size_t qHash(const RenderPlanFont& v, size_t seed)
{
    seed = qHashMulti(seed, v.family, v.style);
    seed = hashDouble(v.weight, seed);
    seed = hashDouble(v.pointSize, seed);
    // The fallbacks are hashed in sequence, since their order is part of the font's meaning.
    return qHashRange(v.fallbackFamilies.begin(), v.fallbackFamilies.end(), seed);
}

size_t qHash(const RenderPlanTextBlock& v, size_t seed)
{
    // The rectangle and font go through their own overloads above, which brings their doubles
    // under the shared treatment of zero.
    seed = qHashMulti(seed, v.text, v.rect, v.colorHex, v.font, int(v.alignment));
    return hashDouble(v.minimumScaleFactor, seed);
}

size_t qHash(const RenderPlanOutput& v, size_t seed)
{
    seed = qHashMulti(seed, int(v.kind), v.format);
    seed = hashDouble(v.quality, seed);
    return ::qHash(v.metadataPolicy, seed);
}

size_t qHash(const RenderPlanMetadataFormat& v, size_t seed)
{
    return qHashMulti(seed, v.localeIdentifier, v.dateFormat, v.exposureSeparator, v.metadataSeparator, v.missingValue);
}

// Chains the plan's fields into one hash. Leaving out a new field would only cause more
// collisions, but adding one that equality ignores would break hash lookups, because equal plans
// must hash alike.
size_t qHash(const RenderPlan& v, size_t seed)
{
    seed = qHashMulti(seed, v.schemaVersion, v.rendererVersion, v.photoIdentity, v.sourceRevision, v.presetID,
                      v.templateID, v.optionsFingerprint, v.canvasSize, v.imageRect);
    seed = hashDouble(v.scale, seed);
    seed = qHashMulti(seed, v.localeIdentifier, v.font);
    seed = qHashRange(v.fallbackFonts.begin(), v.fallbackFonts.end(), seed);
    // The presence flag is hashed beside the value, so that a plan without a logo and one with an
    // empty logo name feed different input.
    seed = qHashMulti(seed, v.logoID.has_value(), v.logoID.value_or(QString()), v.metadataFormat, int(v.colorIntent),
                      v.output, v.backgroundColorHex, v.textColorHex);
    seed = hashDouble(v.textAlpha, seed);
    seed = qHashRange(v.textBlocks.begin(), v.textBlocks.end(), seed);
    seed = hashDouble(v.photoPosition.x, seed);
    seed = hashDouble(v.photoPosition.y, seed);
    // The global qualifier is needed because the overloads in this namespace hide Qt's, and a bool
    // brings no namespace of its own into the lookup.
    return ::qHash(v.fitsPhoto, seed);
}

void to_json(Json& j, const RenderPlanPixelSize& v)
{
    j = Json{{"width", v.width}, {"height", v.height}};
}

void from_json(const Json& j, RenderPlanPixelSize& v)
{
    strict::requireObject(j);
    // Both numbers are read before the assignment, so a throw leaves v as it was. No lower bound
    // is applied here, unlike in fromSize.
    v = {strict::requireInteger(j, "width"), strict::requireInteger(j, "height")};
}

void to_json(Json& j, const RenderPlanRect& v)
{
    j = Json{{"x", v.x}, {"y", v.y}, {"width", v.width}, {"height", v.height}};
}

void from_json(const Json& j, RenderPlanRect& v)
{
    strict::requireObject(j);
    // The values are matched to the members by position. All four are doubles, so a swapped order
    // would compile and silently exchange coordinates.
    v = {strict::requireDouble(j, "x"), strict::requireDouble(j, "y"), strict::requireDouble(j, "width"),
         strict::requireDouble(j, "height")};
}

void to_json(Json& j, const RenderPlanFont& v)
{
    j = Json{{"family", v.family},
             {"style", v.style},
             {"weight", v.weight},
             {"pointSize", v.pointSize},
             {"fallbackFamilies", textList(v.fallbackFamilies)}};
}

void from_json(const Json& j, RenderPlanFont& v)
{
    strict::requireObject(j);
    // Family and style are both text, and weight and point size both doubles, so this order must
    // follow the struct's declaration; the compiler would not notice a swap.
    v = {strict::requireText(j, "family"), strict::requireText(j, "style"), strict::requireDouble(j, "weight"),
         strict::requireDouble(j, "pointSize"), requireTextList(j, "fallbackFamilies")};
}

void to_json(Json& j, const RenderPlanTextBlock& v)
{
    j = Json{{"text", v.text}, {"rect", v.rect},           {"colorHex", v.colorHex},
             {"font", v.font}, {"alignment", v.alignment}, {"minimumScaleFactor", v.minimumScaleFactor}};
}

void from_json(const Json& j, RenderPlanTextBlock& v)
{
    strict::requireObject(j);
    // The nested rectangle and font are read by their own from_json, and an exception from either
    // rejects the whole block.
    v = {strict::requireText(j, "text"),
         j.at("rect").get<RenderPlanRect>(),
         strict::requireText(j, "colorHex"),
         j.at("font").get<RenderPlanFont>(),
         requireEnum<framemodel::PluginTextAlignment>(j, "alignment"),
         strict::requireDouble(j, "minimumScaleFactor")};
}

void to_json(Json& j, const RenderPlanOutput& v)
{
    j = Json{{"kind", v.kind}, {"format", v.format}, {"quality", v.quality}, {"metadataPolicy", v.metadataPolicy}};
}

void from_json(const Json& j, RenderPlanOutput& v)
{
    strict::requireObject(j);
    // Only the kind is converted to an enum. Format and metadata policy remain plain text, and
    // this function does not compare them with the names the builder produces.
    v = {requireEnum<RenderPlanOutputKind>(j, "kind"), strict::requireText(j, "format"),
         strict::requireDouble(j, "quality"), strict::requireText(j, "metadataPolicy")};
}

void to_json(Json& j, const RenderPlanMetadataFormat& v)
{
    j = Json{{"localeIdentifier", v.localeIdentifier},
             {"dateFormat", v.dateFormat},
             {"exposureSeparator", v.exposureSeparator},
             {"metadataSeparator", v.metadataSeparator},
             {"missingValue", v.missingValue}};
}

void from_json(const Json& j, RenderPlanMetadataFormat& v)
{
    strict::requireObject(j);
    // Five texts in a row are assigned by position, so reordering the struct's members means
    // reordering this list too.
    v = {strict::requireText(j, "localeIdentifier"), strict::requireText(j, "dateFormat"),
         strict::requireText(j, "exposureSeparator"), strict::requireText(j, "metadataSeparator"),
         strict::requireText(j, "missingValue")};
}

void to_json(Json& j, const RenderPlan& v)
{
    // Begun as an array so that a plan without text blocks writes [], which from_json accepts;
    // null would fail its array check.
    Json blocks = Json::array();
    for (const RenderPlanTextBlock& block : v.textBlocks) blocks.push_back(block);
    j = Json{{"schemaVersion", v.schemaVersion},
             {"rendererVersion", v.rendererVersion},
             {"photoIdentity", v.photoIdentity},
             {"sourceRevision", v.sourceRevision},
             {"presetID", v.presetID},
             {"templateID", v.templateID},
             {"optionsFingerprint", v.optionsFingerprint},
             {"canvasSize", v.canvasSize},
             {"imageRect", v.imageRect},
             {"scale", v.scale},
             {"localeIdentifier", v.localeIdentifier},
             {"font", v.font},
             {"fallbackFonts", textList(v.fallbackFonts)},
             {"metadataFormat", v.metadataFormat},
             {"colorIntent", v.colorIntent},
             {"output", v.output},
             {"backgroundColorHex", v.backgroundColorHex},
             {"textColorHex", v.textColorHex},
             {"textAlpha", v.textAlpha},
             {"textBlocks", blocks},
             {"photoPosition", v.photoPosition},
             {"fitsPhoto", v.fitsPhoto}};
    // This has to follow the assignment above, which replaces the whole of j and would discard a
    // key added earlier.
    platform::json::putOptional(j, "logoID", v.logoID);
}

void from_json(const Json& j, RenderPlan& v)
{
    strict::requireObject(j);
    // Fields are collected in a local plan and moved to v at the very end, so any throw on the way
    // leaves the caller's plan unchanged rather than half filled.
    RenderPlan plan;
    // The version numbers are taken as stored. Nothing here compares them with current values, so
    // a caller that cares about the version has to do so.
    plan.schemaVersion = strict::requireInteger(j, "schemaVersion");
    plan.rendererVersion = strict::requireInteger(j, "rendererVersion");
    plan.photoIdentity = strict::requireText(j, "photoIdentity");
    plan.sourceRevision = strict::requireText(j, "sourceRevision");
    plan.presetID = strict::requireText(j, "presetID");
    plan.templateID = strict::requireText(j, "templateID");
    plan.optionsFingerprint = strict::requireText(j, "optionsFingerprint");
    plan.canvasSize = j.at("canvasSize").get<RenderPlanPixelSize>();
    plan.imageRect = j.at("imageRect").get<RenderPlanRect>();
    plan.scale = strict::requireDouble(j, "scale");
    plan.localeIdentifier = strict::requireText(j, "localeIdentifier");
    plan.font = j.at("font").get<RenderPlanFont>();
    plan.fallbackFonts = requireTextList(j, "fallbackFonts");
    plan.logoID = strict::optionalText(j, "logoID");
    plan.metadataFormat = j.at("metadataFormat").get<RenderPlanMetadataFormat>();
    plan.colorIntent = requireEnum<RenderPlanColorIntent>(j, "colorIntent");
    plan.output = j.at("output").get<RenderPlanOutput>();
    plan.backgroundColorHex = strict::requireText(j, "backgroundColorHex");
    plan.textColorHex = strict::requireText(j, "textColorHex");
    plan.textAlpha = strict::requireDouble(j, "textAlpha");
    const Json& blocks = j.at("textBlocks");
    if (!blocks.is_array()) throw Json::type_error::create(302, "textBlocks is not an array", &blocks);
    // Blocks keep their stored order, and a single bad one aborts the reading of the whole plan.
    for (const Json& block : blocks) plan.textBlocks.append(block.get<RenderPlanTextBlock>());
    plan.photoPosition = j.at("photoPosition").get<framemodel::FramePhotoPosition>();
    plan.fitsPhoto = strict::requireBool(j, "fitsPhoto");
    v = std::move(plan);
}

} // namespace borealith::render
