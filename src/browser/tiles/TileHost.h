#pragma once

// The tile renderer of both library browsers. It keeps one tile for every photo the browser
// wants on screen or close to it, in one container: after every pass it reuses the tiles it has,
// makes missing ones from a pool of recycled tiles, recycles those that left, keeps selection,
// favourite and hover decorations current, asks each tile for an image of the right tier, and
// 0.4 s after the last pass settles the tiers of tiles that show an image and drops the drawn
// faces of tiles far from the visible area. It also answers hit
// tests and lookups, builds the accessibility elements of the visible tiles, gives up images
// under memory pressure and writes the tile counters.
//
// At most 640 live tiles and 160 pooled ones. Main thread only.

#include "browser/tiles/TileAccessibilityElement.h"
#include "browser/tiles/TileContainer.h"
#include "browser/tiles/TileLayer.h"
#include "browser/tiles/TilePass.h"
#include "l10n/AppLanguage.h"
#include "photo/PhotoAsset.h"

#include <QColor>
#include <QHash>
#include <QMetaObject>
#include <QSet>
#include <QUuid>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace borealith::browser {

class TileHost {
public:
    static constexpr int maxLiveTiles = 640;
    static constexpr int maxPooledTiles = 160;
    static constexpr double settleSeconds = 0.4;
    static constexpr double hoverSeconds = 0.16;
    static constexpr double hoverScale = 1.02;

    explicit TileHost(TileEnvironment environment = TileEnvironment::standard());
    ~TileHost();
    TileHost(const TileHost&) = delete;
    TileHost& operator=(const TileHost&) = delete;

    TileContainer& container() { return m_container; }
    const TileContainer& container() const { return m_container; }

    // The owner's photo list; placements index into it. Shared, never copied per pass.
    void setPhotos(std::shared_ptr<const std::vector<photo::PhotoAsset>> photos);
    const std::vector<photo::PhotoAsset>& photos() const { return *m_photos; }

    void applyPass(TilePass pass);
    const std::optional<TilePass>& lastPass() const { return m_lastPass; }

    TileLayer* liveTile(const QString& key) const;
    // The topmost visible live tile whose (scaled) frame contains the point.
    TileLayer* tileAtPoint(QPointF point) const;
    // The live tile of the photo; of several, the one nearest the visible area's centre.
    TileLayer* tileForPhotoID(const QUuid& id) const;
    int liveCount() const { return int(m_live.size()); }
    int pooledCount() const { return int(m_pool.size()); }
    // The live tiles, in no particular order.
    std::vector<TileLayer*> liveTiles() const;

    void setHoveredKey(const std::optional<QString>& key);
    const std::optional<QString>& hoveredKey() const { return m_hoveredKey; }
    // The tile the keyboard is on: its accessibility element is the one that takes the focus.
    void setCurrentKey(std::optional<QString> key) { m_currentKey = std::move(key); }
    const std::optional<QString>& currentKey() const { return m_currentKey; }

    void setSelectedIDs(QSet<QUuid> ids) { m_selectedIDs = std::move(ids); }
    const QSet<QUuid>& selectedIDs() const { return m_selectedIDs; }
    void setShowsSelectionChecks(bool shows) { m_showsSelectionChecks = shows; }
    bool showsSelectionChecks() const { return m_showsSelectionChecks; }
    // Re-applies the decorations of every live tile from the two fields above.
    void applySelectionState();

    QColor placeholderColor() const { return m_placeholderColor; }
    void setPlaceholderColor(const QColor& colour) { m_placeholderColor = colour; }
    // The selection ring's and the check's colour, for every tile.
    void setAccentColor(const QColor& colour);

    // Empties the live tiles into the pool.
    void recycleAllTiles();
    // Gives up the images outside the visible area and empties the pool.
    void purgeForMemoryPressure();

    // One element per visible tile, in reading order; the same tile keeps its element object.
    using FrameConversion = std::function<QRectF(const QRectF&)>;
    std::vector<std::shared_ptr<TileAccessibilityElement>>
    accessibilityElements(const std::function<void(const QUuid&)>& press, const FrameConversion& toScreen,
                          l10n::AppLanguage language);

    // After any tile received an image or failed to get one.
    std::function<void()> onTileImageArrived;

    const TileEnvironment& environment() const { return m_environment; }

private:
    std::shared_ptr<TileLayer> dequeueTile();
    void recycle(const std::shared_ptr<TileLayer>& tile);
    void recordTileStatistics();
    void scheduleSettlePass();
    void settleTiers();
    void tileImageArrived();
    bool isTileOnScreen(const TileLayer& tile) const;
    void setTileScale(TileLayer& tile, double scale, double seconds);

    TileEnvironment m_environment;
    TileContainer m_container;
    QHash<QString, std::shared_ptr<TileLayer>> m_live;
    std::vector<std::shared_ptr<TileLayer>> m_pool;
    std::shared_ptr<const std::vector<photo::PhotoAsset>> m_photos;
    std::optional<TilePass> m_lastPass;
    QColor m_placeholderColor = Qt::gray;
    QColor m_accentColor = QColor(38, 110, 220);
    std::optional<QString> m_hoveredKey;
    std::optional<QString> m_currentKey;
    QHash<QString, std::shared_ptr<TileAccessibilityElement>> m_accessibilityCache;
    QSet<QUuid> m_selectedIDs;
    bool m_showsSelectionChecks = false;
    platform::ScheduledCall m_settle;
    QMetaObject::Connection m_pressure;
};

} // namespace borealith::browser
