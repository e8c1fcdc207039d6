#pragma once

// The photo wall of the grid display mode: a vertically scrolling view whose canvas (its
// viewport) paints the tiles of a tile renderer. It owns the photo list, their aspect ratios, the
// computed layout; lays it out at the row height and in the style of the window's
// GridPreferences, whoever changed them; keeps the wall steady while the list, the style or the
// zoom changes (the photo under the pointer, or the first visible photo, stays put); turns every
// scroll step into a tile pass; highlights
// the tile under the pointer; and turns clicks, long presses and the context menu into library
// actions through its BrowserActions (the window's copy command copies the selection).
//
// The keyboard moves a current photo (the library's, so the stage and the grid agree), drawn
// with the focus ring and announced to assistive technologies, and kept in view.
//
// The window shell creates it, installs its actions, feeds it photos and the selection, zooms it
// and covers it with the stage. Layout, scrolling and passes live in GridBrowserView.cpp; pointer,
// menus and accessibility presses in GridBrowserInput.cpp; keys in GridKeyboard.cpp. Main thread
// only.

#include "browser/tiles/BrowserActions.h"
#include "browser/grid/GridLayout.h"
#include "browser/grid/GridSettings.h"
#include "browser/model/GridPreferences.h"
#include "browser/tiles/TileHost.h"
#include "browser/tiles/TileKeyboard.h"
#include "ui/look/KeyboardCue.h"
#include "platform/defaults/UserDefaults.h"
#include "platform/observation/ObservationToken.h"

#include <QAbstractScrollArea>
#include <QScrollBar>
#include <QHash>
#include <QSet>
#include <QUuid>

#include <memory>
#include <optional>
#include <vector>

namespace borealith::browser {

class GridCanvasView;

struct GridBrowserOptions {
    GridPreferences* preferences = nullptr; // the window's; one of its own over `defaults` when none
    platform::UserDefaults* defaults = nullptr; // the standard defaults when none
    platform::Clock* clock = nullptr; // the system clock when none: settled writes, long presses
    std::optional<TileEnvironment> tiles; // the standard tile environment when none
    platform::LaunchArguments launchArguments; // for preferences of its own: an ordinary launch when none
};

class GridBrowserView : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit GridBrowserView(QWidget* parent = nullptr, GridBrowserOptions options = {});
    ~GridBrowserView() override;

    // The shell's operations. A hidden grid keeps the newest list and lays it out once shown.
    void setPhotos(std::vector<photo::PhotoAsset> photos, bool resetScroll);
    // The same list, shared with the caller instead of copied.
    void setPhotos(std::shared_ptr<const std::vector<photo::PhotoAsset>> photos, bool resetScroll);
    void setSelection(const QSet<QUuid>& ids, bool showsSelectionChecks);
    // The wall's own changes (its wheel and pinch, the probe, tests): written to its preferences
    // and laid out at once. A change the preferences get from elsewhere is laid out on the next
    // turn of the event loop, about the middle of the wall.
    void setLayoutStyle(GridLayoutStyle style);
    // Zooms to `height` (60 … 800), keeping the photo under `anchor` (relative to the visible
    // area's top-left corner; its centre when none) at the same place.
    void setRowHeight(double height, std::optional<QPointF> anchor = std::nullopt);
    // Where the pointer is over the wall (viewport coordinates) as its last event said, nothing
    // once it left: the hover follows it while the wall scrolls beneath a still pointer, without
    // asking the window system where the pointer is on every step.
    void setPointer(std::optional<QPointF> viewportPoint) { m_pointer = viewportPoint; }
    bool isCoveredByStage() const { return m_isCoveredByStage; }
    void setCoveredByStage(bool covered);
    // The photo's frame in window coordinates and its tile's image, scrolling it into view first
    // when it is near or past an edge; none for an unknown photo.
    using Snapshot = TransitionSnapshot;
    std::optional<Snapshot> transitionSnapshot(const QUuid& id);
    // The performance probe's pinch step: the row height times 1 + delta (found by its name).
    Q_INVOKABLE void probeMagnify(double delta) { setRowHeight(rowHeight() * (1 + delta)); }

    const BrowserActions& actions() const { return m_actions; }
    void setActions(BrowserActions actions) { m_actions = std::move(actions); }
    // Names the grid and its photos in `language`.
    void setLanguage(l10n::AppLanguage language);
    const std::vector<photo::PhotoAsset>& photos() const { return *m_photos; }
    const GridLayout& layout() const { return m_layout; }
    double rowHeight() const { return m_preferences.rowHeight(); }
    GridLayoutStyle layoutStyle() const { return m_preferences.layoutStyle(); }
    GridPreferences& preferences() const { return m_preferences; }
    bool persistsSettings() const { return m_preferences.persists(); }
    TileHost& host() { return m_host; }
    GridCanvasView* canvas() const { return m_canvas; }

    // The visible part of the wall, in wall coordinates.
    QRectF visibleRect() const;
    void scrollToY(double y);
    // Wall and window coordinates.
    QPointF canvasPoint(QPointF viewportPoint) const;
    QRectF canvasRectToWindow(const QRectF& rect) const;
    QRectF canvasRectToScreen(const QRectF& rect) const;

    // What the canvas asks (GridBrowserInput.cpp); points are in viewport coordinates.
    bool photoExists(QPointF point) const;
    void beginSelection(QPointF point);
    void handleClick(QPointF point, Qt::KeyboardModifiers modifiers);
    // The window's photo menu for the photo under the point (or the selection it belongs to).
    std::unique_ptr<QMenu> menu(QPointF point);
    // A photo whose thumbnail failed to load, and asking for it again.
    bool hasFailedThumbnail(const QUuid& id) const;
    void reloadThumbnail(const QUuid& id);
    void accessibilityPress(const QUuid& id);
    // Opens the photo on the stage as a click on its tile does; false when the grid lacks it.
    bool openPhoto(const QUuid& id);

    // The photo the keyboard is on (GridKeyboard.cpp). Set from outside (the stage stepped), it
    // is scrolled into view.
    void setCurrentPhoto(const std::optional<QUuid>& id);
    const std::optional<QUuid>& currentPhoto() const { return m_currentID; }
    // Its frame in wall coordinates while the grid shows it, and whether its focus ring shows.
    std::optional<QRectF> currentFrame() const;
    bool showsKeyboardFocus() const { return hasFocus() && m_cue.isShown(); }

protected:
    bool viewportEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    // GridKeyboard.cpp
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    struct PendingPhotos {
        std::shared_ptr<const std::vector<photo::PhotoAsset>> photos;
        bool resetScroll = false;
    };

    void showPhotos(std::shared_ptr<const std::vector<photo::PhotoAsset>> photos, bool resetScroll);
    // Lays the wall out again when the preferences' row height or style is not the one it is
    // laid out at.
    void followPreferences();
    void applyRowHeight(std::optional<QPointF> anchor);
    void applyLayoutStyle();
    void relayout();
    void refreshTiles(bool force, bool deferTiers);
    void clipBoundsChanged() { refreshTiles(false, false); }
    void syncScrollBar();
    void scrollBarMoved(int value);
    void placeOverlayScrollBar();
    void applyAppearance();
    void updateHover();
    std::optional<double> anchorOffset(const QUuid& id) const;
    std::optional<QUuid> photoID(int index) const;
    std::optional<int> indexOf(const QUuid& id) const;
    TileLayer* tileAt(QPointF viewportPoint) const;
    // GridKeyboard.cpp
    std::optional<int> currentIndex() const;
    std::optional<int> firstVisibleIndex() const;
    std::optional<int> keyTarget(TileKey key, int from) const;
    // Makes the photo at `index` current and tells the library; the keyboard's moves reveal it.
    void makeCurrent(int index, bool reveal);
    void currentChanged();
    void revealFrame(const QRectF& frame);
    void showMenuAtCurrent();

    std::unique_ptr<GridPreferences> m_ownPreferences; // when the window gave none
    GridPreferences& m_preferences;
    platform::Clock& m_clock;
    bool m_isCoveredByStage = false;
    GridCanvasView* m_canvas = nullptr;
    // Drawn over the wall's right edge, so the wall keeps its width whether it scrolls or not.
    QScrollBar* m_overlayBar = nullptr;
    TileHost m_host;
    BrowserActions m_actions;
    std::shared_ptr<const std::vector<photo::PhotoAsset>> m_photos;
    std::optional<PendingPhotos> m_pendingPhotos; // handed while hidden
    std::vector<QString> m_keys; // each photo's placement key
    QHash<QUuid, int> m_indexByID;
    GridLayout m_layout;
    std::vector<double> m_aspectRatios;
    // What the wall is laid out at; the preferences' values once it has followed them.
    double m_rowHeight = GridPreferences::defaultRowHeight;
    GridLayoutStyle m_layoutStyle = GridLayoutStyle::justified;
    double m_offset = 0; // the visible area's top edge
    QSizeF m_canvasSize;
    double m_lastRefreshOrigin;
    bool m_isZooming = false;
    std::optional<QPointF> m_pointer;
    std::optional<QUuid> m_currentID;
    ui::KeyboardCue m_cue;
    std::optional<platform::ObservationToken> m_preferencesToken;
};

} // namespace borealith::browser
