// Tile faces: drawn off the main thread once per image and size, painted as plain copies, and a
// tile whose face is not drawn yet paints its placeholder instead of waiting for it.

#include "browser/tiles/TileFakes.h"
#include "browser/tiles/TileFace.h"
#include "browser/tiles/TileFaceQueue.h"
#include "browser/tiles/TilePainter.h"
#include "platform/tasks/MainThread.h"
#include "platform/tasks/SerialExecutor.h"

#include <QPainter>
#include <QThreadPool>

#include <gtest/gtest.h>

namespace {

using namespace borealith;
using namespace borealith::testing;
using browser::TileFace;
using browser::TileLayer;

// Left half red, right half blue.
QImage halves(int width, int height)
{
    // RGB32 has no transparency, so a clear pixel in a drawn face must come from the rounding of
    // its corners and not from this source image.
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::red);
    QPainter painter(&image);
    // The right half takes the odd column: a width of 5 gives 2 red columns and 3 blue ones.
    painter.fillRect(QRect(width / 2, 0, width - width / 2, height), Qt::blue);
    return image;
}

TEST(TileFace, FillsTheTileCroppingTheOverflowWithRoundedCorners)
{
    // A 2:1 image in a square tile keeps its middle half: red on the left, blue on the right.
    const QImage face = browser::drawTileFace(halves(400, 200), QSize(60, 60), 8);
    // Filling 60 pixels of height scales 400×200 by 0.3 to 120×60, and 30 pixels are cropped from
    // each side. The red and blue seam then falls at x = 30, so the samples at x = 15 and x = 45
    // sit well clear of it.
    ASSERT_EQ(face.size(), QSize(60, 60));
    EXPECT_EQ(face.pixelColor(15, 30), QColor(Qt::red));
    EXPECT_EQ(face.pixelColor(45, 30), QColor(Qt::blue));
    for (const QPoint corner : {QPoint(0, 0), QPoint(59, 0), QPoint(0, 59), QPoint(59, 59)})
        EXPECT_EQ(face.pixelColor(corner).alpha(), 0) << corner.x() << "," << corner.y();
    // The middle of the top edge lies outside the 8-pixel corners and must stay opaque. It is also
    // on the seam, so the test checks its alpha and not its colour.
    EXPECT_EQ(face.pixelColor(30, 0).alpha(), 255);
    EXPECT_TRUE(browser::drawTileFace(QImage(), QSize(10, 10), 2).isNull());
}

TEST(TileFace, DrawsOncePerImageAndSizeAndIgnoresAnAbandonedDrawing)
{
    // Holding the drawings here lets the test choose when each one runs, or run an abandoned one
    // after its successor was asked for.
    std::vector<std::function<void()>> drawings;
    TileFace face([&](std::function<void()> drawing) { drawings.push_back(std::move(drawing)); });
    int ready = 0;
    const auto landed = [&] { ++ready; };
    const auto run = [&] {
        // The list is emptied before the loop, so a drawing queued while these run would go into a
        // fresh list and not disturb the iteration.
        for (auto& drawing : std::exchange(drawings, {})) drawing();
        // A finished drawing reaches the face through an event posted to the main thread. Without
        // this flush `ready` would stay unchanged even though the drawing ran.
        QCoreApplication::sendPostedEvents(nullptr, 0);
    };
    const QImage image = halves(80, 40);

    EXPECT_EQ(face.face(image, QSize(40, 40), 4, landed), nullptr);
    // The same image and size are already being drawn, so a second request returns null again and
    // queues nothing.
    EXPECT_EQ(face.face(image, QSize(40, 40), 4, landed), nullptr);
    ASSERT_EQ(drawings.size(), 1u);
    EXPECT_TRUE(face.isDrawing());
    run();
    EXPECT_EQ(ready, 1);
    const QImage* drawn = face.face(image, QSize(40, 40), 4, landed);
    ASSERT_NE(drawn, nullptr);
    EXPECT_EQ(drawn->size(), QSize(40, 40));

    // Another size starts another drawing; the first one's result, landing late, is dropped.
    EXPECT_EQ(face.face(image, QSize(30, 30), 4, landed), nullptr);
    // Asking for 20×20 abandons the 30×30 drawing, but its closure is still held in `drawings[0]`,
    // so the test can run it late.
    EXPECT_EQ(face.face(image, QSize(20, 20), 4, landed), nullptr);
    ASSERT_EQ(drawings.size(), 2u);
    drawings[0]();
    QCoreApplication::sendPostedEvents(nullptr, 0);
    EXPECT_EQ(ready, 1);
    // The late 30×30 result neither called back nor passed for the 20×20 face, which is still
    // waiting in `drawings[1]`.
    EXPECT_EQ(face.face(image, QSize(20, 20), 4, landed), nullptr);
    drawings[1]();
    QCoreApplication::sendPostedEvents(nullptr, 0);
    EXPECT_EQ(ready, 2);
    ASSERT_NE(face.face(image, QSize(20, 20), 4, landed), nullptr);

    face.clear();
    EXPECT_FALSE(face.isDrawing());
    // Closures that already ran are still in the list; removing them makes the count below stand
    // for the new request alone.
    drawings.clear();
    EXPECT_EQ(face.face(image, QSize(20, 20), 4, landed), nullptr);
    EXPECT_EQ(drawings.size(), 1u);
}

TEST(TileFace, AClearedFaceIgnoresItsDrawingWhereverItIs)
{
    // Cleared while its drawing waits in the queue, or after the face was drawn but before the
    // main thread took it: either way nothing lands and the face is asked for anew.
    for (const bool drawnBeforeClearing : {false, true}) {
        SCOPED_TRACE(drawnBeforeClearing ? "drawn before clearing" : "cleared while queued");
        std::vector<std::function<void()>> jobs;
        // A real queue sits between the face and the held jobs, so a drawing passes through two
        // stages: a drain job runs it, then a posted batch brings its result to the main thread.
        browser::TileFaceQueue queue([&](std::function<void()> job) { jobs.push_back(std::move(job)); }, 2,
                                     [](std::function<void()> job) { platform::postToMainThread(std::move(job)); });
        TileFace face([&](std::function<void()> drawing) { queue.start(std::move(drawing)); });
        int ready = 0;
        const QImage image = halves(80, 40);

        EXPECT_EQ(face.face(image, QSize(40, 40), 4, [&] { ++ready; }), nullptr);
        ASSERT_EQ(jobs.size(), 1u);
        // Running the job here leaves the result posted but not delivered, so `clear()` falls
        // between drawing and landing. In the other round the job runs after `clear()` and finds a
        // drawing nobody wants.
        if (drawnBeforeClearing) jobs[0]();
        face.clear();
        if (!drawnBeforeClearing) jobs[0]();
        // Flushing before the checks gives a stale result its chance to land; otherwise `ready`
        // would be 0 simply because no event had been handled.
        QCoreApplication::sendPostedEvents(nullptr, 0);

        EXPECT_EQ(ready, 0);
        EXPECT_FALSE(face.isDrawing());
        EXPECT_EQ(face.latest(image), nullptr);
        EXPECT_EQ(face.face(image, QSize(40, 40), 4, [&] { ++ready; }), nullptr);
        // The first drain job has ended, so the new request has to start a second one.
        ASSERT_EQ(jobs.size(), 2u);
        jobs[1]();
        QCoreApplication::sendPostedEvents(nullptr, 0);
        EXPECT_EQ(ready, 1);
        EXPECT_NE(face.latest(image), nullptr);
    }
}

TEST(TileFace, DrawsOnTheSharedPoolByDefault)
{
    constexpr int kFaces = 40;
    std::vector<std::unique_ptr<TileFace>> faces;
    int ready = 0;
    const QImage image = halves(80, 40);
    for (int i = 0; i < kFaces; ++i) {
        faces.push_back(std::make_unique<TileFace>());
        // Widths run from 20 to 59, so a face that received another one's result would show up in
        // the size check below.
        EXPECT_EQ(faces.back()->face(image, QSize(20 + i, 20), 4, [&] { ++ready; }), nullptr);
    }
    // The order matters: first the workers finish and post their results, then the main thread
    // handles them. The callbacks run in that second step, which is why a plain int is enough for
    // `ready`.
    platform::SerialExecutor::sharedPool().waitForDone();
    QCoreApplication::sendPostedEvents(nullptr, 0);

    EXPECT_EQ(ready, kFaces);
    for (int i = 0; i < kFaces; ++i) {
        const QImage* drawn = faces[i]->face(image, QSize(20 + i, 20), 4, [] {});
        ASSERT_NE(drawn, nullptr) << i;
        EXPECT_EQ(drawn->size(), QSize(20 + i, 20));
    }
}

// Paints one tile whose image has loaded but whose face has not been asked for, so the first paint
// in each test is what queues the drawing.
class TileFacePaintTest : public ::testing::Test {
protected:
    // The tile's environment holds pointers into `world`. Members are destroyed in reverse order,
    // so declaring it first keeps it alive until the tile is gone.
    TileWorld world;
    browser::TileContainer container;
    std::shared_ptr<TileLayer> tile;
    int repaints = 0;

    void SetUp() override
    {
        // This must be set before `environment()` is called, because the hook that queues drawings
        // is installed there and only if the flag is already on.
        world.queuesFaceDrawings = true;
        world.reduceMotion = true; // no fade: the image shows fully once drawn
        tile = std::make_shared<TileLayer>(world.environment());
        container.onNeedsDisplay = [this] { ++repaints; };
        tile->setContainer(&container);
        container.addSublayer(tile.get());
        tile->setFrame(QRectF(10, 10, 100, 60));
        tile->applyGeometry(6, 2);
        tile->configure("k", tilePhoto(1), Qt::gray);
        tile->requestTier(256, imaging::PhotoImageLoadPriority::userInitiated, false);
        // Answers the request made by `requestTier` with a 256×170 dark cyan picture, the colour
        // the tests look for once a face is drawn.
        world.thumbnails.answer(0);
    }

    QImage paint(QPointF origin = {}, double scale = 1)
    {
        QImage canvas(200, 140, QImage::Format_RGB32);
        // Black marks each pixel the tile did not touch, such as its corners and surroundings.
        canvas.fill(Qt::black);
        QPainter painter(&canvas);
        painter.scale(scale, scale);
        browser::paintTiles(painter, container, QRectF(0, 0, 400, 280), origin, world.clock.now());
        return canvas;
    }
};

TEST_F(TileFacePaintTest, APhotoWhoseFaceIsNotDrawnYetShowsThePlaceholderWithoutWaiting)
{
    ASSERT_EQ(tile->loadedTier(), 256);
    QImage painted = paint();
    EXPECT_EQ(painted.pixelColor(60, 40), QColor(Qt::gray));
    EXPECT_EQ(painted.pixelColor(10, 10), QColor(Qt::black)); // the rounded corner
    ASSERT_EQ(world.faceDrawings.size(), 1u);

    // A landed face must ask for a repaint through the container; otherwise the placeholder would
    // stay until something else caused one.
    const int before = repaints;
    world.drawFaces();
    EXPECT_GT(repaints, before);
    painted = paint();
    EXPECT_EQ(painted.pixelColor(60, 40), QColor(Qt::darkCyan));
    EXPECT_EQ(painted.pixelColor(10, 10), QColor(Qt::black));
    EXPECT_TRUE(world.faceDrawings.empty()); // the same size paints the same face again
}

TEST_F(TileFacePaintTest, AScaledPainterAsksForAFaceOfTheTilesSizeOnScreen)
{
    paint(QPointF(0, 0), 2);
    world.drawFaces();
    const QImage painted = paint(QPointF(0, 0), 2);
    // At scale 2 the frame 10,10 100×60 starts at pixel 20,20 and its centre is at 120,80. The
    // samples at x = 21 and x = 18 lie on either side of its left edge.
    EXPECT_EQ(painted.pixelColor(120, 80), QColor(Qt::darkCyan));
    EXPECT_EQ(painted.pixelColor(21, 80), QColor(Qt::darkCyan));
    EXPECT_EQ(painted.pixelColor(18, 80), QColor(Qt::black));
    EXPECT_TRUE(world.faceDrawings.empty());
}

TEST_F(TileFacePaintTest, AHoveredTileShowsItsLastFaceWhileTheScaledOneIsDrawn)
{
    paint();
    world.drawFaces();
    // A zero duration applies the scale at once, so the next paint already wants the 120×72 face.
    tile->setScale(1.2, platform::Clock::Duration{}); // frame 10,10 100×60 grows to 0,4 120×72
    QImage painted = paint();
    ASSERT_EQ(world.faceDrawings.size(), 1u);
    EXPECT_EQ(painted.pixelColor(60, 40), QColor(Qt::darkCyan)); // the last face stands in, centred
    // x = 5 is inside the grown frame, which starts at 0, but outside the old 100-wide face, which
    // starts at 10. It turns dark cyan when the larger face replaces the old one.
    EXPECT_EQ(painted.pixelColor(5, 40), QColor(Qt::black));

    world.drawFaces();
    painted = paint();
    EXPECT_EQ(painted.pixelColor(60, 40), QColor(Qt::darkCyan));
    EXPECT_EQ(painted.pixelColor(5, 40), QColor(Qt::darkCyan));
}

} // namespace
