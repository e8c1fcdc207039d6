/*
 * Routes pointer, wheel and pinch input on the photo wall to scrolling, zooming and the library
 * actions. Points arrive in viewport coordinates, and tileAt turns them into wall coordinates
 * before asking the tile host. Clicks and long presses first make the photo current, then call the
 * matching action. The accessibility entry points go by photo id and the layout instead, so they
 * also work for photos that have no live tile.
 */
#include "browser/grid/GridBrowserView.h"

#include "browser/grid/GridCanvasView.h"
#include "browser/tiles/PhotoMenus.h"
#include "browser/tiles/WheelTravel.h"

#include <QNativeGestureEvent>
#include <QWheelEvent>

#include <cmath>

namespace borealith::browser {

bool GridBrowserView::viewportEvent(QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        // The pointer is in use: the wall no longer draws the keyboard's focus.
        if (m_cue.isShown()) {
            m_cue.pointerPressed();
            m_canvas->update();
        }
        // False lets the event go on to the canvas itself. The base class would hand it to the
        // scroll area's own handlers instead.
        return false;
    // The canvas handles its own painting, pointer and menus.
    case QEvent::Paint:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::ContextMenu:
    case QEvent::Leave:
    case QEvent::Enter: return false;
    default: return QAbstractScrollArea::viewportEvent(event);
    }
}

void GridBrowserView::wheelEvent(QWheelEvent* event)
{
    // Stored before scrolling or zooming, since the tile pass that follows works out the hovered
    // tile from this point.
    setPointer(event->position());
    if (event->modifiers() & Qt::ControlModifier) {
        setRowHeight(rowHeight() * WheelTravel::zoomFactor(*event), event->position());
        event->accept();
        return;
    }
    const double distance = WheelTravel::scrollDistance(*event).y();
    // An event without vertical travel is left for a parent to use. One that scrolls is accepted
    // even at the end of the wall, so it does not pass on to the parent.
    if (distance == 0) {
        event->ignore();
        return;
    }
    scrollToY(m_offset - distance);
    event->accept();
}

bool GridBrowserView::event(QEvent* event)
{
    if (event->type() == QEvent::NativeGesture) {
        auto* gesture = static_cast<QNativeGestureEvent*>(event);
        if (gesture->gestureType() == Qt::ZoomNativeGesture) {
            const QPointF anchor = viewport()->mapFromGlobal(gesture->globalPosition());
            // The gesture's value is a relative step: 0.05 at a row height of 200 asks for 210.
            setRowHeight(rowHeight() * (1 + gesture->value()), anchor);
            return true;
        }
    }
    return QAbstractScrollArea::event(event);
}

TileLayer* GridBrowserView::tileAt(QPointF viewportPoint) const
{
    TileLayer* tile = m_host.tileAtPoint(canvasPoint(viewportPoint));
    // Tiles without a photo count as no tile, so callers may use tile->photo() without checking it
    // again.
    return tile && tile->photo() ? tile : nullptr;
}

void GridBrowserView::updateHover()
{
    // In an inactive window the hovered tile stays as it was.
    if (!window()->isActiveWindow()) return;
    std::optional<QString> key;
    if (m_pointer && viewport()->rect().contains(m_pointer->toPoint())) {
        if (TileLayer* tile = m_host.tileAtPoint(canvasPoint(*m_pointer))) key = tile->key();
    }
    // An empty key clears the hover, as when the pointer has left or lies over no tile.
    m_host.setHoveredKey(key);
}

bool GridBrowserView::photoExists(QPointF point) const
{
    return tileAt(point) != nullptr;
}

void GridBrowserView::beginSelection(QPointF point)
{
    TileLayer* tile = tileAt(point);
    if (!tile) return;
    // No reveal: the photo is under the pointer, and scrolling would move it away.
    if (const std::optional<int> index = indexOf(tile->photo()->id)) makeCurrent(*index, false);
    m_actions.beginSelection(tile->photo()->id);
}

void GridBrowserView::handleClick(QPointF point, Qt::KeyboardModifiers modifiers)
{
    TileLayer* tile = tileAt(point);
    if (!tile) return;
    const QUuid id = tile->photo()->id;
    if (const std::optional<int> index = indexOf(id)) makeCurrent(*index, false);
    // Shift wins when both modifiers are held. Without modifiers a click toggles the photo while a
    // selection is being made and opens it otherwise.
    if (modifiers & Qt::ShiftModifier) {
        m_actions.extendSelection(id);
    } else if (modifiers & Qt::ControlModifier) {
        m_actions.toggleSelection(id);
    } else if (m_actions.isSelecting()) {
        m_actions.toggleSelection(id);
    } else {
        m_actions.open(id, canvasRectToWindow(tile->frame()), tile->currentImage());
    }
}

std::unique_ptr<QMenu> GridBrowserView::menu(QPointF point)
{
    TileLayer* tile = tileAt(point);
    if (!tile) return nullptr;
    return m_actions.photoMenu(photoMenuTarget(tile->photo()->id, m_actions), this);
}

bool GridBrowserView::hasFailedThumbnail(const QUuid& id) const
{
    return browser::hasFailedThumbnail(m_host, id);
}

void GridBrowserView::reloadThumbnail(const QUuid& id)
{
    // The qualified name picks the free function, which this member would otherwise hide. The pass
    // is forced because the wall has not moved, and an unforced one would return early.
    if (browser::reloadThumbnail(m_host, id)) refreshTiles(true, false);
}

void GridBrowserView::accessibilityPress(const QUuid& id)
{
    const std::optional<int> index = indexOf(id);
    if (!index || std::size_t(*index) >= m_layout.frames.size()) return;
    if (m_actions.isSelecting()) {
        m_actions.toggleSelection(id);
        return;
    }
    openPhoto(id);
}

bool GridBrowserView::openPhoto(const QUuid& id)
{
    const std::optional<int> index = indexOf(id);
    if (!index || std::size_t(*index) >= m_layout.frames.size()) return false;
    // A photo outside the tiled part of the wall may have no live tile; it then opens from its
    // layout frame without an image.
    const TileLayer* tile = m_host.liveTile(m_keys[std::size_t(*index)]);
    m_actions.open(id, canvasRectToWindow(m_layout.frames[std::size_t(*index)]),
                   tile ? tile->currentImage() : std::nullopt);
    return true;
}

} // namespace borealith::browser
