#include "framemodel/CanvasAspectRatio.h"

#include "framemodel/filmedge/FilmEdgeLayout.h"

#include <algorithm>

namespace borealith::framemodel {

namespace {

constexpr double kCanvasUnits = 4096;
constexpr double kCinemaRatio = 1.7913292043830396;
constexpr double kCaptionCardRatio = 0.75;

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
    case P::blurBackdrop:
        return {o.paddingTop, o.paddingBottom, o.paddingLeft, o.paddingRight};
    case P::info:
        return {o.paddingTop, o.paddingBottom + 300, o.paddingLeft, o.paddingRight};
    case P::shotLine:
        return {o.paddingTop, o.paddingBottom + 200, o.paddingLeft, o.paddingRight};
    case P::filmBorder:
        return {0, o.paddingBottom, 0, 0};
    default:
        return {};
    }
}

double ratioFollowingPhoto(FramePreset preset, const FrameTemplateOptions& o, double a)
{
    if (o.paddingInside) return a;
    Paddings p = canvasPaddings(preset, o);
    if (p.top + p.bottom + p.left + p.right == 0) return a;
    if (a >= 1) {
        double photoWidth = std::max(kCanvasUnits - p.left - p.right, 1.0);
        double photoHeight = photoWidth / a;
        return kCanvasUnits / (p.top + photoHeight + p.bottom);
    }
    double photoHeight = std::max(kCanvasUnits - p.top - p.bottom, 1.0);
    double photoWidth = a * photoHeight;
    return (p.left + photoWidth + p.right) / kCanvasUnits;
}

} // namespace

double canvasAspectRatio(double fixedRatio, bool followsPhoto, const FrameTemplateOptions* options,
                         FramePreset preset, double imageAspectRatio)
{
    FrameTemplateOptions defaults;
    if (!options) {
        defaults = FrameTemplateOptions::defaults(preset);
        options = &defaults;
    }
    const FrameTemplateOptions& o = *options;

    switch (preset) {
    case FramePreset::cinema:
        return kCinemaRatio;
    case FramePreset::filmEdge: {
        bool showsBackground = o.filmEdgeShowsBackground.value_or(true);
        if (!followsPhoto && showsBackground) return fixedRatio;
        // Without the background the strip's own shape wins even over a fixed ratio.
        return FilmEdgeLayout::make(o.filmEdgeFormat.value_or(FilmEdgeFormat::f135), showsBackground,
                                    imageAspectRatio)
            .aspectRatio();
    }
    case FramePreset::filmRecord:
    case FramePreset::exhibitCaption:
    case FramePreset::slideMount:
        if (followsPhoto) return kCaptionCardRatio;
        break;
    default:
        break;
    }
    if (!followsPhoto) return fixedRatio;
    return ratioFollowingPhoto(preset, o, imageAspectRatio);
}

} // namespace borealith::framemodel
