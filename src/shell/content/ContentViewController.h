#pragma once

// The middle pane of the main window and the hub of the library window: it hosts the browser,
// the empty state and the index progress, and the stage on which one photo is viewed or framed
// (a StageController, which owns the stage, its editing, its preview and framing mode); it
// installs the zoom and fit actions of the window's command context, carries out the routes the
// menus request, and shows import errors.
//
// Its reactions to the models are observation tokens armed when it is made, one per concern.
// The work is split by topic:
//   ContentViewController.cpp   layout, tokens, routes, import errors, the stage's pane
//   ContentBrowserHosting.cpp   browser, empty state, progress
//   ContentCommandState.cpp     the command context's zoom and fit actions
//   ContentProbeHooks.cpp       the performance probe's hooks
// Main thread only.

#include "photo/PhotoAsset.h"
#include "platform/observation/ObservationToken.h"
#include "shell/stage/StageController.h"

#include <QList>
#include <QUuid>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace borealith::browser {
class LibraryBrowserView;
class LibraryModel;
struct BrowserActions;
} // namespace borealith::browser

namespace borealith::ui {
class ChromeButton;
} // namespace borealith::ui

namespace borealith::shell {

class IndexProgressView;
class LibraryEmptyState;

class ContentViewController : public QWidget {
    Q_OBJECT
public:
    using SessionFactory = StageController::SessionFactory;

    // `stage` is owned by the controller; the framing stage view when none is given. The
    // standard framing sessions over the model's stores when no factory is given.
    ContentViewController(browser::LibraryModel& model, SessionFactory makeSession = {}, StageHost* stage = nullptr,
                          QWidget* parent = nullptr);
    ~ContentViewController() override;

    browser::LibraryModel& model() const { return m_model; }
    // The stage, framing mode and the editing on the stage.
    StageController& stage() const { return *m_stage; }

    // Escape outside the stage: hides the inspector, else ends selection mode; false when there
    // was nothing to do (and always while the stage is open, which has its own keys).
    bool handleEscape();

    // Footer actions: frame the selection, its contact sheet, leave selection mode.
    void startBatch();
    void openContactSheet(const QList<QUuid>& photoIDs);
    void startContactSheet();
    void finishSelecting();

    // The context menus of the browsers' photos and of the stage: the window's commands, laid
    // out by the shell, which installs them; until it does there are none.
    struct ContextMenus {
        std::function<std::unique_ptr<QMenu>(const QList<QUuid>& photos, QWidget* parent)> photos;
        std::function<std::unique_ptr<QMenu>(QWidget* parent)> stage;
    };
    void setContextMenus(ContextMenus menus);

    // Zoom of the stage when it is open, else of the browser: ×1.25 in, ×0.8 out.
    void stepZoom(double factor);

    LibraryEmptyState* emptyState() const { return m_emptyState; }
    IndexProgressView* progressView() const { return m_progress; }
    ui::ChromeButton* showSidebarButton() const { return m_showSidebarButton; }
    QWidget* browserContainer() const { return m_browserContainer; }
    browser::LibraryBrowserView* browser() const { return m_browser; }
    // The callbacks the browsers act through.
    browser::BrowserActions makeBrowserActions();
    const QList<QUuid>& shownPhotoIDs() const { return m_lastPhotoIDs; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void buildView();
    StageController::Pane makeStagePane();
    void armTokens();
    void applyLanguage();
    void installProbeHooks(); // the performance probe's stage hooks (ContentProbeHooks.cpp)
    void layoutFloatingViews();
    void applyWorkspaceCover();
    void stageChromeChanged();
    void stageClosed();
    // Gives the keyboard to the photos.
    void focusLibrary();

    // Tokens (ContentViewController.cpp).
    void applySidebarVisibility();
    void applyRoute();
    void applyImportError();

    // Browser hosting (ContentBrowserHosting.cpp).
    void applyCollection();
    // The zoom and fit actions of the command context (ContentCommandState.cpp).
    void installCommandActions();
    void applyEmptyStateAndProgress();
    void setBrowsersCovered(bool covered);
    std::optional<StageHost::CloseTarget> tileOf(const QUuid& photoID);

    browser::LibraryModel& m_model;
    ContextMenus m_contextMenus;
    QWidget* m_browserContainer;
    ui::ChromeButton* m_showSidebarButton;
    LibraryEmptyState* m_emptyState;
    IndexProgressView* m_progress;
    browser::LibraryBrowserView* m_browser = nullptr;
    std::unique_ptr<StageController> m_stage;

    QList<QUuid> m_lastPhotoIDs;
    bool m_isShowingImportError = false;

    std::vector<platform::ObservationToken> m_tokens;
};

} // namespace borealith::shell
