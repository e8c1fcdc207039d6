/*
 * Lays out and renders the whole overlayMark template and checks where the caption sits, which
 * rows, divider and logo it holds, and how its sizes follow from the options. Most tests change a
 * fixture composition, dump its layout and search the dump for texts, images or the caption's
 * frame. The caption is placed from an estimated height made of the limited font sizes and
 * spacing, so the expected positions below are computed from those numbers. The last test renders
 * pixels to see the photo, the letters and the shadow.
 */
#include "ShotOnFixtures.h"

#include "view/View.h"

#include <gtest/gtest.h>

using namespace borealith;
using namespace borealith::testing;
using framemodel::FramePreset;

namespace {

const QString kCamera = QStringLiteral("FUJIFILM X100V");
const QString kExposure = QStringLiteral("23 mm  F2  1/250  ISO 160");

class OverlayMarkTemplateTest : public ::testing::Test {
protected:
    // Fonts are registered before the first test of the suite, since measured text widths and the
    // dumped font families depend on them.
    static void SetUpTestSuite() { registerFontsOnce(); }
};

// The caption's frame: the frame modifier 0.88 × W wide.
std::optional<QRectF> captionFrame(const platform::json::Json& dump, double W)
{
    // The frame is recognised by its width alone, 3604.48 for a W of 4096, and the first match
    // wins. A second frame modifier of that width placed earlier in the tree would be taken
    // instead.
    for (const QRectF& frame : framesOfKind(dump, "frame"))
        if (std::abs(frame.width() - 0.88 * W) < 0.01) return frame;
    return std::nullopt;
}

// H is the canvas height and y the expected centre of the caption. An empty positionY leaves the
// option absent, and change may be empty.
struct PlaceCase {
    const char* name;
    double H;
    std::optional<double> positionY;
    std::function<void(composition::FrameCompositionView&)> change;
    double y;
};

class OverlayMarkPlaceTest : public OverlayMarkTemplateTest, public ::testing::WithParamInterface<PlaceCase> {};

TEST_P(OverlayMarkPlaceTest, CaptionCentreFromPositionAndEstimatedHeight)
{
    const PlaceCase& c = GetParam();
    auto view = shotOnComposition(FramePreset::overlayMark);
    view.layoutReferenceSize = QSizeF(4096, 1); // scale 1 whatever the height
    presetOptions(view).overlayPositionY = c.positionY;
    // Most rows pass nullptr, and calling an empty std::function throws.
    if (c.change) c.change(view);
    const auto frame = captionFrame(dumpOf(view, {4096, c.H}), 4096);
    ASSERT_TRUE(frame);
    EXPECT_NEAR(frame->center().x(), 2048, 0.01);
    // The centre is positionY x H, kept between h / 2 and H - h / 2. For H = 2731 and h = 208,
    // 0.92 gives 2512.52, 1 gives 2731 - 104 = 2627 and 0 gives 104. On a canvas of 150 the upper
    // bound, 46, falls below the lower one, and the lower one wins: the caption starts at the top
    // edge and runs over the bottom.
    EXPECT_NEAR(frame->center().y(), c.y, 0.01);
}

// With both rows h = 96 + 76 + 36 = 208 units.
INSTANTIATE_TEST_SUITE_P(Positions, OverlayMarkPlaceTest,
                         ::testing::Values(PlaceCase{"Default", 2731, 0.92, nullptr, 2512.52},
                                           PlaceCase{"AbsentIsDefault", 2731, std::nullopt, nullptr, 2512.52},
                                           PlaceCase{"BottomTouchesTheEdge", 2731, 1, nullptr, 2627},
                                           PlaceCase{"TopTouchesTheEdge", 2731, 0, nullptr, 104},
                                           PlaceCase{"AboveOneIsOne", 2731, 1.7, nullptr, 2627},
                                           PlaceCase{"BelowZeroIsZero", 2731, -0.3, nullptr, 104},
                                           PlaceCase{"TallerThanTheCanvasStartsAtTheTop", 150, 0.92, nullptr, 104},
                                           PlaceCase{"ExposureOnlyLeavesOutTitleAndSpacing", 2731, 1,
                                                     [](auto& v) {
                                                         // Hiding the maker takes the logo away too, so
                                                         // nothing is left in the title row. Its height and
                                                         // the spacing drop out, leaving h = 76 and a half
                                                         // height of 38.
                                                         v.configuration.showsCameraMaker =
                                                             v.configuration.showsCameraModel = false;
                                                     },
                                                     2731 - 38},
                                           PlaceCase{"LogoAloneKeepsTheTitleRow", 2731, 1,
                                                     [](auto& v) { presetOptions(v).template1 = QString(); }, 2627},
                                           PlaceCase{"SizesAreLimitedInTheEstimate", 2731, 1,
                                                     [](auto& v) {
                                                         // The estimate uses the limited values: 320 + 12 + 0
                                                         // = 332, half of which is 166. With the raw values
                                                         // the caption would land elsewhere.
                                                         presetOptions(v).fontSize = 500;
                                                         presetOptions(v).detailSize = 5;
                                                         presetOptions(v).margin = -10;
                                                     },
                                                     2731 - 166}),
                         [](const auto& info) { return std::string(info.param.name); });

// The divider is drawn only when both the camera line and the logo are there and the divider text
// is not blank after trimming. Texts are compared in the order of the dump, so a swapped row also
// fails.
TEST_F(OverlayMarkTemplateTest, RowsDividerAndLogo)
{
    struct Case {
        const char* name;
        std::function<void(composition::FrameCompositionView&)> change;
        std::vector<QString> texts;
        bool logo;
    };
    const Case cases[] = {
        {"Defaults", [](auto&) {}, {kCamera, QStringLiteral("|"), kExposure}, true},
        {"NoLogoNoDivider", [](auto& v) { presetOptions(v).overlayShowsLogo = false; }, {kCamera, kExposure}, false},
        {"LogoAloneHasNoDivider", [](auto& v) { presetOptions(v).template1 = QString(); }, {kExposure}, true},
        {"DividerTrimmedOfSpaces",
         [](auto& v) { presetOptions(v).divider = QStringLiteral(" / "); },
         {kCamera, QStringLiteral("/"), kExposure},
         true},
        {"BlankDividerIsNone",
         [](auto& v) { presetOptions(v).divider = QStringLiteral(" \t "); },
         {kCamera, kExposure},
         true},
        {"NothingLeftIsThePhotoAlone",
         [](auto& v) {
             // With the maker goes the logo, and with the exposure the last text, so no caption
             // frame may remain either.
             v.configuration.showsCameraMaker = v.configuration.showsCameraModel = v.configuration.showsExposure =
                 false;
         },
         {},
         false},
    };
    for (const Case& c : cases) {
        auto view = shotOnComposition(FramePreset::overlayMark);
        c.change(view);
        const auto dump = dumpOf(view, {4096, 2731});
        const auto texts = dumpedTexts(dump);
        std::vector<QString> shown;
        for (const auto& text : texts) shown.push_back(text.text);
        EXPECT_EQ(shown, c.texts) << c.name;
        EXPECT_EQ(nodesOfKind(dump, "image").size(), c.logo ? 1u : 0u) << c.name;
        // The caption frame must exist exactly when there is a text or a logo to hold.
        EXPECT_EQ(captionFrame(dump, 4096).has_value(), !c.texts.empty() || c.logo) << c.name;
    }
}

TEST_F(OverlayMarkTemplateTest, FontSizesLogoHeightOpacityAndColours)
{
    struct Case {
        double fontSize, detailSize, textAlpha;
        // Logo height and item spacing follow the limited title size, not the option: 0.875 and
        // 0.4 times the title. A font size of 5 is raised to 12 and gives 10.5 and 4.8; 500 is
        // lowered to 320 and gives 280 and 128.
        double title, detail, logoHeight, spacing;
    };
    const Case cases[] = {
        {96, 76, 1, 96, 76, 84, 38.4},
        {5, 1000, 0.5, 12, 320, 10.5, 4.8},
        {500, 76, 1, 320, 76, 280, 128},
    };
    for (const Case& c : cases) {
        auto view = shotOnComposition(FramePreset::overlayMark);
        presetOptions(view).fontSize = c.fontSize;
        presetOptions(view).detailSize = c.detailSize;
        presetOptions(view).textAlpha = c.textAlpha;
        view.configuration.captionFont = framemodel::TextFontFamily::digital7; // never used here
        view.layoutReferenceSize = QSizeF(4096, 1); // scale 1 on a canvas wide enough not to shrink
        const auto dump = dumpOf(view, {8000, 4096});
        const auto camera = findText(dump, kCamera);
        const auto divider = findText(dump, QStringLiteral("|"));
        const auto exposure = findText(dump, kExposure);
        // The three results are optionals that are dereferenced from here on, so a missing text
        // has to end the test.
        ASSERT_TRUE(camera && divider && exposure);
        EXPECT_NEAR(camera->pointSize, c.title, 0.01);
        EXPECT_NEAR(divider->pointSize, c.title, 0.01);
        EXPECT_NEAR(exposure->pointSize, c.detail, 0.01);
        const auto images = nodesOfKind(dump, "image");
        ASSERT_EQ(images.size(), 1u);
        const QRectF logo = frameOf(images[0]);
        EXPECT_NEAR(logo.height(), c.logoHeight, 0.01);
        // The top row's items are spaced 0.4 × T apart.
        EXPECT_NEAR(logo.left() - (divider->centre.x() + divider->width / 2), c.spacing, 0.01);
        // An image node without an opacity entry counts as fully opaque, so a logo that ignored
        // textAlpha fails in the row with 0.5.
        for (const double opacity :
             {camera->opacity, divider->opacity, exposure->opacity, images[0].value("opacity", 1.0)})
            EXPECT_NEAR(opacity, c.textAlpha, 1e-9);
        EXPECT_EQ(camera->colour, QStringLiteral("#ffffff"));
        std::string family;
        for (const auto& node : nodesOfKind(dump, "text")) {
            // The first family found becomes the reference for the other text nodes. This checks
            // that the caption uses a single family, without naming it.
            if (family.empty()) family = node.value("fontFamily", std::string());
            EXPECT_EQ(node.value("fontFamily", std::string()), family);
        }
    }
}

TEST_F(OverlayMarkTemplateTest, RenderPhotoFillsTheCanvasUnderAShadowedCaption)
{
    for (const QSize photo : {QSize(300, 200), QSize(200, 300)}) {
        auto view = shotOnComposition(FramePreset::overlayMark);
        view.image = flatPhoto(photo.width(), photo.height());
        view.configuration.fitsPhoto = false;
        // The canvas has the photo's proportions at three times its size, so filling it needs no
        // cropping in either orientation.
        const QSizeF size(photo.width() * 3, photo.height() * 3);
        const QImage shown = view::renderImage(view.body(), size);
        // Only the top 60 % must be untouched photo; the caption and its shadow lie well below
        // that.
        EXPECT_TRUE(isFlat(shown, QRect(0, 0, int(size.width()), int(size.height() * 0.6)), kFlatPhotoColour));
        // The caption near 92 % of the height: white letters and darker shadow pixels.
        bool white = false, dark = false;
        for (int y = int(size.height() * 0.85); y < int(size.height()); ++y)
            for (int x = 0; x < int(size.width()); ++x) {
                const QColor c = shown.pixelColor(x, y);
                // The threshold of 240 allows for smoothed glyph edges, where no pixel needs to be
                // pure white.
                white = white || (c.red() > 240 && c.green() > 240 && c.blue() > 240);
                // White letters can only lighten the photo, so a pixel more than 30 below its blue
                // value must come from the shadow.
                dark = dark || c.blue() < kFlatPhotoColour.blue() - 30;
            }
        EXPECT_TRUE(white);
        EXPECT_TRUE(dark);
    }
}

} // namespace
