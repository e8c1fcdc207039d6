// The grid's keyboard: a current photo that the arrows, Home, End and the page keys move, in
// the order the wall reads, and that Space, Return and the menu key act on. The current photo is
// the library's (the stage steps it too); the wall scrolls to keep it in view, draws the focus
// ring around it while the keyboard is in use and tells assistive technologies it has the focus.

#include "browser/grid/GridBrowserView.h"

#include "browser/grid/GridCanvasView.h"
#include "browser/tiles/PhotoMenus.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>

#include <algorithm>

namespace borealith::browser {

std::optional<int> GridBrowserView::currentIndex() const
{
    const std::optional<int> index = m_currentID ? indexOf(*m_currentID) : std::nullopt;
    if (!index || std::size_t(*index) >= m_layout.frames.size()) return std::nullopt;
    return index;
}

std::optional<QRectF> GridBrowserView::currentFrame() const
{
    const std::optional<int> index = currentIndex();
    if (!index) return std::nullopt;
    return m_layout.frames[std::size_t(*index)];
}

// The first photo whose top edge shows (the first one reached at all when none does).
std::optional<int> GridBrowserView::firstVisibleIndex() const
{
    const QRectF visible = visibleRect();
    const IndexRange range = m_layout.indexRange(visible);
    for (int i = range.lower; i < range.upper; ++i)
        if (m_layout.frames[std::size_t(i)].top() >= visible.top()) return i;
    if (!range.isEmpty()) return range.lower;
    return m_layout.frames.empty() ? std::nullopt : std::optional(0);
}

std::optional<int> GridBrowserView::keyTarget(TileKey key, int from) const
{
    const int last = int(m_layout.frames.size()) - 1;
    const QRectF frame = m_layout.frames[std::size_t(from)];
    const auto next = [&](TileDirection direction) -> std::optional<int> {
        const auto found = nextFrame(
            m_layout.frames.size(), [this](std::size_t i) { return m_layout.frames[i]; }, frame, direction);
        return found ? std::optional(int(*found)) : std::nullopt;
    };
    const auto page = [&](double sign) -> int {
        // Within the wall: past its ends the nearest photo is found at the end it went past.
        const double y = std::clamp(frame.center().y() + sign * visibleRect().height(), 0.0,
                                    m_layout.contentHeight);
        const QPointF target(frame.center().x(), y);
        std::optional<int> index = m_layout.index(target);
        if (!index) index = m_layout.nearestIndex(target);
        if (!index || *index == from) return sign < 0 ? 0 : last;
        return *index;
    };
    switch (key) {
    case TileKey::left: return std::max(0, from - 1);
    case TileKey::right: return std::min(last, from + 1);
    case TileKey::up: return next(TileDirection::up);
    case TileKey::down: return next(TileDirection::down);
    case TileKey::first: return 0;
    case TileKey::last: return last;
    case TileKey::pageUp: return page(-1);
    case TileKey::pageDown: return page(1);
    default: return from;
    }
}

void GridBrowserView::keyPressEvent(QKeyEvent* event)
{
    const TileKey key = tileKey(*event);
    if (key == TileKey::none || m_layout.frames.empty() || m_isCoveredByStage) {
        event->ignore();
        return;
    }
    event->accept();
    const bool wasShown = m_cue.isShown();
    m_cue.keyPressed();
    const std::optional<int> current = currentIndex();
    if (!current) {
        // The first key shows where the keyboard is before it moves anything.
        if (const std::optional<int> first = firstVisibleIndex()) makeCurrent(*first, true);
        return;
    }
    const QUuid id = (*m_photos)[std::size_t(*current)].id;
    switch (key) {
    case TileKey::select:
        if (m_actions.isSelecting())
            m_actions.toggleSelection(id);
        else
            m_actions.beginSelection(id);
        break;
    case TileKey::toggle: m_actions.toggleSelection(id); break;
    case TileKey::open:
        revealFrame(m_layout.frames[std::size_t(*current)]);
        openPhoto(id);
        break;
    case TileKey::menu: showMenuAtCurrent(); break;
    default:
        if (const std::optional<int> target = keyTarget(key, *current)) makeCurrent(*target, true);
        break;
    }
    if (!wasShown) m_canvas->update();
}

void GridBrowserView::focusInEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusInEvent(event);
    m_cue.focusIn(event->reason());
    // Tabbing in lands on a photo, so a reader says which.
    const bool byKeyboard = event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason;
    if (byKeyboard && !currentIndex()) {
        if (const std::optional<int> first = firstVisibleIndex()) makeCurrent(*first, false);
    }
    m_canvas->dropAccessibilityCache();
    m_canvas->update();
    m_canvas->announceCurrentTile();
}

void GridBrowserView::focusOutEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusOutEvent(event);
    m_canvas->dropAccessibilityCache();
    m_canvas->update();
}

void GridBrowserView::contextMenuEvent(QContextMenuEvent* event)
{
    if (event->reason() != QContextMenuEvent::Keyboard) return QAbstractScrollArea::contextMenuEvent(event);
    showMenuAtCurrent();
}

void GridBrowserView::showMenuAtCurrent()
{
    const std::optional<int> index = currentIndex();
    if (!index) return;
    const QRectF frame = m_layout.frames[std::size_t(*index)];
    revealFrame(frame);
    const QPointF at = frame.center() - QPointF(0, m_offset);
    std::unique_ptr<QMenu> menu = this->menu(at);
    if (menu) menu->exec(viewport()->mapToGlobal(at.toPoint()));
}

void GridBrowserView::makeCurrent(int index, bool reveal)
{
    const QUuid id = (*m_photos)[std::size_t(index)].id;
    const bool changed = m_currentID != id;
    m_currentID = id;
    if (reveal) revealFrame(m_layout.frames[std::size_t(index)]);
    if (changed) {
        currentChanged();
        m_actions.setCurrentPhoto(id);
    }
}

void GridBrowserView::setCurrentPhoto(const std::optional<QUuid>& id)
{
    if (id == m_currentID) return;
    m_currentID = id;
    if (const std::optional<QRectF> frame = currentFrame(); frame && isVisible()) revealFrame(*frame);
    currentChanged();
}

void GridBrowserView::currentChanged()
{
    const std::optional<int> index = currentIndex();
    m_host.setCurrentKey(index ? std::optional(m_keys[std::size_t(*index)]) : std::nullopt);
    m_canvas->dropAccessibilityCache();
    m_canvas->update();
    m_canvas->announceCurrentTile();
}

// Scrolls as little as shows the whole frame clear of the header's fade and the footer.
void GridBrowserView::revealFrame(const QRectF& frame)
{
    const QRectF visible = visibleRect();
    const double top = GridMetrics::insets.top;
    const double bottom = GridMetrics::insets.bottom;
    if (frame.top() < visible.top() + top || frame.height() + top + bottom > visible.height())
        scrollToY(frame.top() - top);
    else if (frame.bottom() > visible.bottom() - bottom)
        scrollToY(frame.bottom() + bottom - visible.height());
}

} // namespace borealith::browser
