/*
 * Checks the slide mount preset in two ways: by laying out a composition and reading named frames
 * from the dump, and by rendering it and reading pixels. The layout tests change the options or
 * photo of a view and dump it for a given canvas. The render tests share a fixture whose geometry
 * is worked out from the view's options before the test body runs, so a test knows where to
 * sample; it does not follow later option changes.
 */
#include "DarkroomFixtures.h"

#include "framemodel/BundledFontRegistry.h"
#include "templates/darkroom/SlideMountGeometry.h"
#include "view/HitTest.h"
#include "view/View.h"

#include <gtest/gtest.h>

using namespace borealith;
using namespace borealith::testing;
using framemodel::FramePreset;

namespace {

const QColor kCardColour(8, 8, 8);

framemodel::FrameTemplateOptions& options(composition::FrameCompositionView& view)
{
    return view.configuration.optionsByPreset[FramePreset::slideMount];
}

TEST(SlideMountTemplateTest, CardAndWindowOfTheWorkedExamples)
{
    struct Case {
        QSizeF canvas;
        QRectF card;
    };
    // In both cases the card's side is 0.89 of the shorter side, 3000 × 0.89 = 2670, and the card
    // is centred: (3000 − 2670) / 2 = 165 and (4000 − 2670) / 2 = 665.
    const Case cases[] = {{{3000, 4000}, {165, 665, 2670, 2670}}, {{4000, 3000}, {665, 165, 2670, 2670}}};
    for (const Case& c : cases) {
        const auto dump = dumpOf(templateComposition(FramePreset::slideMount), c.canvas);
        // 0.031 × 2670 / 1.062 is about 77.94, so the window starts at 165 + 77.94 = 242.94 and is
        // 2670 − 155.88 = 2514.12 wide. The literals further down are rounded to two places, hence
        // their tolerance of 0.01.
        const double b = 0.031 * 2670 / 1.062;
        expectRect(identifiedFrame(dump, "slide-mount-card"), c.card);
        expectRect(identifiedFrame(dump, "slide-mount-window"), c.card.adjusted(b, b, -b, -b));
        expectRect(photoSlotFrame(dump), c.card.adjusted(b, b, -b, -b));
    }
    const auto dump = dumpOf(templateComposition(FramePreset::slideMount), {3000, 4000});
    expectRect(identifiedFrame(dump, "slide-mount-window"), QRectF(242.94, 742.94, 2514.12, 2514.12), 0.01);
}

TEST(SlideMountTemplateTest, WindowRatioComesFromTheImageThenThePixelSize)
{
    auto view = templateComposition(FramePreset::slideMount);
    options(view).slideSquareWindow = false;
    const auto ratioOf = [&](const composition::FrameCompositionView& v) {
        const auto window = identifiedFrame(dumpOf(v, {4000, 3000}), "slide-mount-window");
        // A missing window gives 0, which fails the ratio checks instead of reading an empty
        // optional.
        return window ? window->width() / window->height() : 0;
    };
    EXPECT_NEAR(ratioOf(view), 1.5, 1e-9); // 6000 × 4000 recorded
    view.image = flatPhoto(200, 300);
    EXPECT_NEAR(ratioOf(view), 2.0 / 3, 1e-9);
    // With a null image the recorded size is the next source, but a height of 0 rules it out, so
    // the ratio falls back to 3:2.
    view.image = QImage();
    view.photo.metadata.pixelHeight = 0;
    EXPECT_NEAR(ratioOf(view), 1.5, 1e-9);
}

TEST(SlideMountTemplateTest, MarkingsCanBeSwitchedOff)
{
    auto view = templateComposition(FramePreset::slideMount);
    options(view).slideShowsMarkings = false;
    auto dump = dumpOf(view, {3000, 4000});
    EXPECT_FALSE(identifiedFrame(dump, "slide-mount-markings"));
    EXPECT_TRUE(dumpedTexts(dump).empty());
    EXPECT_TRUE(identifiedFrame(dump, "slide-mount-window"));

    options(view).slideShowsMarkings.reset();
    dump = dumpOf(view, {3000, 4000});
    EXPECT_TRUE(identifiedFrame(dump, "slide-mount-markings"));
}

// Drags inside the window move the photo; the backdrop around the card takes no pointer input.
TEST(SlideMountTemplateTest, DragInTheWindowMovesThePhoto)
{
    // The editing callbacks capture this by reference, so it has to outlive the view that holds
    // them.
    std::optional<framemodel::FramePhotoPosition> stored;
    auto view = templateComposition(FramePreset::slideMount);
    view.image = flatPhoto(300, 200);
    view.configuration.fitsPhoto = true; // ignored: the window is always filled, so the photo can move
    view.editablePhotoPosition = composition::PhotoPositionEditing{
        [&] { return stored; }, [&](std::optional<framemodel::FramePhotoPosition> p) { stored = p; }, {}};
    const auto layout = view::layout(view.body(), {600, 800});
    const auto wantsDrag = [](const view::PointerHandlers& h) { return bool(h.onDragChanged); };
    EXPECT_FALSE(view::hitTest(layout, {5, 5}, wantsDrag));

    const auto hit = view::hitTest(layout, {300, 400}, wantsDrag);
    ASSERT_TRUE(hit);
    view::PointerEvent event;
    // A 3:2 photo filling a square window has spare width but no spare height, so a sideways drag
    // is the one that can move it.
    event.translation = {40, 0};
    hit->handlers.onDragChanged(event);
    hit->handlers.onDragEnded(event);
    ASSERT_TRUE(stored);
    EXPECT_GT(stored->x, 0);
    EXPECT_EQ(stored->y, 0);
}

class SlideMountRenderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        framemodel::bundledFontRegistration();
        framemodel::waitForBundledFonts();
        view = templateComposition(FramePreset::slideMount);
        view.image = flatPhoto(300, 200);
        // 1.5 is the ratio of the 300 × 200 photo set above; the two must stay in step if the
        // window is made to follow the photo.
        geometry = templates::darkroom::SlideMountGeometry::make(options(view), size.width(), size.height(), 1.5);
    }

    QImage render() const { return view::renderImage(view.body(), size); }

    const QSizeF size{600, 800};
    composition::FrameCompositionView view;
    templates::darkroom::SlideMountGeometry geometry;
};

TEST_F(SlideMountRenderTest, BorderIsTheMountsNearBlackAndTheWindowEdgeIsHard)
{
    view.configuration.fitsPhoto = true; // ignored: the photo always fills the window
    const QImage shown = render();
    const QRectF card = geometry.card, window = geometry.window;
    const double middle = card.center().y();
    EXPECT_EQ(pixelAt(shown, card.left() + geometry.border / 2, middle), kCardColour);
    EXPECT_EQ(pixelAt(shown, card.right() - geometry.border / 2, middle), kCardColour);

    // Across each vertical window edge every pixel is card or photo: no blend on the fractional edge.
    for (const double edge : {window.left(), window.right()}) {
        for (int x = int(edge) - 3; x <= int(edge) + 3; ++x) {
            const QColor c = shown.pixelColor(x, int(middle));
            EXPECT_TRUE(c == kCardColour || c == kFlatPhotoColour) << x << " " << c.name().toStdString();
        }
    }
    // Filled, not fitted: the 3:2 photo reaches the top and bottom of the square window.
    EXPECT_TRUE(sameColour(pixelAt(shown, window.center().x(), window.top() + 1), kFlatPhotoColour, 0));
    EXPECT_TRUE(sameColour(pixelAt(shown, window.center().x(), window.bottom() - 1), kFlatPhotoColour, 0));
}

TEST_F(SlideMountRenderTest, MarkingsArePrintedInTheBordersOnly)
{
    const QImage shown = render();
    // Moving the bottom edge by border − height leaves a strip exactly one border high.
    // toAlignedRect then grows it to whole pixels, so the checks inset it by 2 to keep clear of
    // pixels shared with the backdrop or the photo.
    const QRect topBand = geometry.card.adjusted(0, 0, 0, geometry.border - geometry.card.height()).toAlignedRect();
    EXPECT_FALSE(isFlat(shown, topBand.adjusted(2, 2, -2, -2), kCardColour));

    options(view).slideShowsMarkings = false;
    const QImage bare = render();
    EXPECT_TRUE(isFlat(bare, topBand.adjusted(2, 2, -2, -2), kCardColour));
    // Outside the bands the markings change nothing.
    const QRect leftBorder(int(geometry.card.left()) + 2, int(geometry.window.top()) + 2, int(geometry.border) - 4,
                           int(geometry.window.height()) - 4);
    EXPECT_TRUE(isFlat(shown, leftBorder, kCardColour));
}

TEST_F(SlideMountRenderTest, BackdropIsTheDimmedPhotoOrTheBackgroundColour)
{
    // A flat photo blurs to itself; the veil takes 12 % off.
    const QColor dimmed = pixelAt(render(), 4, 4);
    // 51 × 0.88 = 44.88, 102 × 0.88 = 89.76 and 204 × 0.88 = 179.52 are cut to 44, 89 and 179; the
    // tolerance of 2 covers that and rounding in the render.
    EXPECT_TRUE(sameColour(dimmed, QColor(int(0x33 * 0.88), int(0x66 * 0.88), int(0xcc * 0.88)), 2))
        << dimmed.name().toStdString();

    options(view).backgroundColor = QStringLiteral("#ff0000");
    options(view).backdropStyle = framemodel::FrameBackdropStyle::color;
    EXPECT_EQ(pixelAt(render(), 4, 4), QColor(255, 0, 0));

    // The style is unset again but the red stays stored, so without a photo to blur the backdrop
    // falls back to that colour.
    options(view).backdropStyle.reset();
    view.image = QImage();
    EXPECT_EQ(pixelAt(render(), 4, 4), QColor(255, 0, 0));
}

} // namespace
