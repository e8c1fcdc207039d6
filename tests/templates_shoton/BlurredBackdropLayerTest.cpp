/*
 * Builds the backdrop layer from a composition view and a set of options, then checks it in two
 * ways: the layout dump tells whether an image node exists and where its frame lies, and the
 * rendered pixels tell what is seen. Photos of one flat colour leave only the base colour or the
 * dimming to measure, because blurring them changes nothing. Photos with three bands make cropping
 * and blur visible. The last test lays the backdrop over another view and checks that a press
 * reaches the view underneath.
 */
#include "templates/shoton/BlurredBackdropLayer.h"

#include "support/TemplateFixtures.h"
#include "view/View.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace borealith;
using namespace borealith::testing;
using framemodel::FrameBackdropStyle;
using framemodel::FramePreset;
using templates::shoton::blurredBackdropLayer;

namespace {

// Base colour expected when the photo is not drawn. BackdropVeilTest leaves backgroundColor alone,
// so this has to match what the blurBackdrop defaults give.
const QColor kBase{0x1c, 0x1c, 0x1e};

framemodel::FrameTemplateOptions backdropOptions()
{
    return framemodel::FrameTemplateOptions::defaults(FramePreset::blurBackdrop);
}

composition::FrameCompositionView withImage(const QImage& image)
{
    auto view = templateComposition(FramePreset::blurBackdrop);
    view.image = image;
    return view;
}

// The flat photo colour under a black veil of `dim`.
QColor veiled(const QColor& colour, double dim)
{
    // A black veil scales every channel by 1 - dim and rounds to the nearest integer: a channel of
    // 200 under 0.12 becomes 176, and under 1 it becomes 0.
    const auto channel = [dim](int c) { return int(std::lround(c * (1 - dim))); };
    return QColor(channel(colour.red()), channel(colour.green()), channel(colour.blue()));
}

// Three horizontal bands (red, green, blue from the top), to see which part of a photo shows.
QImage bandedPhoto(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        // Integer division sets the band edges: a height of 90 gives red for rows 0 to 29, green
        // for 30 to 59 and blue from 60.
        const QColor colour = y < height / 3 ? QColor(Qt::red)
            : y < 2 * height / 3             ? QColor(Qt::green)
                                             : QColor(Qt::blue);
        for (int x = 0; x < width; ++x) image.setPixelColor(x, y, colour);
    }
    return image;
}

// One row of options and the result they should give. An empty optional reaches the layer as an
// absent option, which differs from passing the default value. expectedDim is the dimming after
// limiting to 0..1 and is not read when photoShown is false.
struct VeilCase {
    const char* name;
    std::optional<FrameBackdropStyle> style;
    std::optional<double> blur;
    std::optional<double> dim;
    bool photoShown;
    double expectedDim;
};

class BackdropVeilTest : public ::testing::TestWithParam<VeilCase> {};

TEST_P(BackdropVeilTest, BaseColourOrVeiledPhoto)
{
    const VeilCase& c = GetParam();
    auto options = backdropOptions();
    options.backdropStyle = c.style;
    options.backdropBlur = c.blur;
    options.backdropDim = c.dim;
    const auto view = withImage(flatPhoto(90, 60));
    const view::Node layer = blurredBackdropLayer(view, options, 300, 200);

    // Counting image nodes separates a photo that is left out of the tree from one that is merely
    // covered by the base colour.
    EXPECT_EQ(nodesOfKind(view::layoutDump(view::layout(layer, {300, 200})), "image").size(), c.photoShown ? 1u : 0u);
    const QImage shown = view::renderImage(layer, {300, 200});
    const QColor expected = c.photoShown ? veiled(kFlatPhotoColour, c.expectedDim) : kBase;
    // The two opposite corners and the centre are sampled, so a blur that faded out towards the
    // edges of the layer would fail here even though the centre was right.
    for (const QPointF point : {QPointF(0, 0), QPointF(150, 100), QPointF(299, 199)})
        EXPECT_TRUE(sameColour(pixelAt(shown, point.x(), point.y()), expected))
            << pixelAt(shown, point.x(), point.y()).name().toStdString() << " at " << point.x() << "," << point.y();
}

// An absent dim counts as 0.12, and values outside 0..1 go to the nearer end: -3 behaves as 0 and
// 7 as 1. The blur values of 1.5 and -1 are out of range too and must leave the flat colour as it
// is.
INSTANTIATE_TEST_SUITE_P(
    Options, BackdropVeilTest,
    ::testing::Values(VeilCase{"Defaults", FrameBackdropStyle::blurredPhoto, 0.6, 0.12, true, 0.12},
                      VeilCase{"StyleAbsentIsBlurredPhoto", std::nullopt, std::nullopt, std::nullopt, true, 0.12},
                      VeilCase{"ColourStyleIgnoresThePhoto", FrameBackdropStyle::color, 0.6, 0.12, false, 0},
                      VeilCase{"NoVeil", std::nullopt, 0.6, 0.0, true, 0},
                      VeilCase{"NegativeDimIsNoVeil", std::nullopt, 0.6, -3.0, true, 0},
                      VeilCase{"FullDimIsBlack", std::nullopt, 0.6, 1.0, true, 1},
                      VeilCase{"DimAboveOneIsBlack", std::nullopt, 0.6, 7.0, true, 1},
                      VeilCase{"HalfDim", std::nullopt, 1.5, 0.5, true, 0.5},
                      VeilCase{"SharpPhoto", std::nullopt, -1.0, 0.25, true, 0.25}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BlurredBackdropLayerTest, WithoutAnImageOnlyTheBaseColourShows)
{
    auto options = backdropOptions();
    options.backgroundColor = QStringLiteral("#204060");
    const view::Node layer = blurredBackdropLayer(withImage(QImage()), options, 120, 80);
    const QImage shown = view::renderImage(layer, {120, 80});
    EXPECT_TRUE(isFlat(shown, QRect(0, 0, 120, 80), QColor(0x20, 0x40, 0x60)));

    // Text that cannot be read as a colour gives black, not the default base colour.
    options.backgroundColor = QStringLiteral("not a colour");
    EXPECT_TRUE(isFlat(view::renderImage(blurredBackdropLayer(withImage(QImage()), options, 120, 80), {120, 80}),
                       QRect(0, 0, 120, 80), Qt::black));
}

TEST(BlurredBackdropLayerTest, PhotoFillsTheAreaAndLosesEqualPartsOfItsLongSide)
{
    struct Case {
        QSize photo;
        QSizeF area;
        // The photo is scaled by the larger of the two side ratios and centred. For 60 x 90 in 300
        // x 200 that is max(5, 2.22) = 5, so it is drawn at 300 x 450 and the 250 points of excess
        // height are split into 125 above and 125 below.
        QRectF drawn;
    };
    // A 2:3 portrait under a 3:2 layer overflows at top and bottom; a 3:2 landscape under a 2:3
    // layer overflows at left and right.
    const Case cases[] = {{{60, 90}, {300, 200}, {0, -125, 300, 450}}, {{90, 60}, {200, 300}, {-125, 0, 450, 300}}};
    for (const Case& c : cases) {
        auto options = backdropOptions();
        options.backdropBlur = 0; // the photo itself, so the bands stay sharp
        options.backdropDim = 0;
        const auto view = withImage(bandedPhoto(c.photo.width(), c.photo.height()));
        const view::Node layer = blurredBackdropLayer(view, options, c.area.width(), c.area.height());
        const auto images = framesOfKind(view::layoutDump(view::layout(layer, c.area)), "image");
        ASSERT_EQ(images.size(), 1u);
        EXPECT_NEAR(images[0].x(), c.drawn.x(), 0.01);
        EXPECT_NEAR(images[0].y(), c.drawn.y(), 0.01);
        EXPECT_NEAR(images[0].width(), c.drawn.width(), 0.01);
        EXPECT_NEAR(images[0].height(), c.drawn.height(), 0.01);

        const QImage shown = view::renderImage(layer, c.area);
        ASSERT_EQ(shown.size(), c.area.toSize());
        if (c.photo.height() > c.photo.width()) {
            // The middle of the photo's three bands: top and bottom rows cut equally.
            EXPECT_TRUE(sameColour(pixelAt(shown, 150, 1), Qt::red, 8));
            // The drawn bands are 150 points tall and begin 125 above the layer, so red ends at
            // row 25 and green at row 175. Rows 1 and 198 hit red and blue only if the cut is
            // equal.
            EXPECT_TRUE(sameColour(pixelAt(shown, 150, 100), Qt::green, 8));
            EXPECT_TRUE(sameColour(pixelAt(shown, 150, 198), Qt::blue, 8));
        } else {
            EXPECT_TRUE(sameColour(pixelAt(shown, 100, 20), Qt::red, 8));
            EXPECT_TRUE(sameColour(pixelAt(shown, 100, 280), Qt::blue, 8));
            // The bands run horizontally, so both ends of a row must match; a strip left uncovered
            // at either side would show the base colour instead.
            EXPECT_TRUE(sameColour(pixelAt(shown, 0, 20), pixelAt(shown, 199, 20)));
        }
    }
}

TEST(BlurredBackdropLayerTest, BlurSoftensTheBandsAndStrengthAboveOneCountsAsOne)
{
    auto options = backdropOptions();
    options.backdropDim = 0;
    const auto view = withImage(bandedPhoto(300, 300));
    options.backdropBlur = 1;
    const QImage full = view::renderImage(blurredBackdropLayer(view, options, 300, 300), {300, 300});
    options.backdropBlur = 1.5;
    const QImage beyond = view::renderImage(blurredBackdropLayer(view, options, 300, 300), {300, 300});
    EXPECT_EQ(full, beyond);
    // Just inside the red band the green band below bleeds in; sharp, it would be pure red.
    const QColor nearEdge = pixelAt(full, 150, 95);
    // The photo is drawn at its own size here, so the red band ends at row 100 and the sample sits
    // five rows above it. Both channels need a clear share: green proves the bleeding, red that
    // the band has not been washed out.
    EXPECT_GT(nearEdge.green(), 80);
    EXPECT_GT(nearEdge.red(), 80);
    // The same pixel without blur is the control: the green found above came from the blur and not
    // from a shifted photo.
    options.backdropBlur = 0;
    EXPECT_TRUE(sameColour(
        pixelAt(view::renderImage(blurredBackdropLayer(view, options, 300, 300), {300, 300}), 150, 95), Qt::red, 8));
}

TEST(BlurredBackdropLayerTest, PointerInputPassesThroughToTheViewsBelow)
{
    int presses = 0;
    view::PointerHandlers handlers;
    handlers.onPress = [&presses](const view::PointerEvent&) { ++presses; };
    const auto view = withImage(flatPhoto(90, 60));
    // The backdrop is the later child of the stack and so lies on top of the white view that
    // carries the handler.
    const view::Node root = view::ZStack(
        {view::Color(Qt::white).onPointer(handlers), blurredBackdropLayer(view, backdropOptions(), 300, 200)});
    const auto layout = view::layout(root, {300, 200});
    // The filter accepts only nodes with an onPress handler, and the point lies inside both
    // layers.
    const auto hit = view::hitTest(layout, {150, 100}, [](const view::PointerHandlers& h) { return bool(h.onPress); });
    ASSERT_TRUE(hit);
    // Calling the handler that was found, and counting the call, proves that the hit is the white
    // view's own handler.
    hit->handlers.onPress({});
    EXPECT_EQ(presses, 1);
}

} // namespace
