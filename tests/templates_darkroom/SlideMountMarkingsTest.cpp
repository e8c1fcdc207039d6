/*
 * Checks what is printed on the slide mount's borders: the label twice, a word, the frame number
 * and an arrow. Nearly all positions are read from a layout dump of one 3000 × 4000 canvas and
 * compared with the card and border worked out below, while the number's text and the arrow's path
 * are tested directly. Lengths are multiples of the border width, and the bottom row's insets are
 * fractions of the card width, so both constants must agree with the mount's geometry.
 */
#include "DarkroomFixtures.h"

#include "templates/darkroom/SlideMountArrow.h"
#include "templates/darkroom/SlideMountMarkings.h"

#include <gtest/gtest.h>

using namespace borealith;
using namespace borealith::testing;
using namespace borealith::templates::darkroom;
using framemodel::FramePreset;

namespace {

// 3000 × 4000 with the defaults: the card 2670 square at (165, 665), border b.
const QRectF kCard(165, 665, 2670, 2670);
// The window is 2670 / 1.062 and the border 0.031 of it, about 77.94.
const double kBorder = 0.031 * 2670 / 1.062;

composition::FrameCompositionView mounted()
{
    auto view = templateComposition(FramePreset::slideMount);
    view.photo.filename = QStringLiteral("DSC_0035.NEF");
    return view;
}

framemodel::FrameTemplateOptions& options(composition::FrameCompositionView& view)
{
    return view.configuration.optionsByPreset[FramePreset::slideMount];
}

// Keeps the dump's order, on which the tests rely when they take the first label as the top one
// and the second as the bottom one.
std::vector<DumpedText> textsNamed(const platform::json::Json& dump, const QString& text)
{
    std::vector<DumpedText> found;
    for (const auto& t : dumpedTexts(dump))
        if (t.text == text) found.push_back(t);
    return found;
}

// A dumped text gives its centre and width, so the edges are derived from them.
double left(const DumpedText& t)
{
    return t.centre.x() - t.width / 2;
}
double right(const DumpedText& t)
{
    return t.centre.x() + t.width / 2;
}

// An option of 1 or more is used, up to 99; 0, negative and unset fall back to the file name.
// There the last run of digits counts round a film of 36 and adds one: 35 gives 36, 36 starts
// again at 01, and "roll2_12" uses 12 to give 13. A name without digits gives 01.
TEST(SlideMountMarkingsTest, FrameNumberFromTheOptionOrTheFileName)
{
    struct Case {
        std::optional<qint64> option;
        const char* fileName;
        const char* text;
    };
    const Case cases[] = {
        {7, "a.jpg", "07"},
        {99, "a.jpg", "99"},
        {150, "a.jpg", "99"},
        {0, "IMG_0035.JPG", "36"},
        {-4, "IMG_0036.JPG", "01"},
        {std::nullopt, "IMG_0035.JPG", "36"},
        {std::nullopt, "scan.tif", "01"},
        {std::nullopt, "roll2_12.heic", "13"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(slideMountFrameNumberText(c.option, QString::fromUtf8(c.fileName)), QString::fromUtf8(c.text))
            << c.fileName;
}

// The file name DSC_0035.NEF makes the number 36.
TEST(SlideMountMarkingsTest, DefaultsPrintTheFilmNameWordNumberAndArrowOnTheBorders)
{
    const auto dump = dumpOf(mounted(), {3000, 4000});
    expectRect(identifiedFrame(dump, "slide-mount-markings"), kCard);
    // QRectF's right and bottom are the true edges, x + width and y + height, so the card's bottom
    // is 665 + 2670 = 3335 with no off-by-one.
    const double b = kBorder, topMiddle = kCard.top() + b / 2, bottomMiddle = kCard.bottom() - b / 2;

    const auto labels = textsNamed(dump, QStringLiteral("E100"));
    ASSERT_EQ(labels.size(), 2u);
    EXPECT_NEAR(left(labels[0]), kCard.left() + 0.15 * b, 0.01);
    EXPECT_NEAR(labels[0].centre.y(), topMiddle, 0.01);
    EXPECT_NEAR(left(labels[1]), kCard.left() + 0.1 * kCard.width(), 0.01);
    EXPECT_NEAR(labels[1].centre.y(), bottomMiddle, 0.01);

    // Laid out against the card's right edge; drawn 0.9 b further, so its end is cut off.
    const auto word = findText(dump, QStringLiteral("SLIDE"));
    ASSERT_TRUE(word);
    EXPECT_NEAR(right(*word), kCard.right(), 0.01);
    EXPECT_NEAR(word->centre.y(), topMiddle, 0.01);

    const auto number = findText(dump, QStringLiteral("36"));
    ASSERT_TRUE(number);
    EXPECT_NEAR(number->centre.x(), kCard.center().x(), 0.01);
    EXPECT_NEAR(number->centre.y(), topMiddle, 0.01);

    // The bottom row is inset by a tenth of the card at both ends: the label starts at 165 + 267 =
    // 432 and the arrow ends at 2835 − 267 = 2568.
    const auto arrow = identifiedFrame(dump, "slide-mount-arrow");
    ASSERT_TRUE(arrow);
    EXPECT_NEAR(arrow->width(), 1.7 * b, 0.01);
    EXPECT_NEAR(arrow->height(), 0.55 * b, 0.01);
    EXPECT_NEAR(arrow->right(), kCard.right() - 0.1 * kCard.width(), 0.01);
    EXPECT_NEAR(arrow->center().y(), bottomMiddle, 0.01);

    for (const auto& text : dumpedTexts(dump)) {
        EXPECT_NEAR(text.pointSize, 0.95 * b, 1e-6) << text.text.toStdString();
        EXPECT_EQ(text.colour, QStringLiteral("#f2a93b"));
        EXPECT_EQ(text.opacity, 1);
    }
}

// Neither the reference size, which sets the scale elsewhere, nor a font size of 400 may change
// the 0.95 × 77.94 = 74.04 points, or the text would outgrow its border.
TEST(SlideMountMarkingsTest, TextSizeFollowsTheBorderNotTheScaleOrFontSize)
{
    for (const double reference : {1000.0, 4096.0, 8192.0}) {
        auto view = mounted();
        view.layoutReferenceSize = QSizeF(reference, reference);
        options(view).fontSize = 400;
        for (const auto& text : dumpedTexts(dumpOf(view, {3000, 4000})))
            EXPECT_NEAR(text.pointSize, 0.95 * kBorder, 1e-6) << reference;
    }
}

// The number must stay on the card's centre and the arrow at its right inset, so neither may
// depend on the width of the texts beside it.
TEST(SlideMountMarkingsTest, EmptyTextsKeepTheOtherItemsInPlace)
{
    auto view = mounted();
    options(view).text2.clear();
    options(view).label.clear();
    const auto dump = dumpOf(view, {3000, 4000});
    const auto number = findText(dump, QStringLiteral("36"));
    ASSERT_TRUE(number);
    EXPECT_NEAR(number->centre.x(), kCard.center().x(), 0.01);
    const auto arrow = identifiedFrame(dump, "slide-mount-arrow");
    ASSERT_TRUE(arrow);
    EXPECT_NEAR(arrow->right(), kCard.right() - 0.1 * kCard.width(), 0.01);
    // An empty text may still appear in the dump, but then it must take up no width.
    for (const auto& text : dumpedTexts(dump))
        if (text.text.isEmpty()) {
            EXPECT_NEAR(text.width, 0, 0.01);
        }
}

TEST(SlideMountMarkingsTest, ARowTooWideForItsBandIsCentredOnIt)
{
    auto view = mounted();
    options(view).label = QStringLiteral("KODAK EKTACHROME E100 PROFESSIONAL COLOR REVERSAL FILM 135-36 ROLL 2024");
    const auto dump = dumpOf(view, {3000, 4000});
    const auto labels = textsNamed(dump, options(view).label);
    ASSERT_EQ(labels.size(), 2u);
    // The label, a gap of one border width and the arrow of 1.7. The band is 0.8 × 2670 = 2136
    // wide, so a label over about 1925.6 overflows it, and the row then spreads evenly to both
    // sides of the card's centre.
    const double rowWidth = labels[1].width + kBorder + 1.7 * kBorder;
    ASSERT_GT(rowWidth, 0.8 * kCard.width());
    EXPECT_NEAR(left(labels[1]), kCard.center().x() - rowWidth / 2, 0.01);
    const auto arrow = identifiedFrame(dump, "slide-mount-arrow");
    ASSERT_TRUE(arrow);
    EXPECT_NEAR(arrow->right(), kCard.center().x() + rowWidth / 2, 0.01);
}

// The three-digit colour is not widened to #aabbcc: it comes out as black.
TEST(SlideMountMarkingsTest, OpacityAndColourReachEveryMark)
{
    auto view = mounted();
    options(view).textAlpha = 0.5;
    options(view).textColor = QStringLiteral("#abc");
    const auto dump = dumpOf(view, {3000, 4000});
    for (const auto& text : dumpedTexts(dump)) {
        EXPECT_NEAR(text.opacity, 0.5, 1e-9);
        EXPECT_EQ(text.colour, QStringLiteral("#000000"));
    }
}

// The tip lies at (27, 22.75), halfway down the right edge. One point before it the head is
// already narrow, so the middle is inside while points near the top and bottom are outside. The
// path must also fill its rectangle exactly.
TEST(SlideMountMarkingsTest, ArrowPointsRightFromTheLeftEdge)
{
    const QPainterPath arrow = SlideMountArrow::path(QRectF(10, 20, 17, 5.5));
    EXPECT_TRUE(arrow.contains(QPointF(11, 22.75)));
    EXPECT_TRUE(arrow.contains(QPointF(26, 22.75)));
    EXPECT_FALSE(arrow.contains(QPointF(26, 20.5)));
    EXPECT_FALSE(arrow.contains(QPointF(26, 25.2)));
    EXPECT_EQ(arrow.boundingRect(), QRectF(10, 20, 17, 5.5));
}

} // namespace
