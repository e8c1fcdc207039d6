// The spatial browser's pointer: the wheel pans (zooms with Ctrl), a pinch zooms about the
// pointer, a press on a canvas photo drags it (or the whole selection it belongs to) and reports
// the new centres on release, a press on empty canvas draws a marquee that selects what it
// touches, on the wall any drag pans; a click opens or selects, a long press starts selecting;
// the context menu acts on the photo or the selection.

#include "browser/spatial/SpatialBrowserView.h"

#include "browser/tiles/PhotoMenus.h"
#include "browser/tiles/WheelTravel.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QNativeGestureEvent>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace borealith::browser {

namespace {

constexpr double kDraggedDepth = 2;

double distance(QPointF a, QPointF b)
{
    return std::hypot(a.x() - b.x(), a.y() - b.y());
}

bool hasSelectionModifier(Qt::KeyboardModifiers modifiers)
{
    return modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::MetaModifier);
}

// encodeCanvasEntries throws for a coordinate that is not finite, so such a value becomes 0 before
// it is stored or reported.
double finiteClamped(double value)
{
    return std::isfinite(value) ? std::clamp(value, -1e9, 1e9) : 0;
}

} // namespace

void SpatialBrowserView::wheelEvent(QWheelEvent* event)
{
    const SpatialCamera next = event->modifiers() & Qt::ControlModifier
        ? camera().zoomed(WheelTravel::zoomFactor(*event), event->position(), size())
        : camera().panned(WheelTravel::scrollDistance(*event));
    setCamera(next.centerX, next.centerY, next.scale);
    event->accept();
}

bool SpatialBrowserView::event(QEvent* event)
{
    if (event->type() == QEvent::NativeGesture) {
        auto* gesture = static_cast<QNativeGestureEvent*>(event);
        if (gesture->gestureType() == Qt::ZoomNativeGesture) {
            // The gesture's value is a relative change: 0.1 zooms by a factor of 1.1, -0.1 by 0.9.
            const SpatialCamera next = camera().zoomed(1 + gesture->value(), gesture->position(), size());
            setCamera(next.centerX, next.centerY, next.scale);
            return true;
        }
    }
    return TileAccessibleWidget::event(event);
}

// Clears what an earlier press left and records what this one may become. On the canvas a tile
// sets m_dragIndex, and the group too if its photo belongs to a larger selection, while empty
// canvas sets m_marqueeStart. The wall sets none of these, so dragStep falls through to panning.
void SpatialBrowserView::mousePressEvent(QMouseEvent* event)
{
    setFocus(Qt::MouseFocusReason);
    // The pointer is in use: the view no longer draws the keyboard's focus.
    if (m_cue.isShown()) {
        m_cue.pointerPressed();
        update();
    }
    if (event->button() != Qt::LeftButton) return;
    const QPointF point = event->position();
    m_dragStart = m_dragLast = point;
    m_isDragging = false;
    TileLayer* tile = m_host.tileAtPoint(planePoint(point));
    // Shared ownership keeps the tile alive for the whole press, even if the host lets go of it;
    // the drag and the click at release both use it.
    m_dragTile = tile ? tile->shared_from_this() : nullptr;
    m_dragIndex.reset();
    m_groupDragIndices.clear();
    m_marqueeStart.reset();

    const std::optional<QUuid> photoID = tile && tile->photo() ? std::optional(tile->photo()->id) : std::nullopt;
    if (photoID && !hasSelectionModifier(event->modifiers())) {
        QPointer<SpatialBrowserView> self(this);
        // Key, id and frame are copied because the tile may be gone when the press fires, and the
        // QPointer turns null if the view is.
        m_longPress.begin(point, [self, id = *photoID, key = tile->key(), frame = tile->frame()] {
            if (!self) return;
            self->makeCurrent({key, id, frame}, false);
            self->m_actions.beginSelection(id);
        });
    }
    if (mode() == SpatialBrowserMode::infinity) return;

    if (tile) {
        const auto found = std::find_if(m_canvasPlacements.begin(), m_canvasPlacements.end(),
                                        [&](const SpatialPhotoPlacement& p) { return p.id == tile->key(); });
        if (found != m_canvasPlacements.end()) m_dragIndex = int(found - m_canvasPlacements.begin());
        if (photoID) {
            const QList<QUuid> selectedList = m_actions.selectedIDs();
            const QSet<QUuid> selected(selectedList.begin(), selectedList.end());
            // The group includes the pressed photo. A selection of one leaves it empty and moves
            // through m_dragIndex instead.
            if (selected.contains(*photoID) && selected.size() >= 2) {
                for (std::size_t i = 0; i < m_canvasPlacements.size(); ++i)
                    if (selected.contains(m_canvasPlacements[i].photoID)) m_groupDragIndices.push_back(int(i));
            }
        }
        return;
    }
    m_marqueeStart = point;
    m_marqueeBase = (event->modifiers() & Qt::ShiftModifier) ? m_actions.selectedIDs() : QList<QUuid>();
}

void SpatialBrowserView::mouseMoveEvent(QMouseEvent* event)
{
    if (!(event->buttons() & Qt::LeftButton)) {
        updateHover(event->position());
        return;
    }
    dragStep(event->position());
}

void SpatialBrowserView::dragStep(QPointF point)
{
    m_longPress.pointerMoved(point);
    // Once the long press has fired, further moves neither drag nor pan until the button is
    // released.
    if (m_longPress.didFire()) return;
    if (!m_dragStart || !m_dragLast) return;
    if (!m_isDragging) {
        // m_dragLast stays at the press point below the threshold, so the first step beyond it
        // carries the whole distance and the photo does not lag behind the pointer.
        if (distance(point, *m_dragStart) < dragThreshold) return;
        m_isDragging = true;
        if (!m_marqueeStart) setCursor(Qt::ClosedHandCursor);
    }
    if (m_marqueeStart) {
        updateMarquee(point);
        return;
    }
    const QPointF delta = point - *m_dragLast;
    m_dragLast = point;
    // Tested before the single photo, because m_dragIndex is normally set during a group drag as
    // well and would move the pressed photo alone.
    if (mode() == SpatialBrowserMode::canvas && !m_groupDragIndices.empty()) {
        moveCanvasPlacements(m_groupDragIndices, delta);
        return;
    }
    if (mode() == SpatialBrowserMode::canvas && m_dragTile && m_dragIndex) {
        moveCanvasPlacements({*m_dragIndex}, delta);
        return;
    }
    // Reached on the wall, and on the canvas when the pressed tile has no entry in
    // m_canvasPlacements.
    const SpatialCamera next = camera().panned(delta);
    setCamera(next.centerX, next.centerY, next.scale);
}

// Moves the placements and their live tiles only; m_persistedCenters and m_canvasIndex keep the
// old places until finishDrag.
void SpatialBrowserView::moveCanvasPlacements(const std::vector<int>& indices, QPointF delta)
{
    // View distances become plane distances: at scale 0.5 a move of 10 pixels is 20 plane units,
    // which keeps the photo under the pointer.
    const QPointF planeDelta = delta / camera().scale;
    for (int index : indices) {
        if (index < 0 || index >= int(m_canvasPlacements.size())) continue; // the list changed mid-press
        SpatialPhotoPlacement& placement = m_canvasPlacements[std::size_t(index)];
        placement.frame.translate(planeDelta);
        TileLayer* tile = m_host.liveTile(placement.id);
        // The pressed tile can stand in only when a single photo moves; in a group it would be
        // given the frames of other photos.
        if (!tile && indices.size() == 1 && m_dragTile) tile = m_dragTile.get();
        if (!tile) continue;
        tile->setFrame(placement.frame);
        tile->setZPosition(kDraggedDepth);
    }
}

void SpatialBrowserView::updateMarquee(QPointF viewPoint)
{
    if (!m_marqueeStart) return;
    // Dragging up or to the left gives a negative width or height; normalizing swaps the edges.
    const QRectF marquee = QRectF(*m_marqueeStart, viewPoint).normalized();
    m_marquee = marquee;
    update();
    const SpatialCamera& now = camera();
    const QPointF half(width() / 2.0, height() / 2.0);
    // The camera's centre lies in the middle of the view: in a view 800 wide with centerX 0 and
    // scale 2, x = 500 is plane x (500 - 400) / 2 = 50.
    const QRectF plane(QPointF(now.centerX, now.centerY) + (marquee.topLeft() - half) / now.scale,
                       marquee.size() / now.scale);
    // Rebuilt from the base at each step, so a photo the marquee has left drops out again while
    // those selected before a Shift press stay.
    QList<QUuid> selection = m_marqueeBase;
    QSet<QUuid> listed(selection.begin(), selection.end());
    for (const SpatialPhotoPlacement& placement : m_canvasPlacements) {
        if (!placement.frame.intersects(plane) || listed.contains(placement.photoID)) continue;
        selection.push_back(placement.photoID);
        listed.insert(placement.photoID);
    }
    m_actions.setSelection(selection);
}

void SpatialBrowserView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) return;
    // Read before the reset below, which would lose the answer.
    const bool fired = m_longPress.didFire();
    m_longPress.cancel();
    m_longPress.resetFired();
    // Without this return the release would count as a click as well, after the long press has
    // already acted on the photo.
    if (fired) {
        endDrag();
        return;
    }
    if (m_marqueeStart) {
        // A press on empty canvas that did not become a drag clears the selection, unless Shift is
        // held at release.
        if (!m_isDragging && !(event->modifiers() & Qt::ShiftModifier)) m_actions.setSelection({});
        endDrag();
        return;
    }
    if (m_isDragging) {
        // Has to come before endDrag, which clears the indices of the moved photos.
        finishDrag();
        endDrag();
        return;
    }
    if (m_dragStart) click(event->modifiers());
    endDrag();
}

// Turns the frames left by the drag into centres, stores them in m_persistedCenters and reports
// them in one table, so a group drag makes a single call. On the wall, or when no placement was
// dragged, there is nothing to report.
void SpatialBrowserView::finishDrag()
{
    std::vector<int> moved = m_groupDragIndices;
    if (moved.empty() && m_dragIndex) moved.push_back(*m_dragIndex);
    if (mode() != SpatialBrowserMode::canvas || moved.empty()) return;
    SpatialCenters changes;
    for (int index : moved) {
        if (index < 0 || index >= int(m_canvasPlacements.size())) continue;
        const SpatialPhotoPlacement& placement = m_canvasPlacements[std::size_t(index)];
        const QPointF centre = placement.frame.center();
        const SpatialPhotoCenter stored{finiteClamped(centre.x()), finiteClamped(centre.y())};
        m_persistedCenters.insert(placement.photoID, stored);
        changes.insert(placement.photoID, stored);
    }
    // The drag moved the frames without touching the index, so it is rebuilt once here, before the
    // callback runs.
    m_canvasIndex = SpatialPhotoIndex::build(m_canvasPlacements, SpatialPhotoIndex::defaultBinSize);
    if (onCentersChanged && !changes.isEmpty()) onCentersChanged(changes);
    // Dropped before the announcement, so whoever asks in response does not get the old places.
    m_cachedAccessibility.reset();
    announceLayoutChange();
}

void SpatialBrowserView::click(Qt::KeyboardModifiers modifiers)
{
    if (!m_dragTile || !m_dragTile->photo()) return;
    const QUuid id = m_dragTile->photo()->id;
    makeCurrent({m_dragTile->key(), id, m_dragTile->frame()}, false);
    // Shift wins when Ctrl is held too; while selecting, a plain click toggles instead of opening.
    if (modifiers & Qt::ShiftModifier)
        m_actions.extendSelection(id);
    else if ((modifiers & (Qt::ControlModifier | Qt::MetaModifier)) || m_actions.isSelecting())
        m_actions.toggleSelection(id);
    else
        m_actions.open(id, planeRectToWindow(m_dragTile->frame()), m_dragTile->currentImage());
}

void SpatialBrowserView::endDrag()
{
    m_dragStart.reset();
    m_dragLast.reset();
    m_dragTile.reset();
    m_dragIndex.reset();
    // Needs m_isDragging and m_marqueeStart as the drag left them, so it comes before their reset:
    // a marquee never set the closed hand.
    if (m_isDragging && !m_marqueeStart) unsetCursor();
    m_isDragging = false;
    m_marqueeStart.reset();
    m_groupDragIndices.clear();
    if (m_marquee) {
        m_marquee.reset();
        update();
    }
}

void SpatialBrowserView::contextMenuEvent(QContextMenuEvent* event)
{
    if (event->reason() == QContextMenuEvent::Keyboard) {
        showMenuAtCurrent();
        return;
    }
    std::unique_ptr<QMenu> shown = menu(event->pos());
    if (shown) shown->exec(event->globalPos());
}

std::unique_ptr<QMenu> SpatialBrowserView::menu(QPointF viewPoint)
{
    TileLayer* tile = m_host.tileAtPoint(planePoint(viewPoint));
    if (!tile || !tile->photo()) return nullptr;
    return m_actions.photoMenu(photoMenuTarget(tile->photo()->id, m_actions), this);
}

bool SpatialBrowserView::hasFailedThumbnail(const QUuid& id) const
{
    // The qualifier is needed: the bare name would find this member and hide the free function.
    return browser::hasFailedThumbnail(m_host, id);
}

void SpatialBrowserView::reloadThumbnail(const QUuid& id)
{
    if (browser::reloadThumbnail(m_host, id)) spatialPass(false);
}

} // namespace borealith::browser
