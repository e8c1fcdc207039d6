/*
 * Checks how pointer input finds its handler, first through hitTest on a finished layout and then
 * through a real ViewHost widget fed with Qt events. The table cases build a small tree in a 100
 * by 100 canvas, hit one point and call the handler found, which writes its tag into a string
 * owned by the test. The host tests log each callback instead, so that the order of events can be
 * compared as well.
 */
#include "view/View.h"
#include "view/host/ViewHost.h"

#include <QTest>

#include <gtest/gtest.h>

using namespace borealith::view;

namespace {

// Tells hitTest which nodes count: one with only a hover or wheel handler is passed over.
bool anyPress(const PointerHandlers& h)
{
    return bool(h.onPress);
}

// The handler keeps the raw pointer, so the string must outlive the tree. A null pointer will do
// only where the handler is never called.
PointerHandlers tagged(QString* seen, const QString& name)
{
    PointerHandlers h;
    h.onPress = [seen, name](const PointerEvent&) { *seen = name; };
    return h;
}

struct HitCase {
    const char* name;
    std::function<Node(QString*)> build;
    QPointF point;
    const char* expect; // "" = nothing hit
};

// GoogleTest finds this by argument lookup and prints the case's name on failure instead of its
// raw bytes.
void PrintTo(const HitCase& c, std::ostream* os)
{
    *os << c.name;
}

class HitCases : public ::testing::TestWithParam<HitCase> {};

TEST_P(HitCases, RoutesToTheInnermostHandler)
{
    const HitCase& c = GetParam();
    QString seen;
    const LayoutResult r = layout(c.build(&seen), {100, 100});
    auto hit = hitTest(r, c.point, anyPress);
    // With nothing expected the test ends here, before the handler of an empty hit could be
    // reached.
    if (QString::fromLatin1(c.expect).isEmpty()) {
        EXPECT_FALSE(hit);
        return;
    }
    ASSERT_TRUE(hit);
    hit->handlers.onPress(PointerEvent{});
    EXPECT_EQ(seen, QString::fromLatin1(c.expect));
}

const HitCase kHitCases[] = {
    {"FrontMostWins",
     [](QString* s) {
         // The front square is centred and covers 40 to 60 on both axes, so (50, 50) lies on both
         // colours and only the stacking order decides.
         return ZStack({Color(Qt::red).onPointer(tagged(s, QStringLiteral("back"))),
                        Color(Qt::blue).frame(20, 20).onPointer(tagged(s, QStringLiteral("front")))});
     },
     {50, 50},
     "front"},
    {"AllowsHitTestingFalsePassesThrough",
     [](QString* s) {
         return ZStack(
             {Color(Qt::red).onPointer(tagged(s, QStringLiteral("back"))),
              Color(Qt::blue).frame(20, 20).onPointer(tagged(s, QStringLiteral("front"))).allowsHitTesting(false)});
     },
     {50, 50},
     "back"},
    {"ContainerHandlerTakesHitsOnItsLeaves",
     [](QString* s) {
         // The row is centred and sets no spacing. The point (40, 50) falls on the left leaf as
         // long as the default spacing is under 20, and the leaf has no handler of its own, so the
         // row's is found.
         return HStack({Color(Qt::red).frame(10, 10), Color(Qt::blue).frame(10, 10)})
             .onPointer(tagged(s, QStringLiteral("row")));
     },
     {40, 50},
     "row"},
    {"GapBetweenLeavesIsNotHit",
     [](QString* s) {
         // The same row, hit at its middle: x = 50 is in the default spacing between the leaves,
         // where nothing is drawn.
         return HStack({Color(Qt::red).frame(10, 10), Color(Qt::blue).frame(10, 10)})
             .onPointer(tagged(s, QStringLiteral("row")));
     },
     {50, 50},
     ""},
    {"ClearColourIsNotHit",
     [](QString* s) { return Color(Qt::transparent).onPointer(tagged(s, QStringLiteral("clear"))); },
     {50, 50},
     ""},
    {"ContentShapeMakesTheFrameHittable",
     [](QString* s) { return Color(Qt::transparent).contentShape().onPointer(tagged(s, QStringLiteral("slot"))); },
     {50, 50},
     "slot"},
    {"OffsetMovesTheHitArea",
     [](QString* s) {
         // Centred, the square covers 45 to 55 across; the offset moves it to 75 to 85, so x = 80
         // hits.
         return Color(Qt::red).frame(10, 10).onPointer(tagged(s, QStringLiteral("moved"))).offset(30, 0);
     },
     {80, 50},
     "moved"},
    {"OffsetLeavesTheOldPlace",
     [](QString* s) {
         return Color(Qt::red).frame(10, 10).onPointer(tagged(s, QStringLiteral("moved"))).offset(30, 0);
     },
     {50, 50},
     ""},
};

// GoogleTest takes only letters, digits and underscores in these names and needs them unique,
// which binds the name field of every case.
INSTANTIATE_TEST_SUITE_P(View, HitCases, ::testing::ValuesIn(kHitCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(HitTestTest, LocationIsInTheNodesOwnCoordinates)
{
    // The 40 by 20 frame centred on (50, 50) starts at (30, 40), so a hit at (35, 45) is (5, 5)
    // inside it. The null tag is never written, because onPress is only tested for being set.
    const LayoutResult r =
        layout(Color(Qt::red).frame(40, 20).onPointer(tagged(nullptr, {})).position(50, 50), {100, 100});
    auto hit = hitTest(r, {35, 45}, anyPress);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->location, QPointF(5, 5));
}

TEST(ViewHostTest, RoutesPressDragReleaseDoubleClickAndWheel)
{
    // Declared before the host, so that the handlers' references stay valid for as long as the
    // host can call them.
    QStringList log;
    PointerHandlers h;
    h.onPress = [&](const PointerEvent& e) {
        log << QStringLiteral("press %1,%2").arg(e.location.x()).arg(e.location.y());
    };
    h.onDragChanged = [&](const PointerEvent& e) {
        log << QStringLiteral("drag %1,%2").arg(e.translation.x()).arg(e.translation.y());
    };
    h.onDragEnded = [&](const PointerEvent& e) { log << QStringLiteral("end %1").arg(e.translation.x()); };
    h.onRelease = [&](const PointerEvent&) { log << QStringLiteral("release"); };
    h.onDoubleClick = [&](const PointerEvent&) { log << QStringLiteral("double"); };
    h.onWheel = [&](const PointerEvent& e) { log << QStringLiteral("wheel %1").arg(e.wheelDelta.y()); };
    int hovers = 0;
    h.onHover = [&](bool inside, const PointerEvent&) { hovers += inside ? 1 : 0; };

    ViewHost host;
    host.resize(100, 100);
    // The red square covers 30 to 70 on both axes, so a press at (40, 40) is logged as 10,10. The
    // white backdrop is drawn but takes no hits.
    host.setRoot(ZStack({Color(Qt::white).allowsHitTesting(false), Color(Qt::red).frame(40, 40).onPointer(h)}));
    host.show();

    QTest::mousePress(&host, Qt::LeftButton, {}, QPoint(40, 40));
    // Translation is measured from the press: (50, 45) less (40, 40) gives 10,5. On release the
    // drag's end is logged before the release itself.
    QTest::mouseMove(&host, QPoint(50, 45));
    QTest::mouseRelease(&host, Qt::LeftButton, {}, QPoint(50, 45));
    QTest::mouseDClick(&host, Qt::LeftButton, {}, QPoint(40, 40));
    // The pixel delta is left empty and the angle delta is 120, which is the number the handler
    // should see. sendEvent returns after delivery, so no event loop has to run.
    QWheelEvent wheel(QPointF(40, 40), host.mapToGlobal(QPointF(40, 40)), {}, QPoint(0, 120), Qt::NoButton, {},
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(&host, &wheel);
    QTest::mousePress(&host, Qt::LeftButton, {}, QPoint(5, 5)); // outside the red square: nothing

    ASSERT_GE(log.size(), 5);
    EXPECT_EQ(log[0], QStringLiteral("press 10,10"));
    EXPECT_EQ(log[1], QStringLiteral("drag 10,5"));
    EXPECT_EQ(log[2], QStringLiteral("end 10"));
    EXPECT_EQ(log[3], QStringLiteral("release"));
    // Only its presence is checked, since mouseDClick also sends presses and releases that can add
    // entries around it.
    EXPECT_TRUE(log.contains(QStringLiteral("double")));
    // The wheel entry being last also proves that the later press at (5, 5) reached no handler.
    EXPECT_EQ(log.last(), QStringLiteral("wheel 120"));
    EXPECT_GE(hovers, 0);

    const QImage shot = host.grab().toImage();
    EXPECT_EQ(shot.pixelColor(50, 50), QColor(Qt::red));
    EXPECT_EQ(shot.pixelColor(5, 5), QColor(Qt::white));
}

TEST(ViewHostTest, HoverEntersAndLeaves)
{
    QStringList log;
    PointerHandlers h;
    h.onHover = [&](bool inside, const PointerEvent&) {
        log << (inside ? QStringLiteral("in") : QStringLiteral("out"));
    };
    ViewHost host;
    host.resize(100, 100);
    host.setRoot(Color(Qt::red).frame(20, 20).onPointer(h));
    host.show();
    QTest::mouseMove(&host, QPoint(50, 50));
    QTest::mouseMove(&host, QPoint(5, 5));
    // The square covers 40 to 60, so the two moves cross its edge once each way; a repeated "in"
    // or "out" would make the count wrong.
    ASSERT_EQ(log.size(), 2);
    EXPECT_EQ(log[0], QStringLiteral("in"));
    EXPECT_EQ(log[1], QStringLiteral("out"));
}

} // namespace
