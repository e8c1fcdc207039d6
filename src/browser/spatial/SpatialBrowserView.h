#pragma once

// The library browser of the canvas and endless-wall display modes: a painted plane seen through
// a camera. On the canvas every photo has one tile, at the centre the user dragged it to or in a
// block for photos without one, and a bin index answers which tiles a view needs; on the wall the
// photos repeat in cells without end. After every relevant change (photos, mode, size, a camera
// step past its thresholds) it hands its tile renderer a pass; gestures pan, zoom, drag photos
// (reporting their new centres), draw a marquee and open or select photos through its
// BrowserActions. Its visible tiles are accessible buttons, as in the grid.
//
// The keyboard moves a current photo (the library's): to the next photo in the direction of an
// arrow, drawn with the focus ring, announced to assistive technologies, and brought into view.
//
// The window shell creates one and reuses it for both modes: it assigns the stored centres,
// calls setMode with the display mode and the collection's key, then setPhotos; it installs the
// actions and onCentersChanged, the selection, and covers it with the stage. View logic lives in
// SpatialBrowserView.cpp; pointer, wheel, pinch and menus in SpatialBrowserInput.cpp; keys in
// SpatialKeyboard.cpp. Main thread only.

#include "browser/tiles/BrowserActions.h"
#include "browser/tiles/LongPressTracker.h"
#include "browser/spatial/SpatialCameraState.h"
#include "browser/spatial/SpatialPhotoCenter.h"
#include "browser/spatial/SpatialPhotoIndex.h"
#include "browser/tiles/TileAccessibleWidget.h"
#include "browser/tiles/TileHost.h"
#include "browser/tiles/TileKeyboard.h"
#include "ui/look/KeyboardCue.h"

#include <QSet>
#include <QUuid>

#include <qcoro/qcorotask.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QMenu;

namespace borealith::browser {

struct SpatialBrowserOptions {
    platform::Clock* clock = nullptr; // the system clock when none: camera writes, long presses
    std::optional<TileEnvironment> tiles; // the standard tile environment when none
    std::optional<SpatialCameraPersistence> cameras; // the standard defaults and memory when none
    platform::LaunchArguments launchArguments{}; // whether those cameras persist: an ordinary launch when none
};

class SpatialBrowserView : public TileAccessibleWidget {
    Q_OBJECT
public:
    static constexpr double dragThreshold = 3; // points from the press before a press drags

    explicit SpatialBrowserView(QWidget* parent = nullptr, SpatialBrowserOptions options = {});
    ~SpatialBrowserView() override;

    // The shell's operations. A hidden browser takes them at once and lays the photos out, and
    // makes its tile pass, once shown.
    void setPhotos(std::vector<photo::PhotoAsset> photos);
    // The same list, shared with the caller instead of copied.
    void setPhotos(std::shared_ptr<const std::vector<photo::PhotoAsset>> photos);
    // The display mode and the collection on show; restores that pair's camera. Nothing when
    // both are the ones in force.
    void setMode(SpatialBrowserMode mode, const QString& scopeID);
    // Moves the camera (kept within the mode's zoom range) and makes a tile pass once it moved
    // or zoomed enough.
    void setCamera(double centerX, double centerY, double scale);
    // Zooms about the middle of the view (the shell's zoom commands: 1.25 in, 0.8 out).
    void zoom(double factor);
    void setSelection(const QSet<QUuid>& ids, bool showsSelectionChecks);
    // Where photos were dragged to on the canvas; they take their places with the next layout
    // (the next setPhotos or change of mode).
    void setPersistedCenters(SpatialCenters centers)
    {
        m_persistedCenters = std::move(centers);
        m_centersChanged = true;
    }
    const SpatialCenters& persistedCenters() const { return m_persistedCenters; }
    bool isCoveredByStage() const { return m_isCoveredByStage; }
    void setCoveredByStage(bool covered);
    // The photo's frame in window coordinates and its tile's image; on the canvas a photo without
    // a tile is brought to the middle first. None when it has no tile.
    using Snapshot = TransitionSnapshot;
    std::optional<Snapshot> transitionSnapshot(const QUuid& id);
    // The performance probe's pinch step: a zoom by 1 + delta about the middle of the view (found
    // by its name).
    Q_INVOKABLE void probeMagnify(double delta);

    // Called once per completed drag with the new centres of the moved photos.
    std::function<void(const SpatialCenters&)> onCentersChanged;

    const BrowserActions& actions() const { return m_actions; }
    void setActions(BrowserActions actions) { m_actions = std::move(actions); }
    // Names the view and its photos in `language`.
    void setLanguage(l10n::AppLanguage language);
    SpatialBrowserMode mode() const { return m_camera.mode(); }
    const SpatialCamera& camera() const { return m_camera.camera(); }
    const QString& cameraScopeKey() const { return m_camera.scopeKey(); }
    const std::vector<photo::PhotoAsset>& photos() const { return *m_photos; }
    const std::vector<SpatialPhotoPlacement>& canvasPlacements() const { return m_canvasPlacements; }
    TileHost& host() { return m_host; }
    // A photo whose thumbnail failed to load, and asking for it again.
    bool hasFailedThumbnail(const QUuid& id) const;
    void reloadThumbnail(const QUuid& id);

    // Plane and view coordinates.
    QPointF planePoint(QPointF viewPoint) const;
    QRectF planeRectToView(const QRectF& rect) const;
    QRectF planeRectToWindow(const QRectF& rect) const;
    QRectF planeRectToScreen(const QRectF& rect) const;

    const std::vector<std::shared_ptr<TileAccessibilityElement>>& accessibilityChildren() override;

    // The photo the keyboard is on (SpatialKeyboard.cpp); on the wall, one of the cells showing
    // it. Set from outside (the stage stepped), the camera brings it into view.
    void setCurrentPhoto(const std::optional<QUuid>& id);
    const std::optional<QUuid>& currentPhoto() const { return m_currentID; }
    // Its frame on the plane while it has a tile or a place, and whether its focus ring shows.
    std::optional<QRectF> currentFrame() const;
    bool showsKeyboardFocus() const { return hasFocus() && m_cue.isShown(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void leaveEvent(QEvent* event) override;
    bool event(QEvent* event) override;
    // SpatialBrowserInput.cpp
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    // SpatialKeyboard.cpp
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void relayout();
    void spatialPass(bool deferTierChanges);
    void applyCameraTransform() { update(); }
    void applyAppearance();
    void updateHover(QPointF viewPoint);
    void accessibilityPress(const QUuid& id);
    // SpatialBrowserInput.cpp
    void dragStep(QPointF point);
    void moveCanvasPlacements(const std::vector<int>& indices, QPointF delta);
    void updateMarquee(QPointF viewPoint);
    void finishDrag();
    void endDrag();
    void click(Qt::KeyboardModifiers modifiers);
    std::unique_ptr<QMenu> menu(QPointF viewPoint);
    // SpatialKeyboard.cpp
    struct TileRef {
        QString key;
        QUuid photoID;
        QRectF frame; // on the plane
    };
    std::vector<TileRef> visibleTiles() const;
    std::optional<TileRef> keyTarget(TileKey key, const TileRef& from) const;
    std::optional<TileRef> currentTile() const;
    void makeCurrent(const TileRef& tile, bool reveal);
    std::optional<QString> keyForPhoto(const QUuid& id) const;
    void followCurrentPhoto();
    void currentChanged();
    void revealPlaneRect(const QRectF& frame);
    void showMenuAtCurrent();

    // Libraries this large get their canvas laid out on a worker when only the centres change.
    static constexpr std::size_t kAsyncLayoutPhotoCount = 2000;
    QCoro::Task<void> layOutOffMainThread(std::uint64_t generation);

    platform::Clock& m_clock;
    TileHost m_host;
    BrowserActions m_actions;
    std::shared_ptr<const std::vector<photo::PhotoAsset>> m_photos;
    std::vector<double> m_aspectRatios;
    std::vector<SpatialPhotoPlacement> m_canvasPlacements;
    SpatialPhotoIndex m_canvasIndex;
    QSizeF m_lastPassSize;
    std::optional<std::vector<std::shared_ptr<TileAccessibilityElement>>> m_cachedAccessibility;
    bool m_isCoveredByStage = false;
    SpatialCenters m_persistedCenters;
    bool m_layoutIsStale = false; // the photos or the mode changed while hidden
    bool m_centersChanged = false; // new persisted centres since the last layout
    std::uint64_t m_layoutGeneration = 0; // counts layouts asked for; a late one that is not the last is dropped
    std::shared_ptr<const std::vector<photo::PhotoAsset>> m_laidOutPhotos; // the list the placements are of
    bool m_animationFrameQueued = false;

    // The press in progress.
    std::optional<QPointF> m_dragStart;
    std::optional<QPointF> m_dragLast;
    std::shared_ptr<TileLayer> m_dragTile;
    std::optional<QRectF> m_marquee; // in view points, while one is drawn
    std::optional<QPointF> m_marqueeStart;
    QList<QUuid> m_marqueeBase;
    LongPressTracker m_longPress;
    std::vector<int> m_groupDragIndices;
    std::optional<int> m_dragIndex;
    bool m_isDragging = false;

    std::optional<QUuid> m_currentID;
    ui::KeyboardCue m_cue;

    // Last: it writes the pending camera through the members above when the view goes.
    SpatialCameraState m_camera;
};

// The performance probe reads the camera of the newest spatial browser through this slot: the
// text "centerX,centerY,scale", or none once that browser is gone.
std::function<std::optional<QString>()>& spatialCameraSignatureProvider();

} // namespace borealith::browser
