/*
 * Pins the layout rules to exact numbers: each case lays a small tree out in a canvas and compares
 * the frames of boxes found by their identifiers. Frames are in canvas coordinates, and a root
 * smaller or larger than the canvas is centred in it, which is where many of the expected offsets
 * come from. The separate tests cover named coordinate spaces, repeatability and alignment on text
 * baselines.
 */
#include "view/View.h"

#include "view/TextBlock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using namespace borealith::view;

namespace {

// The identifier is put on last, so find() returns the box with the fixed frame and not the colour
// inside it.
Node box(double w, double h, const char* id)
{
    return Color(Qt::red).frame(w, h).accessibilityIdentifier(QString::fromLatin1(id));
}

struct LayoutCase {
    const char* name;
    // A function, so that the tree is built when the test runs and not while the static table is
    // being filled.
    std::function<Node()> build;
    QSizeF canvas;
    // Only the identifiers listed are checked; other boxes in the tree may lie anywhere.
    std::vector<std::pair<const char*, QRectF>> expected;
};

void PrintTo(const LayoutCase& c, std::ostream* os)
{
    *os << c.name;
}

class LayoutCases : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(LayoutCases, FramesAreExact)
{
    const LayoutCase& c = GetParam();
    const LayoutResult result = layout(c.build(), c.canvas);
    for (const auto& [id, frame] : c.expected) {
        const LayoutBox* found = result.find(QString::fromLatin1(id));
        // Ends the test here, as the lines below read through the pointer.
        ASSERT_NE(found, nullptr) << id;
        EXPECT_NEAR(found->frame.x(), frame.x(), 1e-9) << id;
        EXPECT_NEAR(found->frame.y(), frame.y(), 1e-9) << id;
        EXPECT_NEAR(found->frame.width(), frame.width(), 1e-9) << id;
        EXPECT_NEAR(found->frame.height(), frame.height(), 1e-9) << id;
    }
}

const LayoutCase kCases[] = {
    {"SpacerPushesApart",
     [] {
         // The spacer takes whatever the boxes leave, so b ends at the right edge: 300 - 50 = 250.
         // Down, (100 - 20) / 2 = 40.
         return HStack({box(50, 20, "a"), Spacer(), box(50, 20, "b")});
     },
     {300, 100},
     {{"a", {0, 40, 50, 20}}, {"b", {250, 40, 50, 20}}}},
    {"SpacerMinLengthWins",
     [] {
         // The content needs 50 + 40 + 50 = 140 of 120. The spacer doesn't shrink, and the extra
         // 20 hangs over both ends equally: a starts at -10 and b at -10 + 50 + 40 = 80.
         return HStack({box(50, 20, "a"), Spacer(40), box(50, 20, "b")}).spacing(0);
     },
     {120, 20},
     {{"a", {-10, 0, 50, 20}}, {"b", {80, 0, 50, 20}}}},
    {"EqualSharesForEqualFlexibility",
     [] {
         // The fixed box is served first, and the two flexible ones share the rest: (300 - 60) / 2
         // = 120 each.
         return HStack({Rectangle().fill(Qt::red).accessibilityIdentifier(QStringLiteral("a")), box(60, 10, "fixed"),
                        Color(Qt::blue).frame({.maxWidth = infinity}).accessibilityIdentifier(QStringLiteral("b"))})
             .spacing(0);
     },
     {300, 50},
     {{"a", {0, 0, 120, 50}}, {"fixed", {120, 20, 60, 10}}, {"b", {180, 0, 120, 50}}}},
    {"AbsentChildrenTakeNoSpacing",
     [] {
         // The height is 20 + 10 + 30 = 60, starting at 20, so b sits at 20 + 20 + 10 = 50. If the
         // empty node counted, a second gap would push the boxes apart.
         return VStack({box(10, 20, "a"), Node(), box(10, 30, "b")}).spacing(10);
     },
     {100, 100},
     {{"a", {45, 20, 10, 20}}, {"b", {45, 50, 10, 30}}}},
    {"VStackLeadingAlignment",
     [] {
         // The stack is as wide as its widest child, 30, and is centred at 35. Leading alignment
         // works within that width, not within the canvas.
         return VStack({box(10, 10, "a"), box(30, 10, "b")}).alignment(HorizontalAlignment::leading).spacing(0);
     },
     {100, 100},
     {{"a", {35, 40, 10, 10}}, {"b", {35, 50, 30, 10}}}},
    {"ForEachSplicesIntoTheStack",
     [] {
         const std::vector<int> widths{10, 20};
         // The generated boxes become direct children with the stack's spacing: 5 + 1 + 10 + 1 +
         // 20 = 37 wide, so the first starts at (100 - 37) / 2 = 31.5.
         return HStack(
                    {box(5, 5, "first"), ForEach(widths, [](int w) { return box(w, 5, w == 10 ? "ten" : "twenty"); })})
             .spacing(1);
     },
     {100, 5},
     {{"first", {31.5, 0, 5, 5}}, {"ten", {37.5, 0, 10, 5}}, {"twenty", {48.5, 0, 20, 5}}}},
    {"ZStackAlignsTopLeading",
     [] {
         // The stack takes the largest width and the largest height, 50 by 40, though no single
         // child has that size. Centred, its corner is (25, 30), which both children share.
         return ZStack({box(50, 20, "a"), box(30, 40, "b")}).alignment(Alignment::topLeading);
     },
     {100, 100},
     {{"a", {25, 30, 50, 20}}, {"b", {25, 30, 30, 40}}}},
    {"PositionCentresOnThePoint",
     [] { return box(20, 10, "a").position(50, 30); },
     {200, 100},
     {{"a", {40, 25, 20, 10}}}},
    {"OffsetLeavesLayoutAlone", [] { return box(20, 10, "a").offset(30, 7); }, {200, 100}, {{"a", {90, 45, 20, 10}}}},
    {"PaddingPerEdge",
     [] {
         // The insets run top, leading, bottom, trailing: the padded box is 20 + 2 + 4 = 26 by 10
         // + 1 + 3 = 14, and the child sits 2 across and 1 down from its corner.
         return box(20, 10, "a").padding(EdgeInsets{1, 2, 3, 4}).accessibilityIdentifier(QStringLiteral("pad"));
     },
     {100, 100},
     {{"pad", {37, 43, 26, 14}}, {"a", {39, 44, 20, 10}}}},
    {"FixedFrameAlignsChild",
     [] {
         return box(20, 10, "a").frame(100, 50, Alignment::bottomTrailing).accessibilityIdentifier(QStringLiteral("f"));
     },
     {100, 50},
     {{"f", {0, 0, 100, 50}}, {"a", {80, 40, 20, 10}}}},
    {"FlexibleFrameTakesAllOffered",
     [] {
         // Only the width is made flexible, so the height stays at the child's 10 and the frame is
         // centred down the canvas at 15.
         return box(30, 10, "a")
             .frame({.maxWidth = infinity, .alignment = Alignment::leading})
             .accessibilityIdentifier(QStringLiteral("f"));
     },
     {200, 40},
     {{"f", {0, 15, 200, 10}}, {"a", {0, 15, 30, 10}}}},
    {"FlexibleFrameMinimum",
     [] { return box(30, 10, "a").frame({.minWidth = 50}).accessibilityIdentifier(QStringLiteral("f")); },
     {200, 10},
     {{"f", {75, 0, 50, 10}}}},
    {"FlexibleFrameMaximumCapsAGreedyChild",
     [] {
         // A colour takes all it is offered, so the maximum alone decides the size: 80 by 30,
         // centred at (60, 35).
         return Color(Qt::red).frame({.maxWidth = 80, .maxHeight = 30}).accessibilityIdentifier(QStringLiteral("f"));
     },
     {200, 100},
     {{"f", {60, 35, 80, 30}}}},
    {"BackgroundTakesTheChildsSize",
     [] {
         // The background is laid out at the padded size, 30 by 20, and adds nothing to it,
         // although a colour would otherwise fill the canvas.
         return box(20, 10, "a").padding(5).background(Color(Qt::blue).accessibilityIdentifier(QStringLiteral("bg")));
     },
     {100, 100},
     {{"bg", {35, 40, 30, 20}}, {"a", {40, 45, 20, 10}}}},
    {"AspectFitInsideOffer",
     [] { return Color(Qt::red).aspectRatio(2.0, ContentMode::fit).accessibilityIdentifier(QStringLiteral("a")); },
     {100, 100},
     {{"a", {0, 25, 100, 50}}}},
    {"AspectFillAroundOffer",
     [] { return Color(Qt::red).aspectRatio(2.0, ContentMode::fill).accessibilityIdentifier(QStringLiteral("a")); },
     {100, 100},
     {{"a", {-50, 0, 200, 100}}}},
    {"GeometryReaderFillsAndPlacesTopLeading",
     [] { return GeometryReader([](const GeometryProxy& g) { return box(g.size.width() / 2, 10, "half"); }); },
     {200, 100},
     {{"half", {0, 0, 100, 10}}}},
};

INSTANTIATE_TEST_SUITE_P(View, LayoutCases, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LayoutTest, ProbeReportsFrameInNamedSpace)
{
    // The 300 by 200 tree is centred in 400 by 300, so its corner is (50, 50). The slot centred on
    // (100, 60) starts at (75, 45) in the named space and at (125, 95) in the canvas, which tells
    // the two kinds of coordinates apart.
    const Node tree =
        ZStack({Color(Qt::black),
                box(50, 30, "slot").probe(QStringLiteral("slot"), QStringLiteral("canvas")).position(100, 60)})
            .frame(300, 200)
            .coordinateSpace(QStringLiteral("canvas"));
    const LayoutResult result = layout(tree, {400, 300});
    ASSERT_TRUE(result.probe(QStringLiteral("slot")));
    EXPECT_EQ(*result.probe(QStringLiteral("slot")), QRectF(75, 45, 50, 30));
    EXPECT_EQ(result.find(QStringLiteral("slot"))->frame, QRectF(125, 95, 50, 30));
}

TEST(LayoutTest, GeometryProxyMeasuresInNamedSpace)
{
    QRectF seen;
    const Node tree = GeometryReader([&](const GeometryProxy& g) {
                          seen = g.frame(QStringLiteral("canvas"));
                          return Node();
                      })
                          .frame(60, 40)
                          .padding(10)
                          .coordinateSpace(QStringLiteral("canvas"));
    // Run for its side effect: the reader's closure is called during layout and fills seen. The
    // space is named outside the padding, so the answer is the 10 of padding alone, without the
    // offset that centres the tree in the canvas.
    layout(tree, {200, 100});
    EXPECT_EQ(seen, QRectF(10, 10, 60, 40));
}

TEST(LayoutTest, LayoutIsAPureFunctionOfTreeAndSize)
{
    const Node tree =
        VStack({Text(QStringLiteral("Hello")), HStack({box(10, 10, "a"), Spacer(), Text(QStringLiteral("x"))})});
    // The same tree object is laid out twice, so anything a node kept from the first pass would
    // show up as a difference in the dumps.
    const auto a = layoutDump(layout(tree, {300, 200}));
    const auto b = layoutDump(layout(tree, {300, 200}));
    EXPECT_EQ(a, b);
}

// A label, a larger value, a two-line column and a box without text, lined up on the last
// baseline of each: every baseline meets the box's bottom edge, the stack is as tall as the
// highest reach above plus the deepest below, and probes inside report the final place.
TEST(LayoutTest, HStackAlignsOnLastTextBaseline)
{
    const auto text = [](const char* s, double size, const char* id) {
        return Text(QString::fromLatin1(s))
            .font(Font{QString(), size, 400})
            .accessibilityIdentifier(QString::fromLatin1(id));
    };
    const Node row = HStack({text("ISO", 60, "label"), text("400", 100, "value"),
                             VStack({text("top", 30, "upper"), text("low", 30, "lower")}).spacing(0),
                             box(10, 10, "plain").probe(QStringLiteral("plain"))})
                         .alignment(VerticalAlignment::lastTextBaseline)
                         .spacing(20)
                         .accessibilityIdentifier(QStringLiteral("row"));
    const LayoutResult result = layout(row, {600, 400});
    // Goes down through first children to the nearest box with text and adds its last baseline to
    // the frame's top. Without such a box it gives NaN, which fails every comparison below.
    const auto baseline = [&](const char* id) {
        const LayoutBox* b = result.find(QString::fromLatin1(id));
        while (b && !b->text) b = b->children.empty() ? nullptr : &b->children.front();
        return b ? b->frame.y() + b->text->lastBaseline() : std::nan("");
    };
    const LayoutBox* plain = result.find(QStringLiteral("plain"));
    // A box without text has no baseline, so its bottom edge stands in for one and gives the line
    // the others are measured against.
    const double shared = plain->frame.bottom();
    EXPECT_NEAR(baseline("label"), shared, 1e-9);
    EXPECT_NEAR(baseline("value"), shared, 1e-9);
    EXPECT_NEAR(baseline("lower"), shared, 1e-9);
    // The column lines up by its last line, so the upper one has to stay more than 20 above the
    // shared baseline.
    EXPECT_LT(baseline("upper"), shared - 20);

    const LayoutBox* value = result.find(QStringLiteral("value"));
    const LayoutBox* label = result.find(QStringLiteral("label"));
    const QRectF frame = result.find(QStringLiteral("row"))->frame;
    EXPECT_NEAR(frame.top(), value->frame.top(), 1e-9); // the value reaches highest
    // Below the baseline the deepest text decides, so the bottom is taken from whichever of the
    // two frames reaches lower.
    EXPECT_NEAR(frame.bottom(), std::max(value->frame.bottom(), label->frame.bottom()), 1e-9);
    EXPECT_NEAR(label->frame.left() - frame.left(), 0, 1e-9);
    EXPECT_NEAR(value->frame.left(), label->frame.right() + 20, 1e-9);
    ASSERT_TRUE(result.probe(QStringLiteral("plain")));
    // No space was named, so the probe and find() use the same coordinates. They agree only if the
    // probe includes the shift that baseline alignment gives the box.
    EXPECT_EQ(*result.probe(QStringLiteral("plain")), plain->frame);
}

} // namespace
