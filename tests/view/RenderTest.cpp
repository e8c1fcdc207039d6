/*
 * Renders small view trees and reads single pixels, or lays them out and reads frames, to check
 * that layout and painting agree. renderImage goes from tree to image in one call, while layout
 * followed by renderLayout keeps the LayoutResult, so a test can compare frames with the pixels
 * drawn from them. Content smaller than the canvas is centred and position places a frame's
 * centre, which is where the probe coordinates come from. Further tests compare renders made on
 * different threads and reckon the share of the canvas that layers take.
 */
#include "view/View.h"

#include "platform/tasks/BatchPool.h"

#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>
#include <future>
#include <vector>

using namespace borealith::view;

namespace {

QColor at(const QImage& image, int x, int y)
{
    return image.pixelColor(x, y);
}

TEST(RenderTest, CanvasIsOnePixelPerPointAndRoundsUp)
{
    // 100.4 points round up to 101 pixels, since rounding down would cut off the last 0.4 point; a
    // side of 0 gives a null image.
    const QImage image = renderImage(Color(Qt::white), {100.4, 50});
    EXPECT_EQ(image.size(), QSize(101, 50));
    EXPECT_EQ(image.format(), QImage::Format_RGB32);
    EXPECT_TRUE(renderImage(Color(Qt::white), {0, 50}).isNull());
    const QImage alpha = renderImage(Node(), {10, 10}, RenderOptions{false});
    EXPECT_EQ(at(alpha, 5, 5).alpha(), 0);
}

TEST(RenderTest, FramesLandOnTheirPixels)
{
    // A 10-point frame centred on (15, 25) covers pixels 10 to 19 across and 20 to 29 down; the
    // probes take its first and last pixels and the neighbours at x = 9 and x = 20.
    const QImage image =
        renderImage(ZStack({Color(Qt::white), Color(Qt::red).frame(10, 10).position(15, 25)}), {40, 40});
    EXPECT_EQ(at(image, 10, 20), QColor(Qt::red));
    EXPECT_EQ(at(image, 19, 29), QColor(Qt::red));
    EXPECT_EQ(at(image, 9, 20), QColor(Qt::white));
    EXPECT_EQ(at(image, 20, 29), QColor(Qt::white));
}

// Two squares side by side; each leaf's shadow, thrown 10 points left, falls on its neighbour
// unless the pair is flattened first.
Node twoSquares()
{
    return HStack({Color(Qt::white).frame(40, 40), Color(Qt::white).frame(40, 40)}).spacing(0);
}

struct EffectCase {
    const char* name;
    std::function<Node()> build;
    QPoint probe;
    bool expectDark;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name; without it, a
// failure would show the struct's raw bytes.
void PrintTo(const EffectCase& c, std::ostream* os)
{
    *os << c.name;
}

class EffectCases : public ::testing::TestWithParam<EffectCase> {};

TEST_P(EffectCases, DrawsAsSpecified)
{
    const EffectCase& c = GetParam();
    const QImage image = renderImage(ZStack({Color(QColor(128, 128, 128)), c.build()}), {100, 60});
    const QColor pixel = at(image, c.probe.x(), c.probe.y());
    if (c.expectDark)
        EXPECT_LT(pixel.red(), 200) << pixel.name().toStdString();
    else
        EXPECT_EQ(pixel, QColor(Qt::white)) << pixel.name().toStdString();
}

// The pair fills 10 to 90 across with the seam at x = 50. The right square's shadow, moved 10
// left, covers 40 to 80, so the probe at (45, 30) lies on the left square and under that shadow.
// Flattened first, the pair has its shadow behind both squares and the probe stays white.
const EffectCase kEffectCases[] = {
    {"ShadowOnContainerReachesEachLeaf", [] { return twoSquares().shadow(Qt::black, 0, -10, 0); }, {45, 30}, true},
    {"CompositingGroupCastsOneShadow",
     [] { return twoSquares().compositingGroup().shadow(Qt::black, 0, -10, 0); },
     {45, 30},
     false},
    {"BlurredShadowStillPerLeaf", [] { return twoSquares().shadow(Qt::black, 4, -10, 0); }, {45, 30}, true},
    {"ShadowOfAFullCanvasLeafIsHiddenButOthersShow",
     [] {
         // The full-canvas white covers its own shadow but lies beneath the small square's: that
         // square spans 20 to 40 down, its shadow 30 to 50, and the probe at y = 45 is past the
         // square itself.
         return ZStack({Color(Qt::white), Color(Qt::white).frame(20, 20)}).shadow(Qt::black, 0, 0, 10);
     },
     {50, 45},
     true},
    {"ShadowOutsideTheShapeOnly",
     [] { return Color(Qt::white).frame(40, 40).shadow(Qt::black, 0, 0, 10); },
     {50, 40},
     false},
    {"ShadowBelowTheShape", [] { return Color(Qt::white).frame(40, 40).shadow(Qt::black, 0, 0, 10); }, {50, 55}, true},
};

// GoogleTest builds test names from this, so the case names must be unique and hold just letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(View, EffectCases, ::testing::ValuesIn(kEffectCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RenderTest, OpacityOnContainerAppliesPerLeaf)
{
    // Two overlapping black squares at half opacity on white: the overlap is darker per leaf,
    // and as light as the rest after compositingGroup.
    auto pair = [] {
        return ZStack({Color(Qt::black).frame(40, 40).offset(-10, 0), Color(Qt::black).frame(40, 40).offset(10, 0)});
    };
    const QImage perLeaf = renderImage(ZStack({Color(Qt::white), pair().opacity(0.5)}), {100, 60});
    const QImage grouped = renderImage(ZStack({Color(Qt::white), pair().compositingGroup().opacity(0.5)}), {100, 60});
    // The squares span 20 to 60 and 40 to 80, so x = 25 meets one and x = 50 both. Black at half
    // opacity turns white into 128, and a second layer of it gives 64 unless the group is faded as
    // one picture.
    const int single = at(perLeaf, 25, 30).red();
    EXPECT_NEAR(single, 128, 2);
    EXPECT_NEAR(at(perLeaf, 50, 30).red(), 64, 2);
    EXPECT_NEAR(at(grouped, 50, 30).red(), single, 2);
}

TEST(RenderTest, ScreenBlendLightens)
{
    const Node grey = Color(QColor(128, 128, 128));
    const QImage normal = renderImage(ZStack({grey, grey}), {10, 10});
    const QImage screen = renderImage(ZStack({grey, grey.blendMode(BlendMode::screen)}), {10, 10});
    EXPECT_EQ(at(normal, 5, 5).red(), 128);
    // Screen multiplies the inverses: 255 - 127 × 127 / 255 is 192 in integers, against 128 when
    // the same grey is simply painted over.
    EXPECT_NEAR(at(screen, 5, 5).red(), 255 - 127 * 127 / 255, 2);
}

TEST(RenderTest, RotationTurnsTheDrawingNotTheLayout)
{
    const Node bar = Color(Qt::black).frame(40, 4).rotationEffect(90).accessibilityIdentifier(QStringLiteral("bar"));
    const LayoutResult r = layout(ZStack({Color(Qt::white), bar}), {60, 60});
    // The frame stays 40 × 4 as laid out, while the drawing turns about its centre (30, 30) to
    // cover 28 to 32 across and 10 to 50 down. So (30, 12) is black, and (12, 30), though inside
    // the frame, is white.
    EXPECT_EQ(r.find(QStringLiteral("bar"))->frame, QRectF(10, 28, 40, 4));
    const QImage image = renderLayout(r);
    EXPECT_EQ(at(image, 30, 12), QColor(Qt::black));
    EXPECT_EQ(at(image, 12, 30), QColor(Qt::white));
}

TEST(RenderTest, LinearGradientsRunBetweenUnitPointsOfTheirFrame)
{
    const QColor clear(0, 0, 0, 0);
    struct Row {
        QPointF start, end;
        QPoint probe;
        int red; // white under the gradient
    };
    // Black 0 → 1 → 0 opacity over white, 100 × 50.
    const Row rows[] = {
        {{0.5, 0}, {0.5, 1}, {50, 0}, 250},
        {{0.5, 0}, {0.5, 1}, {10, 25}, 5},
        {{0.5, 0}, {0.5, 1}, {90, 37}, 128},
        {{0, 0.5}, {1, 0.5}, {25, 10}, 125},
        {{0, 0}, {1, 1}, {50, 25}, 3},
        {{0, 0}, {1, 1}, {99, 49}, 252},
        // Across the frame, not across the unit square: the top-right corner is 0.8 of the way.
        {{0, 0}, {1, 1}, {99, 0}, 152},
    };
    // Red is 255 × (1 - opacity), reckoned at pixel centres. For (90, 37), 37.5 / 50 is 0.75 of
    // the way down, where opacity has fallen back to 0.5, hence 128. The corner (99, 0) projects
    // onto the diagonal at (99.5 × 100 + 0.5 × 50) / 12500, about 0.8, so opacity is 0.4 and red
    // 152; in the unit square it would lie near 0.5 and be almost black.
    for (const Row& row : rows) {
        const Node gradient = LinearGradient({clear, Qt::black, clear}, row.start, row.end);
        const QImage image = renderImage(ZStack({Color(Qt::white), gradient.frame(100, 50)}), {100, 50});
        EXPECT_NEAR(at(image, row.probe.x(), row.probe.y()).red(), row.red, 4)
            << row.probe.x() << "," << row.probe.y() << " " << row.end.x();
    }
}

TEST(RenderTest, ClipWithoutAntialiasingLeavesNoPartialPixels)
{
    for (bool antialiased : {false, true}) {
        // The clip frame is 20.5 wide and centred on 30.3, so its edges lie at 20.05 and 40.55,
        // inside pixels and not between them. The red is larger than the frame, so the clip alone
        // makes the visible edge.
        const Node clippedRed = Color(Qt::red).frame(100, 100).frame(20.5, 20.5).clipped(antialiased);
        const QImage image = renderImage(ZStack({Color(Qt::white), clippedRed.position(30.3, 30.3)}), {60, 60});
        int partial = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = at(image, x, y);
                if (c != QColor(Qt::red) && c != QColor(Qt::white)) ++partial;
            }
        if (antialiased)
            EXPECT_GT(partial, 0);
        else
            EXPECT_EQ(partial, 0);
    }
}

TEST(RenderTest, OpaqueBlurExtendsEdgesInsideTheFrame)
{
    // A white square blurred opaquely stays white to its edges; a transparent blur fades there.
    const Node square = Color(Qt::white).frame(40, 40);
    const QImage opaque = renderImage(ZStack({Color(Qt::black), square.blur(8, true)}), {60, 60});
    const QImage soft = renderImage(ZStack({Color(Qt::black), square.blur(8)}), {60, 60});
    EXPECT_GT(at(opaque, 11, 30).red(), 250);
    EXPECT_LT(at(soft, 11, 30).red(), 200);
    EXPECT_GT(at(soft, 8, 30).red(), 0); // spills past the frame
    EXPECT_EQ(at(opaque, 8, 30).red(), 0);
}

TEST(RenderTest, TemplateImageFillsAlphaWithForeground)
{
    QImage logo(10, 10, QImage::Format_ARGB32_Premultiplied);
    logo.fill(Qt::transparent);
    QPainter(&logo).fillRect(0, 0, 5, 10, QColor(0, 0, 255));
    // Stretched to 20 × 20, the logo's opaque half covers x from 0 to 10; its blue gives way to
    // the foreground colour and its alpha alone is kept.
    const Node mark =
        Image(logo).resizable().renderingMode(ImageRenderingMode::templateMask).foregroundColor(Qt::red).frame(20, 20);
    const QImage image = renderImage(ZStack({Color(Qt::white), mark}), {20, 20});
    EXPECT_EQ(at(image, 4, 10), QColor(Qt::red));
    EXPECT_EQ(at(image, 15, 10), QColor(Qt::white));
}

TEST(RenderTest, ImageFitAndFillKeepProportion)
{
    QImage photo(400, 200, QImage::Format_RGB32);
    photo.fill(Qt::blue);
    // The photo is 2:1, so fitting it in 100 × 100 gives 100 × 50 with 25 free above and below,
    // and filling gives 200 × 100 with 50 hanging over on the left and right.
    const LayoutResult fit =
        layout(Image(photo).resizable().scaledToFit().accessibilityIdentifier(QStringLiteral("p")), {100, 100});
    EXPECT_EQ(fit.find(QStringLiteral("p"))->frame, QRectF(0, 25, 100, 50));
    const LayoutResult fill =
        layout(Image(photo).resizable().scaledToFill().accessibilityIdentifier(QStringLiteral("p")), {100, 100});
    EXPECT_EQ(fill.find(QStringLiteral("p"))->frame, QRectF(-50, 0, 200, 100));
    const QImage drawn = renderImage(Image(photo).resizable().scaledToFit(), {100, 100});
    EXPECT_EQ(at(drawn, 50, 50), QColor(Qt::blue));
    EXPECT_EQ(at(drawn, 50, 10), QColor(Qt::black));
}

TEST(RenderTest, TiledImageRepeatsFromItsFramesCornerAtItsTileWidth)
{
    // A 2 × 2 tile of four colours, each pixel drawn 3 points square in a frame from (5, 4).
    QImage tile(2, 2, QImage::Format_RGB32);
    tile.setPixel(0, 0, qRgb(255, 0, 0));
    tile.setPixel(1, 0, qRgb(0, 255, 0));
    tile.setPixel(0, 1, qRgb(0, 0, 255));
    tile.setPixel(1, 1, qRgb(255, 255, 0));
    const Node tiled = Image(tile).tiled(6).frame(20, 14).position(15, 11);
    const QImage image = renderImage(ZStack({Color(Qt::white), tiled}), {30, 20});
    struct Case {
        int x, y;
        QColor colour;
    };
    // Colours repeat every 6 points from the frame's corner (5, 4): (22, 13) is 17 across and 9
    // down, which leaves 5 and 3, so it falls in the tile's second column and second row, yellow.
    // The four white probes sit one pixel outside the left, top, right and bottom edges.
    const Case cases[] = {
        {5, 4, Qt::red},    {7, 6, Qt::red},   {8, 4, Qt::green},   {5, 7, Qt::blue},
        {8, 7, Qt::yellow}, {11, 4, Qt::red},  {17, 10, Qt::red},   {22, 13, Qt::yellow},
        {4, 4, Qt::white},  {5, 3, Qt::white}, {25, 10, Qt::white}, {10, 18, Qt::white},
    };
    for (const Case& c : cases) EXPECT_EQ(at(image, c.x, c.y), c.colour) << c.x << "," << c.y;
}

TEST(RenderTest, TextDrawsInsideItsLineBox)
{
    const Node text = Text(QStringLiteral("HHHH")).font(Font{QString(), 40, 700}).foregroundColor(Qt::black);
    const LayoutResult r = layout(ZStack({Color(Qt::white), text}), {200, 100});
    const QImage image = renderLayout(r);
    const QRectF frame = r.root.children[1].frame;
    QRect ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (at(image, x, y).red() < 128) ink |= QRect(x, y, 1, 1);
    ASSERT_FALSE(ink.isEmpty());
    EXPECT_TRUE(frame.adjusted(-1, -1, 1, 1).contains(QRectF(ink)));
    // Capitals of a 40-point face stand roughly 29 pixels tall: the glyphs are drawn at 1:1.
    EXPECT_NEAR(ink.height(), 29, 2);
}

// A photo-like image: no two neighbouring pixels alike, so any resampling difference shows.
QImage noisyImage(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    quint32 state = 12345;
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) {
            // The unsigned product wraps at 32 bits, which is well defined, and the fixed seed
            // gives the same pixels on each run. The shift keeps the upper 24 bits as colour and
            // leaves the top byte for full alpha.
            state = state * 1664525u + 1013904223u;
            image.setPixel(x, y, 0xff000000u | (state >> 8));
        }
    return image;
}

// Shrunk images where painting resamples them: plain, scaled by a drawing transform, as a
// tinted template, inside a blurred layer, and one drawn twice at one size.
Node resampledImages(const QImage& photo, const QImage& logo)
{
    return ZStack({Color(Qt::white), Image(photo).resizable().frame(90, 60).position(50, 40),
                   Image(photo).resizable().frame(90, 60).scaleEffect(0.5).position(150, 40),
                   Image(logo)
                       .resizable()
                       .renderingMode(ImageRenderingMode::templateMask)
                       .foregroundColor(Qt::red)
                       .frame(30, 30)
                       .position(30, 100),
                   Image(photo).resizable().frame(70, 50).blur(2).position(120, 100),
                   Image(photo).resizable().frame(90, 60).position(50, 160)})
        .frame(200, 200);
}

TEST(RenderTest, ImagesResampledAheadDrawAsImagesResampledWhilePainting)
{
    const QImage photo = noisyImage({300, 200});
    QImage logo(64, 64, QImage::Format_ARGB32_Premultiplied);
    logo.fill(Qt::transparent);
    {
        QPainter p(&logo);
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(Qt::black);
        p.drawEllipse(QRectF(4, 4, 56, 56));
    }
    // A batch job paints without resampling ahead; copies of the images have keys of their own,
    // so neither render finds the other's resamples.
    std::promise<QImage> inBatch;
    borealith::platform::BatchPool::shared().start([&] {
        inBatch.set_value(renderImage(resampledImages(photo.copy(), logo.copy()), {200, 200}));
    });
    const QImage painted = inBatch.get_future().get();
    ASSERT_FALSE(painted.isNull());

    // Many renders at once of the same images: every one waits for, or makes, the same resamples.
    const QImage sharedPhoto = photo.copy(), sharedLogo = logo.copy();
    // With std::launch::async the renders start on threads of their own; the default policy could
    // put them off until get, and they would then run one after another without meeting.
    std::vector<std::future<QImage>> renders;
    for (int i = 0; i < 8; ++i)
        renders.push_back(std::async(std::launch::async, [&] {
            return renderImage(resampledImages(sharedPhoto, sharedLogo), {200, 200});
        }));
    for (auto& render : renders) EXPECT_EQ(render.get(), painted);
}

// What an export reckons its layers hold at once: the largest layer of the canvas (with its
// mask at a quarter), nothing for a canvas painted without layers, an outer layer for the ones
// inside it, and only what lies on the canvas.
TEST(RenderTest, TheLargestLayerIsWhatAPaintHoldsInLayers)
{
    const Node quarter = Color(Qt::red).frame(50, 50);
    const Node large = Color(Qt::blue).frame(80, 80);
    const struct {
        const char* what;
        Node content;
        double least, most;
    } cases[] = {
        {"no layers", ZStack({Color(Qt::white), quarter.position(25, 25)}), 0, 0},
        {"a quarter of the canvas", ZStack({Color(Qt::white), quarter.compositingGroup().position(25, 25)}), 0.3125,
         0.3125},
        {"the larger of two",
         ZStack({quarter.compositingGroup().position(25, 25), large.compositingGroup().position(60, 60)}), 0.8, 0.8},
        {"a blur inside a layer, with its reach", ZStack({quarter.blur(2).compositingGroup().position(25, 25)}), 0.32,
         0.45},
        {"a layer past the canvas", ZStack({Color(Qt::red).frame(300, 300).compositingGroup()}), 1.25, 1.25},
    };
    // On the 100 × 100 canvas a 50 × 50 layer takes 0.25, and with its mask 0.25 × 1.25 = 0.3125.
    // The 80 × 80 one gives 0.64 × 1.25 = 0.8, the larger and not the sum, and the 300 × 300 one
    // is cut to the canvas for 1.25. The blur's reach is bounded, not fixed: 0.32 to 0.45 allows a
    // layer side from about 50.6 to 60.
    for (const auto& c : cases) {
        const double share = largestLayerShare(layout(c.content, {100, 100}));
        EXPECT_GE(share, c.least - 1e-9) << c.what << " " << share;
        EXPECT_LE(share, c.most + 1e-9) << c.what << " " << share;
    }
}

} // namespace
