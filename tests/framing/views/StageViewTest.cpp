/*
 * Drives a stage with direct calls and synthetic Qt events, and checks what it shows and which
 * callbacks and loaders it calls. One fixture starts with the opening landed on the middle of
 * three photos, an override and a comparison image in place, for comparing, stepping, dragging and
 * zooming. The other gives the stage loaders that record what they are asked, for flights,
 * placeholders and decodes. Presenting and dismissing start a flight, so tests finish the
 * animations first where the behaviour they check waits for the landing.
 */
#include "framing/views/StageView.h"

#include "photo/PhotoAsset.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTest>

#include <gtest/gtest.h>

namespace borealith::framing {
namespace {

// One flat colour lets a test tell from a single pixel which image the stage shows. A QImage made
// from a size has uninitialised pixels, hence the fill.
QImage solid(int w, int h, Qt::GlobalColor colour)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

class StageViewTest : public ::testing::Test {
protected:
    // The order matters: the callbacks are in place before present(), and the flight is landed
    // before the images are set, because comparing is refused while the photo still flies. The
    // photo shown is index 1 of 3, which leaves one step in either direction.
    void SetUp() override
    {
        ids = {QUuid::createUuid(), QUuid::createUuid(), QUuid::createUuid()};
        StageView::Callbacks callbacks;
        callbacks.onCompareChange = [this](bool on) { compares.push_back(on); };
        callbacks.onClickClose = [this] { ++clicks; };
        callbacks.onIndexChange = [this](const QUuid& id) { steps.push_back(id); };
        // The answer tells the stage whether this press may become a drag. Tests that want plain
        // clicks set armsDrag to false first.
        callbacks.photoDrag.begin = [this](QPointF p) {
            begins.push_back(p);
            return armsDrag;
        };
        callbacks.photoDrag.move = [this](QPointF offset) { moves.push_back(offset); };
        callbacks.photoDrag.end = [this] { ++ends; };
        callbacks.photoDrag.cancel = [this] { ++cancels; };
        stage.setCallbacks(std::move(callbacks));
        stage.resize(1000, 724);
        // A fixed scale keeps the pixel sizes the same on whatever screen the tests run.
        stage.setDeviceScaleOverride(2);
        stage.setLoaders({});
        stage.present({ids, 1});
        stage.finishAnimations();
        stage.setOverrideImage(solid(1500, 1000, Qt::red));
        stage.setComparisonImage(solid(1000, 1000, Qt::blue));
        // Set after the override, since taking the override away clears the selected outline too.
        stage.setSelectedOutline(QRectF(0.1, 0.1, 0.5, 0.5));
    }

    // Sends the event straight to the stage and returns once it is handled, so the stage needs no
    // keyboard focus. Whatever the stage puts off until later still needs the event loop to run.
    void key(QEvent::Type type, int key, bool autoRepeat = false)
    {
        QKeyEvent event(type, key, Qt::NoModifier, QString(), autoRepeat);
        QApplication::sendEvent(&stage, &event);
    }

    StageView stage;
    QList<QUuid> ids;
    std::vector<bool> compares;
    std::vector<QUuid> steps;
    int clicks = 0;
    bool armsDrag = true;
    std::vector<QPointF> begins, moves;
    int ends = 0, cancels = 0;
};

TEST_F(StageViewTest, HoldingBackslashComparesUntilItsRealReleaseAndTheOutlinesComeBack)
{
    key(QEvent::KeyPress, Qt::Key_Backslash);
    ASSERT_TRUE(stage.isComparing());
    EXPECT_TRUE(stage.outlines().isSuppressed);
    EXPECT_EQ(stage.displayedImage().pixelColor(0, 0), QColor(Qt::blue));
    // X11 auto-repeat: a release and a press for every repeat; neither ends the hold, also when
    // the release was not known for a repeat as it came.
    key(QEvent::KeyRelease, Qt::Key_Backslash, true);
    key(QEvent::KeyPress, Qt::Key_Backslash, true);
    EXPECT_TRUE(stage.isComparing());
    for (int repeat = 0; repeat < 3; ++repeat) {
        // These releases carry no repeat flag, so they look like real ones. The press that follows
        // before the event loop runs must call the ending off, and processEvents() gives a wrongly
        // kept ending the chance to show itself.
        key(QEvent::KeyRelease, Qt::Key_Backslash);
        key(QEvent::KeyPress, Qt::Key_Backslash);
        QCoreApplication::processEvents();
        EXPECT_TRUE(stage.isComparing());
    }
    // No press follows this release, so the hold ends, but only after a delay: the check has to
    // wait with the event loop running instead of asking at once.
    key(QEvent::KeyRelease, Qt::Key_Backslash);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !stage.isComparing(); }, 2000)) << "the real release ends it";
    EXPECT_FALSE(stage.outlines().isSuppressed);
    EXPECT_TRUE(stage.outlines().showsSelected());
    // One start and one end in the whole test: none of the repeats reached the callback as a
    // change of its own.
    EXPECT_EQ(compares, (std::vector<bool>{true, false}));
}

TEST_F(StageViewTest, AHoldAlsoEndsOnFocusLossHidingAndStepping)
{
    // Each of these ends the hold at once, unlike a key release, so the checks below need no event
    // loop. Stepping comes last because it moves from index 1 to 2, after which there is no next
    // photo to step to.
    const std::vector<std::function<void()>> endings = {
        [&] {
            QFocusEvent out(QEvent::FocusOut);
            QApplication::sendEvent(&stage, &out);
        },
        [&] { stage.hide(); },
        [&] { stage.stepPhoto(1); },
    };
    for (size_t i = 0; i < endings.size(); ++i) {
        stage.show();
        stage.setOverrideImage(solid(1500, 1000, Qt::red));
        stage.setComparing(true);
        ASSERT_TRUE(stage.isComparing()) << i;
        endings[i]();
        EXPECT_FALSE(stage.isComparing()) << i;
        EXPECT_FALSE(stage.outlines().isSuppressed) << i;
    }
}

TEST_F(StageViewTest, ComparingNeedsAnOverrideAndANewOverrideWaitsUntilComparingEnds)
{
    stage.setComparing(true);
    // Green replaces the fixture's red override but must not show yet: the stage goes on showing
    // the blue comparison image, and green appears when comparing ends.
    stage.setOverrideImage(solid(1500, 1000, Qt::green));
    EXPECT_EQ(stage.displayedImage().pixelColor(0, 0), QColor(Qt::blue));
    stage.setComparing(false);
    EXPECT_EQ(stage.displayedImage().pixelColor(0, 0), QColor(Qt::green));
    stage.setOverrideImage(std::nullopt);
    stage.setComparing(true);
    // The comparison image alone is not enough; without an override the request is ignored, not
    // kept for later.
    EXPECT_FALSE(stage.isComparing());
    EXPECT_FALSE(stage.outlines().selected.has_value()); // cleared with the override
}

TEST_F(StageViewTest, SteppingStopsAtTheEndsOfTheList)
{
    // From index 1, a step of 0 changes nothing and a step of 5 would land on 6, past the last
    // index 2. It is ignored rather than cut down to the last photo, so no index change is
    // reported.
    stage.stepPhoto(0);
    stage.stepPhoto(5);
    EXPECT_TRUE(steps.empty());
    stage.stepPhoto(1);
    // The step before went from 1 to 2; this one would reach 3 and is dropped, which leaves a
    // single entry in the list.
    stage.stepPhoto(1);
    EXPECT_EQ(steps, (std::vector<QUuid>{ids[2]}));
    EXPECT_EQ(stage.context().index, 2);
}

TEST_F(StageViewTest, ADragStartsAfterThreePointsAndReportsNormalisedOffsets)
{
    const QRectF shown = stage.displayedRect();
    const QPoint start = shown.center().toPoint();
    QTest::mousePress(&stage, Qt::LeftButton, {}, start);
    QTest::mouseMove(&stage, start + QPoint(2, 0));
    EXPECT_TRUE(moves.empty());
    // Moving by the photo's own shown width gives an offset of 1.0, as offsets are fractions of
    // the shown rect and not points. The int() drops less than one point, which the tolerance of
    // 0.01 allows for.
    QTest::mouseMove(&stage, start + QPoint(int(shown.width()), 0));
    // One entry only: the move of 2 points before it stayed under the threshold and was not
    // reported.
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_NEAR(moves[0].x(), 1.0, 0.01);
    QTest::mouseRelease(&stage, Qt::LeftButton, {}, start + QPoint(int(shown.width()), 0));
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(cancels, 0);
    EXPECT_EQ(clicks, 0);

    // A press that barely moves cancels the armed drag and counts as a click.
    QTest::mousePress(&stage, Qt::LeftButton, {}, start);
    // 2 points is under the threshold of three, so the armed drag is cancelled rather than ended,
    // and the press counts as a click.
    QTest::mouseRelease(&stage, Qt::LeftButton, {}, start + QPoint(2, 0));
    EXPECT_EQ(cancels, 1);
    EXPECT_EQ(clicks, 1);
}

TEST_F(StageViewTest, ZoomToggleAndClickThresholds)
{
    stage.setZoom(1.005, std::nullopt, false);
    key(QEvent::KeyPress, Qt::Key_Z); // 1.005 is not zoomed yet: the toggle goes to 2
    EXPECT_EQ(stage.zoomScale(), 2);
    key(QEvent::KeyPress, Qt::Key_Z, true); // auto-repeat ignored
    EXPECT_EQ(stage.zoomScale(), 2);
    // With no drag armed, the two clicks below depend on the zoom alone: at 2 a click leaves the
    // stage open, and at 1, after Space has toggled back, it asks to close.
    armsDrag = false;
    const QPoint centre = stage.displayedRect().center().toPoint();
    QTest::mouseClick(&stage, Qt::LeftButton, {}, centre);
    EXPECT_EQ(clicks, 0); // zoomed: no close
    key(QEvent::KeyPress, Qt::Key_Space);
    EXPECT_EQ(stage.zoomScale(), 1);
    QTest::mouseClick(&stage, Qt::LeftButton, {}, centre);
    EXPECT_EQ(clicks, 1);
}

// ---- Flights, placeholders and loads -----------------------------------------------------------

QCoro::Task<std::optional<QImage>> answer(std::optional<QImage> image)
{
    // Nothing is awaited here, so the task is already finished when the loader returns. Tests wait
    // only for what the stage does with the image afterwards.
    co_return image;
}

// A stage on three photos of 3000 × 2000 whose loaders record what they are asked and answer
// at once: the thumbnail cache holds only `cachedSize`, decodes give a grey image.
class StageLoadTest : public ::testing::Test {
protected:
    // Leaves the stage unpresented, so each test chooses its photo, its tile and its close target.
    // The filenames carry the index so that the prefetch record can be read as positions in the
    // list.
    void SetUp() override
    {
        for (int i = 0; i < 3; ++i) {
            photo::PhotoAsset photo;
            photo.id = QUuid::createUuid();
            photo.filename = QStringLiteral("photo-%1.jpg").arg(i);
            photo.metadata.pixelWidth = 3000;
            photo.metadata.pixelHeight = 2000;
            photos.push_back(photo);
            ids.push_back(photo.id);
        }
        StageView::Callbacks callbacks;
        callbacks.photoProvider = [this](const QUuid& id) -> std::optional<photo::PhotoAsset> {
            for (const auto& photo : photos)
                if (photo.id == id) return photo;
            return std::nullopt;
        };
        // Read when the stage asks and not when the callback is set, so a test can change the
        // target before each dismissal.
        callbacks.closeTarget = [this](const QUuid&) { return closeTarget; };
        stage.setCallbacks(std::move(callbacks));
        StageView::Loaders loaders;
        loaders.image = [this](photo::PhotoAsset, int pixels, platform::CancellationToken) {
            // The size asked for is recorded, while the image that comes back is 300 by 200
            // whatever was asked.
            decodes.push_back(pixels);
            return answer(solid(300, 200, Qt::gray)); // 3:2 like the photo
        };
        loaders.cachedThumbnail = [this](photo::PhotoAsset, int pixels, platform::CancellationToken) {
            lookups.push_back(pixels);
            // Just the one size hits, with an image in the photo's shape: 512 gives 512 by 341. A
            // cachedSize of 0 matches no request, which makes every lookup a miss.
            return answer(pixels == cachedSize ? std::optional(solid(pixels, pixels * 2 / 3, Qt::yellow))
                                               : std::nullopt);
        };
        loaders.prefetch = [this](QList<photo::PhotoAsset> neighbours, int pixels, platform::CancellationToken) {
            for (const auto& photo : neighbours) prefetched.push_back({photo.filename, pixels});
        };
        stage.setLoaders(std::move(loaders));
        stage.resize(1000, 724);
        stage.setDeviceScaleOverride(2);
    }

    StageView stage;
    std::vector<photo::PhotoAsset> photos;
    QList<QUuid> ids;
    std::optional<StageView::CloseTarget> closeTarget;
    int cachedSize = 512;
    std::vector<int> decodes, lookups;
    std::vector<std::pair<QString, int>> prefetched;
};

TEST_F(StageLoadTest, AnOpeningFliesFromTheTileOrFadesInFromInsideTheFitRect)
{
    struct Case {
        std::optional<QRectF> tile;
        QRectF expectedFrom;
        double expectedOpacity;
    };
    // This first showing serves to learn the fit rect that the cases below are built from. It is
    // closed again so that each case starts a new opening.
    stage.present({ids, 0});
    const QRectF fit = stage.fitRect();
    stage.finishAnimations();
    stage.dismiss();
    stage.finishAnimations();
    const std::vector<Case> cases = {
        {QRectF(10, 20, 120, 80), QRectF(10, 20, 120, 80), 1}, // a window-less stage: window = stage
        {std::nullopt, fit.adjusted(20, 20, -20, -20), 0},
    };
    for (const Case& c : cases) {
        stage.present({ids, 0}, c.tile, std::nullopt);
        ASSERT_TRUE(stage.flight().has_value());
        EXPECT_EQ(stage.flight()->from, c.expectedFrom);
        EXPECT_EQ(stage.flight()->to, fit);
        EXPECT_EQ(stage.flight()->fromOpacity, c.expectedOpacity);
        EXPECT_FALSE(stage.flight()->closing);
        // Compare and click-to-close wait for the flight to land.
        stage.setOverrideImage(solid(300, 200, Qt::red));
        stage.setComparisonImage(solid(300, 200, Qt::blue));
        // Both images are there, so it is the running flight alone that makes the stage refuse.
        stage.setComparing(true);
        EXPECT_FALSE(stage.isComparing());
        stage.finishAnimations();
        EXPECT_FALSE(stage.isTransitioning());
        stage.dismiss();
        stage.finishAnimations();
    }
}

TEST_F(StageLoadTest, AClosingFliesToTheTileOrShrinksAndFades)
{
    struct Case {
        std::optional<StageView::CloseTarget> target;
        bool framed;
        bool expectsTileImage; // the framed preview turns back into the tile
        double expectedOpacity;
    };
    const QRectF tile(40, 30, 160, 100);
    const QImage tileImage = solid(160, 100, Qt::green);
    const std::vector<Case> cases = {
        {StageView::CloseTarget{tile, tileImage}, true, true, 1},
        {StageView::CloseTarget{tile, tileImage}, false, false, 1},
        {StageView::CloseTarget{tile, std::nullopt}, true, false, 1},
        {std::nullopt, true, false, 0},
        {std::nullopt, false, false, 0},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        closeTarget = c.target;
        stage.present({ids, 1});
        stage.finishAnimations();
        // The override is what makes the stage framed: with one, the closing flight carries the
        // tile's image if the target has it, and without one it carries none.
        if (c.framed) stage.setOverrideImage(solid(300, 200, Qt::red));
        stage.finishAnimations();
        // Taken before dismiss(), since the flight has to start from where the photo stood at that
        // moment.
        const QRectF shown = stage.displayedRect();
        bool completed = false;
        stage.dismiss([&] { completed = true; });
        ASSERT_TRUE(stage.flight().has_value()) << i;
        const auto& flight = *stage.flight();
        EXPECT_TRUE(flight.closing) << i;
        EXPECT_EQ(flight.from, shown) << i;
        // With no tile to go to, the photo loses 4% of its size on each side: 900 points wide
        // would end 828 wide, about the same centre, at opacity 0.
        const QRectF shrunk =
            shown.adjusted(shown.width() * 0.04, shown.height() * 0.04, -shown.width() * 0.04, -shown.height() * 0.04);
        EXPECT_EQ(flight.to, c.target ? tile : shrunk) << i;
        EXPECT_EQ(flight.toOpacity, c.expectedOpacity) << i;
        EXPECT_EQ(flight.image.has_value(), c.expectsTileImage) << i;
        // Dismissing only starts the flight. The stage stays presented and the completion waits
        // until the animation is over; then the stage is hidden as well.
        EXPECT_FALSE(completed) << i;
        EXPECT_TRUE(stage.isPresented()) << i;
        stage.finishAnimations();
        EXPECT_TRUE(completed) << i;
        EXPECT_FALSE(stage.isPresented()) << i;
        EXPECT_FALSE(stage.isVisible()) << i;
    }
}

TEST_F(StageLoadTest, TheLibraryShowsThroughOnlyWhileThePhotoFlies)
{
    // Opaque, the stage spares the window repainting the library under it on every frame.
    const auto opaque = [this] { return stage.testAttribute(Qt::WA_OpaquePaintEvent); };
    // This stage has no parent and so is its own window. A stage laid over other widgets in a
    // window keeps the attribute during the flight, as StageFlightTest checks.
    stage.present({ids, 1}, QRectF(10, 20, 120, 80), std::nullopt);
    EXPECT_FALSE(opaque()) << "opening";
    stage.finishAnimations();
    EXPECT_TRUE(opaque()) << "landed";
    stage.stepPhoto(1);
    EXPECT_TRUE(opaque()) << "a page turn";
    stage.dismiss();
    EXPECT_FALSE(opaque()) << "closing";
    stage.finishAnimations();
}

TEST_F(StageLoadTest, ACachedThumbnailStandsInUntilThePhotoDecodesAndTheNeighboursArePrefetched)
{
    // The lookups go from the largest size down and stop at the first hit: with 512 cached, 1536
    // and 1024 miss, 512 hits and 256 is never asked for.
    struct Case {
        int cachedSize;
        std::vector<int> expectedLookups;
    };
    const std::vector<Case> cases = {
        {1536, {1536}}, {512, {1536, 1024, 512}}, {0, {1536, 1024, 512, 256}}, // a miss at every size: no placeholder
    };
    for (const Case& c : cases) {
        cachedSize = c.cachedSize;
        lookups.clear();
        decodes.clear();
        prefetched.clear();
        stage.present({ids, 1});
        // On screen, each image is shown once its copy for the screen is scaled on a worker.
        ASSERT_TRUE(QTest::qWaitFor([&] { return stage.loadedPixels() > 0; }, 5000));
        EXPECT_EQ(lookups, c.expectedLookups);
        ASSERT_EQ(decodes.size(), 1u);
        EXPECT_EQ(decodes[0], stage.neededPixels());
        // Goes by the size that was asked for, not by the image that came: the decode here is just
        // 300 pixels wide.
        EXPECT_EQ(stage.loadedPixels(), stage.neededPixels());
        EXPECT_EQ(stage.displayedImage().pixelColor(0, 0), QColor(Qt::gray)); // the decode replaced it
        const int m = stage.neededPixels();
        // Index 1 has a neighbour on either side, and both are fetched at the size the shown photo
        // needs.
        EXPECT_EQ(prefetched, (std::vector<std::pair<QString, int>>{{"photo-0.jpg", m}, {"photo-2.jpg", m}}));
        stage.dismiss();
        stage.finishAnimations();
    }
    // Opened from a tile, the tile's image is the placeholder: the thumbnail cache is not asked.
    lookups.clear();
    prefetched.clear();
    stage.present({ids, 2}, QRectF(0, 0, 30, 20), solid(30, 20, Qt::green));
    ASSERT_TRUE(QTest::qWaitFor([&] { return stage.loadedPixels() > 0; }, 5000));
    EXPECT_TRUE(lookups.empty());
    EXPECT_EQ(prefetched.size(), 1u); // the last photo has one neighbour
}

// On screen, the decoded photo arrives with its copy for the screen already scaled on a worker, so
// that its first frame at rest only copies pixels; zoomed in, it is drawn scaled and gets none.
TEST_F(StageLoadTest, OnScreenThePhotoArrivesWithItsCopyScaledAhead)
{
    struct Case {
        double zoom;
        bool expectsCopy;
    };
    stage.setUpdatesEnabled(false); // no frame meanwhile makes a copy of its own
    for (const Case c : {Case{1, true}, Case{2, false}}) {
        stage.present({ids, 0});
        stage.finishAnimations();
        stage.setZoom(c.zoom, std::nullopt, false);
        decodes.clear();
        stage.stepPhoto(1);
        // Set again after the step, so that the case's zoom is in force when the new photo's load
        // comes in.
        stage.setZoom(c.zoom, std::nullopt, false);
        ASSERT_TRUE(QTest::qWaitFor([&] { return stage.loadedPixels() > 0; }, 5000)) << c.zoom;
        EXPECT_EQ(stage.displayedImage().pixelColor(0, 0), QColor(Qt::gray)) << c.zoom;
        EXPECT_EQ(stage.hasFittedCopy(), c.expectsCopy) << c.zoom;
        stage.dismiss();
        stage.finishAnimations();
    }
}

TEST_F(StageLoadTest, ZoomingReloadsOnlyWhenItNeedsMoreThan256PixelsMore)
{
    // A 1000 × 724 view on a 3:2 photo: the fit rect is 900 points long at scale 2 → 2048.
    stage.setMargin({50, 20});
    stage.present({ids, 0});
    stage.finishAnimations();
    // 1000 less a margin of 50 on each side is 900. At 3:2 that is 600 high, within the 684 that
    // the margins of 20 leave of 724, so the width decides.
    ASSERT_EQ(stage.fitRect().width(), 900);
    // The decodes are not cleared between cases, so each list holds the whole history and the
    // order of the cases matters. At zoom 8 the photo would want 900 × 2 × 8 = 14400 pixels, and
    // the request stops at 6144.
    struct Case {
        double zoom;
        std::vector<int> expectedDecodes;
    };
    const std::vector<Case> cases = {
        {1.1, {2048}}, // 1980 → 2048: nothing new
        {1.2, {2048, 2560}}, // 2160 → 2560 > 2048 + 256
        {1.0, {2048, 2560}}, // zooming out never reloads
        {8.0, {2048, 2560, 6144}}, // capped
    };
    for (const Case& c : cases) {
        stage.setZoom(c.zoom, std::nullopt, false);
        EXPECT_EQ(decodes, c.expectedDecodes) << c.zoom;
    }
    // A framed preview on the stage: no reloads for the photo under it.
    stage.setZoom(1, std::nullopt, false);
    stage.setOverrideImage(solid(300, 200, Qt::red));
    decodes.clear();
    stage.setZoom(4, std::nullopt, false);
    EXPECT_TRUE(decodes.empty());
}

} // namespace
} // namespace borealith::framing
