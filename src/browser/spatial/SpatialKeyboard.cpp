// The canvas's and the wall's keyboard: a current photo that an arrow moves to the next photo in
// its direction (on the canvas among all the photos, on the wall among the cells around the view),
// that Home and End take to the first and the last, the page keys a screen up or down, and that
// Space, Return and the menu key act on. The camera follows it into view; the focus ring shows
// around it while the keyboard is in use, and assistive technologies hear it take the focus.

#include "browser/spatial/SpatialBrowserView.h"

#include "browser/tiles/PhotoMenus.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>

#include <algorithm>
#include <cmath>

namespace borealith::browser {

namespace {

// The header's fade above the view and the footer floating over its bottom.
constexpr double kTopClearance = 20;
constexpr double kBottomClearance = 76;
constexpr double kSideClearance = 20;

bool readsBefore(const QRectF& a, const QRectF& b)
{
    if (std::abs(a.top() - b.top()) > 1) return a.top() < b.top();
    return a.left() < b.left();
}

} // namespace

// The live tiles on show, in reading order.
std::vector<SpatialBrowserView::TileRef> SpatialBrowserView::visibleTiles() const
{
    std::vector<TileRef> tiles;
    const QRectF visible = camera().visibleRect(size());
    for (const TileLayer* tile : m_host.liveTiles())
        if (!tile->isHidden() && tile->photo() && tile->frame().intersects(visible))
            tiles.push_back({tile->key(), tile->photo()->id, tile->frame()});
    std::sort(tiles.begin(), tiles.end(), [](const TileRef& a, const TileRef& b) { return readsBefore(a.frame, b.frame); });
    return tiles;
}

std::optional<SpatialBrowserView::TileRef> SpatialBrowserView::currentTile() const
{
    const std::optional<QString>& key = m_host.currentKey();
    if (!key || !m_currentID) return std::nullopt;
    if (mode() == SpatialBrowserMode::canvas) {
        for (const SpatialPhotoPlacement& placement : m_canvasPlacements)
            if (placement.id == *key) return TileRef{placement.id, placement.photoID, placement.frame};
        return std::nullopt;
    }
    const TileLayer* tile = m_host.liveTile(*key);
    if (!tile || !tile->photo()) return std::nullopt;
    return TileRef{tile->key(), tile->photo()->id, tile->frame()};
}

std::optional<QRectF> SpatialBrowserView::currentFrame() const
{
    const std::optional<TileRef> tile = currentTile();
    return tile ? std::optional(tile->frame) : std::nullopt;
}

std::optional<SpatialBrowserView::TileRef> SpatialBrowserView::keyTarget(TileKey key, const TileRef& from) const
{
    // The canvas moves among all its photos, the wall among the cells it has made around the view.
    std::vector<TileRef> candidates;
    if (mode() == SpatialBrowserMode::canvas) {
        candidates.reserve(m_canvasPlacements.size());
        for (const SpatialPhotoPlacement& placement : m_canvasPlacements)
            candidates.push_back({placement.id, placement.photoID, placement.frame});
    } else {
        for (const TileLayer* tile : m_host.liveTiles())
            if (!tile->isHidden() && tile->photo()) candidates.push_back({tile->key(), tile->photo()->id, tile->frame()});
        std::sort(candidates.begin(), candidates.end(),
                  [](const TileRef& a, const TileRef& b) { return readsBefore(a.frame, b.frame); });
    }
    if (candidates.empty()) return std::nullopt;
    const auto towards = [&](TileDirection direction) -> std::optional<TileRef> {
        const auto found = nextFrame(
            candidates.size(), [&](std::size_t i) { return candidates[i].frame; }, from.frame, direction);
        return found ? std::optional(candidates[*found]) : std::nullopt;
    };
    const auto nearest = [&](QPointF point) {
        const auto distance = [point](const TileRef& tile) {
            const QPointF d = tile.frame.center() - point;
            return std::hypot(d.x(), d.y());
        };
        return *std::min_element(candidates.begin(), candidates.end(),
                                 [&](const TileRef& a, const TileRef& b) { return distance(a) < distance(b); });
    };
    const double screen = camera().visibleRect(size()).height();
    switch (key) {
    case TileKey::left: return towards(TileDirection::left);
    case TileKey::right: return towards(TileDirection::right);
    case TileKey::up: return towards(TileDirection::up);
    case TileKey::down: return towards(TileDirection::down);
    case TileKey::first: return candidates.front();
    case TileKey::last: return candidates.back();
    case TileKey::pageUp: return nearest(from.frame.center() - QPointF(0, screen));
    case TileKey::pageDown: return nearest(from.frame.center() + QPointF(0, screen));
    default: return from;
    }
}

void SpatialBrowserView::keyPressEvent(QKeyEvent* event)
{
    const TileKey key = tileKey(*event);
    if (key == TileKey::none || m_isCoveredByStage || m_photos->empty()) {
        TileAccessibleWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    const bool wasShown = m_cue.isShown();
    m_cue.keyPressed();
    const std::optional<TileRef> current = currentTile();
    if (!current) {
        // The first key shows where the keyboard is before it moves anything.
        const std::vector<TileRef> shown = visibleTiles();
        if (!shown.empty()) makeCurrent(shown.front(), true);
        return;
    }
    switch (key) {
    case TileKey::select:
        if (m_actions.isSelecting())
            m_actions.toggleSelection(current->photoID);
        else
            m_actions.beginSelection(current->photoID);
        break;
    case TileKey::toggle: m_actions.toggleSelection(current->photoID); break;
    case TileKey::open:
        revealPlaneRect(current->frame);
        m_actions.open(current->photoID, planeRectToWindow(current->frame),
                       [&]() -> std::optional<QImage> {
                           const TileLayer* tile = m_host.liveTile(current->key);
                           return tile ? tile->currentImage() : std::nullopt;
                       }());
        break;
    case TileKey::menu: showMenuAtCurrent(); break;
    default:
        if (const std::optional<TileRef> target = keyTarget(key, *current)) makeCurrent(*target, true);
        break;
    }
    if (!wasShown) update();
}

void SpatialBrowserView::focusInEvent(QFocusEvent* event)
{
    TileAccessibleWidget::focusInEvent(event);
    m_cue.focusIn(event->reason());
    const bool byKeyboard = event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason;
    if (byKeyboard && !currentTile()) {
        const std::vector<TileRef> shown = visibleTiles();
        if (!shown.empty()) makeCurrent(shown.front(), false);
    }
    m_cachedAccessibility.reset();
    update();
    announceCurrentTile();
}

void SpatialBrowserView::focusOutEvent(QFocusEvent* event)
{
    TileAccessibleWidget::focusOutEvent(event);
    m_cachedAccessibility.reset();
    update();
}

void SpatialBrowserView::showMenuAtCurrent()
{
    const std::optional<TileRef> current = currentTile();
    if (!current) return;
    revealPlaneRect(current->frame);
    const QPointF at = planeRectToView(current->frame).center();
    std::unique_ptr<QMenu> shown = m_actions.photoMenu(photoMenuTarget(current->photoID, m_actions), this);
    if (shown) shown->exec(mapToGlobal(at.toPoint()));
}

void SpatialBrowserView::makeCurrent(const TileRef& tile, bool reveal)
{
    const bool changed = m_host.currentKey() != tile.key || m_currentID != tile.photoID;
    m_currentID = tile.photoID;
    m_host.setCurrentKey(tile.key);
    if (reveal) revealPlaneRect(tile.frame);
    if (!changed) return;
    currentChanged();
    m_actions.setCurrentPhoto(tile.photoID);
}

std::optional<QString> SpatialBrowserView::keyForPhoto(const QUuid& id) const
{
    if (mode() == SpatialBrowserMode::canvas) {
        for (const SpatialPhotoPlacement& placement : m_canvasPlacements)
            if (placement.photoID == id) return placement.id;
        return std::nullopt;
    }
    const TileLayer* tile = m_host.tileForPhotoID(id);
    return tile ? std::optional(tile->key()) : std::nullopt;
}

// After a relayout, a change of mode or a pan that left the current cell behind, the keyboard
// stays on the same photo.
void SpatialBrowserView::followCurrentPhoto()
{
    if (m_currentID && !currentTile()) m_host.setCurrentKey(keyForPhoto(*m_currentID));
}

void SpatialBrowserView::setCurrentPhoto(const std::optional<QUuid>& id)
{
    if (id == m_currentID) return;
    m_currentID = id;
    m_host.setCurrentKey(id ? keyForPhoto(*id) : std::nullopt);
    // A browser out of sight keeps its camera: the other mode's clicks are not moves of its own.
    if (const std::optional<QRectF> frame = currentFrame(); frame && isVisible()) revealPlaneRect(*frame);
    currentChanged();
}

void SpatialBrowserView::currentChanged()
{
    m_cachedAccessibility.reset();
    update();
    announceCurrentTile();
}

// Pans as little as shows the whole frame clear of the header's fade and the footer; a frame
// larger than the view is centred.
void SpatialBrowserView::revealPlaneRect(const QRectF& frame)
{
    const QRectF view = planeRectToView(frame);
    const QRectF room = QRectF(rect()).adjusted(kSideClearance, kTopClearance, -kSideClearance, -kBottomClearance);
    if (view.isEmpty() || room.isEmpty() || room.contains(view)) return;
    const auto shift = [](double low, double high, double roomLow, double roomHigh) {
        if (high - low > roomHigh - roomLow) return (low + high) / 2 - (roomLow + roomHigh) / 2;
        if (low < roomLow) return low - roomLow;
        if (high > roomHigh) return high - roomHigh;
        return 0.0;
    };
    const double dx = shift(view.left(), view.right(), room.left(), room.right());
    const double dy = shift(view.top(), view.bottom(), room.top(), room.bottom());
    const SpatialCamera& now = camera();
    setCamera(now.centerX + dx / now.scale, now.centerY + dy / now.scale, now.scale);
    spatialPass(false);
}

} // namespace borealith::browser
