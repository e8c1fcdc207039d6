#pragma once

// The arithmetic behind the framing stage's direct manipulation and preview sizes. Points come
// from the stage normalised to the displayed preview (0 to 1 from its top-left corner); frames
// reported by a render are in the rendered canvas's pixels; photo positions run from -1 to 1 per
// axis (±1 is the photo moved by its slot's full maximum offset); a cover's text layers sit at
// fractions of the canvas.
//
//   if (auto role = hitTextRole(point, session.magazine().currentLayers(), textFrames, canvas)) …
//   position = draggedPhotoPosition(start, translation, *slot);

#include "composition/PositionableFrameImage.h"
#include "framemodel/FramePhotoPosition.h"
#include "framemodel/MagazineTextLayer.h"
#include "framemodel/MagazineTypes.h"
#include "framemodel/SequenceConfiguration.h"

#include <QPointF>
#include <QRectF>
#include <QSize>

#include <map>
#include <optional>
#include <vector>

namespace borealith::shell {

// Where the photo sat in the last rendered preview, and that preview's pixel size.
struct StagePhotoSlot {
    composition::FramePhotoViewport viewport;
    double pixelWidth = 0;
    double pixelHeight = 0;
};

using TextLayerFrames = std::map<framemodel::MagazineTextRole, QRectF>;

// A role's frame divided by the canvas size; none without a frame or a canvas width.
std::optional<QRectF> normalizedTextLayerRect(framemodel::MagazineTextRole role, const TextLayerFrames& frames,
                                              QSizeF canvas);
// The topmost visible layer whose frame, grown by 6 pixels on every side, holds the point.
std::optional<framemodel::MagazineTextRole> hitTextRole(QPointF point,
                                                        const std::vector<framemodel::MagazineTextLayer>& layers,
                                                        const TextLayerFrames& frames, QSizeF canvas);

// True when a press at `point` starts moving the photo: the slot lets it travel more than half a
// pixel along an axis and its window holds the point.
bool photoDragStarts(QPointF point, const std::optional<StagePhotoSlot>& slot);
// The photo's position after a drag by `translation` (normalised) from `start`: an axis whose
// travel is 0.5 pixel or less keeps its coordinate; both stay within -1…1.
framemodel::FramePhotoPosition draggedPhotoPosition(framemodel::FramePhotoPosition start, QPointF translation,
                                                    const StagePhotoSlot& slot);
// What is stored for a position: none (centred) when both coordinates are below 0.0001.
std::optional<framemodel::FramePhotoPosition> storedPhotoPosition(framemodel::FramePhotoPosition position);
// True when the position is off centre by 0.0001 or more on an axis (the menu offers centring).
bool isOffCentre(const std::optional<framemodel::FramePhotoPosition>& position);

// The preview's long edge for the stage's fitted rectangle on a display of `scale`: its longer
// side in device pixels, at most 2400.
int stagePreviewTargetLongEdge(QSizeF fitSize, double scale);
// The two passes of a preview: 900 pixels at once, then the target (at least 900) after a pause.
inline constexpr int kQuickPreviewLongEdge = 900;
inline constexpr int kFullPreviewDelayMs = 160;
int fullPreviewLongEdge(int target);
// A cover's canvas at long edge `longEdge`.
QSize magazineCanvasSize(framemodel::MagazineOutputRatio ratio, int longEdge);
// A sequence strip's canvas: the cards side by side (or stacked), at long edge `longEdge`.
QSize sequenceStripCanvasSize(double cardAspect, int cardCount, framemodel::SequenceDirection direction, int longEdge);

} // namespace borealith::shell
