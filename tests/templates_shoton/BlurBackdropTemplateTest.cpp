/*
 * Checks the blur backdrop preset: a photo card with rounded corners and a shadow, on a backdrop,
 * with a caption plate below it. Expected geometry is compared with frames found in layout dumps,
 * blurBackdropCard is called directly for radius, shadow and extreme proportions, and rendered
 * images are probed for colours. Views come from shotOnComposition, and changes to the preset's
 * options go through presetOptions. Where pixels are probed or the pointer is tested, the same
 * blurBackdropCard supplies the places to look at.
 */
#include "ShotOnFixtures.h"

#include "templates/shoton/BlurBackdropCard.h"
#include "view/View.h"

#include <gtest/gtest.h>

using namespace borealith;
using namespace borealith::testing;
using framemodel::FramePreset;
using templates::shoton::blurBackdropCard;

namespace {

const QString kCamera = QStringLiteral("FUJIFILM X100V");
// One text leaf in the dump. The bar inside it is part of the exposure line and is separate from
// the divider leaf that stands beside the logo.
const QString kExposure = QStringLiteral("23 mm F2 1/250 ISO 160 | 2024.05.01");

class BlurBackdropTemplateTest : public ::testing::Test {
protected:
    // GoogleTest runs this once for each suite before its first test, so it serves both this
    // fixture and the parameterised one derived from it.
    static void SetUpTestSuite() { registerFontsOnce(); }
};

void expectRect(const QRectF& actual, const QRectF& expected, const char* name)
{
    EXPECT_NEAR(actual.x(), expected.x(), 0.01) << name;
    EXPECT_NEAR(actual.y(), expected.y(), 0.01) << name;
    EXPECT_NEAR(actual.width(), expected.width(), 0.01) << name;
    EXPECT_NEAR(actual.height(), expected.height(), 0.01) << name;
}

// The plate's frame: a frame modifier as wide as the plate that is not the card.
std::optional<QRectF> plateFrame(const platform::json::Json& dump, double plateWidth, const QRectF& card)
{
    // Width alone can't tell the two apart: a landscape card is 3876 wide, just like the plate.
    // The height of the centre does, 1823 for that card against 3395 for its plate.
    for (const QRectF& frame : framesOfKind(dump, "frame"))
        if (std::abs(frame.width() - plateWidth) < 0.01 && std::abs(frame.center().y() - card.center().y()) > 0.01)
            return frame;
    return std::nullopt;
}

struct CardCase {
    const char* name;
    QSizeF size; // at scale 1
    QSize photo; // pixels of the decoded image; empty: none decoded
    // Pixel size put into the photo's metadata. It decides the card's proportions when no image is
    // decoded; a width or height of 0 makes them 3:2.
    QSize stored;
    // Null keeps the preset's defaults.
    std::function<void(framemodel::FrameTemplateOptions&)> change;
    QRectF card;
    QPointF plateCentre;
    // Both an expectation and the key by which plateFrame finds the plate, so a wrong width shows
    // up as a plate that is not found.
    double plateWidth;
};

class BlurBackdropCardTest : public BlurBackdropTemplateTest, public ::testing::WithParamInterface<CardCase> {};

TEST_P(BlurBackdropCardTest, CardAndPlateGeometry)
{
    const CardCase& c = GetParam();
    auto view = shotOnComposition(FramePreset::blurBackdrop);
    // Pins the scale to 1 through the reference width, so the expected rectangles can be written
    // in unscaled units for every canvas.
    view.layoutReferenceSize = QSizeF(4096, 1);
    // A QSize built from empty braces is -1 × -1 and counts as empty, so such cases leave the view
    // without an image.
    if (!c.photo.isEmpty()) view.image = flatPhoto(c.photo.width(), c.photo.height());
    view.photo.metadata.pixelWidth = c.stored.width();
    view.photo.metadata.pixelHeight = c.stored.height();
    if (c.change) c.change(presetOptions(view));
    const auto dump = dumpOf(view, c.size);
    const QRectF card = photoSlotFrame(dump);
    expectRect(card, c.card, c.name);
    const auto plate = plateFrame(dump, c.plateWidth, card);
    ASSERT_TRUE(plate) << c.name;
    EXPECT_NEAR(plate->center().x(), c.plateCentre.x(), 0.01) << c.name;
    EXPECT_NEAR(plate->center().y(), c.plateCentre.y(), 0.01) << c.name;
}

// By default the margins are 110 at the top and sides and 560 at the bottom, which leaves 3876 ×
// 3426 of a 4096 square. A 3:2 photo fills the width, is 3876 / 1.5 = 2584 high and is centred at
// 110 + (3426 - 2584) / 2 = 531. The plate's centre lies half the bottom margin below the card:
// 531 + 2584 + 280 = 3395. On the squeezed canvas that would be 391, so the plate is held at 500 -
// 560 / 4 = 360.
INSTANTIATE_TEST_SUITE_P(
    Canvases, BlurBackdropCardTest,
    ::testing::Values(
        CardCase{
            "Landscape", {4096, 4096}, {300, 200}, {6000, 4000}, nullptr, {110, 531, 3876, 2584}, {2048, 3395}, 3876},
        CardCase{
            "Portrait", {4096, 4096}, {200, 300}, {4000, 6000}, nullptr, {906, 110, 2284, 3426}, {2048, 3816}, 3876},
        CardCase{"TheLargerSideMarginOnBothSides",
                 {4096, 4096},
                 {300, 200},
                 {6000, 4000},
                 [](auto& o) {
                     // The larger margin counts twice to keep the card centred: 4096 - 2 × 300 =
                     // 3496.
                     o.paddingLeft = 50;
                     o.paddingRight = 300;
                 },
                 {300, 110 + (3426 - 3496 / 1.5) / 2, 3496, 3496 / 1.5},
                 {2048, 110 + (3426 - 3496 / 1.5) / 2 + 3496 / 1.5 + 280},
                 3496},
        CardCase{"NegativePaddingsAreZero",
                 {4096, 4096},
                 {300, 300},
                 {},
                 [](auto& o) { o.paddingTop = o.paddingLeft = o.paddingRight = o.paddingBottom = -50; },
                 {0, 0, 4096, 4096},
                 {2048, 4096},
                 4096},
        CardCase{"StoredSizeWithoutAnImage",
                 {4096, 4096},
                 {},
                 {4000, 6000},
                 nullptr,
                 {906, 110, 2284, 3426},
                 {2048, 3816},
                 3876},
        CardCase{"StoredHeightZeroIsThreeByTwo",
                 {4096, 4096},
                 {},
                 {4000, 0},
                 nullptr,
                 {110, 531, 3876, 2584},
                 {2048, 3395},
                 3876},
        // A stored width of 0 says as little about the proportions as a height of 0.
        CardCase{"StoredWidthZeroIsThreeByTwo",
                 {4096, 4096},
                 {},
                 {0, 4000},
                 nullptr,
                 {110, 531, 3876, 2584},
                 {2048, 3395},
                 3876},
        CardCase{"SqueezedCanvasKeepsThePlateAQuarterBandAboveTheEdge",
                 {4096, 500},
                 {300, 200},
                 {6000, 4000},
                 nullptr,
                 {2047.25, 110, 1.5, 1},
                 {2048, 360},
                 3876}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BlurBackdropTemplateTest, CornerRadiusAndShadowFollowTheRawScale)
{
    struct Case {
        // Unset means 16. Set values are held between 0 and 400, so -5 gives 0 and 1000 gives 400;
        // the shadow size has the same lower bound.
        std::optional<double> cornerRadius;
        double shadowSize, scale;
        double R, S;
    };
    const Case cases[] = {
        {std::nullopt, 40, 1, 16, 40},
        {-5, 40, 1, 0, 40},
        {1000, 40, 1, 400, 40},
        {100, 0, 1, 100, 0},
        {100, -3, 1, 100, 0},
        {16, 40, 0.5, 8, 20},
        // A zero scale collapses radius and shadow; only the margins keep a floor.
        {16, 40, 0, 0, 0},
    };
    for (const Case& c : cases) {
        auto options = framemodel::FrameTemplateOptions::defaults(FramePreset::blurBackdrop);
        options.blurCornerRadius = c.cornerRadius;
        options.shadowSize = c.shadowSize;
        const auto card = blurBackdropCard(options, c.scale, 4096, 4096, 1.5);
        EXPECT_DOUBLE_EQ(card.cornerRadius, c.R);
        EXPECT_DOUBLE_EQ(card.shadowSize, c.S);
    }
    const auto thin =
        blurBackdropCard(framemodel::FrameTemplateOptions::defaults(FramePreset::blurBackdrop), 1, 4096, 4096, 0.0001);
    // Proportions below 0.01 are raised to it, so a sliver of a photo still gets a card 34.26 wide
    // at the full height of 3426.
    EXPECT_NEAR(thin.card.width() / thin.card.height(), 0.01, 1e-12);
}

// The logo is 0.8 of the title size and the gap beside the divider 0.35 of it: 84 gives 67.2 and
// 29.4. Title sizes are held between 12 and 320. The divider needs both a logo and a title, so it
// goes when one of them does.
TEST_F(BlurBackdropTemplateTest, PlateRowsSizesAndOpacity)
{
    struct Case {
        const char* name;
        std::function<void(composition::FrameCompositionView&)> change;
        std::vector<QString> texts;
        bool logo;
        // Zeros stand for parts that are absent; the checks below skip the logo or the gap
        // accordingly.
        double title, logoHeight, spacing, opacity;
    };
    // The explicit return type matters: plain deduction would return a copy, and the edits made by
    // the cases would be lost.
    const auto options = [](auto& v) -> framemodel::FrameTemplateOptions& { return presetOptions(v); };
    const Case cases[] = {
        {"Defaults", [](auto&) {}, {kCamera, QStringLiteral("|"), kExposure}, true, 84, 67.2, 29.4, 1},
        {"SmallTitle",
         [&](auto& v) { options(v).fontSize = 5; },
         {kCamera, QStringLiteral("|"), kExposure},
         true,
         12,
         9.6,
         4.2,
         1},
        {"LargeTitle",
         [&](auto& v) { options(v).fontSize = 500; },
         {kCamera, QStringLiteral("|"), kExposure},
         true,
         320,
         256,
         112,
         1},
        {"HalfAlphaWithAnyShadowSize",
         [&](auto& v) {
             options(v).textAlpha = 0.5;
             // A large shadow shows that the plate's opacity comes from the text alpha alone.
             options(v).shadowSize = 100;
         },
         {kCamera, QStringLiteral("|"), kExposure},
         true,
         84,
         67.2,
         29.4,
         0.5},
        {"NoLogoNoDivider",
         [&](auto& v) { options(v).overlayShowsLogo = false; },
         {kCamera, kExposure},
         false,
         84,
         0,
         0,
         1},
        {"LogoAlone", [&](auto& v) { options(v).template1 = QString(); }, {kExposure}, true, 84, 67.2, 0, 1},
        {"SlashDivider",
         [&](auto& v) { options(v).divider = QStringLiteral(" / "); },
         {kCamera, QStringLiteral("/"), kExposure},
         true,
         84,
         67.2,
         29.4,
         1},
        {"ExposureOnly",
         [](auto& v) { v.configuration.showsCameraMaker = v.configuration.showsCameraModel = false; },
         {kExposure},
         false,
         84,
         0,
         0,
         1},
    };
    for (const Case& c : cases) {
        auto view = shotOnComposition(FramePreset::blurBackdrop);
        view.layoutReferenceSize = QSizeF(4096, 1);
        view.configuration.captionFont = framemodel::TextFontFamily::digital7; // never used by the plate
        c.change(view);
        const auto dump = dumpOf(view, {8000, 4096}); // wide enough that nothing shrinks
        std::vector<QString> shown;
        for (const auto& text : dumpedTexts(dump)) {
            shown.push_back(text.text);
            EXPECT_NEAR(text.opacity, c.opacity, 1e-9) << c.name;
            EXPECT_EQ(text.colour, QStringLiteral("#ffffff")) << c.name;
            // The exposure line keeps its 52 points whatever the title size is.
            EXPECT_NEAR(text.pointSize, text.text == kExposure ? 52 : c.title, 0.01) << c.name;
        }
        EXPECT_EQ(shown, c.texts) << c.name;
        const auto images = nodesOfKind(dump, "image");
        ASSERT_EQ(images.size(), c.logo ? 1u : 0u) << c.name; // no decoded photo: the logo only
        // Without a logo the image list is empty, so the checks that read its first entry must not
        // run.
        if (!c.logo) continue;
        EXPECT_NEAR(frameOf(images[0]).height(), c.logoHeight, 0.01) << c.name;
        // A node that carries no opacity counts as fully opaque.
        EXPECT_NEAR(images[0].value("opacity", 1.0), c.opacity, 1e-9) << c.name;
        if (c.spacing > 0) {
            const auto divider = findText(dump, c.texts[1]);
            // The divider stands to the left of the logo, so the gap runs from the divider's right
            // edge to the logo's left edge. The second text is the divider just in the cases with
            // a spacing.
            EXPECT_NEAR(frameOf(images[0]).left() - (divider->centre.x() + divider->width / 2), c.spacing, 0.01)
                << c.name;
        }
    }
}

TEST_F(BlurBackdropTemplateTest, NoContentLeavesOnlyBackdropAndCard)
{
    auto view = shotOnComposition(FramePreset::blurBackdrop, Metadata::none);
    const auto dump = dumpOf(view, {4096, 4096});
    EXPECT_TRUE(dumpedTexts(dump).empty());
    // The plate must be left out altogether; an empty one would still take up a frame of its full
    // width.
    EXPECT_FALSE(plateFrame(dump, 3876, photoSlotFrame(dump)));
}

TEST_F(BlurBackdropTemplateTest, PixelProbesOfBackdropCornersAndShadow)
{
    auto view = shotOnComposition(FramePreset::blurBackdrop, Metadata::none);
    view.image = flatPhoto(300, 200);
    view.configuration.fitsPhoto = false;
    auto& o = presetOptions(view);
    // A plain colour gives the probes an exact value to compare with, which a blurred backdrop
    // would not.
    o.backdropStyle = framemodel::FrameBackdropStyle::color;
    o.backgroundColor = QStringLiteral("#336699");
    o.blurCornerRadius = 400;
    const QColor backdrop(0x33, 0x66, 0x99);
    const QSizeF size(1024, 1024); // scale 0.25: radius 100, shadow 10 offset 2.5
    const QRectF card = blurBackdropCard(o, 0.25, 1024, 1024, 1.5).card;

    const QImage shown = view::renderImage(view.body(), size);
    for (const QPoint corner : {QPoint(0, 0), QPoint(1023, 0), QPoint(0, 1023), QPoint(1023, 1023)})
        EXPECT_EQ(shown.pixelColor(corner), backdrop);
    EXPECT_EQ(pixelAt(shown, card.center().x(), card.center().y()), kFlatPhotoColour);
    // Below the card the shadow is darker than at the same distance above it.
    const QColor above = pixelAt(shown, card.center().x(), card.top() - 4);
    const QColor below = pixelAt(shown, card.center().x(), card.bottom() + 4);
    // The shadow is shifted down by 2.5, so at 4 pixels from the card it is stronger below than
    // above.
    EXPECT_LT(below.lightness(), above.lightness());
    EXPECT_LT(below.lightness(), backdrop.lightness());

    // Without a shadow, a point inside the card's bounds but outside its rounded corner is backdrop.
    o.shadowSize = 0;
    const QImage flat = view::renderImage(view.body(), size);
    // The corner's circle is centred 100 in from both edges. A point 3 in from each is 97 × √2 ≈
    // 137 away from that centre, well outside the radius.
    EXPECT_EQ(pixelAt(flat, card.left() + 3, card.top() + 3), backdrop);
    EXPECT_EQ(pixelAt(flat, card.right() - 4, card.bottom() - 4), backdrop);
    EXPECT_EQ(pixelAt(flat, card.center().x(), card.bottom() + 4), backdrop);
    // The same distance from the left edge, but halfway down where the edge is straight, is photo.
    // This shows that the corner probes miss the card because of the rounding.
    EXPECT_EQ(pixelAt(flat, card.left() + 3, card.center().y()), kFlatPhotoColour);
}

TEST_F(BlurBackdropTemplateTest, PointerReachesTheCardsPhotoButNotThroughThePlate)
{
    auto view = shotOnComposition(FramePreset::blurBackdrop);
    view.image = flatPhoto(300, 300);
    view.configuration.fitsPhoto = false;
    // The editing callbacks hold this by reference, so it has to outlive their use. Hit testing
    // runs no drag, and the value stays unset.
    std::optional<framemodel::FramePhotoPosition> stored;
    view.editablePhotoPosition = composition::PhotoPositionEditing{
        [&] { return stored; }, [&](std::optional<framemodel::FramePhotoPosition> p) { stored = p; }, nullptr};
    const auto layout = view::layout(view.body(), {4096, 4096});
    // Accepts a node only if it handles drags, so a hit on something else does not count.
    const auto drags = [](const view::PointerHandlers& h) { return bool(h.onDragChanged); };
    // The square card's centre takes the drag.
    const QRectF card = blurBackdropCard(view.templateOptions(), 1, 4096, 4096, 1).card;
    EXPECT_TRUE(view::hitTest(layout, card.center(), drags));
    // Over the caption plate and the backdrop nothing takes the pointer.
    EXPECT_FALSE(view::hitTest(layout, {2048, card.bottom() + 280}, drags));
    EXPECT_FALSE(view::hitTest(layout, {20, 20}, drags));
}

TEST_F(BlurBackdropTemplateTest, RenderedBackdropIsTheBlurredPhoto)
{
    auto view = shotOnComposition(FramePreset::blurBackdrop);
    view.image = flatPhoto(300, 200);
    const QImage shown = view::renderImage(view.body(), {1024, 1024});
    // A flat photo blurs to itself; the 12 % veil darkens it.
    const QColor veiled(int(std::lround(0x33 * 0.88)), int(std::lround(0x66 * 0.88)), int(std::lround(0xcc * 0.88)));
    // The outermost pixels are where a blur that drew in empty space from beyond the edge would
    // come out different, so they are the ones probed.
    EXPECT_TRUE(sameColour(shown.pixelColor(0, 0), veiled));
    EXPECT_TRUE(sameColour(shown.pixelColor(1023, 1023), veiled));
}

} // namespace
