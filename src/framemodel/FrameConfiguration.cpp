/*
 * Answers what has to be known about one frame's settings, such as its template options, canvas
 * ratio and signature, and moves the settings to and from JSON. The options map may lack a preset,
 * and lookups allow for that by falling back to the defaults or passing null. The canvas ratio
 * takes two steps: the ratio option becomes a number turned to the photo, then the preset's rule
 * decides with it. Reading from JSON does not clean up legacy sample text, so the caller runs
 * normalizeTemplateOptions() afterwards.
 */
#include "framemodel/FrameConfiguration.h"

#include "framemodel/CanvasAspectRatio.h"
#include "framemodel/LegacySampleText.h"
#include "platform/json/StrictJson.h"
#include "photo/PhotoAsset.h"

namespace borealith::framemodel {

using platform::json::Json;
namespace json = platform::json;

std::map<FramePreset, FrameTemplateOptions> FrameConfiguration::allDefaultOptions()
{
    // Built anew for each default-constructed configuration, since it initialises optionsByPreset;
    // from_json pays for it too, before the stored map replaces it.
    std::map<FramePreset, FrameTemplateOptions> options;
    for (FramePreset each : kAllFramePresets) options.emplace(each, FrameTemplateOptions::defaults(each));
    return options;
}

FrameTemplateOptions FrameConfiguration::options(FramePreset forPreset) const
{
    auto it = optionsByPreset.find(forPreset);
    // Returns a copy in both cases, so changing the result does not change the stored options.
    return it != optionsByPreset.end() ? it->second : FrameTemplateOptions::defaults(forPreset);
}

std::optional<double> FrameConfiguration::fixedAspectRatio() const
{
    // The namespace has to be written out: inside the class, the member of the same name hides the
    // free function.
    return framemodel::fixedAspectRatio(ratio, customRatioWidth, customRatioHeight);
}

double FrameConfiguration::canvasAspectRatio(double imageAspectRatio, CanvasPhotoFacts photoFacts) const
{
    auto fixed = fixedAspectRatio();
    // The 0 is a filler for a canvas that follows the photo. `!fixed` is passed along below, and
    // the ratio does not count when that is true.
    double oriented = fixed ? orientedFixedRatio(ratio, *fixed, imageAspectRatio) : 0;
    auto it = optionsByPreset.find(preset);
    // Points into the map to avoid a copy, so it must not outlive this call. Null makes the callee
    // use the preset's defaults.
    const FrameTemplateOptions* stored = it != optionsByPreset.end() ? &it->second : nullptr;
    return framemodel::canvasAspectRatio(oriented, !fixed, stored, preset, imageAspectRatio, photoFacts);
}

void FrameConfiguration::normalizeTemplateOptions()
{
    // Edits the entries in place through the reference. Presets missing from the map are not
    // added.
    for (auto& [each, options] : optionsByPreset) clearLegacySampleText(options, each);
}

ResolvedFrameMetadata FrameConfiguration::resolvedMetadata(const photo::PhotoAsset& photo) const
{
    return resolveFrameMetadata(metadataOverrides, photo.metadata);
}

QString FrameConfiguration::signatureText(const QString& fallback) const
{
    // An absent signature and one of only spaces count alike: "  " with the fallback " Studio "
    // gives "Studio". The result is empty when both are blank.
    QString trimmed = signature.value_or(QString()).trimmed();
    return trimmed.isEmpty() ? fallback.trimmed() : trimmed;
}

void to_json(Json& j, const FrameConfiguration& value)
{
    j = Json::object();
    j["preset"] = value.preset;
    j["ratio"] = value.ratio;
    j["customRatioWidth"] = value.customRatioWidth;
    j["customRatioHeight"] = value.customRatioHeight;
    j["fitsPhoto"] = value.fitsPhoto;
    json::putOptional(j, "photoPosition", value.photoPosition);
    j["showsCameraMaker"] = value.showsCameraMaker;
    j["showsCameraModel"] = value.showsCameraModel;
    j["showsLensModel"] = value.showsLensModel;
    j["showsExposure"] = value.showsExposure;
    j["showsDate"] = value.showsDate;
    j["showsLocation"] = value.showsLocation;
    j["metadataOverrides"] = value.metadataOverrides;
    // Written as an alternating array, not an object; from_json reads it with the matching helper,
    // so the two must change together.
    j["optionsByPreset"] = json::alternatingArray(value.optionsByPreset);
    json::putOptional(j, "signature", value.signature);
    json::putOptional(j, "dateFormat", value.dateFormat);
    json::putOptional(j, "showsMakerLogo", value.showsMakerLogo);
    json::putOptional(j, "signatureFont", value.signatureFont);
    json::putOptional(j, "captionFont", value.captionFont);
}

void from_json(const Json& j, FrameConfiguration& value)
{
    using namespace platform::json::strict;
    requireObject(j);
    // Filled completely before it is moved into `value`, so a failed read leaves the caller's
    // configuration unchanged.
    FrameConfiguration read;
    read.preset = j.at("preset").get<FramePreset>();
    read.ratio = j.at("ratio").get<AspectRatioOption>();
    read.customRatioWidth = requireDouble(j, "customRatioWidth");
    read.customRatioHeight = requireDouble(j, "customRatioHeight");
    read.fitsPhoto = requireBool(j, "fitsPhoto");
    read.photoPosition = json::getOptional<FramePhotoPosition>(j, "photoPosition");
    read.showsCameraMaker = requireBool(j, "showsCameraMaker");
    read.showsCameraModel = requireBool(j, "showsCameraModel");
    read.showsLensModel = requireBool(j, "showsLensModel");
    read.showsExposure = requireBool(j, "showsExposure");
    read.showsDate = requireBool(j, "showsDate");
    read.showsLocation = requireBool(j, "showsLocation");
    read.metadataOverrides = j.at("metadataOverrides").get<FrameMetadataOverrides>();
    // Replaces the full default map, so a preset absent from the stored data stays absent and
    // options() supplies its defaults later.
    read.optionsByPreset =
        json::mapFromAlternatingArray<std::map<FramePreset, FrameTemplateOptions>>(j.at("optionsByPreset"));
    read.signature = optionalText(j, "signature");
    read.dateFormat = json::getOptional<FrameDateFormat>(j, "dateFormat");
    read.showsMakerLogo = optionalBool(j, "showsMakerLogo");
    read.signatureFont = json::getOptional<TextFontFamily>(j, "signatureFont");
    read.captionFont = json::getOptional<TextFontFamily>(j, "captionFont");
    value = std::move(read);
}

} // namespace borealith::framemodel
