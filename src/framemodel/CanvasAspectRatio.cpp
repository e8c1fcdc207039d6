#include "framemodel/CanvasAspectRatio.h"

#include "framemodel/FrameConfiguration.h"
#include "framemodel/filmedge/FilmEdgeLayout.h"
#include "photo/PhotoAsset.h"

#include <algorithm>
#include <cmath>

namespace borealith::framemodel {

namespace {

constexpr double kCanvasUnits = 4096;
constexpr double kCinemaRatio = 1.7913292043830396;
constexpr double kCaptionCardRatio = 0.75;
// Templates with a narrow-portrait arrangement switch to it below this width, in canvas units.
constexpr double kCompactWidth = 2800;
// The location the composition treats as none.
const QString kLocationPlaceholder = QStringLiteral("未记录地点");

struct Paddings {
    double top = 0, bottom = 0, left = 0, right = 0;
};

// The paddings that enlarge a canvas following the photo; bars drawn below the photo add their
// own height to the bottom.
Paddings canvasPaddings(FramePreset preset, const FrameTemplateOptions& o)
{
    using P = FramePreset;
    switch (preset) {
    case P::border:
    case P::sequence:
    case P::galleryLabel:
    case P::single:
    case P::double_:
    case P::shotStack:
    case P::dataBar:
    case P::metadataBar:
    case P::captionLine:
    case P::captionStack:
    case P::nightSky:
    case P::lunarSilver:
    case P::nocturne:
    case P::blurBackdrop: return {o.paddingTop, o.paddingBottom, o.paddingLeft, o.paddingRight};
    case P::info: return {o.paddingTop, o.paddingBottom + 300, o.paddingLeft, o.paddingRight};
    case P::shotLine: return {o.paddingTop, o.paddingBottom + 200, o.paddingLeft, o.paddingRight};
    case P::filmBorder: return {0, o.paddingBottom, 0, 0};
    default: return {};
    }
}

// The canvas whose area inside the paddings has the photo's proportion a, its long side 4096
// units. Which side is long follows from the result, not from the photo alone: a square photo
// under a tall bottom band makes a portrait canvas, and the template then measures its units on
// the height.
double ratioAroundPhoto(const Paddings& p, double a)
{
    if (p.top + p.bottom + p.left + p.right == 0) return a;
    const auto fullWidth = [&] { // the width is the long side
        const double photoWidth = std::max(kCanvasUnits - p.left - p.right, 1.0);
        return kCanvasUnits / (p.top + photoWidth / a + p.bottom);
    };
    const auto fullHeight = [&] { // the height is the long side
        const double photoHeight = std::max(kCanvasUnits - p.top - p.bottom, 1.0);
        return (p.left + a * photoHeight + p.right) / kCanvasUnits;
    };
    if (a >= 1) {
        const double ratio = fullWidth();
        if (ratio >= 1) return ratio;
        const double portrait = fullHeight();
        return portrait < 1 ? portrait : ratio;
    }
    const double ratio = fullHeight();
    if (ratio <= 1) return ratio;
    const double landscape = fullWidth();
    return landscape >= 1 ? landscape : ratio;
}

bool isCompact(double ratio)
{
    return ratio < 1 && ratio * kCanvasUnits < kCompactWidth;
}

double ratioFollowingPhoto(FramePreset preset, const FrameTemplateOptions& o, double a, CanvasPhotoFacts facts)
{
    Paddings p = canvasPaddings(preset, o);
    switch (preset) {
    case FramePreset::info: {
        // The strip ignores paddingInside, and a narrow portrait gets the taller compact strip.
        const double ratio = ratioAroundPhoto(p, a);
        if (!isCompact(ratio)) return ratio;
        p.bottom = o.paddingBottom + 520;
        return ratioAroundPhoto(p, a);
    }
    case FramePreset::shotLine: {
        // A narrow portrait gets the compact bar, 340 units instead of 200.
        const double ratio = ratioAroundPhoto(p, a);
        if (!isCompact(ratio)) return ratio;
        p.bottom = o.paddingBottom + 340;
        return ratioAroundPhoto(p, a);
    }
    case FramePreset::metadataBar: {
        // Likewise: the compact bar's band is at least 340 units.
        const double ratio = ratioAroundPhoto(p, a);
        if (!isCompact(ratio)) return ratio;
        p.bottom = std::max(o.paddingBottom, 340.0);
        return ratioAroundPhoto(p, a);
    }
    case FramePreset::filmBorder: {
        // The caption band is clamped to 70–900 units (at least 360 under a narrow portrait) and
        // a shown location adds its allowance.
        // The composition reads a stored number that is not finite as the preset's default.
        const FrameTemplateOptions defaults = FrameTemplateOptions::defaults(FramePreset::filmBorder);
        const double padding = std::isfinite(o.paddingBottom) ? o.paddingBottom : defaults.paddingBottom;
        const double allowance = 0.72 * (std::isfinite(o.fontSize) ? o.fontSize : defaults.fontSize);
        const double location = facts.showsLocation ? std::max(allowance, 48.0) : 0;
        p.bottom = std::clamp(padding, 70.0, 900.0) + location;
        const double ratio = ratioAroundPhoto(p, a);
        if (!isCompact(ratio)) return ratio;
        p.bottom = std::max(padding, 360.0) + location;
        return ratioAroundPhoto(p, a);
    }
    case FramePreset::dataBar:
        if (o.paddingInside) return a;
        // The bar is never below 100 units, and a location adds its row above it.
        p.bottom = std::max(o.paddingBottom, 100.0) + (facts.showsLocation ? std::max(o.fontSize * 0.8, 72.0) : 0);
        return ratioAroundPhoto(p, a);
    default:
        if (o.paddingInside) return a;
        return ratioAroundPhoto(p, a);
    }
}

} // namespace

CanvasPhotoFacts canvasPhotoFacts(const FrameConfiguration& configuration, const photo::PhotoAsset& photo)
{
    if (!configuration.showsLocation) return {};
    const QString location = configuration.resolvedMetadata(photo).location.trimmed();
    return {!location.isEmpty() && location != kLocationPlaceholder};
}

double canvasAspectRatio(double fixedRatio, bool followsPhoto, const FrameTemplateOptions* options, FramePreset preset,
                         double imageAspectRatio, CanvasPhotoFacts facts)
{
    std::optional<FrameTemplateOptions> presetDefaults;
    if (!options) options = &presetDefaults.emplace(FrameTemplateOptions::defaults(preset));
    const FrameTemplateOptions& o = *options;

    switch (preset) {
    case FramePreset::cinema: return kCinemaRatio;
    case FramePreset::filmEdge: {
        bool showsBackground = o.filmEdgeShowsBackground.value_or(true);
        if (!followsPhoto && showsBackground) return fixedRatio;
        // Without the background the strip's own shape wins even over a fixed ratio.
        return FilmEdgeLayout::make(o.filmEdgeFormat.value_or(FilmEdgeFormat::f135), showsBackground, imageAspectRatio)
            .aspectRatio();
    }
    case FramePreset::filmRecord:
    case FramePreset::exhibitCaption:
    case FramePreset::slideMount:
        if (followsPhoto) return kCaptionCardRatio;
        break;
    default: break;
    }
    if (!followsPhoto) return fixedRatio;
    return ratioFollowingPhoto(preset, o, imageAspectRatio, facts);
}

} // namespace borealith::framemodel
