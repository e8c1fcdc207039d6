#pragma once

// The 46-point band under the framing stage: small thumbnails of the photos the stage steps
// through, the current one at full strength inside a ring, and a status text at the right end.
// A click on another thumbnail reports its index; the owner moves the stage and calls
// updateFilmstrip() again. The window of thumbnails is sized for 45-point cells and centred on
// the current photo; images are 256-pixel thumbnails kept in a cache of at most 240.
//
// The strip takes the keyboard: ← → step to the neighbouring photo and Home and End to the first
// and the last, picking it as a click does; other keys go to the owner. Assistive technologies
// see a list whose items are the placed thumbnails, each named after its photo's file, with its
// position ("3 of 40") as description, the current one selected, and a press that picks it
// (FramingFilmstripAccessibility.cpp).
//
// Main thread only.

#include "l10n/AppLanguage.h"
#include "photo/PhotoAsset.h"
#include "platform/tasks/CancellationToken.h"

#include <QHash>
#include <QImage>
#include <QList>
#include <QSet>
#include <QUuid>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>
#include <map>
#include <optional>

class QKeyEvent;
class QLabel;

namespace borealith::framing {

class FramingFilmstripView : public QWidget {
    Q_OBJECT
public:
    static constexpr int kThumbHeight = 30;
    static constexpr int kGap = 4;
    static constexpr int kSlotWidth = 49;
    static constexpr int kCacheLimit = 240;
    static constexpr int kThumbnailPixels = 256;

    using ThumbnailLoader = std::function<QCoro::Task<std::optional<QImage>>(photo::PhotoAsset photo, int pixelSize,
                                                                             platform::CancellationToken token)>;

    explicit FramingFilmstripView(QWidget* parent = nullptr);

    void setPhotoProvider(std::function<std::optional<photo::PhotoAsset>(const QUuid&)> provider)
    {
        m_photoProvider = std::move(provider);
    }
    void setThumbnailLoader(ThumbnailLoader loader) { m_loader = std::move(loader); }
    void setOnSelect(std::function<void(int)> onSelect) { m_onSelect = std::move(onSelect); }
    // Keys the strip does not take; answers whether the owner took it.
    void setOnUnhandledKey(std::function<bool(QKeyEvent*)> onKey) { m_onUnhandledKey = std::move(onKey); }
    void setOnUnhandledKeyUp(std::function<void(QKeyEvent*)> onKeyUp) { m_onUnhandledKeyUp = std::move(onKeyUp); }
    // Names the strip in `language` (Simplified Chinese until set).
    void setLanguage(l10n::AppLanguage language);
    l10n::AppLanguage language() const { return m_language; }

    // Shows `status`; re-lays the thumbnails when the list or the index changed.
    void updateFilmstrip(const QList<QUuid>& photoIDs, int currentIndex, const QString& status);

    // Picks the photo at `index` as a click on its thumbnail does: nothing for the current one or
    // an index outside the list.
    void select(int index);

    const QList<QUuid>& photoIDs() const { return m_photoIDs; }
    int currentIndex() const { return m_currentIndex; }
    std::optional<photo::PhotoAsset> photoAt(int index) const;
    // The thumbnail's frame on the screen; empty when it is not placed.
    QRect thumbScreenRect(int index) const;

    // The half-open range [first, second) of thumbnails considered for `capacity` slots.
    static std::pair<int, int> visibleRange(int count, int current, int capacity);
    // 30 × the aspect ratio clamped to 0.6…1.8, rounded; 45 when the size is unknown.
    static int thumbWidth(const std::optional<photo::PhotoAsset>& photo);

    // Placed thumbnails by index, in the thumbnail area's coordinates.
    const std::map<int, QRectF>& thumbFrames() const { return m_thumbFrames; }
    std::optional<int> thumbIndex(QPointF point) const;
    QRectF thumbArea() const;
    int imageCount() const { return int(m_images.size()); }
    QString statusText() const;
    int layoutPasses() const { return m_layoutPasses; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    l10n::AppLanguage m_language = l10n::AppLanguage::simplifiedChinese;
    void layoutThumbnails();
    void loadThumbnail(const QUuid& id);
    void storeImage(const QUuid& id, QImage image);
    // Tells assistive technologies which thumbnail is current now.
    void announceCurrent();

    std::function<std::optional<photo::PhotoAsset>(const QUuid&)> m_photoProvider;
    ThumbnailLoader m_loader;
    std::function<void(int)> m_onSelect;
    std::function<bool(QKeyEvent*)> m_onUnhandledKey;
    std::function<void(QKeyEvent*)> m_onUnhandledKeyUp;
    QList<QUuid> m_photoIDs;
    int m_currentIndex = 0;
    QLabel* m_statusLabel;
    std::map<int, QRectF> m_thumbFrames;
    QHash<QUuid, QImage> m_images;
    QList<QUuid> m_imageOrder; // arrival order, for eviction
    QSet<QUuid> m_loading;
    int m_layoutPasses = 0;
};

} // namespace borealith::framing
