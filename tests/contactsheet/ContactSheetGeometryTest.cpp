/*
 * Checks the layout arithmetic of a contact sheet without drawing a page: measures in millimetres,
 * perforations, paging, pixel sizes, cropping and file names. Nearly all of it follows from one
 * number, the effective frames per strip, which sets the strip width, the page size and the photos
 * per page. The tests are mostly tables of literal results, so a changed constant in the layout
 * shows up here as a wrong number.
 */
#include "contactsheet/ContactSheetGeometry.h"
#include "contactsheet/ContactSheetRenderer.h"

#include <gtest/gtest.h>

namespace {

using namespace borealith::contactsheet::ContactSheetRenderer;
using borealith::framemodel::ExportFormat;

TEST(ContactSheetGeometry, PageMeasuresAndStripsPerPage)
{
    // For f = 6 the strip is 6 × 38 + 4 = 232 wide, the margin is 3 % of that, 6.96, the page is
    // 232 + 2 × 6.96 = 245.92 wide, and its height is 1.25 times its width, 307.4. Requests of 3,
    // 7 and -1 are counted as 6, not moved to the nearest allowed count.
    struct Case {
        qint64 asked;
        int f;
        double width, margin, page, height;
        int strips, perforationsPerRow;
    };
    const std::vector<Case> cases = {
        {4, 4, 156, 4.68, 165.36, 206.7, 4, 33}, {5, 5, 194, 5.82, 205.64, 257.05, 5, 41},
        {6, 6, 232, 6.96, 245.92, 307.4, 6, 49}, {3, 6, 232, 6.96, 245.92, 307.4, 6, 49},
        {7, 6, 232, 6.96, 245.92, 307.4, 6, 49}, {-1, 6, 232, 6.96, 245.92, 307.4, 6, 49},
    };
    for (const Case& c : cases) {
        const int f = effectiveFramesPerStrip(c.asked);
        EXPECT_EQ(f, c.f) << c.asked;
        const PageGeometry page(f);
        EXPECT_NEAR(page.stripWidth, c.width, 1e-9);
        EXPECT_NEAR(page.margin, c.margin, 1e-9);
        EXPECT_NEAR(page.pageWidth, c.page, 1e-9);
        EXPECT_NEAR(page.pageHeight, c.height, 1e-9);
        EXPECT_EQ(stripsPerPage(f), c.strips) << c.asked;
        // The result holds the holes of both edges of the strip, hence the factor of two.
        EXPECT_EQ(perforations(0, f).size(), std::size_t(2 * c.perforationsPerRow)) << c.asked;
        // The last strip ends at least 1.2 m above the footer.
        EXPECT_LE(page.strip(c.strips - 1).bottom(), page.footer().top() - 1.2 * page.margin + 1e-9);
    }
}

TEST(ContactSheetGeometry, SlotsAndBandsSitOnTheirStrip)
{
    const PageGeometry page(6);
    // Strips repeat every 37.5 mm, so row 2 starts 75 below the margin. Slots repeat every 38 mm
    // after a 3 mm lead, so column 5 starts at 3 + 190.
    EXPECT_EQ(page.strip(2), QRectF(6.96, 6.96 + 75, 232, 35));
    EXPECT_EQ(page.slot(2, 5), QRectF(6.96 + 3 + 190, 6.96 + 75 + 5.5, 36, 24));
    EXPECT_EQ(page.topEdgeBand(1).height(), 2);
    EXPECT_DOUBLE_EQ(page.bottomEdgeBand(1).bottom(), page.strip(1).bottom());
    EXPECT_NEAR(page.footer().bottom(), page.pageHeight - 1.6 * page.margin, 1e-9);
}

// Every hole stands at start + index × pitch: the last one of a 49-hole row would drift by the
// sum of 48 rounding errors if positions were accumulated.
TEST(ContactSheetGeometry, PerforationsComeFromTheirIndexAndStayOnTheStrip)
{
    for (int f : {4, 5, 6}) {
        for (int row : {0, 5}) {
            const QRectF strip = PageGeometry(f).strip(row);
            const std::vector<QRectF> holes = perforations(row, f);
            // Holes come in pairs, the upper one at an even index and the lower one after it, both
            // at the same x. At f = 6 the last pair ends at 1.385 + 48 × 4.75 + 1.98 = 231.365,
            // just inside 232.
            for (std::size_t i = 0; i < holes.size(); i += 2) {
                const double x = strip.left() + 1.385 + 4.75 * double(i / 2);
                EXPECT_EQ(holes[i].left(), x) << f << " hole " << i / 2;
                EXPECT_EQ(holes[i + 1].left(), x);
                EXPECT_EQ(holes[i].size(), QSizeF(1.98, 2.8));
                EXPECT_DOUBLE_EQ(holes[i].top(), strip.top() + 2);
                EXPECT_DOUBLE_EQ(holes[i + 1].bottom(), strip.bottom() - 2);
                EXPECT_LE(holes[i].right(), strip.right());
            }
            // One more hole would pass the strip's edge.
            EXPECT_GT(holes.back().left() + 4.75 + 1.98, strip.right());
        }
    }
}

TEST(ContactSheetGeometry, PagesOfASheet)
{
    struct Case {
        qint64 photos;
        int f;
        std::vector<FrameRange> ranges;
    };
    // A page takes f strips of f frames, so 36, 25 or 16 photos, and ranges exclude their end. A
    // count of zero or less still gives one empty page.
    const std::vector<Case> cases = {
        {0, 6, {{0, 0}}},
        {-3, 6, {{0, 0}}},
        {7, 6, {{0, 7}}},
        {36, 6, {{0, 36}}},
        {37, 6, {{0, 36}, {36, 37}}},
        {40, 6, {{0, 36}, {36, 40}}},
        {17, 4, {{0, 16}, {16, 17}}},
        {50, 5, {{0, 25}, {25, 50}}},
        {73, 7, {{0, 36}, {36, 72}, {72, 73}}},
    };
    for (const Case& c : cases) EXPECT_EQ(pages(c.photos, c.f), c.ranges) << c.photos << " at " << c.f;
    EXPECT_EQ(sheetPages(37, 6)[1], (Page{{36, 37}, 1}));
}

TEST(ContactSheetGeometry, PixelSizesOfPagesAndFrameImages)
{
    struct Case {
        qint64 longEdge;
        QSize page;
        int frameImage6, frameImage4;
    };
    // The page is 4:5. The image sizes match a 36 mm slot in pixels times 1.15, rounded up: 4500 /
    // 307.4 × 36 is about 527, which gives 607.
    const std::vector<Case> cases = {
        {4500, {3600, 4500}, 607, 902},
        {1600, {1280, 1600}, 216, 321},
        {100, {205, 256}, 160, 160}, // at least 256 high, images at least 160
        {-5, {205, 256}, 160, 160},
        // At most 16384 high: a stored long edge cannot ask for a bitmap no machine can hold.
        {1'000'000'000'000, {13107, 16384}, 2207, 3282},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(pagePixelSize(c.longEdge), c.page) << c.longEdge;
        EXPECT_EQ(thumbnailPixelSize(6, c.longEdge), c.frameImage6) << c.longEdge;
        EXPECT_EQ(thumbnailPixelSize(4, c.longEdge), c.frameImage4) << c.longEdge;
    }
}

TEST(ContactSheetGeometry, AspectFill)
{
    // The slot's centre is (28, 32), and the filled rectangle keeps that centre while it overhangs
    // the slot on one axis.
    const QRectF slot(10, 20, 36, 24);
    EXPECT_EQ(aspectFillRect({300, 100}, slot), QRectF(28 - 36, 20, 72, 24)); // wide: level with the top
    EXPECT_EQ(aspectFillRect({100, 100}, slot), QRectF(10, 32 - 18, 36, 36)); // square: cropped top and bottom
    EXPECT_EQ(aspectFillRect({200, 0}, slot).height(), 24) << "a height under 1 counts as 1";
}

TEST(ContactSheetGeometry, FileNames)
{
    struct Case {
        int page, pages;
        ExportFormat format;
        QString name;
    };
    // The number appears only when there is more than one page, and it counts from 1. HEIC gets a
    // .jpg name because the encoder writes JPEG for it.
    const std::vector<Case> cases = {
        {0, 1, ExportFormat::jpeg, "contact-sheet.jpg"},   {0, 0, ExportFormat::jpeg, "contact-sheet.jpg"},
        {0, 2, ExportFormat::jpeg, "contact-sheet-1.jpg"}, {1, 2, ExportFormat::heic, "contact-sheet-2.jpg"},
        {0, 1, ExportFormat::png, "contact-sheet.png"},    {11, 12, ExportFormat::png, "contact-sheet-12.png"},
    };
    for (const Case& c : cases) EXPECT_EQ(fileName(c.page, c.pages, c.format), c.name);
}

} // namespace
