/*
 * Turns widget events into calls on node handlers and paints a cached image of the laid-out tree.
 * A relayout runs the builder for the current size, replaces the layout and marks the image stale,
 * so the next paint renders it again. Pointer events are hit-tested against that layout, but a
 * press or pinch keeps the hit it began with, so later moves reach the same handlers even after a
 * rebuild. Hover is tracked apart and stands still while a press is held.
 */
#include "view/host/ViewHost.h"

#include "view/AccessibleElements.h"
#include "view/Render.h"
#include "view/host/ViewHostAccessible.h"

#include <QGestureEvent>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QNativeGestureEvent>
#include <QPainter>
#include <QPinchGesture>
#include <QToolTip>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace borealith::view {

namespace {

bool handlesPress(const PointerHandlers& h)
{
    return h.onPress || h.onRelease || h.onDragChanged || h.onDragEnded || h.onDoubleClick;
}

} // namespace

ViewHost::ViewHost(QWidget* parent) : QWidget(parent)
{
    // Without tracking, Qt sends moves only while a button is down, and hover would not follow a
    // free pointer.
    setMouseTracking(true);
    grabGesture(Qt::PinchGesture);
    installViewHostAccessibility();
}

void ViewHost::setContent(Builder builder)
{
    builder_ = std::move(builder);
    invalidate();
}

void ViewHost::setRoot(const Node& root)
{
    setContent([root](QSizeF) { return root; });
}

void ViewHost::invalidate()
{
    relayout();
    update();
}

void ViewHost::relayout()
{
    const QSizeF size(width(), height());
    layout_ = view::layout(builder_ ? builder_(size) : Node(), size);
    frameValid_ = false;
}

void ViewHost::resizeEvent(QResizeEvent*)
{
    // No update() is needed here: Qt repaints a widget after its resize event.
    relayout();
}

void ViewHost::paintEvent(QPaintEvent*)
{
    const double ratio = devicePixelRatioF();
    if (!frameValid_) {
        frame_ = renderLayout(layout_, RenderOptions{false, ratio});
        // Tells the painter how many image pixels make one widget unit: at ratio 2, an image 400
        // pixels wide covers 200 units.
        frame_.setDevicePixelRatio(ratio);
        frameValid_ = true;
    }
    QPainter painter(this);
    if (!frame_.isNull()) painter.drawImage(QPointF(0, 0), frame_);
}

PointerEvent ViewHost::eventFor(const PointerHit& hit, QPointF point) const
{
    PointerEvent e;
    e.location = hit.rootToLocal.map(point);
    e.startLocation = e.location;
    return e;
}

void ViewHost::mousePressEvent(QMouseEvent* event)
{
    const QPointF point = event->position();
    auto hit = hitTest(layout_, point, handlesPress);
    if (!hit) return;
    press_ = Press{*hit, point, false, event->button()};
    PointerEvent e = eventFor(*hit, point);
    e.button = event->button();
    e.modifiers = event->modifiers();
    if (hit->handlers.onPress) hit->handlers.onPress(e);
}

void ViewHost::mouseMoveEvent(QMouseEvent* event)
{
    const QPointF point = event->position();
    if (!press_) {
        updateHover(point, event->modifiers());
        return;
    }
    // Handlers may rebuild the tree: work on copies of what the press captured.
    Press& press = *press_;
    const QPointF delta = point - press.start;
    // The distance is measured in widget coordinates. With a minimum of 10, a move by (6, 7) is
    // about 9.2 and waits, while (6, 8) is exactly 10 and starts the drag. Once dragging is set
    // the test no longer applies, so coming back near the start still reports changes.
    if (!press.dragging && std::hypot(delta.x(), delta.y()) < press.hit.handlers.dragMinimumDistance) return;
    press.dragging = true;
    PointerEvent e = eventFor(press.hit, point);
    e.startLocation = press.hit.rootToLocal.map(press.start);
    // Both points go through the transform captured at the press, so the translation is in the
    // node's own coordinates and a relayout during the drag does not shift it.
    e.translation = e.location - e.startLocation;
    e.button = press.button;
    e.modifiers = event->modifiers();
    const auto handler = press.hit.handlers.onDragChanged;
    if (handler) handler(e);
}

void ViewHost::mouseReleaseEvent(QMouseEvent* event)
{
    if (!press_) return;
    const Press press = *press_;
    // Cleared before the handlers run, so code they trigger finds no press in progress; the copy
    // above keeps the hit for the calls below.
    press_.reset();
    const QPointF point = event->position();
    PointerEvent e = eventFor(press.hit, point);
    e.startLocation = press.hit.rootToLocal.map(press.start);
    e.translation = e.location - e.startLocation;
    e.button = press.button;
    e.modifiers = event->modifiers();
    if (press.dragging && press.hit.handlers.onDragEnded) press.hit.handlers.onDragEnded(e);
    if (press.hit.handlers.onRelease) press.hit.handlers.onRelease(e);
    // Moves during the press skipped hover, so it catches up here at the release point.
    updateHover(point, event->modifiers());
}

void ViewHost::mouseDoubleClickEvent(QMouseEvent* event)
{
    const QPointF point = event->position();
    auto hit = hitTest(layout_, point, [](const PointerHandlers& h) { return bool(h.onDoubleClick); });
    // Qt sends this event in place of the second press, so with no double-click handler under the
    // pointer it is treated as an ordinary press. When a handler is found, no press is stored.
    if (!hit) return mousePressEvent(event);
    PointerEvent e = eventFor(*hit, point);
    e.button = event->button();
    e.modifiers = event->modifiers();
    const auto handler = hit->handlers.onDoubleClick;
    handler(e);
}

void ViewHost::wheelEvent(QWheelEvent* event)
{
    const QPointF point = event->position();
    auto hit = hitTest(layout_, point, [](const PointerHandlers& h) { return bool(h.onWheel); });
    // Ignoring the event lets Qt offer it to the parent widget, such as a scroll area around the
    // host.
    if (!hit) return event->ignore();
    PointerEvent e = eventFor(*hit, point);
    e.wheelDelta = QPointF(event->angleDelta());
    e.modifiers = event->modifiers();
    const auto handler = hit->handlers.onWheel;
    handler(e);
    event->accept();
}

void ViewHost::magnify(MagnifyPhase phase, QPointF point, double magnification)
{
    if (phase == MagnifyPhase::begin) {
        // A begin that finds no handler leaves the target empty, and a change or end then returns
        // early. A native zoom step tries the hit test again at its own point.
        magnify_ = hitTest(layout_, point, [](const PointerHandlers& h) { return bool(h.onMagnifyChanged); });
        return;
    }
    if (!magnify_) return;
    // Handlers may rebuild the tree: work on a copy of what the pinch captured.
    const PointerHit target = *magnify_;
    if (phase == MagnifyPhase::end) magnify_.reset();
    PointerEvent e = eventFor(target, point);
    e.magnification = magnification;
    const auto handler = phase == MagnifyPhase::end ? target.handlers.onMagnifyEnded : target.handlers.onMagnifyChanged;
    if (handler) handler(e);
}

bool ViewHost::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::NativeGesture: {
        auto* gesture = static_cast<QNativeGestureEvent*>(event);
        const QPointF point = gesture->position();
        switch (gesture->gestureType()) {
        case Qt::BeginNativeGesture:
            nativeMagnification_ = 1;
            magnify(MagnifyPhase::begin, point, 1);
            return true;
        case Qt::ZoomNativeGesture:
            // Each step is a relative change: 0.1 means ten per cent larger.
            if (!magnify_) magnify(MagnifyPhase::begin, point, 1);
            // Steps multiply: two steps of 0.1 give 1.1 * 1.1 = 1.21. The floor of 0.01 keeps the
            // factor positive even for a step of -1 or less.
            nativeMagnification_ *= std::max(0.01, 1 + gesture->value());
            magnify(MagnifyPhase::change, point, nativeMagnification_);
            return true;
        case Qt::EndNativeGesture: magnify(MagnifyPhase::end, point, nativeMagnification_); return true;
        default: break;
        }
        break;
    }
    case QEvent::Gesture: {
        auto* gestures = static_cast<QGestureEvent*>(event);
        auto* pinch = static_cast<QPinchGesture*>(gestures->gesture(Qt::PinchGesture));
        if (!pinch) break;
        const QPointF point = mapFromGlobal(pinch->centerPoint());
        const double factor = pinch->totalScaleFactor();
        if (pinch->state() == Qt::GestureStarted) magnify(MagnifyPhase::begin, point, 1);
        // A start sends begin and then change, since its event already carries a scale factor. Any
        // state besides started and updated, a cancelled pinch included, ends the pinch.
        if (pinch->state() == Qt::GestureStarted || pinch->state() == Qt::GestureUpdated)
            magnify(MagnifyPhase::change, point, factor);
        else
            magnify(MagnifyPhase::end, point, factor);
        gestures->accept(pinch);
        return true;
    }
    case QEvent::ToolTip: {
        auto* help = static_cast<QHelpEvent*>(event);
        if (const auto text = helpTextAt(layout_, help->pos())) {
            QToolTip::showText(help->globalPos(), *text, this);
        } else {
            QToolTip::hideText();
            event->ignore();
        }
        return true;
    }
    default: break;
    }
    return QWidget::event(event);
}

void ViewHost::leaveEvent(QEvent*)
{
    if (!hover_) return;
    const PointerHit old = *hover_;
    hover_.reset();
    hoverNode_ = nullptr;
    old.handlers.onHover(false, PointerEvent{});
}

void ViewHost::updateHover(QPointF point, Qt::KeyboardModifiers modifiers)
{
    auto hit = hitTest(layout_, point, [](const PointerHandlers& h) { return bool(h.onHover); });
    // Compare nodes, not boxes: a relayout replaces the boxes.
    const void* now = hit ? static_cast<const void*>(hit->box->node) : nullptr;
    const void* before = hoverNode_;
    PointerEvent e;
    e.modifiers = modifiers;
    if (now == before && hit) {
        e.location = hit->location;
        hit->handlers.onHover(true, e);
        return;
    }
    // The old node hears false before the new one hears true, and the false event carries only the
    // modifiers, not a location.
    if (hover_) {
        const PointerHit old = *hover_;
        hover_.reset();
        hoverNode_ = nullptr;
        old.handlers.onHover(false, e);
    }
    if (hit) {
        hover_ = hit;
        hoverNode_ = now;
        e.location = hit->location;
        hit->handlers.onHover(true, e);
    }
}

} // namespace borealith::view
