#include "framemodel/CanvasAspectRatio.h"

#include "framemodel/FrameConfiguration.h"
#include "framemodel/FramePresetDescriptor.h"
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

Paddings fourPaddings(const FrameTemplateOptions& o)
{
    return {o.paddingTop, o.paddingBottom, o.paddingLeft, o.paddingRight};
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

// The canvas around a bottom band that a narrow portrait makes taller: `bottom` and
// `compactBottom` are the bands under the photo.
double aroundBottomBand(Paddings p, double a, double bottom, double compactBottom)
{
    p.bottom = bottom;
    const double ratio = ratioAroundPhoto(p, a);
    if (!isCompact(ratio)) return ratio;
    p.bottom = compactBottom;
    return ratioAroundPhoto(p, a);
}

} // namespace

namespace canvas {

double photoAlone(const CanvasQuery& q)
{
    return q.followsPhoto ? q.imageAspectRatio : q.fixedRatio;
}

double aroundPaddings(const CanvasQuery& q)
{
    if (!q.followsPhoto) return q.fixedRatio;
    if (q.options.paddingInside) return q.imageAspectRatio;
    return ratioAroundPhoto(fourPaddings(q.options), q.imageAspectRatio);
}

double aroundInfoStrip(const CanvasQuery& q)
{
    if (!q.followsPhoto) return q.fixedRatio;
    const double bottom = q.options.paddingBottom;
    return aroundBottomBand(fourPaddings(q.options), q.imageAspectRatio, bottom + 300, bottom + 520);
}

double aroundShotLine(const CanvasQuery& q)
{
    if (!q.followsPhoto) return q.fixedRatio;
    const double bottom = q.options.paddingBottom;
    return aroundBottomBand(fourPaddings(q.options), q.imageAspectRatio, bottom + 200, bottom + 340);
}

double aroundMetadataBar(const CanvasQuery& q)
{
    if (!q.followsPhoto) return q.fixedRatio;
    const double bottom = q.options.paddingBottom;
    return aroundBottomBand(fourPaddings(q.options), q.imageAspectRatio, bottom, std::max(bottom, 340.0));
}

double aroundDataBar(const CanvasQuery& q)
{
    if (!q.followsPhoto) return q.fixedRatio;
    const FrameTemplateOptions& o = q.options;
    if (o.paddingInside) return q.imageAspectRatio;
    Paddings p = fourPaddings(o);
    p.bottom = std::max(o.paddingBottom, 100.0) + (q.facts.showsLocation ? std::max(o.fontSize * 0.8, 72.0) : 0);
    return ratioAroundPhoto(p, q.imageAspectRatio);
}

double aroundFilmBorder(const CanvasQuery& q)
{
    if (!q.followsPhoto) return q.fixedRatio;
    // The caption band is clamped to 70–900 units (at least 360 under a narrow portrait) and a
    // shown location adds its allowance.
    // The composition reads a stored number that is not finite as the preset's default.
    const FrameTemplateOptions& o = q.options;
    const FrameTemplateOptions defaults = FrameTemplateOptions::defaults(FramePreset::filmBorder);
    const double padding = std::isfinite(o.paddingBottom) ? o.paddingBottom : defaults.paddingBottom;
    const double allowance = 0.72 * (std::isfinite(o.fontSize) ? o.fontSize : defaults.fontSize);
    const double location = q.facts.showsLocation ? std::max(allowance, 48.0) : 0;
    return aroundBottomBand({}, q.imageAspectRatio, std::clamp(padding, 70.0, 900.0) + location,
                            std::max(padding, 360.0) + location);
}

double cinemaMatte(const CanvasQuery&)
{
    return kCinemaRatio;
}

double filmEdgeStrip(const CanvasQuery& q)
{
    const FrameTemplateOptions& o = q.options;
    const bool showsBackground = o.filmEdgeShowsBackground.value_or(true);
    if (!q.followsPhoto && showsBackground) return q.fixedRatio;
    return FilmEdgeLayout::make(o.filmEdgeFormat.value_or(FilmEdgeFormat::f135), showsBackground, q.imageAspectRatio)
        .aspectRatio();
}

double captionCard(const CanvasQuery& q)
{
    return q.followsPhoto ? kCaptionCardRatio : q.fixedRatio;
}

} // namespace canvas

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
    return presetDescriptor(preset).aspect({fixedRatio, followsPhoto, *options, imageAspectRatio, facts});
}

} // namespace borealith::framemodel
