/*
 * Checks that input and accessibility requests given to a ViewHost reach the node tree it
 * displays. The gesture tests send synthetic native pinch events to the widget and watch the
 * pointer handlers attached to nodes. The accessibility tests share one labelled tree, examined
 * first through the plain layout functions and then through Qt's accessibility interfaces on a
 * live host. Handlers and actions write to locals of the test, which are declared before the host
 * so that they outlive it.
 */
#include "view/AccessibleElements.h"
#include "view/View.h"
#include "view/host/ViewHost.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QHelpEvent>
#include <QNativeGestureEvent>
#include <QPointingDevice>

#include <gtest/gtest.h>

using namespace borealith::view;

namespace {

// Every step lands at (40, 40) in host coordinates, so a test decides whether the pinch hits by
// where it places its nodes. For a zoom step, value is the relative change: 0.5 means a factor of
// 1.5. sendEvent delivers synchronously, so the handlers have already run when this returns and no
// event loop is needed.
void sendPinchStep(ViewHost& host, Qt::NativeGestureType type, double value)
{
    const QPointF point(40, 40);
    QNativeGestureEvent event(type, QPointingDevice::primaryPointingDevice(), 2, point, point, host.mapToGlobal(point),
                              value, QPointF());
    QApplication::sendEvent(&host, &event);
}

TEST(ViewHostGestureTest, TouchPadPinchReachesTheNodeUnderIt)
{
    std::vector<double> changes;
    double ended = 0;
    PointerHandlers h;
    h.onMagnifyChanged = [&](const PointerEvent& e) { changes.push_back(e.magnification); };
    h.onMagnifyEnded = [&](const PointerEvent& e) { ended = e.magnification; };
    ViewHost host;
    host.resize(100, 100);
    host.setRoot(Color(Qt::red).frame(60, 60).onPointer(h));
    host.show();

    sendPinchStep(host, Qt::BeginNativeGesture, 0);
    sendPinchStep(host, Qt::ZoomNativeGesture, 0.5);
    sendPinchStep(host, Qt::ZoomNativeGesture, 0.2);
    // The end step carries no zoom of its own, so onMagnifyEnded has to report the total
    // accumulated so far.
    sendPinchStep(host, Qt::EndNativeGesture, 0);

    // Steps compound: 1.5, then 1.5 × 1.2.
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_DOUBLE_EQ(changes[0], 1.5);
    EXPECT_DOUBLE_EQ(changes[1], 1.8);
    EXPECT_DOUBLE_EQ(ended, 1.8);
}

TEST(ViewHostGestureTest, PinchOutsideEveryHandlerIsIgnored)
{
    int calls = 0;
    PointerHandlers h;
    h.onMagnifyChanged = [&](const PointerEvent&) { ++calls; };
    ViewHost host;
    host.resize(100, 100);
    // The red square is centred at 45 to 55 on both axes, and the offset moves it to 5 to 15. The
    // pinch at (40, 40) therefore meets only the white layer, which has no handler.
    host.setRoot(ZStack({Color(Qt::white), Color(Qt::red).frame(10, 10).offset(-40, -40).onPointer(h)}));
    host.show();
    sendPinchStep(host, Qt::BeginNativeGesture, 0);
    sendPinchStep(host, Qt::ZoomNativeGesture, 0.5);
    sendPinchStep(host, Qt::EndNativeGesture, 0);
    EXPECT_EQ(calls, 0);
}

// The counter is captured as a raw pointer, so it must outlive every use of the returned node's
// action.
Node labelledSquare(int* recentred)
{
    return ZStack({Color(Qt::white),
                   Color(Qt::red)
                       .frame(60, 60)
                       .help(QStringLiteral("Drag to move"))
                       .accessibilityHint(QStringLiteral("Drag, double click to recentre"))
                       .accessibilityAction(QStringLiteral("Recentre"), [recentred] { ++*recentred; })
                       .accessibilityLabel(QStringLiteral("Photo"))});
}

TEST(AccessibleElementsTest, StackedAttributesMergeIntoOneElement)
{
    int recentred = 0;
    const LayoutResult r = layout(labelledSquare(&recentred), {100, 100});
    const auto elements = accessibleElements(r);
    ASSERT_EQ(elements.size(), 1u);
    EXPECT_EQ(elements[0].label, QStringLiteral("Photo"));
    EXPECT_EQ(elements[0].hint, QStringLiteral("Drag, double click to recentre"));
    EXPECT_EQ(elements[0].help, QStringLiteral("Drag to move"));
    ASSERT_EQ(elements[0].actions.size(), 1u);
    // A 60-point square centred in 100 leaves (100 - 60) / 2 = 20 on each side.
    EXPECT_EQ(elements[0].frame, QRectF(20, 20, 60, 60));

    EXPECT_EQ(helpTextAt(r, {50, 50}), QStringLiteral("Drag to move"));
    // The point (5, 5) lies on the white background, outside the square, so there is no help text
    // to return.
    EXPECT_FALSE(helpTextAt(r, {5, 5}));

    const auto dump = layoutDump(r);
    EXPECT_NE(dump.dump().find("\"hint\":\"Drag, double click to recentre\""), std::string::npos);
    EXPECT_NE(dump.dump().find("\"actions\":[\"Recentre\"]"), std::string::npos);
}

TEST(ViewHostAccessibilityTest, AssistiveTechnologiesSeeLabelHintAndRunTheAction)
{
    int recentred = 0;
    ViewHost host;
    host.resize(100, 100);
    host.setRoot(labelledSquare(&recentred));
    host.show();

    QAccessibleInterface* hostInterface = QAccessible::queryAccessibleInterface(&host);
    ASSERT_NE(hostInterface, nullptr);
    ASSERT_EQ(hostInterface->childCount(), 1);
    QAccessibleInterface* element = hostInterface->child(0);
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(element->text(QAccessible::Name), QStringLiteral("Photo"));
    EXPECT_EQ(element->text(QAccessible::Description), QStringLiteral("Drag, double click to recentre"));
    EXPECT_EQ(hostInterface->indexOfChild(element), 0);
    QAccessibleActionInterface* actions = element->actionInterface();
    ASSERT_NE(actions, nullptr);
    EXPECT_EQ(actions->actionNames(), QStringList{QStringLiteral("Recentre")});
    actions->doAction(QStringLiteral("Recentre"));
    EXPECT_EQ(recentred, 1);

    // The element follows the layout: once the labelled node is gone, it is invalid.
    host.setRoot(Color(Qt::white));
    EXPECT_EQ(hostInterface->childCount(), 0);
    // The element pointer is still dereferenced after its node has gone, so the interface object
    // must outlive the old tree and report itself invalid.
    EXPECT_FALSE(element->isValid());
}

} // namespace
