/*
 * Turns the viewport's Qt events into calls on the grid and its tile host, and draws the host's
 * tiles shifted by the scroll position. A left press stores its point and may start the long-press
 * tracker, moves feed the tracker, and the release decides whether the gesture was a click. The
 * grid is held weakly and checked before use. Accessibility elements are built on first request
 * and then reused.
 */
#include "browser/grid/GridCanvasView.h"

#include "browser/grid/GridBrowserView.h"
#include "browser/tiles/TilePainter.h"
#include "ui/look/Colors.h"

#include <QAccessible>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace borealith::browser {

GridCanvasView::GridCanvasView(GridBrowserView* grid, platform::Clock& clock)
    : TileAccessibleWidget(grid),
      m_grid(grid),
      m_clock(clock),
      m_longPress(clock)
{
    setObjectName(QStringLiteral("photo-grid"));
    // Moves must arrive with no button held as well, or the hover in mouseMoveEvent would never
    // follow the pointer.
    setMouseTracking(true);
    // The wall paints the window's background under its tiles itself, so that a scroll step
    // repaints the wall alone and not every widget beneath it as well.
    setAttribute(Qt::WA_OpaquePaintEvent, true);
    setAutoFillBackground(false);
}

GridBrowserView* GridCanvasView::grid() const
{
    return m_grid.data();
}

bool GridCanvasView::tilesHaveKeyboard() const
{
    return m_grid && m_grid->hasFocus();
}

const std::vector<std::shared_ptr<TileAccessibilityElement>>& GridCanvasView::accessibilityChildren()
{
    // The function returns a reference, so the empty answer needs a list that outlives the call.
    static const std::vector<std::shared_ptr<TileAccessibilityElement>> none;
    if (!m_grid || m_grid->isCoveredByStage()) return none;
    if (!m_cachedAccessibility) {
        // The elements are shared and can outlive the grid, so both callbacks hold it weakly: a
        // press then does nothing and a frame comes back empty.
        QPointer<GridBrowserView> grid = m_grid;
        m_cachedAccessibility = m_grid->host().accessibilityElements(
            [grid](const QUuid& id) {
                if (grid) grid->accessibilityPress(id);
            },
            [grid](const QRectF& frame) { return grid ? grid->canvasRectToScreen(frame) : QRectF(); },
            m_grid->actions().language());
    }
    return *m_cachedAccessibility;
}

void GridCanvasView::paintEvent(QPaintEvent* event)
{
    if (!m_grid) return;
    QPainter painter(this);
    painter.fillRect(event->rect(), ui::Colors::windowBackground.resolvedFor(this));
    const QRectF visible = m_grid->visibleRect();
    const auto now = m_clock.now();
    // The dirty rectangle is in viewport coordinates, the tiles in canvas ones: scrolled down by
    // 500, a strip at y 20 becomes 520. The focus ring below is shifted the other way and drawn
    // after the tiles, so it lies on top.
    const bool animating = paintTiles(painter, m_grid->host().container(),
                                      QRectF(event->rect()).translated(visible.topLeft()), visible.topLeft(), now);
    if (const std::optional<QRectF> current = m_grid->currentFrame(); current && m_grid->showsKeyboardFocus())
        paintTileFocus(painter, *this, current->translated(-visible.topLeft()), GridMetrics::cornerRadius);
    if (animating) requestAnimationFrame(this, m_animationFrameQueued);
}

void GridCanvasView::mousePressEvent(QMouseEvent* event)
{
    if (!m_grid) return;
    m_grid->setFocus(Qt::MouseFocusReason);
    m_mouseDownPoint = event->position();
    if (event->button() != Qt::LeftButton) return;
    // With one of these modifiers held no long press starts, but the stored point still lets the
    // release count as a click.
    if (event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::MetaModifier)) return;
    if (!m_grid->photoExists(event->position())) return;
    const QPointF start = event->position();
    QPointer<GridCanvasView> self(this);
    m_longPress.begin(start, [self, start] {
        if (self && self->m_grid) self->m_grid->beginSelection(start);
    });
}

void GridCanvasView::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_grid) return;
    m_grid->setPointer(event->position());
    if (event->buttons() & Qt::LeftButton) {
        m_longPress.pointerMoved(event->position());
        return;
    }
    TileLayer* tile = m_grid->host().tileAtPoint(m_grid->canvasPoint(event->position()));
    m_grid->host().setHoveredKey(tile ? std::optional(tile->key()) : std::nullopt);
}

void GridCanvasView::mouseReleaseEvent(QMouseEvent* event)
{
    // Read before the reset, so that the release ending a long press is not taken for a click too.
    const bool fired = m_longPress.didFire();
    m_longPress.cancel();
    m_longPress.resetFired();
    const std::optional<QPointF> pressedAt = std::exchange(m_mouseDownPoint, std::nullopt);
    if (!m_grid || fired || !pressedAt || event->button() != Qt::LeftButton) return;
    const QPointF delta = event->position() - *pressedAt;
    // Straight-line distance: 3 across and 4 down make 5, a click only while that is below the
    // tolerance.
    if (std::hypot(delta.x(), delta.y()) >= LongPressTracker::moveTolerance) return;
    m_grid->handleClick(event->position(), event->modifiers());
}

void GridCanvasView::contextMenuEvent(QContextMenuEvent* event)
{
    if (!m_grid) return;
    std::unique_ptr<QMenu> menu = m_grid->menu(event->pos());
    if (!menu) return;
    menu->exec(event->globalPos());
}

void GridCanvasView::enterEvent(QEnterEvent* event)
{
    if (m_grid) m_grid->setPointer(event->position());
}

void GridCanvasView::leaveEvent(QEvent*)
{
    if (!m_grid) return;
    m_grid->setPointer(std::nullopt);
    m_grid->host().setHoveredKey(std::nullopt);
}

} // namespace borealith::browser
