/*
 * Turns each pass of placements into live tiles, looked up by placement key, and reuses recycled
 * ones from a pool. A pass first frees the tiles it no longer names, then configures the rest and
 * requests their images, and finally schedules a settle that corrects image tiers. The last pass
 * is kept, because settling, the on-screen test, the statistics and the memory purge all measure
 * against its rectangles. The container holds plain pointers while the live table and the pool own
 * the tiles, so a tile has to leave the container before its last owner lets go.
 */
#include "browser/tiles/TileHost.h"

#include "browser/tiles/TileCounters.h"
#include "platform/tasks/MainThread.h"
#include "ui/application/AppNotifications.h"

#include <algorithm>
#include <cmath>

namespace borealith::browser {

namespace {

using imaging::PhotoImageLoadPriority;

PhotoImageLoadPriority priorityFor(const QRectF& frame, const TilePass& pass)
{
    return frame.intersects(pass.visibleRect) ? PhotoImageLoadPriority::userInitiated : PhotoImageLoadPriority::utility;
}

// The longer side in device pixels picks the tier: a 200×150 frame at 2 pixels per unit asks
// pixelTier() for 400.
int tierFor(const QRectF& frame, const TilePass& pass)
{
    return pixelTier(std::max(frame.width(), frame.height()) * pass.pixelsPerUnit);
}

} // namespace

TileHost::TileHost(TileEnvironment environment)
    : m_environment(std::move(environment)),
      m_photos(std::make_shared<const std::vector<photo::PhotoAsset>>())
{
    platform::assertMainThread();
    // The connection has no context object that would end it with the host, so its handle is kept
    // for the destructor to disconnect; otherwise the lambda would run on a destroyed host.
    m_pressure = QObject::connect(&ui::AppNotifications::shared(), &ui::AppNotifications::memoryPressure,
                                  [this] { purgeForMemoryPressure(); });
}

TileHost::~TileHost()
{
    QObject::disconnect(m_pressure);
    // Tiles may outlive the host for a moment in a finishing load: cut them loose.
    for (const auto& tile : m_live) tile->prepareForReuse();
    for (const auto& tile : m_pool) tile->setContainer(nullptr);
    for (const auto& tile : m_live) tile->setContainer(nullptr);
}

// Null becomes an empty list, so m_photos can be dereferenced everywhere without a check.
void TileHost::setPhotos(std::shared_ptr<const std::vector<photo::PhotoAsset>> photos)
{
    m_photos = photos ? std::move(photos) : std::make_shared<const std::vector<photo::PhotoAsset>>();
}

void TileHost::applyPass(TilePass pass)
{
    const auto start = m_environment.clock->now();
    // Stored before any tile is touched, so callbacks that ask whether a tile is on screen see the
    // new rectangles. The pointers in the sorted list below point into this stored copy.
    m_lastPass = std::move(pass);
    const TilePass& current = *m_lastPass;
    const auto photoCount = int(m_photos->size());
    // Placements index into a list that is set separately, so an index may lie outside it. Such a
    // placement gets no tile, and a live tile under its key is recycled unless a valid placement
    // shares the key.
    const auto isValid = [photoCount](const TilePlacement& placement) {
        return placement.index >= 0 && placement.index < photoCount;
    };

    // Visible placements first, then by index: they get tiles and start their loads first.
    std::vector<const TilePlacement*> order;
    order.reserve(current.placements.size());
    for (const TilePlacement& placement : current.placements) order.push_back(&placement);
    // With placements 0 to 9 of which 4 to 6 are visible, the order is 4, 5, 6, 0, 1, 2, 3, 7, 8,
    // 9. When the live limit is reached, the tiles left out are therefore the ones off screen.
    std::stable_sort(order.begin(), order.end(), [&current](const TilePlacement* a, const TilePlacement* b) {
        const bool aVisible = a->frame.intersects(current.visibleRect);
        const bool bVisible = b->frame.intersects(current.visibleRect);
        if (aVisible != bVisible) return aVisible;
        return a->index < b->index;
    });

    // Recycle the tiles this pass no longer names before making new ones, so that after a jump
    // with a full live table the new area gets its tiles in this same pass.
    QSet<QString> named;
    named.reserve(qsizetype(current.placements.size()));
    for (const TilePlacement& placement : current.placements)
        if (isValid(placement)) named.insert(placement.key);
    for (auto it = m_live.begin(); it != m_live.end();) {
        if (named.contains(it.key())) {
            ++it;
            continue;
        }
        // A copy, not a reference: erasing the entry would otherwise destroy the tile before it
        // can be recycled.
        const std::shared_ptr<TileLayer> tile = it.value();
        it = m_live.erase(it);
        recycle(tile);
    }

    for (const TilePlacement* placement : order) {
        if (!isValid(*placement)) continue;
        const photo::PhotoAsset& photo = (*m_photos)[std::size_t(placement->index)];
        const bool materializes = placement->frame.intersects(current.materializeRect);
        TileLayer* tile = nullptr;
        // A live tile stays as long as the pass names it, even outside materializeRect; that
        // rectangle only decides whether a missing tile is made and whether an image is requested.
        if (const auto live = m_live.constFind(placement->key); live != m_live.constEnd()) {
            tile = live->get();
        } else if (materializes && m_live.size() < maxLiveTiles) {
            std::shared_ptr<TileLayer> made = dequeueTile();
            tile = made.get();
            m_live.insert(placement->key, std::move(made));
        } else {
            continue;
        }
        tile->configure(placement->key, photo, m_placeholderColor);
        tile->setFrame(placement->frame);
        tile->applyGeometry(current.cornerRadius, current.ringWidth);
        tile->applySelection(m_selectedIDs.contains(photo.id), m_showsSelectionChecks);
        // While tier changes are deferred, only tiles without an image load one. A tile already
        // showing a tier keeps it until settleTiers() compares it with the size it has now.
        if (materializes && (!current.deferTierChanges || tile->loadedTier() < 1))
            tile->requestTier(tierFor(placement->frame, current), priorityFor(placement->frame, current), false);
    }

    // Forgotten together with its tile, since setHoveredKey() ignores an unchanged key and would
    // not raise the photo's next tile.
    if (m_hoveredKey && !m_live.contains(*m_hoveredKey)) m_hoveredKey.reset();
    recordTileStatistics();
    scheduleSettlePass();
    if (TileCounters* counters = m_environment.counters) {
        ++counters->tilePasses;
        counters->tilePassSeconds += std::chrono::duration<double>(m_environment.clock->now() - start).count();
    }
}

// A pooled tile is still in the container, only hidden, so it is added again only if its container
// differs. The accent is set just on new tiles because setAccentColor() also reaches the pooled
// ones.
std::shared_ptr<TileLayer> TileHost::dequeueTile()
{
    std::shared_ptr<TileLayer> tile;
    if (!m_pool.empty()) {
        tile = std::move(m_pool.back());
        m_pool.pop_back();
    } else {
        tile = std::make_shared<TileLayer>(m_environment);
        tile->setAccent(m_accentColor);
    }
    tile->setHidden(false);
    tile->onImageArrived = [this] { tileImageArrived(); };
    TileLayer* raw = tile.get();
    // Captures the plain pointer: a shared one stored in the tile itself would keep the tile alive
    // forever.
    tile->isOnScreen = [this, raw] { return isTileOnScreen(*raw); };
    if (tile->container() != &m_container) {
        tile->setContainer(&m_container);
        m_container.addSublayer(raw);
    }
    return tile;
}

// With a full pool the tile leaves the container and is freed once the caller drops its reference.
void TileHost::recycle(const std::shared_ptr<TileLayer>& tile)
{
    tile->prepareForReuse();
    if (int(m_pool.size()) >= maxPooledTiles) {
        m_container.removeSublayer(tile.get());
        tile->setContainer(nullptr);
        return;
    }
    tile->setHidden(true);
    m_pool.push_back(tile);
}

TileLayer* TileHost::liveTile(const QString& key) const
{
    const auto found = m_live.constFind(key);
    return found == m_live.constEnd() ? nullptr : found->get();
}

std::vector<TileLayer*> TileHost::liveTiles() const
{
    std::vector<TileLayer*> tiles;
    tiles.reserve(std::size_t(m_live.size()));
    for (const auto& tile : m_live) tiles.push_back(tile.get());
    return tiles;
}

TileLayer* TileHost::tileAtPoint(QPointF point) const
{
    TileLayer* best = nullptr;
    for (const auto& tile : m_live) {
        if (tile->isHidden()) continue;
        const QRectF frame = tile->scaledFrame();
        // Right and bottom edges are excluded, so where tiles spanning 0 to 100 and 100 to 200
        // meet, x = 100 hits only the second. Where a hovered tile's enlarged frame overlaps a
        // neighbour, its higher z position wins.
        const bool contains = point.x() >= frame.left() && point.x() < frame.right() && point.y() >= frame.top() &&
            point.y() < frame.bottom();
        if (contains && (!best || tile->zPosition() > best->zPosition())) best = tile.get();
    }
    return best;
}

TileLayer* TileHost::tileForPhotoID(const QUuid& id) const
{
    // Before the first pass there is no visible area, and distances are taken from the origin.
    const QPointF centre = m_lastPass ? m_lastPass->visibleRect.center() : QPointF(0, 0);
    TileLayer* best = nullptr;
    double bestDistance = 0;
    for (const auto& tile : m_live) {
        if (!tile->photo() || tile->photo()->id != id) continue;
        const QPointF delta = tile->frame().center() - centre;
        const double distance = std::hypot(delta.x(), delta.y());
        if (!best || distance < bestDistance) {
            best = tile.get();
            bestDistance = distance;
        }
    }
    return best;
}

void TileHost::recordTileStatistics()
{
    TileCounters* counters = m_environment.counters;
    if (!counters) return;
    counters->liveTiles = m_live.size();
    counters->maxLiveTiles = std::max(counters->maxLiveTiles, counters->liveTiles);
    if (!m_lastPass) return;
    qint64 visible = 0;
    qint64 loaded = 0;
    for (const auto& tile : m_live) {
        if (!tile->frame().intersects(m_lastPass->visibleRect)) continue;
        ++visible;
        // A failed tile counts as loaded; otherwise one unreadable photo would keep the viewport
        // from ever counting as filled.
        if (tile->loadedTier() > 0 || tile->failed()) ++loaded;
    }
    counters->recordVisibleTiles(visible, loaded);
}

void TileHost::scheduleSettlePass()
{
    m_settle = m_environment.clock->schedule(platform::seconds(settleSeconds), [this] { settleTiers(); });
}

void TileHost::settleTiers()
{
    if (!m_lastPass) return;
    const TilePass& pass = *m_lastPass;
    // Faces are only painted on screen: the tiles kept around it give theirs up once a scroll
    // has paused, so faces never cost more than about two screens of tiles.
    const double margin = pass.visibleRect.height() / 2;
    const QRectF keepsFaces = pass.visibleRect.adjusted(-margin, -margin, margin, margin);
    for (const auto& tile : m_live) {
        if (!tile->frame().intersects(keepsFaces)) tile->releaseFace();
        // Tiles without an image are left alone here; applyPass() requests theirs even while tier
        // changes are deferred.
        if (tile->loadedTier() < 1 || !tile->frame().intersects(pass.materializeRect)) continue;
        const int tier = tierFor(tile->frame(), pass);
        if (tier == tile->loadedTier()) continue;
        // The last argument is true only when the tier goes down, for example after tiles have
        // shrunk.
        tile->requestTier(tier, priorityFor(tile->frame(), pass), tier < tile->loadedTier());
    }
}

void TileHost::tileImageArrived()
{
    // Figures are refreshed first, so the listener reads counts that include this tile.
    recordTileStatistics();
    if (onTileImageArrived) onTileImageArrived();
}

bool TileHost::isTileOnScreen(const TileLayer& tile) const
{
    return m_lastPass && tile.frame().intersects(m_lastPass->visibleRect);
}

void TileHost::setHoveredKey(const std::optional<QString>& key)
{
    if (key == m_hoveredKey) return;
    // Reduced motion keeps the enlargement but gives it no duration.
    const double seconds = m_environment.prefersReducedMotion() ? 0 : hoverSeconds;
    if (m_hoveredKey) {
        if (TileLayer* old = liveTile(*m_hoveredKey)) {
            setTileScale(*old, 1, seconds);
            old->setZPosition(0);
        }
    }
    m_hoveredKey = key;
    if (key) {
        if (TileLayer* hovered = liveTile(*key)) {
            hovered->setZPosition(1);
            setTileScale(*hovered, hoverScale, seconds);
        }
    }
}

void TileHost::setTileScale(TileLayer& tile, double scale, double seconds)
{
    tile.setScale(scale, platform::seconds(seconds));
}

void TileHost::setAccentColor(const QColor& colour)
{
    m_accentColor = colour;
    for (const auto& tile : m_live) tile->setAccent(colour);
    for (const auto& tile : m_pool) tile->setAccent(colour);
}

void TileHost::applySelectionState()
{
    for (const auto& tile : m_live)
        if (tile->photo()) tile->applySelection(m_selectedIDs.contains(tile->photo()->id), m_showsSelectionChecks);
}

void TileHost::recycleAllTiles()
{
    // The copy keeps the tiles alive while the live table is emptied. From 300 live tiles and an
    // empty pool, 160 are pooled and 140 released.
    const auto live = m_live;
    m_live.clear();
    for (const auto& tile : live) recycle(tile);
    m_accessibilityCache.clear();
    recordTileStatistics();
}

void TileHost::purgeForMemoryPressure()
{
    if (!m_lastPass) return;
    // Visible tiles keep their images, and the others stay live and lose only theirs. Without a
    // pass nothing is known to be visible, so nothing is given up, not even the pool.
    for (const auto& tile : m_live)
        if (!tile->frame().intersects(m_lastPass->visibleRect)) tile->discardImage();
    for (const auto& tile : m_pool) {
        m_container.removeSublayer(tile.get());
        tile->setContainer(nullptr);
    }
    m_pool.clear();
}

} // namespace borealith::browser
