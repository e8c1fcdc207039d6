/*
 * Measures text by laying it out and reading back the TextBlock and frame of its box, or the JSON
 * dump of the layout. Many tests first take a text's natural width and then lay the same text out
 * in a fraction of it, so the expected scale follows from that fraction and not from widths fixed
 * for one font. The helpers find the box again by the identifier t. Fits are cached and fonts are
 * registered for the whole process, so the tests that change fonts depend on the order of their
 * steps.
 */
#include "view/View.h"

#include "view/TextBlock.h"

#include "platform/fonts/ApplicationFonts.h"

#include <QFontMetricsF>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using namespace borealith::view;

namespace {

const QString kSample = QStringLiteral("Shot on a rangefinder, 35 mm");

// Modifiers such as a frame wrap the text in boxes of their own, so the search goes down through
// first children from the box named t to the one holding a TextBlock. The reference points into r,
// which must outlive it.
const LayoutBox& textBox(const LayoutResult& r)
{
    const LayoutBox* found = r.find(QStringLiteral("t"));
    EXPECT_NE(found, nullptr);
    while (!found->text) found = &found->children.front();
    return *found;
}

// fixedSize keeps the text from being narrowed to the space offered, so this is the unshrunk,
// untruncated width that other tests take fractions of.
double naturalWidth(const Node& text)
{
    return layout(text.fixedSize().accessibilityIdentifier(QStringLiteral("t")), {10000, 1000})
        .find(QStringLiteral("t"))
        ->frame.width();
}

// Offers the text an exact width and leaves the height open, so a shortage of width has to be met
// by wrapping, tightening, shrinking or truncating.
LayoutResult fitted(const Node& text, double width)
{
    return layout(text.frame(width, std::nullopt).accessibilityIdentifier(QStringLiteral("t")), {width, 1000});
}

TEST(TextTest, NaturalSizeIsTheLineBox)
{
    const Font font{QString(), 100, 400};
    const LayoutResult r =
        layout(Text(QStringLiteral("Hg")).font(font).accessibilityIdentifier(QStringLiteral("t")), {1000, 1000});
    const QFontMetricsF metrics(font.toQFont());
    const LayoutBox& box = textBox(r);
    EXPECT_NEAR(box.frame.height(), metrics.ascent() + metrics.descent() + metrics.leading(), 0.02);
    EXPECT_NEAR(box.frame.width(), metrics.horizontalAdvance(QStringLiteral("Hg")), 0.05);
    // Centred in the canvas by its line box.
    EXPECT_NEAR(box.frame.center().y(), 500, 1e-9);
    EXPECT_GT(metrics.height(), 100);
    EXPECT_LT(metrics.height(), 160);
}

// One row of the fit table: the text is offered widthFraction of its natural width and may shrink
// no further than minimumScale. Tightening is reported apart from the scale, so a text can be
// tightened and still have a scale of 1.
struct FitCase {
    const char* name;
    double widthFraction; // of the natural width
    double minimumScale;
    bool tightening;
    double expectScale; // NaN: only "below 1"
    bool expectTruncated;
    bool expectTightened;
};

void PrintTo(const FitCase& c, std::ostream* os)
{
    *os << c.name;
}

class TextFitCases : public ::testing::TestWithParam<FitCase> {};

TEST_P(TextFitCases, ShrinksTightensOrTruncates)
{
    const FitCase& c = GetParam();
    const Node base = Text(kSample).font(Font{QString(), 40, 400});
    const double natural = naturalWidth(base);
    const double width = natural * c.widthFraction;
    const LayoutResult r =
        fitted(base.lineLimit(1).minimumScaleFactor(c.minimumScale).allowsTightening(c.tightening), width);
    const LayoutBox& box = textBox(r);
    const TextBlock& t = *box.text;
    EXPECT_EQ(t.truncated(), c.expectTruncated);
    EXPECT_EQ(t.lineCount(), 1);
    EXPECT_EQ(t.tightening() > 0, c.expectTightened);
    // NaN compares unequal to everything, itself included, so the marker is found with isnan and
    // not with ==.
    if (std::isnan(c.expectScale))
        EXPECT_LT(t.scale(), 1);
    else
        EXPECT_NEAR(t.scale(), c.expectScale, 0.002);
    EXPECT_LE(box.frame.width(), width + 1e-6);
    if (c.expectTruncated)
        EXPECT_TRUE(t.displayText().endsWith(QChar(0x2026))) << t.displayText().toStdString();
    else
        EXPECT_EQ(t.displayText(), kSample);
}

// Half the width with a floor of 0.4 shrinks to 0.5 and fits; with a floor of 0.6 the text stops
// at 0.6, is still too wide and is truncated at that size. At 0.98 tightening alone makes up the
// missing 2 percent and the scale stays 1, while without it the text shrinks slightly.
const FitCase kFitCases[] = {
    {"FitsAsIs", 1.0, 0.5, false, 1.0, false, false},
    {"HalfWidthMinimumPointFour", 0.5, 0.4, false, 0.5, false, false},
    {"HalfWidthMinimumPointSixTruncates", 0.5, 0.6, false, 0.6, true, false},
    {"NoShrinkTruncates", 0.8, 1.0, false, 1.0, true, false},
    {"TighteningBeforeShrinking", 0.98, 0.5, true, 1.0, false, true},
    {"WithoutTighteningItShrinks", 0.98, 0.5, false, std::nan(""), false, false},
};

INSTANTIATE_TEST_SUITE_P(View, TextFitCases, ::testing::ValuesIn(kFitCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TextTest, TruncationModesCutWhereAsked)
{
    const Node base = Text(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ")).font(Font{QString(), 20, 400}).lineLimit(1);
    const double width = naturalWidth(base) / 2;
    struct Row {
        TruncationMode mode;
        bool startsWithOriginal, endsWithOriginal;
    } rows[] = {
        {TruncationMode::tail, true, false}, {TruncationMode::head, false, true}, {TruncationMode::middle, true, true}};
    // At half the natural width some letters must go. A and Z mark the original ends, so their
    // presence shows whether the cut fell at the tail, at the head or between them.
    for (const Row& row : rows) {
        const LayoutResult r = fitted(base.truncationMode(row.mode), width);
        const TextBlock& t = *textBox(r).text;
        EXPECT_TRUE(t.truncated());
        EXPECT_EQ(t.displayText().startsWith(QLatin1Char('A')), row.startsWithOriginal)
            << t.displayText().toStdString();
        EXPECT_EQ(t.displayText().endsWith(QLatin1Char('Z')), row.endsWithOriginal) << t.displayText().toStdString();
        EXPECT_TRUE(t.displayText().contains(QChar(0x2026)));
    }
}

// A long line is cut where the most of it fits beside the ellipsis, never inside a character.
TEST(TextTest, LongLinesKeepAsMuchAsFitsInEveryMode)
{
    // Four UTF-8 bytes make a surrogate pair in QString's UTF-16, so a cut between the two halves
    // would leave the shown text invalid; w takes a single unit.
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");
    for (const QString& unit : {QStringLiteral("w"), emoji}) {
        const QString original = unit.repeated(20'000);
        const Font font{QString(), 20, 400};
        const double width = 300;
        for (const TruncationMode mode : {TruncationMode::tail, TruncationMode::head, TruncationMode::middle}) {
            const LayoutResult r = fitted(Text(original).font(font).lineLimit(1).truncationMode(mode), width);
            const TextBlock& t = *textBox(r).text;
            const QString shown = t.displayText();
            ASSERT_TRUE(t.truncated());
            EXPECT_TRUE(shown.isValidUtf16());
            EXPECT_LE(t.size().width(), width + 1e-6);
            // One more character beside the ellipsis would not fit.
            const QString longer = mode == TruncationMode::tail ? shown + unit
                : mode == TruncationMode::head                  ? unit + shown
                                                                : shown + unit;
            // Since the text is one character repeated, the place of the added one does not matter
            // for the width: in middle mode, adding it at the end tests the same as adding it by
            // the ellipsis.
            EXPECT_GT(naturalWidth(Text(longer).font(font)), width) << int(mode);
        }
    }
}

TEST(TextTest, MultilineAlignmentPlacesShortLines)
{
    // Two lines of different widths: measure where the short one's ink starts.
    const QString text = QStringLiteral("WWWWWWWWWW\nII");
    auto inkStart = [&](TextAlignment a) {
        const Node node =
            Text(text).font(Font{QString(), 20, 400}).multilineTextAlignment(a).foregroundColor(Qt::black);
        const LayoutResult r =
            layout(ZStack({Color(Qt::white), node.accessibilityIdentifier(QStringLiteral("t"))}), {300, 100});
        const QImage image = renderLayout(r);
        const QRectF frame = r.find(QStringLiteral("t"))->frame;
        // A quarter of the height up from the bottom is the middle of the second of two equal
        // lines, so the scan meets the ink of II and not that of the wide line.
        const int y = int(frame.bottom() - frame.height() / 4);
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y).red() < 128) return x - frame.x();
        return -1.0;
    };
    const double leading = inkStart(TextAlignment::leading);
    const double centre = inkStart(TextAlignment::center);
    const double trailing = inkStart(TextAlignment::trailing);
    EXPECT_LT(leading, 5);
    EXPECT_GT(centre, leading + 20);
    EXPECT_GT(trailing, centre + 20);
}

TEST(TextTest, FontSizesBelowOnePointBecomeOne)
{
    // Zero, a fraction, a negative size and NaN must all come out as 1. NaN fails every ordered
    // comparison, so a plain test for size < 1 would let it through.
    for (double size : {0.0, 0.3, -5.0, std::nan("")}) {
        const auto dump = layoutDump(layout(Text(QStringLiteral("x")).font(Font{QString(), size, 400}), {100, 100}));
        EXPECT_EQ(dump["nodes"][0]["pointSize"].get<double>(), 1.0) << size;
    }
}

TEST(TextTest, LineLimitOnAContainerReachesEveryText)
{
    const Node long1 =
        Text(kSample + kSample).font(Font{QString(), 30, 400}).accessibilityIdentifier(QStringLiteral("t"));
    const LayoutResult wrapped = layout(VStack({long1}).frame(200, std::nullopt), {200, 1000});
    EXPECT_GT(textBox(wrapped).text->lineCount(), 1);
    const LayoutResult single = layout(VStack({long1}).lineLimit(1).frame(200, std::nullopt), {200, 1000});
    EXPECT_EQ(textBox(single).text->lineCount(), 1);
    EXPECT_TRUE(textBox(single).text->truncated());
}

TEST(TextTest, LineLimitTwoTruncatesTheSecondLine)
{
    const Node text = Text(kSample + kSample + kSample).font(Font{QString(), 30, 400}).lineLimit(2);
    const LayoutResult r = fitted(text, 200);
    const TextBlock& t = *textBox(r).text;
    EXPECT_EQ(t.lineCount(), 2);
    EXPECT_TRUE(t.truncated());
    EXPECT_LE(t.size().width(), 200 + 1e-6);
}

TEST(TextTest, RunsShrinkAsOneText)
{
    const Node runs = Text(QStringLiteral("Maker ")).font(Font{QString(), 40, 700}) +
        Text(QStringLiteral("Model")).font(Font{QString(), 20, 300}).foregroundColor(Qt::gray);
    const double natural = naturalWidth(runs);
    // The runs start at 40 and 20 points but share one scale: half their joint width gives 0.5,
    // which is above the floor of 0.3, so nothing is cut.
    const LayoutResult r = fitted(runs.lineLimit(1).minimumScaleFactor(0.3), natural / 2);
    const TextBlock& t = *textBox(r).text;
    ASSERT_EQ(t.runs().size(), 2u);
    EXPECT_EQ(t.runs()[1].colour, QColor(Qt::gray));
    EXPECT_NEAR(t.scale(), 0.5, 0.003);
    EXPECT_FALSE(t.truncated());
}

TEST(TextTest, LineSpacingSitsBetweenLinesAndSurvivesShrinking)
{
    const Font font{QString(), 20, 400};
    const double line = textBox(fitted(Text(QStringLiteral("Ab")).font(font), 300)).frame.height();
    struct Row {
        QString text;
        double spacing;
        double extra; // over the lines' own heights
    };
    // Spacing is added between lines, so n lines gain (n - 1) × spacing: 0 for one line, 6 for
    // two, 12 for three. A negative or NaN spacing counts as 0.
    const Row rows[] = {{QStringLiteral("Ab"), 6, 0},
                        {QStringLiteral("Ab\nAb"), 6, 6},
                        {QStringLiteral("Ab\nAb\nAb"), 6, 12},
                        {QStringLiteral("Ab\nAb"), -3, 0},
                        {QStringLiteral("Ab\nAb"), std::nan(""), 0}};
    for (const Row& row : rows) {
        const LayoutResult r = fitted(Text(row.text).font(font).lineSpacing(row.spacing), 300);
        const int lines = int(row.text.count(u'\n')) + 1;
        EXPECT_NEAR(textBox(r).frame.height(), lines * line + row.extra, 1e-6) << row.spacing;
    }
    // A text shrunk to fit keeps its spacing in points.
    const Node wide = Text(kSample + QStringLiteral("\n") + kSample).font(font).lineSpacing(6).lineLimit(2);
    const LayoutResult shrunk = fitted(wide.minimumScaleFactor(0.2), naturalWidth(wide) / 2);
    const TextBlock& t = *textBox(shrunk).text;
    EXPECT_LT(t.scale(), 0.6);
    // At a scale near 0.5 the lines halve but the 6 points stay; a scaled spacing would be near 3
    // and miss by more than the tolerance.
    EXPECT_NEAR(t.size().height(), 2 * line * t.scale() + 6, 0.5);
}

TEST(TextTest, TrackingWidensByItsAmountPerCharacter)
{
    const QString text = QStringLiteral("ABCD");
    const double plain = naturalWidth(Text(text).font(Font{QString(), 20, 400}));
    const double tracked = naturalWidth(Text(text).font(Font{QString(), 20, 400}).tracking(3));
    // Tracking follows the last character too, so four letters gain 4 × 3 = 12 points, not 9.
    EXPECT_NEAR(tracked - plain, 3 * text.size(), 0.1);
}

TEST(TextTest, MonospacedDigitsShareOneWidth)
{
    const Font font{QStringLiteral("Noto Sans"), 40, 400};
    const double ones = naturalWidth(Text(QStringLiteral("1111")).font(font).monospacedDigit());
    const double eights = naturalWidth(Text(QStringLiteral("8888")).font(font).monospacedDigit());
    EXPECT_NEAR(ones, eights, 0.1);
}

TEST(TextTest, ChineseTextUsesTheCjkFace)
{
    const double width = naturalWidth(Text(QStringLiteral("未记录地点")).font(Font{QString(), 40, 400}));
    // A CJK face sets every ideograph one em wide.
    EXPECT_NEAR(width, 5 * 40, 2);
}

// A face asked for by an alias is drawn in the alias' substitute, not in a fallback face.
TEST(TextTest, AnAliasedFamilyDrawsInItsSubstitute)
{
    // Substitutions hold for the whole process, so the alias is removed again at the end.
    QFont::insertSubstitution(QStringLiteral("Borealith Test Alias"), QStringLiteral("DejaVu Sans Mono"));
    const double aliased =
        naturalWidth(Text(QStringLiteral("iiiiiiii")).font(Font{QStringLiteral("Borealith Test Alias"), 40}));
    const double mono =
        naturalWidth(Text(QStringLiteral("iiiiiiii")).font(Font{QStringLiteral("DejaVu Sans Mono"), 40}));
    const double sans = naturalWidth(Text(QStringLiteral("iiiiiiii")).font(Font{QStringLiteral("DejaVu Sans"), 40}));
    ASSERT_GT(std::abs(mono - sans), 50); // the two faces tell apart
    EXPECT_NEAR(aliased, mono, 0.5);
    QFont::removeSubstitutions(QStringLiteral("Borealith Test Alias"));
}

// Text measured while its face was missing was shaped with a fallback; once the face is added,
// the same text is measured in it, not taken from the earlier fit.
TEST(TextTest, AFaceAddedLaterIsUsedForTextMeasuredBefore)
{
    const Node text = Text(QStringLiteral("iiiiiiii WWWW")).font(Font{QStringLiteral("Barlow"), 40});
    // This must come before the font is added: it leaves a fit made with the fallback face, which
    // the next measurement must not be given.
    const double before = naturalWidth(text);

    ASSERT_GE(borealith::platform::fonts::addApplicationFont(
                  QStringLiteral(BOREALITH_SOURCE_DIR "/resources/Fonts/Barlow-Regular.ttf")),
              0);
    // Taken before clearCache, while the earlier fit may still be held; afterwards a stale width
    // could no longer show.
    const double after = naturalWidth(text);
    TextBlock::clearCache();
    const double measuredAfresh = naturalWidth(text);
    ASSERT_GT(std::abs(measuredAfresh - before), 5); // the face tells apart from the fallback
    EXPECT_DOUBLE_EQ(after, measuredAfresh);
}

TEST(TextTest, DumpCarriesStyle)
{
    const Node text = Text(QStringLiteral("F2.8"))
                          .font(Font{QStringLiteral("DejaVu Sans"), 36, 700})
                          .foregroundColor(QColor("#ff8000"))
                          .opacity(0.5)
                          .accessibilityIdentifier(QStringLiteral("aperture"));
    const auto dump = layoutDump(layout(VStack({text}).opacity(0.5), {200, 100}));
    // The path goes through the outer opacity, the VStack and the text's own opacity, whose box
    // carries the identifier; font and colour add no box. The leaf's opacity is the product of
    // both, 0.5 × 0.5 = 0.25.
    const auto& node = dump["nodes"][0]["children"][0]["children"][0];
    EXPECT_EQ(node["identifier"], "aperture");
    EXPECT_EQ(node["kind"], "opacity");
    const auto& leaf = node["children"][0];
    EXPECT_EQ(leaf["text"], "F2.8");
    EXPECT_EQ(leaf["fontFamily"], "DejaVu Sans");
    EXPECT_EQ(leaf["pointSize"], 36.0);
    EXPECT_EQ(leaf["weight"], 700);
    EXPECT_EQ(leaf["color"], "#ff8000");
    EXPECT_DOUBLE_EQ(leaf["opacity"].get<double>(), 0.25);
}

TEST(TextTest, DumpListsTheRunsOfAConcatenatedText)
{
    const Node text = Text(QStringLiteral("Lisbon")).font(Font{QStringLiteral("DejaVu Serif"), 30, 500}) +
        Text(QStringLiteral(" · ")).foregroundColor(QColor("#808080")) +
        Text(QStringLiteral("38°43′N")).font(Font{QStringLiteral("DejaVu Sans"), 30, 700});
    const auto dump = layoutDump(layout(text.lineLimit(1).minimumScaleFactor(0.5).frame(60, std::nullopt), {400, 100}));
    std::vector<borealith::platform::json::Json> leaves;
    // A lambda cannot name itself, so it recurses through a std::function captured by reference.
    // It collects objects with sourceText at any depth, following nodes and children, so the boxes
    // that wrap the text do not matter.
    std::function<void(const borealith::platform::json::Json&)> find =
        [&](const borealith::platform::json::Json& node) {
            if (node.is_array()) {
                for (const auto& child : node) find(child);
                return;
            }
            if (node.contains("sourceText")) leaves.push_back(node);
            for (const char* key : {"nodes", "children"})
                if (node.contains(key)) find(node.at(key));
        };
    find(dump);
    ASSERT_EQ(leaves.size(), 1u);
    const auto& runs = leaves[0]["runs"];
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[0]["text"], "Lisbon");
    EXPECT_EQ(runs[0]["fontFamily"], "DejaVu Serif");
    EXPECT_EQ(runs[1]["color"], "#808080");
    EXPECT_EQ(runs[2]["fontFamily"], "DejaVu Sans");
    EXPECT_EQ(runs[2]["weight"], 700);
    // The whole line shrank together: every run reports the same scaled size.
    const double scaled = runs[0]["pointSize"].get<double>();
    // Runs 0 and 2 both start at 30 points, so one common scale leaves them equal; 60 points of
    // width are too few for the line at full size.
    EXPECT_LT(scaled, 30);
    EXPECT_DOUBLE_EQ(runs[2]["pointSize"].get<double>(), scaled);
}

} // namespace
