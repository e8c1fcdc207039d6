/*
 * Checks how a single text layer becomes a placed text box: its point size, line spacing,
 * shrinking, alignment, rotation and the circle behind a badge. Tests build a layer with
 * layerWith, change the fields they care about and read the outcome from the layout dump, usually
 * through dumpOf. Where the rectangle reported for a role matters, they lay the element out with a
 * viewport probe instead. The rotation test also paints, because the reported box does not show
 * the turn and only the pixels can. Expected numbers come from multiplying the layer's fractions
 * by the canvas size.
 */
#include "magazine/MagazineTextElement.h"

#include "magazine/StudioColors.h"
#include "support/TemplateFixtures.h"
#include "MagazineFixtures.h"

#include <gtest/gtest.h>

namespace borealith::magazine {
namespace {

using framemodel::MagazineTemplate;
using framemodel::MagazineTextLayer;
using framemodel::MagazineTextRole;

// Font sizes and box widths are fractions of the 500-point width, vertical places of the 625-point
// height.
const QSizeF kCanvas(500, 625);

// Place, alignment and rotation keep the layer's own defaults, and tests that depend on others set
// them afterwards. The default place is the centre of the canvas, which the alignment test relies
// on.
MagazineTextLayer layerWith(const QString& text, double size, double width = 0.9)
{
    MagazineTextLayer layer;
    layer.role = MagazineTextRole::title;
    layer.text = text;
    layer.font = framemodel::TextFontFamily::barlow;
    layer.size = size;
    layer.width = width;
    layer.colorHex = QStringLiteral("#111111");
    return layer;
}

// The same canvas goes to the element, which derives its point size and box from it, and to the
// layout. Two different sizes would put the box away from the expected place.
platform::json::Json dumpOf(const MagazineTextLayer& layer, QSizeF canvas = kCanvas,
                            MagazineTemplate templ = MagazineTemplate::pastoralNotes)
{
    const MagazineTextElement element{layer, templ, canvas};
    return view::layoutDump(view::layout(element.body(), canvas));
}

TEST(MagazineTextElementTest, PointSizeIsAFractionOfTheWidthWithASevenPointFloor)
{
    struct Row {
        double size;
        double canvasWidth;
        double pointSize;
    };
    // 0.01 of 500 is 5 points and is raised to 7, while 0.014 gives exactly 7. A canvas of zero
    // width also ends at the floor instead of a zero font size.
    const Row rows[] = {{0.01, 500, 7},  {0.1, 500, 50},    {0.02, 500, 10},
                        {0.014, 500, 7}, {0.05, 2000, 100}, {0.05, 0, 7}};
    for (const Row& row : rows) {
        const MagazineTextLayer layer = layerWith(QStringLiteral("Ab"), row.size);
        const MagazineTextElement element{layer, MagazineTemplate::moderne, QSizeF(row.canvasWidth, 625)};
        EXPECT_DOUBLE_EQ(element.fontSize(), row.pointSize) << row.size << " " << row.canvasWidth;
        // A canvas without width is checked for its font size only, not laid out.
        if (row.canvasWidth <= 0) continue;
        const auto text = testing::findText(dumpOf(layer, QSizeF(row.canvasWidth, 625)), QStringLiteral("Ab"));
        ASSERT_TRUE(text);
        EXPECT_NEAR(text->pointSize, row.pointSize, 1e-9) << row.size;
    }
}

TEST(MagazineTextElementTest, LinesAreSpacedByEightHundredthsOfThePointSize)
{
    // size 0.1 on 500 points: 50-point text, 4 points between lines.
    const auto one = testing::findText(dumpOf(layerWith(QStringLiteral("Ab"), 0.1)), QStringLiteral("Ab"));
    const auto three =
        testing::findText(dumpOf(layerWith(QStringLiteral("Ab\nAb\nAb"), 0.1)), QStringLiteral("Ab\nAb\nAb"));
    ASSERT_TRUE(one && three);
    // Three lines have two gaps between them, so 8 points are added to three single heights. A
    // single line carries no spacing of its own.
    EXPECT_NEAR(three->height, 3 * one->height + 2 * 4, 0.01);
}

TEST(MagazineTextElementTest, LineLimitIsTheNumberOfTypedLines)
{
    struct Row {
        const char16_t* text;
        int lines;
    };
    // A carriage return followed by a line feed is one break, not two. Empty text still counts as
    // one line, a blank line in the middle counts, and a break at the end opens a further line, so
    // "a\n" gives 2.
    const Row rows[] = {
        {u"one", 1},      {u"a\nb\nc", 3},         {u"", 1},       {u"a\r\nb", 2}, {u"a\rb", 2},
        {u"a\u2028b", 2}, {u"a\u2029b\u0085c", 3}, {u"a\n\nb", 3}, {u"a\n", 2},
    };
    for (const Row& row : rows)
        EXPECT_EQ(MagazineTextElement::lineLimit(QString::fromUtf16(row.text)), row.lines)
            << QString::fromUtf16(row.text).toStdString();
}

TEST(MagazineTextElementTest, ALongLineShrinksInsteadOfWrapping)
{
    const QString text = QStringLiteral("A QUIET DOCUMENT OF RURAL LIFE");
    const auto dump = dumpOf(layerWith(text, 0.05, 0.4)); // 25-point text in a 200-point box
    const auto nodes = testing::nodesOfKind(dump, "text");
    ASSERT_EQ(nodes.size(), 1u);
    EXPECT_EQ(nodes[0].at("lines").get<int>(), 1);
    EXPECT_LT(nodes[0].at("scale").get<double>(), 1.0);
    // The scale stops at 0.48, so 25-point text never goes below 12 points. The small allowance is
    // for rounding.
    EXPECT_GE(nodes[0].at("scale").get<double>(), 0.48 - 1e-9);
    EXPECT_LE(testing::frameOf(nodes[0]).width(), 200 + 1e-6);
}

TEST(MagazineTextElementTest, TheBoxIsCentredOnItsPlaceAndItsTextAlignedInside)
{
    // A 250-point box centred on (250, 312.5): from 125 to 375.
    using A = framemodel::MagazineTextAlignment;
    struct Row {
        A alignment;
        double expected; // the text's left edge, centre or right edge
    };
    // Each row names the part of the text that its alignment pins to the box.
    for (const Row& row : {Row{A::leading, 125}, Row{A::center, 250}, Row{A::trailing, 375}}) {
        MagazineTextLayer layer = layerWith(QStringLiteral("Ab"), 0.04, 0.5);
        layer.alignment = row.alignment;
        const auto text = testing::findText(dumpOf(layer), QStringLiteral("Ab"));
        ASSERT_TRUE(text);
        // Alignment acts sideways only: the vertical centre stays at half of 625.
        EXPECT_NEAR(text->centre.y(), 312.5, 1e-6);
        // The dump gives the text's centre, which shifts with the width of the glyphs under
        // leading and trailing alignment. Adding or taking off half the width recovers the pinned
        // edge.
        const double half = text->width / 2;
        const double edge = row.alignment == A::leading ? text->centre.x() - half
            : row.alignment == A::center                ? text->centre.x()
                                                        : text->centre.x() + half;
        EXPECT_NEAR(edge, row.expected, 1e-6) << int(row.alignment);
    }
}

TEST(MagazineTextElementTest, BadgeIsASquareOverTheTemplateAccentCircle)
{
    // The side of the badge comes from its width alone, 0.2 * 500 = 100, and the two lines of text
    // do not stretch it. Its centre is at 0.8 * 500 = 400 and 0.9 * 625 = 562.5.
    MagazineTextLayer badge = layerWith(QStringLiteral("NEW\nISSUE"), 0.02, 0.2);
    badge.role = MagazineTextRole::badge;
    badge.x = 0.8;
    badge.y = 0.9;
    const MagazineTextElement element{badge, MagazineTemplate::typeFrame, kCanvas};

    composition::FramePhotoViewportProbe probe;
    const auto layout = testing::probedLayout(element.body(), kCanvas, probe);
    ASSERT_EQ(probe.textLayers.count(MagazineTextRole::badge), 1u);
    const QRectF square = probe.textLayers.at(MagazineTextRole::badge);
    EXPECT_NEAR(square.width(), 100, 1e-6);
    EXPECT_NEAR(square.height(), 100, 1e-6);
    EXPECT_NEAR(square.center().x(), 400, 1e-6);
    EXPECT_NEAR(square.center().y(), 562.5, 1e-6);

    const auto circles = testing::nodesOfKind(view::layoutDump(layout), "circle");
    ASSERT_EQ(circles.size(), 1u);
    EXPECT_EQ(testing::frameOf(circles[0]), square);
    // The circle takes the template's accent, not the layer's own #111111, which colours the text.
    EXPECT_EQ(circles[0].at("color").get<std::string>(), "#ff3b30");
}

TEST(MagazineTextElementTest, UnreadableColourHidesTheTextButNotTheBadgeCircle)
{
    MagazineTextLayer badge = layerWith(QStringLiteral("06"), 0.05, 0.2);
    badge.role = MagazineTextRole::badge;
    // Five digits cannot be read as a colour. The text keeps its node in the layout but gets a
    // fully transparent colour, while the circle never consults this field.
    badge.colorHex = QStringLiteral("#12345");
    const auto dump = dumpOf(badge, kCanvas, MagazineTemplate::portrait);
    const auto text = testing::findText(dump, QStringLiteral("06"));
    ASSERT_TRUE(text);
    EXPECT_EQ(text->colour, QStringLiteral("#00000000"));
    const auto circles = testing::nodesOfKind(dump, "circle");
    ASSERT_EQ(circles.size(), 1u);
    EXPECT_EQ(circles[0].at("color").get<std::string>(), "#d9ff43");
}

// The bounding box of every pixel that is not white.
QRect inkBounds(const QImage& image)
{
    QRect bounds;
    // A pixel counts as ink when its red is below 128, which leaves out the pale edges of smoothed
    // glyphs. With no such pixel the rectangle stays null, and the caller's isEmpty() check
    // catches that.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qRed(image.pixel(x, y)) < 128) bounds |= QRect(x, y, 1, 1);
    return bounds;
}

TEST(MagazineTextElementTest, RotationTurnsClockwiseAboutTheCentreWithoutMovingTheReportedBox)
{
    // Short enough that the turned text stays on the canvas: 20-point text in a 300-point box.
    MagazineTextLayer layer = layerWith(QStringLiteral("MMMMMM"), 0.04, 0.6);
    layer.x = 0.5;
    layer.y = 0.1;
    // Centred text has its middle on the point it turns about. With another alignment the ink
    // would swing away from the box centre at 90 degrees.
    layer.alignment = framemodel::MagazineTextAlignment::center;
    for (double rotation : {0.0, 90.0}) {
        layer.rotation = rotation;
        const MagazineTextElement element{layer, MagazineTemplate::moderne, kCanvas};
        // inkBounds needs dark text on a light page, so white is laid beneath the element.
        const view::Node page = view::ZStack({view::Color(Qt::white), element.body()});
        const QImage image = view::renderImage(page, kCanvas);
        const QRect ink = inkBounds(image);
        ASSERT_FALSE(ink.isEmpty());
        // Glyph ink does not sit exactly in the middle of its line box, hence the tolerance of 3
        // pixels.
        EXPECT_NEAR(ink.center().x(), 250, 3) << rotation;
        EXPECT_NEAR(ink.center().y(), 62.5, 3) << rotation;
        const bool upright = rotation == 0;
        // Unturned, the ink must be over three times as wide as it is tall. At 90 degrees the two
        // sides swap.
        EXPECT_GT(upright ? ink.width() : ink.height(), 3 * (upright ? ink.height() : ink.width())) << rotation;

        composition::FramePhotoViewportProbe probe;
        testing::probedLayout(element.body(), kCanvas, probe);
        // The report keeps the unturned box, 0.6 * 500 = 300 points wide, at both angles.
        const QRectF reported = probe.textLayers.at(MagazineTextRole::title);
        EXPECT_NEAR(reported.width(), 300, 1e-6) << rotation;
        EXPECT_NEAR(reported.center().x(), 250, 1e-6);
        EXPECT_NEAR(reported.center().y(), 62.5, 1e-6);
    }
}

} // namespace
} // namespace borealith::magazine
