#pragma once

// Everything one framed photo needs apart from the photo: the preset, the canvas ratio, where the
// photo sits, which metadata shows, the user's metadata corrections, every template's options
// and the optional signature, date format, maker-logo switch and fonts. Stored as JSON in
// recipes, drafts and the last used frame.

#include "framemodel/AspectRatioOption.h"
#include "framemodel/CanvasAspectRatio.h"
#include "framemodel/FrameDateFormat.h"
#include "framemodel/FrameMetadataOverrides.h"
#include "framemodel/FramePhotoPosition.h"
#include "framemodel/FramePreset.h"
#include "framemodel/FrameTemplateOptions.h"
#include "framemodel/ResolvedFrameMetadata.h"
#include "framemodel/TextFontFamily.h"
#include "platform/json/Json.h"

#include <QString>

#include <map>
#include <optional>

namespace borealith::photo {
struct PhotoAsset;
}

namespace borealith::framemodel {

struct FrameConfiguration {
    FramePreset preset = FramePreset::info;
    AspectRatioOption ratio = AspectRatioOption::original;
    double customRatioWidth = 4;
    double customRatioHeight = 5;
    bool fitsPhoto = true;
    std::optional<FramePhotoPosition> photoPosition; // absent: centred
    bool showsCameraMaker = true;
    bool showsCameraModel = true;
    bool showsLensModel = true;
    bool showsExposure = true;
    bool showsDate = true;
    bool showsLocation = false;
    FrameMetadataOverrides metadataOverrides;
    // A preset missing here uses its default options.
    std::map<FramePreset, FrameTemplateOptions> optionsByPreset = allDefaultOptions();
    std::optional<QString> signature;
    std::optional<FrameDateFormat> dateFormat;
    std::optional<bool> showsMakerLogo; // absent reads as on where a template consults it
    std::optional<TextFontFamily> signatureFont;
    std::optional<TextFontFamily> captionFont;

    static std::map<FramePreset, FrameTemplateOptions> allDefaultOptions();

    // The preset's stored options, else its defaults.
    FrameTemplateOptions options(FramePreset forPreset) const;
    FrameTemplateOptions currentOptions() const { return options(preset); }

    // The ratio option's fixed ratio (custom terms floored at 0.01); none for `original`.
    std::optional<double> fixedAspectRatio() const;
    // The canvas ratio of the chosen preset for a photo of this width-over-height ratio, with the
    // fixed ratio turned to the photo where the option asks for it.
    // `photoFacts`: what the photo adds to the bands (canvasPhotoFacts of the photo).
    double canvasAspectRatio(double imageAspectRatio, CanvasPhotoFacts photoFacts = {}) const;

    // Runs the legacy sample-text clean-up over every stored entry, each with its own preset.
    // Every configuration read from storage is normalised before use.
    void normalizeTemplateOptions();

    ResolvedFrameMetadata resolvedMetadata(const photo::PhotoAsset& photo) const;
    // The trimmed signature when it leaves something, else the trimmed fallback.
    QString signatureText(const QString& fallback) const;

    friend bool operator==(const FrameConfiguration&, const FrameConfiguration&) = default;
};

void to_json(platform::json::Json& j, const FrameConfiguration& value);
// Strict: the 13 non-optional keys are required; the six optional keys may be missing or null.
void from_json(const platform::json::Json& j, FrameConfiguration& value);

} // namespace borealith::framemodel
