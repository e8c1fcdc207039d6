/*
 * Checks the stage's hit testing, photo dragging and preview sizing with hand-worked numbers, then
 * repeats the text hit test on a rendered cover. Frames and slots are in preview pixels, while
 * pointer positions and drag deltas are fractions of the canvas, so the cases convert between the
 * two. The last test joins the halves: the frames that a render reports are passed to the same hit
 * test that the first test feeds by hand.
 */
#include "shell/stage/StageGeometry.h"

#include "magazine/MagazineCompositionView.h"
#include "shell/stage/StagePreviewRender.h"

#include <gtest/gtest.h>

using namespace borealith;
using namespace borealith::shell;
using framemodel::MagazineTextLayer;
using framemodel::MagazineTextRole;

namespace {

MagazineTextLayer layer(MagazineTextRole role, bool hidden = false)
{
    MagazineTextLayer result;
    result.role = role;
    result.isHidden = hidden;
    return result;
}

StagePhotoSlot slot(QRectF rect, QSizeF travel, QSizeF pixels)
{
    StagePhotoSlot result;
    result.viewport.rect = rect;
    result.viewport.maximumOffset = travel;
    result.pixelWidth = pixels.width();
    result.pixelHeight = pixels.height();
    return result;
}

} // namespace

TEST(StageGeometry, TextHitsTheTopmostVisibleLayerWithinSixPixels)
{
    const QSizeF canvas(1000, 1250);
    // Title and subtitle overlap from x 300 to 500 and y 150 to 200. The issue layer below is
    // visible but has no frame here, so it can neither be hit nor give a rectangle.
    const TextLayerFrames frames{{MagazineTextRole::title, QRectF(100, 100, 400, 100)},
                                 {MagazineTextRole::subtitle, QRectF(300, 150, 400, 100)},
                                 {MagazineTextRole::badge, QRectF(700, 700, 100, 100)}};
    // Order matters: layers later in the list count as drawn on top.
    const std::vector<MagazineTextLayer> layers{layer(MagazineTextRole::title), layer(MagazineTextRole::subtitle),
                                                layer(MagazineTextRole::badge, /*hidden*/ true),
                                                layer(MagazineTextRole::issue)};
    struct Case {
        QPointF pixel;
        std::optional<MagazineTextRole> role;
    };
    const Case cases[] = {
        {{350, 175}, MagazineTextRole::subtitle}, // both overlap: the one drawn last wins
        {{150, 120}, MagazineTextRole::title},
        {{95, 120}, MagazineTextRole::title}, // 5 pixels outside the frame still hits
        {{93, 120}, std::nullopt}, // 7 pixels outside does not
        {{750, 750}, std::nullopt}, // a hidden layer is never hit
        {{900, 1200}, std::nullopt},
    };
    for (const Case& c : cases) {
        // The hit test takes fractions of the canvas: pixel (350, 175) becomes (0.35, 0.14).
        const QPointF normalized(c.pixel.x() / canvas.width(), c.pixel.y() / canvas.height());
        EXPECT_EQ(hitTextRole(normalized, layers, frames, canvas), c.role) << c.pixel.x() << "," << c.pixel.y();
    }
    // On the real canvas this point is pixel (150, 125), inside the title, so only the empty
    // canvas can account for the miss.
    EXPECT_EQ(hitTextRole({0.15, 0.1}, layers, frames, QSizeF(0, 0)), std::nullopt); // no canvas yet
    EXPECT_EQ(normalizedTextLayerRect(MagazineTextRole::title, frames, canvas), QRectF(0.1, 0.08, 0.4, 0.08));
    EXPECT_EQ(normalizedTextLayerRect(MagazineTextRole::issue, frames, canvas), std::nullopt);
}

TEST(StageGeometry, PhotoDragMovesByTheSlotsTravelAndStaysInRange)
{
    // A 900 × 1125 preview whose photo window leaves 90 pixels of travel sideways, none upwards.
    const StagePhotoSlot wide = slot(QRectF(45, 45, 810, 900), QSizeF(90, 0.4), QSizeF(900, 1125));
    EXPECT_TRUE(photoDragStarts({0.5, 0.5}, wide));
    // 0.02 × 900 is pixel 18, left of the window's edge at 45.
    EXPECT_FALSE(photoDragStarts({0.02, 0.5}, wide)); // outside the photo's window
    const auto moved = draggedPhotoPosition({0.2, 0.3}, QPointF(0.05, 0.2), wide);
    // The drag covers 0.05 × 900 = 45 pixels, half of the 90 pixels of travel, so the position
    // goes from 0.2 to 0.7.
    EXPECT_NEAR(moved.x, 0.2 + 0.05 * 900 / 90, 1e-12);
    EXPECT_EQ(moved.y, 0.3); // no travel on this axis: unchanged
    const auto far = draggedPhotoPosition({0.2, 0.3}, QPointF(-3, 0), wide);
    // Unclamped, this would be 0.2 - 3 × 900 / 90 = -29.8; positions stop at -1.
    EXPECT_EQ(far.x, -1.0);

    // The pointer is inside the window, so the refusal comes from the travel: half a pixel on both
    // axes is too little to drag.
    const StagePhotoSlot stuck = slot(QRectF(0, 0, 900, 900), QSizeF(0.5, 0.5), QSizeF(900, 900));
    EXPECT_FALSE(photoDragStarts({0.5, 0.5}, stuck));
    EXPECT_FALSE(photoDragStarts({0.5, 0.5}, std::nullopt));
}

TEST(StageGeometry, APositionWithinATenThousandthIsCentred)
{
    EXPECT_EQ(storedPhotoPosition({0.00005, -0.00005}), std::nullopt);
    EXPECT_EQ(storedPhotoPosition({0.0002, 0}), (framemodel::FramePhotoPosition{0.0002, 0}));
    EXPECT_FALSE(isOffCentre(std::nullopt));
    EXPECT_FALSE(isOffCentre(framemodel::FramePhotoPosition{0.00009, 0}));
    // The limit itself counts as off centre, and the sign does not matter.
    EXPECT_TRUE(isOffCentre(framemodel::FramePhotoPosition{0, -0.0001}));
}

TEST(StageGeometry, PreviewSizes)
{
    EXPECT_EQ(stagePreviewTargetLongEdge({400, 300}, 2), 800);
    EXPECT_EQ(fullPreviewLongEdge(800), 900); // both passes at 900
    EXPECT_EQ(stagePreviewTargetLongEdge({1600, 1000}, 2), 2400); // 3200 capped
    // A fractional edge is cut down, not rounded: 601.7 gives 601.
    EXPECT_EQ(stagePreviewTargetLongEdge({601.7, 300}, 1), 601);

    using framemodel::MagazineOutputRatio;
    EXPECT_EQ(magazineCanvasSize(MagazineOutputRatio::a4, 900), QSize(637, 900));
    EXPECT_EQ(magazineCanvasSize(MagazineOutputRatio::square, 900), QSize(900, 900));
    EXPECT_EQ(magazineCanvasSize(MagazineOutputRatio::portrait45, 900), QSize(720, 900));
    // 900 × 9 / 16 is 506.25, so a fractional width goes up to the next pixel.
    EXPECT_EQ(magazineCanvasSize(MagazineOutputRatio::story916, 900), QSize(507, 900));

    using framemodel::SequenceDirection;
    // Four frames of ratio 0.8 side by side have ratio 3.2, and 900 / 3.2 = 281.25 goes up to 282.
    // Stacked, they have ratio 0.2, which gives a width of 180.
    EXPECT_EQ(sequenceStripCanvasSize(0.8, 4, SequenceDirection::horizontal, 900), QSize(900, 282));
    EXPECT_EQ(sequenceStripCanvasSize(0.8, 4, SequenceDirection::vertical, 900), QSize(180, 900));
}

// The cover on the stage tells where each visible text layer landed, so a click can pick it.
TEST(StagePreviewRender, ACoverReportsItsTextLayersOnTheCanvas)
{
    magazine::installMagazineCoverComposition();
    QImage source(300, 200, QImage::Format_RGB32);
    source.fill(Qt::darkCyan);
    StagePreviewInputs inputs;
    inputs.mode = framemodel::EditorMode::magazine;
    inputs.sourceImage = source;
    const StagePreviewResult result = renderStagePreview(inputs, 600);
    ASSERT_TRUE(result.image.has_value());
    // Taken from the image itself, not from the requested 600, because the reported frames are
    // measured against its pixels.
    const QSizeF canvas(result.image->size());
    int visible = 0;
    for (const auto& shown : inputs.magazine.currentLayers()) {
        if (shown.isHidden) continue;
        ++visible;
        const auto frame = result.textLayers.find(shown.role);
        // Must stop the test here, since the lines below dereference the iterator.
        ASSERT_NE(frame, result.textLayers.end());
        EXPECT_TRUE(QRectF(QPointF(0, 0), canvas).intersects(frame->second));
        const QPointF centre(frame->second.center().x() / canvas.width(), frame->second.center().y() / canvas.height());
        // Asks only for some hit, not for this role: a layer drawn later may cover the centre.
        EXPECT_TRUE(hitTextRole(centre, inputs.magazine.currentLayers(), result.textLayers, canvas).has_value());
    }
    // Without this, a cover with no visible layers would pass with nothing checked.
    EXPECT_GT(visible, 0);
}
