#pragma once

// The library browser as one widget over a library model: the header (title and count, the
// display-mode switcher, search, info and filter), the grid or the spatial browser for the
// model's display mode, the footer (shuffle, zoom, layout and sort; the batch bar while
// selecting) and the edge fades between them. It follows the model: the visible photos, the
// selection, the mode and the query; canvas positions come from the canvas layout store and
// drags go back into it. Library effects the model cannot make itself (opening, framing,
// contact sheets, favourites) go through the BrowserActions the host installs; the header's and
// the footer's menus and the mode switcher run the window's commands (ChromeCommands).
//
//   auto* browser = new browser::LibraryBrowserView(model, contentPane);
//   browser->setActions(makeBrowserActions());
//   browser->setChromeCommands({.sortMenu = [this](QWidget* parent) { return sortMenu(parent); }, …});
//   browser->setCoveredByStage(true);                  // while the stage shows a photo
//   auto snapshot = browser->transitionSnapshot(id);   // where the stage opens from
//
// Main thread only.

#include "browser/tiles/BrowserActions.h"
#include "browser/model/LibraryDisplayMode.h"
#include "browser/tiles/TileLayer.h"
#include "l10n/AppLanguage.h"
#include "library/PhotoSortOrder.h"
#include "platform/observation/ObservationToken.h"
#include "platform/tasks/Clock.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class QMenu;

namespace borealith::browser {

class CanvasLayoutStore;
class EdgeFadeView;
class GridBrowserView;
class LibraryFooterView;
class LibraryHeaderView;
class LibraryModel;
class SpatialBrowserView;
class SpatialCameraPersistence;

struct LibraryBrowserOptions {
    platform::Clock* clock = nullptr; // the system clock when none
    CanvasLayoutStore* canvasLayout = nullptr; // the shared store when none
    std::optional<TileEnvironment> tiles; // the standard tile environment when none
    SpatialCameraPersistence* cameras = nullptr; // the standard defaults and memory when none
};

// What the header's and the footer's controls run: the window's commands, laid out by the host.
// Until it installs them the menus open empty and the mode switcher sets the model's mode.
struct ChromeCommands {
    using Menu = std::function<std::unique_ptr<QMenu>(QWidget* parent)>;
    Menu filterMenu; // the header's filter button
    Menu sortMenu, zoomMenu, layoutMenu; // the footer's buttons
    std::function<void(LibraryDisplayMode)> chooseMode; // a segment of the mode switcher
};

class LibraryBrowserView : public QWidget {
    Q_OBJECT
public:
    static constexpr double zoomInFactor = 1.25;
    static constexpr double zoomOutFactor = 0.8;

    explicit LibraryBrowserView(LibraryModel& model, QWidget* parent = nullptr, LibraryBrowserOptions options = {});
    ~LibraryBrowserView() override;

    // Installs the actions in both browsers, adding the model's own selection actions where the
    // given record leaves them out.
    void setActions(BrowserActions actions);
    void setChromeCommands(ChromeCommands commands) { m_chrome = std::move(commands); }
    void setCoveredByStage(bool covered);
    std::optional<TransitionSnapshot> transitionSnapshot(const QUuid& id);
    // The zoom commands of the browser on show.
    void zoomIn();
    void zoomOut();
    // Where the header's title starts (the shell moves it while the sidebar is hidden).
    void setHeaderLeadingInset(int inset);

    LibraryHeaderView* header() const { return m_header; }
    LibraryFooterView* footer() const { return m_footer; }
    GridBrowserView* grid() const { return m_grid; }
    SpatialBrowserView* spatial() const { return m_spatial; }
    // The browser of the model's display mode.
    QWidget* currentBrowser() const;
    // A thumbnail that failed to load in the browser on show, and asking for it again.
    bool hasFailedThumbnail(const QUuid& id) const;
    void reloadThumbnail(const QUuid& id);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void installHeader();
    void installFooter();
    // The installed menu, or none.
    std::unique_ptr<QMenu> chromeMenu(const ChromeCommands::Menu ChromeCommands::*menu);
    l10n::AppLanguage language() const;
    void applyPhotos();
    void applySelection();
    void applyHeader();
    void applyLanguage();
    void applyChromeVisibility();
    void placeSubviews();
    void showBrowser(QWidget* shown);
    void zoom(double factor);
    QString collectionKey() const;

    LibraryModel& m_model;
    CanvasLayoutStore& m_canvasLayout;
    LibraryHeaderView* m_header = nullptr;
    LibraryFooterView* m_footer = nullptr;
    GridBrowserView* m_grid = nullptr;
    SpatialBrowserView* m_spatial = nullptr;
    EdgeFadeView* m_topFade = nullptr;
    EdgeFadeView* m_bottomFade = nullptr;
    BrowserActions m_actions;
    ChromeCommands m_chrome;
    bool m_isCoveredByStage = false;
    std::optional<LibraryDisplayMode> m_shownMode;
    QString m_shownCollection;
    // The sort order on show, and the shuffle over it (its revision; 0 for none).
    std::optional<std::pair<library::PhotoSortOrder, qint64>> m_shownOrder;
    std::size_t m_shownSignature = 0;
    // The photos on show, shared with the browser that shows them; replaced when they change.
    std::shared_ptr<const std::vector<photo::PhotoAsset>> m_photos;
    std::vector<platform::ObservationToken> m_tokens;
};

} // namespace borealith::browser
