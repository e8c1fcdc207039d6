/*
 * Renders whole contact-sheet pages into bitmaps and checks them by sampling pixels at positions
 * taken from the page geometry. PageRun holds a page's content and its images, records which
 * indexes the renderer asks for, and returns a RenderedPage that converts millimetres to pixels.
 * Flat areas are compared by exact colour, while text is detected by counting pixels near its
 * colour. Further tests cover cancellation, too little memory, encoding and the prefetching
 * wrapper around an image source.
 */
#include "contactsheet/ContactSheetPageDrawing.h"
#include "contactsheet/ContactSheetRenderer.h"
#include "platform/tasks/CancellationError.h"
#include "render/FrameRenderError.h"

#include "support/AwaitTask.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QPainter>

#include <map>

#include <sys/resource.h>

namespace {

using namespace borealith::contactsheet;
using namespace borealith::contactsheet::ContactSheetRenderer;
using borealith::platform::CancellationToken;
using borealith::render::FrameRenderError;
using borealith::testing::awaitTask;

// The image has no alpha channel, and its single flat colour survives scaling, so a sample from
// the middle of a frame can be compared exactly.
QImage solid(int width, int height, QColor colour)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// Upright, red above and blue below: shows which way a frame image was turned.
QImage redOverBlue(int width, int height)
{
    QImage image = solid(width, height, Qt::blue);
    QPainter(&image).fillRect(0, 0, width, height / 2, Qt::red);
    return image;
}

// A drawn page together with the geometry it was drawn from, so tests can ask for colours in
// millimetres. The geometry must be built for the same frames per strip as the page, or the
// samples land in the wrong place.
struct RenderedPage {
    QImage image;
    PageGeometry geometry{6};
    double scale = 1;

    QColor at(QPointF millimetres) const
    {
        // Casting truncates to the pixel that contains the point. Samples should therefore stay
        // clear of edges, where neighbouring colours blend.
        return image.pixelColor(int(millimetres.x() * scale), int(millimetres.y() * scale));
    }
    // Pixels in a page rectangle whose colour is within 40 of `colour` in every channel.
    int count(const QRectF& millimetres, QColor colour) const
    {
        // A QRect made from two points includes both corners, which is why the loops below run up
        // to and including bottom and right. The rectangle has to lie within the page.
        const QRect area(QPoint(int(millimetres.left() * scale), int(millimetres.top() * scale)),
                         QPoint(int(millimetres.right() * scale), int(millimetres.bottom() * scale)));
        int found = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x) {
                const QColor c = image.pixelColor(x, y);
                if (std::abs(c.red() - colour.red()) < 40 && std::abs(c.green() - colour.green()) < 40 &&
                    std::abs(c.blue() - colour.blue()) < 40)
                    ++found;
            }
        return found;
    }
};

// One page to render, with its inputs open to change before render() is called. Frame numbers and
// edge text start switched off, so tests of the frames see no amber unless they ask for it.
struct PageRun {
    ContactSheetPageContent content;
    std::vector<std::optional<QImage>> images; // by sheet index
    std::vector<qint64> asked;

    // The range is in sheet indexes and excludes its end, so a later page starts above zero, as
    // with 25 to 32.
    PageRun(qint64 begin, qint64 end, qint64 longEdge = 1000)
    {
        content.frames = {begin, end};
        content.longEdge = longEdge;
        content.configuration.showsFrameNumbers = false;
        content.configuration.showsEdgeText = false;
    }

    RenderedPage render(CancellationToken token = {})
    {
        // The source is a coroutine lambda, which reads its captures from the lambda object. Both
        // that object and this run stay alive because awaitTask returns only after the page is
        // finished.
        ImageSource source = [this](qint64 index) -> QCoro::Task<std::optional<QImage>> {
            asked.push_back(index);
            // Images are looked up by sheet index, not by position on the page. An index beyond
            // the list yields no image, just like an entry that was reset.
            if (index < qint64(images.size())) co_return images[std::size_t(index)];
            co_return std::nullopt;
        };
        RenderedPage page;
        page.image = awaitTask(renderPage(content, source, token));
        // Uses the effective count, as the renderer does, so that a stored value outside 4 to 6
        // still gives a matching geometry.
        page.geometry = PageGeometry(effectiveFramesPerStrip(content.configuration.framesPerStrip));
        // With a long edge of 1000 the page is 800 pixels wide, so at six frames per strip one
        // millimetre is 800 / 245.92, about 3.25 pixels.
        page.scale = page.image.width() / page.geometry.pageWidth;
        return page;
    }
};

// The expected colours, written out here so that a change in the drawing code is noticed. Film and
// black paper differ by only 15 per channel, so telling them apart takes an exact comparison and
// not count().
const QColor kPaperWhite(0xFF, 0xFF, 0xFF), kPaperBlack(0x0B, 0x0B, 0x0B), kFilm(0x1A, 0x1A, 0x1A),
    kHole(0xF7, 0xF7, 0xF5), kEmpty(0x2A, 0x2A, 0x2A), kAmber(0xF2, 0xB6, 0x36);

TEST(ContactSheetRenderer, PageSizeFollowsTheLongEdge)
{
    // A request for 100 is raised to the minimum height of 256, and 256 × 0.8 = 204.8 rounds to a
    // width of 205.
    for (const auto& [longEdge, size] :
         std::vector<std::pair<qint64, QSize>>{{100, {205, 256}}, {4500, {3600, 4500}}}) {
        PageRun run(0, 0, longEdge);
        const QImage page = run.render().image;
        EXPECT_EQ(page.size(), size);
        EXPECT_FALSE(page.hasAlphaChannel());
        EXPECT_EQ(page.depth(), 32);
    }
}

TEST(ContactSheetRenderer, SevenPhotosDrawTwoStripsWithFiveEmptyFrames)
{
    PageRun run(0, 7);
    for (int i = 0; i < 7; ++i) run.images.push_back(solid(300, 200, Qt::red));
    // Slot 3 is used but has no image, so it must look like the unused slots 7 to 11 while still
    // being asked for.
    run.images[3].reset(); // a photo whose image cannot be had
    const RenderedPage page = run.render();

    EXPECT_EQ(run.asked, (std::vector<qint64>{0, 1, 2, 3, 4, 5, 6})) << "one request per used slot, in order";
    EXPECT_EQ(page.at({1, 1}), kPaperWhite);
    const PageGeometry& g = page.geometry;
    for (int row = 0; row < 2; ++row) {
        // This point is bare film: 0.5 mm in lies before the first slot, which starts at 3 mm, and
        // 17.5 mm down is halfway between the two rows of holes.
        EXPECT_EQ(page.at(g.strip(row).topLeft() + QPointF(0.5, 17.5)), kFilm) << row;
        // Index 10 is the upper hole of the sixth pair, as upper and lower holes alternate in the
        // list.
        const QRectF hole = perforations(row, 6)[10];
        EXPECT_EQ(page.at(hole.center()), kHole) << row;
        for (int column = 0; column < 6; ++column) {
            const int slot = row * 6 + column;
            const bool hasImage = slot < 7 && slot != 3;
            EXPECT_EQ(page.at(g.slot(row, column).center()), hasImage ? QColor(Qt::red) : kEmpty) << slot;
        }
    }
    EXPECT_EQ(page.at(g.strip(2).center()), kPaperWhite) << "a third strip is not drawn";
}

TEST(ContactSheetRenderer, AnEmptyPageDrawsOneStripOfEmptyFramesAndTheFooter)
{
    PageRun run(0, 0);
    run.content.configuration.paper = ContactSheetPaper::black;
    run.content.text.title = QStringLiteral("EMPTY");
    const RenderedPage page = run.render();
    EXPECT_TRUE(run.asked.empty());
    EXPECT_EQ(page.at({1, 1}), kPaperBlack);
    for (int column = 0; column < 6; ++column) EXPECT_EQ(page.at(page.geometry.slot(0, column).center()), kEmpty);
    // The place of a second strip shows plain paper, so an empty page stops after one strip and
    // does not fill up with empty frames.
    EXPECT_EQ(page.at(page.geometry.strip(1).center()), kPaperBlack);
    EXPECT_GT(page.count(page.geometry.footer(), QColor(0xF2, 0xF2, 0xF2)), 0) << "title in the light colour";
}

TEST(ContactSheetRenderer, PortraitPhotosLieOnTheirSideOrStandOnADarkFrame)
{
    struct Case {
        ContactSheetPortraitMode mode;
        QImage image;
        QColor left, centre, right;
    };
    // An invalid centre colour means that the centre is not checked, because there the red and
    // blue halves meet. In fit mode a 200 × 300 photo becomes 16 mm wide in the 36 mm slot,
    // leaving 10 mm of dark frame on each side.
    const std::vector<Case> cases = {
        // Turned a quarter turn: the top of the photo to the left.
        {ContactSheetPortraitMode::rotate, redOverBlue(200, 300), Qt::red, QColor(), Qt::blue},
        {ContactSheetPortraitMode::fit, solid(200, 300, Qt::green), kEmpty, Qt::green, kEmpty},
        // Landscape and square photos fill the frame either way.
        {ContactSheetPortraitMode::fit, solid(300, 300, Qt::green), Qt::green, Qt::green, Qt::green},
        {ContactSheetPortraitMode::fit, redOverBlue(400, 200), Qt::blue, QColor(), Qt::blue},
    };
    for (const Case& c : cases) {
        PageRun run(0, 1);
        run.content.configuration.portraitMode = c.mode;
        run.images = {c.image};
        const RenderedPage page = run.render();
        const QRectF slot = page.geometry.slot(0, 0);
        // The sample lies 20 mm down a 24 mm slot, in the lower half. A red-over-blue image that
        // was not turned is blue at both ends there, and one that was turned is red at the left
        // and blue at the right.
        EXPECT_EQ(page.at({slot.left() + 2, slot.top() + 20}), c.left) << int(c.mode) << c.image.width();
        if (c.centre.isValid()) {
            EXPECT_EQ(page.at(slot.center()), c.centre);
        }
        EXPECT_EQ(page.at({slot.right() - 2, slot.top() + 20}), c.right) << int(c.mode) << c.image.width();
    }
}

TEST(ContactSheetRenderer, FrameNumbersRunAcrossPagesAndEdgePrintingTakesEverySecondSlot)
{
    // Five frames per strip put 25 photos on the first page, so index 25 opens the second. The
    // seven photos fill slots 0 to 6 of two strips and leave slots 7 to 9 unused.
    PageRun run(25, 32, 3000); // the second page of a sheet at five frames per strip
    run.content.configuration.framesPerStrip = 5;
    run.content.configuration.showsFrameNumbers = true;
    run.content.text.edge = QStringLiteral("kodak");
    const RenderedPage page = run.render();
    EXPECT_EQ(run.asked, (std::vector<qint64>{25, 26, 27, 28, 29, 30, 31}));

    const PageGeometry& g = page.geometry;
    for (int slot = 0; slot < 10; ++slot) {
        const int row = slot / 5;
        const QRectF frame = g.slot(row, slot % 5);
        // The number is sought in the left third of the slot's width, within the 2 mm band below
        // the frames. The larger page gives the small print enough pixels to count.
        const QRectF numberArea(frame.left(), g.bottomEdgeBand(row).top(), frame.width() / 3, 2);
        EXPECT_GT(page.count(numberArea, kAmber), 10) << "number of slot " << slot << ", also when unused";
        const QRectF edgeArea(frame.center().x(), g.topEdgeBand(row).top(), frame.width() / 2, 2);
        const int amber = page.count(edgeArea, kAmber);
        // Slots are counted across the page and not per strip. With five in a row the second strip
        // starts at slot 5, so its printing stands over columns 1 and 3.
        if (slot % 2 == 0) {
            EXPECT_GT(amber, 10) << "edge printing over slot " << slot;
        } else {
            EXPECT_EQ(amber, 0) << "no edge printing over slot " << slot;
        }
    }
}

TEST(ContactSheetRenderer, FooterStacksUpwardAndFitsTheTitle)
{
    PageRun run(0, 1, 3000);
    run.content.text.title = QStringLiteral("THE LONGEST ROLL TITLE THAT EVER WAS PRINTED ON A SHEET OF FILM");
    const RenderedPage page = run.render();
    const PageGeometry& g = page.geometry;
    const QRectF footer = g.footer();
    // Film at 0x1A is within 40 of this ink, so count() would take a strip for text. The areas
    // counted below must stay inside the footer or just under it.
    const QColor ink(0x11, 0x11, 0x11);
    // The title is set against the right edge and may take 0.62 × 232 = 143.84 mm. This rectangle
    // is the rest of the footer to its left, less half a millimetre for softened glyph edges.
    const QRectF beyond(footer.left(), footer.top(), footer.width() - 0.62 * g.stripWidth - 0.5, footer.height());
    EXPECT_EQ(page.count(beyond, ink), 0) << "a title wider than 0.62 W is set smaller";
    EXPECT_GT(page.count(QRectF(footer.right() - 0.62 * g.stripWidth, footer.top(), 0.62 * g.stripWidth - 0.5,
                                footer.height()),
                         ink),
              0);
    // Without info and subtitle lines the capitals stand on the footer's bottom edge.
    EXPECT_GT(page.count(QRectF(footer.right() - 40, footer.bottom() - 0.6, 40, 0.5), ink), 0);
    EXPECT_EQ(page.count(QRectF(footer.right() - 40, footer.bottom() + 0.3, 40, 1), ink), 0);
}

TEST(ContactSheetRenderer, LowerLeftShowsTheLogoTheLogoTextOrNothing)
{
    struct Case {
        ContactSheetLogoStyle style;
        bool hasLogo;
        QColor expected;
        int minimum;
    };
    const QColor ink(0x11, 0x11, 0x11);
    // A minimum of 0 marks the case where nothing may appear, neither ink nor the green logo. In
    // the text case a logo is supplied as well, to show that the chosen style decides and not the
    // presence of a logo.
    const std::vector<Case> cases = {
        {ContactSheetLogoStyle::makerLogo, true, Qt::green, 100},
        {ContactSheetLogoStyle::makerLogo, false, ink, 10}, // no logo found: the logo text
        {ContactSheetLogoStyle::text, true, ink, 10},
        {ContactSheetLogoStyle::none, true, ink, 0},
    };
    for (const Case& c : cases) {
        PageRun run(0, 1, 3000);
        run.content.configuration.logoStyle = c.style;
        run.content.text.logo = QStringLiteral("LEICA");
        if (c.hasLogo) run.content.logo = solid(200, 100, Qt::green);
        const RenderedPage page = run.render();
        const QRectF footer = page.geometry.footer();
        // The corner examined is 8 mm high and 0.24 × 232 = 55.68 mm wide, which keeps it apart
        // from the title at the right of the footer.
        const QRectF corner(footer.left(), footer.bottom() - 8, 0.24 * page.geometry.stripWidth, 8);
        const int found = page.count(corner, c.expected);
        if (c.minimum == 0) {
            EXPECT_EQ(found + page.count(corner, Qt::green), 0) << int(c.style);
        } else {
            EXPECT_GE(found, c.minimum) << int(c.style) << c.hasLogo;
        }
    }
}

TEST(ContactSheetRenderer, CancellingStopsBeforeTheNextSlotAndReturnsNoPage)
{
    CancellationToken token;
    PageRun run(0, 6);
    ImageSource source = [&](qint64 index) -> QCoro::Task<std::optional<QImage>> {
        run.asked.push_back(index);
        // The token is cancelled while slot 2 is being fetched, and that request still completes.
        // The renderer notices before it asks for slot 3, so three indexes are recorded and the
        // call ends in an exception.
        if (index == 2) token.cancel();
        co_return std::nullopt;
    };
    EXPECT_THROW(awaitTask(renderPage(run.content, source, token)), borealith::platform::CancellationError);
    EXPECT_EQ(run.asked, (std::vector<qint64>{0, 1, 2}));
}

// The address space this process uses now, read from Linux's own status file, or 0 if it cannot be
// read. RLIMIT_AS limits the total and not the growth, so the test has to add its allowance to
// this figure.
rlim_t virtualMemoryBytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return 0;
    // The prefix "VmSize:" is seven characters long, and the number after it is in units of 1024
    // bytes.
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmSize:")) return rlim_t(line.mid(7).trimmed().split(' ').first().toULongLong()) * 1024;
    return 0;
}

// With too little memory for the page's bitmap the render fails as such; it never hands back an
// empty image that would be written as an empty file.
TEST(ContactSheetRendererDeathTest, APageWithoutMemoryFailsAsARenderFailure)
{
    // The threadsafe style runs the test binary afresh for the child process instead of continuing
    // from a bare fork, which matters when other threads may already exist.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The lowered limit would stay in force for the rest of the process, so it is set in a child.
    // The allowance of 512 MiB is about 537 million bytes, while the bitmap needs 13107 × 16384 ×
    // 4, about 859 million.
    EXPECT_EXIT(
        {
            // Room for threads and small work, not for the 858 MB of a 13107 × 16384 page.
            rlimit limit{};
            getrlimit(RLIMIT_AS, &limit);
            limit.rlim_cur = virtualMemoryBytes() + (512ull << 20);
            setrlimit(RLIMIT_AS, &limit);
            PageRun run(0, 0, 16384);
            try {
                run.render();
            } catch (const FrameRenderError& error) {
                // The exit codes separate the outcomes: 0 for the expected failure, 2 for another
                // render error, and 3 further down if the page was rendered after all.
                std::exit(error.which() == FrameRenderError::Case::renderFailed ? 0 : 2);
            }
            std::exit(3);
        },
        testing::ExitedWithCode(0), "");
}

TEST(ContactSheetRenderer, EncodesJpegOrPngAndRefusesAnEmptyImage)
{
    const QImage page = solid(40, 50, Qt::white);
    // Formats are recognised by the first bytes of the file. HEIC is expected to come out as JPEG,
    // in line with the .jpg name it is given.
    EXPECT_TRUE(encode(page, borealith::framemodel::ExportFormat::jpeg, 0.92).startsWith("\xFF\xD8\xFF"));
    EXPECT_TRUE(encode(page, borealith::framemodel::ExportFormat::heic, 0.92).startsWith("\xFF\xD8\xFF"));
    EXPECT_TRUE(encode(page, borealith::framemodel::ExportFormat::png, 1).startsWith("\x89PNG"));
    try {
        encode(QImage(), borealith::framemodel::ExportFormat::jpeg, 0.92);
        // Reached only if encode() returned normally, so a missing exception cannot pass
        // unnoticed.
        ADD_FAILURE() << "an empty page was encoded";
    } catch (const FrameRenderError& error) {
        EXPECT_EQ(error.which(), FrameRenderError::Case::encodeFailed);
    }
}

} // namespace

namespace {

// The next images of a page start loading while the current one is drawn, each index once and
// never past the page.
TEST(ContactSheetRenderer, PrefetchingStartsTheNextLoadsOnceEachWithinThePage)
{
    std::vector<qint64> started;
    ImageSource slow = [&](qint64 index) -> QCoro::Task<std::optional<QImage>> {
        started.push_back(index);
        // The index is stored in the red channel, so each result shows which load it came from and
        // a mix-up between prefetched images would be seen.
        co_return solid(30, 20, QColor::fromRgb(int(index), 0, 0));
    };
    // The range excludes 41 and the wrapper looks three ahead. Asking for 36 therefore starts 36
    // to 39, and asking for 37 adds just 40, the last index of the page.
    ImageSource source = prefetching(slow, {36, 41}, 3);

    QImage first = *awaitTask(source(36));
    EXPECT_EQ(started, (std::vector<qint64>{36, 37, 38, 39}));
    EXPECT_EQ(first.pixelColor(0, 0).red(), 36);
    // Each load started ahead must be handed out when its turn comes. Loading it again would add a
    // second entry to the list of starts.
    for (qint64 index = 37; index < 41; ++index) EXPECT_EQ(awaitTask(source(index))->pixelColor(0, 0).red(), index);
    EXPECT_EQ(started, (std::vector<qint64>{36, 37, 38, 39, 40})) << "each index once, none past the page";

    // A whole page drawn through it asks every used slot once.
    started.clear();
    // Eight photos take two strips of six, so four slots stay unused, and neither the renderer nor
    // the look-ahead may ask for an index of 8 or more.
    PageRun run(0, 8);
    const QImage page = awaitTask(renderPage(run.content, prefetching(slow, {0, 8}, 3)));
    EXPECT_FALSE(page.isNull());
    EXPECT_EQ(started, (std::vector<qint64>{0, 1, 2, 3, 4, 5, 6, 7}));
}

} // namespace
