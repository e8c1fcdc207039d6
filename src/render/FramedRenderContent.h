#pragma once

// The view content every framed bitmap is rendered from, and the two questions the export asks
// of a configuration before rendering: how large its canvas is at a long edge, and at which long
// edge the photo would be drawn at its own width.

#include "framemodel/FrameConfiguration.h"
#include "photo/PhotoAsset.h"
#include "view/View.h"

#include <QImage>
#include <QSize>
#include <QSizeF>

#include <optional>

namespace borealith::render {

// The name of the canvas' coordinate space, in which the photo slot reports where it sits.
inline const QString kFramePhotoCanvasSpace = QStringLiteral("frame-photo-canvas");

// Black under the frame composition of `image`, laid out against the size it is offered.
view::Node makeFramedRenderView(const QImage& image, const photo::PhotoAsset& photo,
                                const framemodel::FrameConfiguration& configuration);

// `content` framed to exactly `canvas` (centred), the frame naming the canvas' coordinate space.
view::Node framedCanvas(const view::Node& content, QSize canvas);

// The framed canvas of an image at `longEdge` (not clamped here): the preset's shape under the
// configuration's ratio, the long side exactly `longEdge`, the short side rounded up.
QSize canvasSize(QSize imagePixels, const photo::PhotoAsset& photo, const framemodel::FrameConfiguration& configuration,
                 qint64 longEdge);

// The canvas long edge at which the photo of `sourceSize` pixels is drawn at its own width, found
// by laying the composition out at a 2048-pixel long edge; none when the template places no
// movable photo or the sizes say nothing. Any thread.
std::optional<qint64> nativeResolutionLongEdge(const QImage& image, const photo::PhotoAsset& photo,
                                               const framemodel::FrameConfiguration& configuration, QSizeF sourceSize);

// The whole pixels the photo covers on `canvas` when its upright size is `sourceSize`: the
// composition laid out (not painted) around a stand-in of the photo's proportions. None when the
// template places no movable photo. Any thread.
std::optional<QSize> drawnPhotoPixels(QSize sourceSize, const photo::PhotoAsset& photo,
                                      const framemodel::FrameConfiguration& configuration, QSize canvas);

// Whether the composition reads the photo only where it draws it (nothing of it reads the photo
// whole, as a blurred backdrop does), so that a photo decoded as its bands are painted serves it:
// the composition laid out around a small stand-in decoded as it is drawn. Any thread.
bool framedCanvasReadsPhotoOnlyAsDrawn(const photo::PhotoAsset& photo,
                                       const framemodel::FrameConfiguration& configuration);

// What an export asks of a composition, from one layout around a small stand-in of the photo:
// whether it paints straight onto the canvas, none of it through an offscreen layer (so that the
// canvas can be painted a band of rows at a time), whether it reads the photo only where it draws
// it, and what its largest layer holds (view::largestLayerShare). Any thread.
struct FramedCanvasReading {
    bool paintsInBands = false;
    bool readsPhotoOnlyAsDrawn = false;
    double layerShare = 0;
};
FramedCanvasReading framedCanvasReading(const photo::PhotoAsset& photo,
                                        const framemodel::FrameConfiguration& configuration);

} // namespace borealith::render
