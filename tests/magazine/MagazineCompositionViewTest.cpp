/*
 * Checks the magazine cover in two ways: by laying it out and by painting it. The layout tests
 * pass a probe through the cover's body and compare the photo and text rectangles it collects with
 * fractions of the canvas. The painting tests use flat photos and usually hide the texts, so that
 * one pixel's colour reveals the paper, the grey conversion or the scrim at that point. Expected
 * positions and opacities are written out here rather than taken from the view.
 */
#include "magazine/MagazineCompositionView.h"

#include "magazine/MagazineCoverDecoration.h"
#include "view/AccessibleElements.h"
#include "support/TemplateFixtures.h"
#include "MagazineFixtures.h"

#include <gtest/gtest.h>

#include <cmath>

namespace borealith::magazine {
namespace {

using framemodel::MagazineOutputRatio;
using framemodel::MagazineTemplate;
using framemodel::MagazineTextRole;

// Where the photo sits on a w × h cover, as fractions: width, height, centre x, centre y.
QRectF expectedPhotoFrame(MagazineTemplate templ, double w, double h)
{
    // Turns a size and a centre, both fractions, into a rectangle with a top-left corner. On 800 ×
    // 1000 the field study photo is 688 × 590 centred on (400, 420), so it starts at (56, 125).
    auto at = [&](double fw, double fh, double cx, double cy) {
        return QRectF(cx * w - fw * w / 2, cy * h - fh * h / 2, fw * w, fh * h);
    };
    if (templ == MagazineTemplate::fieldStudy) return at(0.86, 0.59, 0.5, 0.42);
    if (templ == MagazineTemplate::architecture) return at(0.9, 0.6, 0.5, 0.42);
    return QRectF(0, 0, w, h);
}

void expectNear(const QRectF& actual, const QRectF& expected, const std::string& what)
{
    EXPECT_NEAR(actual.x(), expected.x(), 1e-6) << what;
    EXPECT_NEAR(actual.y(), expected.y(), 1e-6) << what;
    EXPECT_NEAR(actual.width(), expected.width(), 1e-6) << what;
    EXPECT_NEAR(actual.height(), expected.height(), 1e-6) << what;
}

// Runs over each pairing of template and ratio, so a newly added template is tested at once; one
// whose photo does not fill the cover needs its own line in expectedPhotoFrame.
TEST(MagazineCompositionViewTest, EveryTemplateLaysOutItsPhotoAndTextsOnEveryOutputRatio)
{
    const QImage photo = testing::flatMagazinePhoto(Qt::gray);
    for (const MagazineTemplate templ : framemodel::allCasesOf<MagazineTemplate>()) {
        for (const MagazineOutputRatio ratio : framemodel::allCasesOf<MagazineOutputRatio>()) {
            const double h = 1000, w = framemodel::coverWidth(ratio, 1000);
            const std::string what =
                framemodel::rawValueOf(templ).toStdString() + " " + framemodel::rawValueOf(ratio).toStdString();
            const MagazineCompositionView cover = testing::magazineCover(templ, photo);
            composition::FramePhotoViewportProbe probe;
            testing::probedLayout(cover.body(), QSizeF(w, h), probe);

            // Stops here if no photo was laid out, since the checks below read through the
            // viewport.
            ASSERT_TRUE(probe.viewport) << what;
            expectNear(probe.viewport->rect, expectedPhotoFrame(templ, w, h), what);
            EXPECT_FALSE(probe.viewport->fitsPhoto) << what;
            EXPECT_EQ(probe.viewport->zoomScale, 1) << what;

            const auto layers = framemodel::MagazineConfiguration::defaultLayers(templ);
            ASSERT_EQ(probe.textLayers.size(), layers.size()) << what;
            for (const auto& layer : layers) {
                // Layers are looked up by role because the probe keys them that way. A layer's x
                // and y are its centre, not its corner, and its width is a fraction of the cover's
                // width.
                const QRectF rect = probe.textLayers.at(layer.role);
                EXPECT_NEAR(rect.center().x(), layer.x * w, 1e-6) << what << " " << int(layer.role);
                EXPECT_NEAR(rect.center().y(), layer.y * h, 1e-6) << what << " " << int(layer.role);
                EXPECT_NEAR(rect.width(), layer.width * w, 1e-6) << what << " " << int(layer.role);
                if (layer.role == MagazineTextRole::badge) {
                    // The badge is as high as it is wide, so its height also follows the cover's
                    // width and not its height. Other layers' heights are left unchecked.
                    EXPECT_NEAR(rect.height(), layer.width * w, 1e-6) << what;
                }
            }
        }
    }
}

TEST(MagazineCompositionViewTest, CoverIsOneAccessibilityElementNamingTemplateAndPhoto)
{
    const MagazineCompositionView cover = testing::magazineCover(MagazineTemplate::typeFrame);
    const auto elements = view::accessibleElements(view::layout(cover.body(), QSizeF(400, 500)));
    // The photo and texts must not show up as elements of their own beside the cover's single
    // label.
    ASSERT_EQ(elements.size(), 1u);
    EXPECT_TRUE(elements[0].label.startsWith(QStringLiteral("Type / Frame "))) << elements[0].label.toStdString();
    EXPECT_TRUE(elements[0].label.endsWith(QStringLiteral("IMG_0042.JPG"))) << elements[0].label.toStdString();
}

TEST(MagazineCompositionViewTest, FieldStudyInsetsItsPhotoOnPaperUnderAHairlineWithoutScrim)
{
    // 880 × 1100: the hairline's centre 0.735 h = 808.5 lies between two pixel rows' edges.
    const QColor blue(0x33, 0x66, 0xcc);
    MagazineCompositionView cover =
        testing::magazineCover(MagazineTemplate::fieldStudy, testing::flatMagazinePhoto(blue));
    cover.configuration.photoScale = 7;
    // Texts would otherwise cover some of the sampled points.
    testing::hideAllTexts(cover);
    const QSizeF size(880, 1100);

    composition::FramePhotoViewportProbe probe;
    testing::probedLayout(cover.body(), size, probe);
    ASSERT_TRUE(probe.viewport);
    EXPECT_EQ(probe.viewport->zoomScale, 4); // the stored 7, drawn at most at 4
    EXPECT_EQ(cover.configuration.photoScale, 7); // and left as stored

    const QImage image = testing::renderedCover(cover, size.toSize());
    EXPECT_TRUE(testing::sameColour(testing::pixelAt(image, 3, 3), QColor(0xF2, 0xEF, 0xE6), 0));
    // 462 is 0.42 × 1100, the photo's centre. The photo is one flat colour, so the zoom cannot
    // change what is read here.
    EXPECT_TRUE(testing::sameColour(testing::pixelAt(image, 440, 462), blue, 0)); // no scrim, no grey
    // The photo ends at 0.715 × 1100 = 786.5, so this row lies below it. Pixel row 808 spans 808
    // to 809 with its middle at 808.5, which lets a hairline one pixel thick fill it, and row 810
    // is paper again.
    EXPECT_TRUE(testing::sameColour(testing::pixelAt(image, 440, 808), QColor(0x11, 0x11, 0x11), 1));
    EXPECT_TRUE(testing::sameColour(testing::pixelAt(image, 440, 810), QColor(0xF2, 0xEF, 0xE6), 0));
}

TEST(MagazineCompositionViewTest, BlackAndWhiteTemplatesGreyThePhotoUnderAFlatTint)
{
    struct Row {
        MagazineTemplate templ;
        QColor centre; // a red photo at the canvas centre
    };
    const int luma = int(std::lround(0.2126 * 255)); // 54
    // The tint is 12 % black over the grey: 54 × 0.88 = 47.52, rounded to 48. The order matters,
    // since the photo is turned grey first and darkened after.
    const int tinted = int(std::lround(luma * 0.88));
    // The last two rows are the contrast: these templates keep the photo's colour. Moderne's scrim
    // is clear in the middle, so the red stays at 255, while wander gives 255 × 0.88 = 224.4, so
    // 224.
    const Row rows[] = {
        {MagazineTemplate::noirEssay, QColor(tinted, tinted, tinted)},
        {MagazineTemplate::photoJournal, QColor(tinted, tinted, tinted)},
        {MagazineTemplate::moderne, QColor(255, 0, 0)},
        {MagazineTemplate::wander, QColor(224, 0, 0)}, // the middle of its gradient is 12 % black
    };
    for (const Row& row : rows) {
        MagazineCompositionView cover = testing::magazineCover(row.templ, testing::flatMagazinePhoto(Qt::red));
        testing::hideAllTexts(cover);
        const QImage image = testing::renderedCover(cover, QSize(400, 500));
        EXPECT_TRUE(testing::sameColour(testing::pixelAt(image, 200, 250), row.centre, 2))
            << int(row.templ) << " " << image.pixelColor(200, 250).name().toStdString();
    }
}

// The black opacity of three evenly spaced stops at t from 0 to 1.
double scrimOpacity(const double (&stops)[3], double t)
{
    const double u = std::clamp(t, 0.0, 1.0) * 2;
    // Limited to 1 so that t = 1, where u is 2, still uses the last pair of stops and reads no
    // fourth one. For stops 0, 0.12, 0.78 and t = 0.75, u is 1.5 and i is 1, which gives 0.12 +
    // 0.66 × 0.5 = 0.45.
    const int i = std::min(int(u), 1);
    return stops[i] + (stops[i + 1] - stops[i]) * (u - i);
}

TEST(MagazineCompositionViewTest, ScrimsDarkenAWhitePhotoAsEachTemplateAsks)
{
    struct Row {
        MagazineTemplate templ;
        double stops[3]; // black opacities at the start, middle and end
        bool diagonal; // top-leading to bottom-trailing, else top to bottom
        bool flat; // one opacity everywhere (the first stop)
    };
    const Row rows[] = {
        {MagazineTemplate::moderne, {0.2, 0, 0.62}, false, false},
        {MagazineTemplate::portrait, {0.2, 0, 0.62}, false, false},
        {MagazineTemplate::typeFrame, {0.08, 0, 0.38}, true, false},
        {MagazineTemplate::pastoralNotes, {0, 0.12, 0.78}, false, false},
        {MagazineTemplate::dailyLife, {0, 0.12, 0.78}, false, false},
        {MagazineTemplate::wander, {0, 0.12, 0.78}, false, false},
        {MagazineTemplate::sunday78, {0, 0.12, 0.78}, false, false},
        {MagazineTemplate::table, {0, 0.12, 0.78}, false, false},
        {MagazineTemplate::noirEssay, {0.12, 0.12, 0.12}, false, true},
        {MagazineTemplate::photoJournal, {0.12, 0.12, 0.12}, false, true},
    };
    const double w = 800, h = 1000;
    for (const Row& row : rows) {
        MagazineCompositionView cover = testing::magazineCover(row.templ, testing::flatMagazinePhoto(Qt::white));
        testing::hideAllTexts(cover);
        const QImage image = testing::renderedCover(cover, QSize(int(w), int(h)));
        // Points clear of every template's ornaments.
        const QPointF points[] = {
            {0.97 * w, 0.02 * h}, {0.97 * w, 0.5 * h}, {0.97 * w, 0.98 * h}, {0.03 * w, 0.03 * h}, {0.5 * w, 0.5 * h}};
        for (const QPointF p : points) {
            // Leaves out the top-left point for all but diagonal scrims. A vertical one depends on
            // y alone, and the points on the right already sample it near the top.
            if (!row.diagonal && p.x() < 0.5 * w) continue;
            // For a diagonal scrim, t is the point projected onto the line from the top-left to
            // the bottom-right corner, divided by that line's length. The centre (400, 500) gives
            // (320000 + 500000) / 1640000 = 0.5.
            const double t = row.diagonal ? (p.x() * w + p.y() * h) / (w * w + h * h) : p.y() / h;
            const double opacity = row.flat ? row.stops[0] : scrimOpacity(row.stops, t);
            // Black at a given opacity over white leaves the rest of the white: 0.12 gives 255 ×
            // 0.88 = 224.4, so 224.
            const int expected = int(std::lround(255 * (1 - opacity)));
            EXPECT_NEAR(qRed(image.pixel(int(p.x()), int(p.y()))), expected, 3)
                << int(row.templ) << " at " << p.x() << "," << p.y();
        }
    }
}

TEST(MagazineCompositionViewTest, OrnamentsKeepTheirMinimumWidthsOnTinyCovers)
{
    const auto dump = view::layoutDump(view::layout(coverDecoration(MagazineTemplate::pastoralNotes, 0, 0), {0, 0}));
    const auto bars = testing::framesOfKind(dump, "rectangle");
    ASSERT_EQ(bars.size(), 1u);
    // The cover has no height at all, so the 2 can only come from the bar's minimum.
    EXPECT_EQ(bars[0].height(), 2);

    // The summed coverage across an outline's right edge is its line width.
    struct Row {
        MagazineTemplate templ;
        double w;
        double lineWidth;
    };
    // The small covers test the minimum. A tenth of the 4 expected at 1000 would be 0.4 at 100,
    // yet the outline must keep 1; likewise 6 would shrink to 0.6, but 2 is kept.
    const Row rows[] = {{MagazineTemplate::sunday78, 100, 1},
                        {MagazineTemplate::sunday78, 1000, 4},
                        {MagazineTemplate::typeFrame, 100, 2},
                        {MagazineTemplate::typeFrame, 1000, 6}};
    for (const Row& row : rows) {
        const QSizeF size(row.w, row.w);
        const QImage image =
            view::renderImage(view::ZStack({view::Color(Qt::black), coverDecoration(row.templ, row.w, row.w)}), size);
        double coverage = 0;
        const int y = int(row.w / 2);
        // Starts at 0.8 of the width so that only the right edge is met on this middle row.
        // Against black, a pixel's red value tells how much of it the line covers, so a line of
        // width 1 split over two pixels still adds up to 1.
        for (int x = int(0.8 * row.w); x < image.width(); ++x) coverage += qRed(image.pixel(x, y)) / 255.0;
        EXPECT_NEAR(coverage, row.lineWidth, 0.1) << int(row.templ) << " " << row.w;
    }
}

TEST(MagazineCompositionViewTest, WithoutAPhotoTheRestStillDraws)
{
    MagazineCompositionView cover = testing::magazineCover(MagazineTemplate::table);
    composition::FramePhotoViewportProbe probe;
    testing::probedLayout(cover.body(), QSizeF(400, 500), probe);
    // The probe stays without a viewport when there is no photo, while all seven texts are still
    // laid out.
    EXPECT_FALSE(probe.viewport);
    EXPECT_EQ(probe.textLayers.size(), 7u);
    const QImage image = testing::renderedCover(cover, QSize(400, 500));
    // The top of the canvas, above the gradient's darkening and clear of the frame.
    EXPECT_TRUE(testing::sameColour(testing::pixelAt(image, 200, 4), QColor(0x5A, 0x30, 0x25), 1));
}

} // namespace
} // namespace borealith::magazine
