#pragma once

// The width-to-height ratio of the whole output (frame and photo) for one preset and photo.

#include "framemodel/FramePreset.h"
#include "framemodel/FrameTemplateOptions.h"

namespace borealith::photo {
struct PhotoAsset;
}

namespace borealith::framemodel {

struct FrameConfiguration;

// What the photo itself adds to the band a template draws below it: the data bar gives its
// location a row of its own only when there is a location to show.
struct CanvasPhotoFacts {
    bool showsLocation = false; // the switch is on and the photo has a location
};

// The facts of `photo` under `configuration` (its switches and metadata corrections).
CanvasPhotoFacts canvasPhotoFacts(const FrameConfiguration& configuration, const photo::PhotoAsset& photo);

// `fixedRatio` counts only when `followsPhoto` is false (it is already turned to the photo's
// orientation); `options` null means the preset's defaults; `imageAspectRatio` is the photo's
// width over height. The preset's descriptor names the rule that decides.
double canvasAspectRatio(double fixedRatio, bool followsPhoto, const FrameTemplateOptions* options, FramePreset preset,
                         double imageAspectRatio, CanvasPhotoFacts facts = {});

// What a rule is asked.
struct CanvasQuery {
    double fixedRatio = 0;
    bool followsPhoto = true;
    const FrameTemplateOptions& options;
    double imageAspectRatio = 1;
    CanvasPhotoFacts facts{};
};
using CanvasRule = double (*)(const CanvasQuery& query);

// The rules a descriptor chooses from. Unless a rule says otherwise, a fixed ratio wins, and a
// canvas following the photo grows by the bands the template draws around it on a 4096-unit long
// side, so that the area inside the bands keeps the photo's proportion.
namespace canvas {
// The photo's own shape: the template draws over the photo and ignores its paddings.
double photoAlone(const CanvasQuery& query);
// The photo inside the four paddings, which lie over the photo while paddingInside is on.
double aroundPaddings(const CanvasQuery& query);
// The info strip's band of 300 units under the paddings, 520 under a narrow portrait; the strip
// ignores paddingInside.
double aroundInfoStrip(const CanvasQuery& query);
// The shot line's bar of 200 units under the paddings, 340 under a narrow portrait.
double aroundShotLine(const CanvasQuery& query);
// The metadata bar's paddings; a narrow portrait's compact bar is at least 340 units.
double aroundMetadataBar(const CanvasQuery& query);
// The data bar of at least 100 units under the paddings, and a row above it for a location.
double aroundDataBar(const CanvasQuery& query);
// The film border's caption band alone, with an allowance for a shown location.
double aroundFilmBorder(const CanvasQuery& query);
// The cinema matte's fixed 2.35:1 band between bars, whatever the ratio and the photo.
double cinemaMatte(const CanvasQuery& query);
// The film strip's own shape, which wins even over a fixed ratio once its background is off.
double filmEdgeStrip(const CanvasQuery& query);
// A 3:4 card when following the photo, else the fixed ratio.
double captionCard(const CanvasQuery& query);
} // namespace canvas

} // namespace borealith::framemodel
