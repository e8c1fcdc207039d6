/*
 * Turns wheel, pinch, keyboard, pointer and accessibility input into scrolling, row-height
 * changes, selection and opening of photos. Points come in viewport coordinates and pass through
 * `canvasPoint` before tiles are hit-tested. Selection is not kept here: it is read and changed
 * through the callbacks in `m_actions`, so these methods hold no copy that could go stale.
 */
#include "browser/GridBrowserView.h"

#include "browser/GridCanvasView.h"
#include "browser/PhotoClipboard.h"
#include "browser/PhotoMenus.h"
#include "browser/WheelTravel.h"

#include <QApplication>
#include <QKeyEvent>
#include <QNativeGestureEvent>
#include <QWheelEvent>

#include <cmath>

namespace borealith::browser {

bool GridBrowserView::viewportEvent(QEvent* event)
{
    // Returning false lets the event go on to the viewport widget itself; the base class would
    // instead route it to this view's own handlers.
    switch (event->type()) {
    // The canvas handles its own painting, pointer and menus.
    case QEvent::Paint:
    case QEvent::MouseButtonPress:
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
    setPointer(event->position());
    if (event->modifiers() & Qt::ControlModifier) {
        setRowHeight(m_rowHeight * WheelTravel::zoomFactor(*event), event->position());
        event->accept();
        return;
    }
    const double distance = WheelTravel::scrollDistance(*event).y();
    // A wheel turn without vertical travel is left unaccepted, so that a parent widget can still
    // use it.
    if (distance == 0) {
        event->ignore();
        return;
    }
    // A positive distance moves towards the top: from offset 300, a distance of 120 leads to 180.
    scrollToY(m_offset - distance);
    event->accept();
}

bool GridBrowserView::event(QEvent* event)
{
    if (event->type() == QEvent::NativeGesture) {
        auto* gesture = static_cast<QNativeGestureEvent*>(event);
        if (gesture->gestureType() == Qt::ZoomNativeGesture) {
            const QPointF anchor = viewport()->mapFromGlobal(gesture->globalPosition());
            // The gesture reports a relative change, so 0.1 turns a row height of 200 into 220.
            // The anchor is mapped from global coordinates because `setRowHeight` is given
            // viewport points, as in `wheelEvent`.
            setRowHeight(m_rowHeight * (1 + gesture->value()), anchor);
            return true;
        }
    }
    return QAbstractScrollArea::event(event);
}

void GridBrowserView::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Copy)) {
        copySelection();
        return;
    }
    QAbstractScrollArea::keyPressEvent(event);
}

TileLayer* GridBrowserView::tileAt(QPointF viewportPoint) const
{
    TileLayer* tile = m_host.tileAtPoint(canvasPoint(viewportPoint));
    // A tile that has no photo counts as a miss, so callers may use `photo()` without another
    // check.
    return tile && tile->photo() ? tile : nullptr;
}

void GridBrowserView::updateHover()
{
    // While another window is active the hover stays as it was. Otherwise a missing pointer, or
    // one outside the viewport, leaves the key empty and clears it.
    if (!window()->isActiveWindow()) return;
    std::optional<QString> key;
    if (m_pointer && viewport()->rect().contains(m_pointer->toPoint())) {
        if (TileLayer* tile = m_host.tileAtPoint(canvasPoint(*m_pointer))) key = tile->key();
    }
    m_host.setHoveredKey(key);
}

bool GridBrowserView::photoExists(QPointF point) const
{
    return tileAt(point) != nullptr;
}

void GridBrowserView::beginSelection(QPointF point)
{
    if (TileLayer* tile = tileAt(point)) m_actions.beginSelection(tile->photo()->id);
}

void GridBrowserView::handleClick(QPointF point, Qt::KeyboardModifiers modifiers)
{
    TileLayer* tile = tileAt(point);
    if (!tile) return;
    const QUuid id = tile->photo()->id;
    // Shift is tested first, so Ctrl+Shift extends the selection. A plain click opens the photo
    // only when no selection is in progress.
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

void GridBrowserView::copySelection()
{
    std::vector<photo::PhotoAsset> photos;
    // Selected ids that no longer resolve to a photo are skipped; the beep comes only if none is
    // left.
    for (const QUuid& id : m_actions.selectedIDs())
        if (std::optional<photo::PhotoAsset> photo = m_actions.photo(id)) photos.push_back(std::move(*photo));
    if (photos.empty()) {
        QApplication::beep();
        return;
    }
    // The coroutine starts at once and carries on after its task object is dropped here, so
    // nothing waits for the copy.
    [[maybe_unused]] QCoro::Task<void> copying = copyPhotosToClipboard(std::move(photos));
}

std::unique_ptr<QMenu> GridBrowserView::menu(QPointF point)
{
    TileLayer* tile = tileAt(point);
    if (!tile) return nullptr;
    const photo::PhotoAsset& clicked = *tile->photo();
    const QList<QUuid> selected = m_actions.selectedIDs();
    // The batch menu needs at least two selected photos, the clicked one among them. With A and B
    // selected, a click on C gives the menu for C alone.
    if (selected.size() >= 2 && selected.contains(clicked.id)) {
        std::vector<photo::PhotoAsset> photos;
        for (const QUuid& id : selected)
            if (std::optional<photo::PhotoAsset> photo = m_actions.photo(id)) photos.push_back(std::move(*photo));
        return makeBatchPhotoMenu(photos, m_actions, this);
    }
    return makePhotoMenu(
        clicked, tile, m_actions, [this] { refreshTiles(true, false); }, this);
}

void GridBrowserView::accessibilityPress(const QUuid& id)
{
    const std::optional<int> index = indexOf(id);
    // The list and the laid-out frames can differ in length, so the index is checked before it is
    // used on the frames.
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
    // A photo scrolled out of view may have no live tile. It still opens from its laid-out frame,
    // just without an image to start from.
    const TileLayer* tile = m_host.liveTile(m_keys[std::size_t(*index)]);
    m_actions.open(id, canvasRectToWindow(m_layout.frames[std::size_t(*index)]),
                   tile ? tile->currentImage() : std::nullopt);
    return true;
}

} // namespace borealith::browser
