#include "shell/content/ContentViewController.h"

#include "appcore/AppCommandContext.h"
#include "l10n/AppL10n.h"
#include "appcore/AppPreferences.h"
#include "browser/LibraryBrowserView.h"
#include "browser/model/LibraryModel.h"
#include "library/PhotoLibraryStore.h"
#include "shell/content/IndexProgressView.h"
#include "shell/content/LibraryEmptyState.h"
#include "shell/content/StandardFramingSessions.h"
#include "ui/controls/ChromeButton.h"
#include "ui/look/Colors.h"
#include "ui/application/FileDrops.h"

#include <QGridLayout>
#include <QMessageBox>
#include <QPainter>
#include <QPointer>
#include <QVBoxLayout>

namespace borealith::shell {

namespace {
constexpr int kProgressBottom = 64;
constexpr int kTopBandHeight = StageController::bandHeight;
// Where the library header's title starts with the sidebar shown, and with it hidden (the show
// sidebar button then stands before it).
constexpr int kHeaderInset = 20, kHeaderInsetBesideButton = 60;

// A folder that went away and files a scan left out are not failures to add to the library.
QString importErrorTitle(library::ImportErrorKind kind)
{
    switch (kind) {
    case library::ImportErrorKind::couldNotAdd: return L10N_KEY("无法添加图库");
    case library::ImportErrorKind::notConnected: return L10N_KEY("目录未连接");
    case library::ImportErrorKind::filesLeftOut: return L10N_KEY("部分文件未加入图库");
    }
    return L10N_KEY("无法添加图库");
}
} // namespace

ContentViewController::ContentViewController(browser::LibraryModel& model, SessionFactory makeSession, StageHost* stage,
                                             QWidget* parent)
    : QWidget(parent),
      m_model(model)
{
    setObjectName(QStringLiteral("content-pane"));
    setMinimumWidth(520);
    if (!makeSession) {
        makeSession = [stores = model.stores()](const QList<QUuid>& targets, const QUuid& current) {
            return makeStandardFramingSession(stores, targets, current);
        };
    }
    buildView();
    m_stage = std::make_unique<StageController>(m_model, std::move(makeSession), stage, *this, makeStagePane());
    armTokens();
    installCommandActions();
    installProbeHooks();
}

ContentViewController::~ContentViewController()
{
    m_stage.reset();
    m_tokens.clear();
}

StageController::Pane ContentViewController::makeStagePane()
{
    QPointer self(this);
    StageController::Pane pane;
    pane.shownPhotoIDs = [self] { return self ? self->m_lastPhotoIDs : QList<QUuid>(); };
    pane.closeTarget = [self](const QUuid& id) { return self ? self->tileOf(id) : std::nullopt; };
    pane.setLibraryCovered = [self](bool covered) {
        if (self) self->setBrowsersCovered(covered);
    };
    pane.relayout = [self] {
        if (!self) return;
        self->layoutFloatingViews();
        self->applyWorkspaceCover();
    };
    pane.chromeChanged = [self] {
        if (self) self->stageChromeChanged();
    };
    pane.closed = [self] {
        if (self) self->stageClosed();
    };
    return pane;
}

// The framing workspace covers the whole pane. The library beneath it is hidden meanwhile, so
// that the panes sliding open and closed around the workspace never lay out and fill a grid
// nobody sees; shown again, it takes the pane's size once and any list that changed meanwhile.
void ContentViewController::applyWorkspaceCover()
{
    const bool covered = m_stage && m_stage->workspace();
    if (m_browserContainer->isHidden() != covered) m_browserContainer->setVisible(!covered);
}

void ContentViewController::stageChromeChanged()
{
    applySidebarVisibility();
    m_progress->raise();
}

void ContentViewController::stageClosed()
{
    applyEmptyStateAndProgress();
    if (window()) focusLibrary();
}

void ContentViewController::focusLibrary()
{
    if (QWidget* browser = m_browser->currentBrowser())
        browser->setFocus(Qt::OtherFocusReason);
    else
        m_browserContainer->setFocus(Qt::OtherFocusReason);
}

void ContentViewController::setContextMenus(ContextMenus menus)
{
    m_contextMenus = std::move(menus);
    m_stage->setMenuProvider(m_contextMenus.stage);
}

void ContentViewController::buildView()
{
    // The library browser brings its own header; the stage's band lies over it while the stage
    // is open.
    m_browserContainer = new QWidget(this);
    m_browser = new browser::LibraryBrowserView(m_model, m_browserContainer);
    m_browser->setActions(makeBrowserActions());
    m_emptyState = new LibraryEmptyState(m_browserContainer);
    m_emptyState->setOnAdd([self = QPointer(this)] {
        if (self) appcore::AppCommandContext::perform(self->m_model.stores().commandContext->importDirectory());
    });
    m_emptyState->hide();
    // Files and folders dropped onto the grid, the canvas, the wall or the empty state are
    // imported as the sidebar imports them.
    ui::FileDrops::install(m_browserContainer, [self = QPointer(this)](const QStringList& paths) {
        if (self) self->m_model.importItems(paths);
    });
    // The browser and the empty state share the container; the empty state lies above, below
    // the header.
    auto* containerLayout = new QGridLayout(m_browserContainer);
    containerLayout->setContentsMargins(0, 0, 0, 0);
    containerLayout->addWidget(m_browser, 0, 0, 2, 1);
    containerLayout->setRowMinimumHeight(0, kTopBandHeight);
    containerLayout->setRowStretch(1, 1);
    containerLayout->addWidget(m_emptyState, 1, 0);

    m_showSidebarButton = new ui::ChromeButton(QStringLiteral("sidebar.left"), QString(),
                                               QStringLiteral("sidebar-visibility-toggle"), 28, 14, this);
    m_showSidebarButton->setOnClick([self = QPointer(this)] {
        if (self) self->m_model.setSidebarVisible(true);
    });

    m_progress = new IndexProgressView(this);
    m_progress->hide();

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(m_browserContainer, 1);
}

void ContentViewController::applyLanguage()
{
    const l10n::AppLanguage language = m_model.language();
    m_showSidebarButton->setTitle(l10n::AppL10n::string(L10N_KEY("显示侧栏"), language));
    m_emptyState->setLanguage(language);
    m_progress->setLanguage(language);
}

void ContentViewController::armTokens()
{
    m_tokens.emplace_back([this] { applyLanguage(); });
    m_tokens.emplace_back([this] { applySidebarVisibility(); });
    m_tokens.emplace_back([this] { applyCollection(); });
    m_tokens.emplace_back([this] { applyEmptyStateAndProgress(); });
    m_tokens.emplace_back([this] { applyRoute(); });
    m_tokens.emplace_back([this] { applyImportError(); });
}

void ContentViewController::applySidebarVisibility()
{
    const bool hidden = !m_model.isSidebarVisible();
    m_showSidebarButton->setVisible(hidden && !m_stage->coversPaneTop());
    m_browser->setHeaderLeadingInset(hidden ? kHeaderInsetBesideButton : kHeaderInset);
}

void ContentViewController::applyRoute()
{
    appcore::AppCommandContext& context = *m_model.stores().commandContext;
    const auto route = context.requestedRoute();
    if (!route) return;
    context.setRequestedRoute(std::nullopt);
    if (const auto* viewer = route->asViewer()) {
        m_stage->open(viewer->photoID, std::nullopt, std::nullopt);
    } else if (const auto* editor = route->asEditor()) {
        if (!m_model.framing()) m_stage->enterFraming({editor->photoID}, editor->photoID);
    } else if (const auto* batch = route->asBatchEditor()) {
        if (batch->photoIDs.isEmpty()) return;
        if (m_model.isSelecting()) m_model.toggleSelectionMode();
        m_stage->exitFraming();
        m_stage->enterFraming(batch->photoIDs, batch->photoIDs.first());
    }
}

void ContentViewController::applyImportError()
{
    library::PhotoLibraryStore& store = *m_model.stores().library;
    const auto error = store.importError();
    // An error that arrives while no window shows this view waits for it (showEvent).
    if (!error || m_isShowingImportError || !window() || !window()->isVisible()) return;
    m_isShowingImportError = true;
    const auto language = m_model.stores().preferences->language();
    const QString title = l10n::AppL10n::string(importErrorTitle(store.importErrorKind()), language);
    auto* alert = new QMessageBox(QMessageBox::Warning, title, title, QMessageBox::NoButton, window());
    alert->setInformativeText(l10n::AppL10n::string(*error, language));
    alert->addButton(l10n::AppL10n::string(L10N_KEY("好"), language), QMessageBox::AcceptRole);
    alert->setWindowModality(Qt::WindowModal);
    alert->setAttribute(Qt::WA_DeleteOnClose);
    connect(alert, &QMessageBox::finished, this, [this] {
        m_isShowingImportError = false;
        m_model.stores().library->setImportError(std::nullopt);
    });
    alert->open();
}

void ContentViewController::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // A window opens with the keyboard on its photos rather than on the first control of its tab
    // chain (the sidebar's toggle), where it would draw a focus ring nobody asked for.
    if (!window()->focusWidget()) focusLibrary();
    applyImportError();
}

bool ContentViewController::handleEscape()
{
    if (m_stage->isOpen()) return false; // the stage answers its own keys
    if (m_model.isInspectorVisible()) {
        m_model.setInspectorVisible(false);
        return true;
    }
    if (m_model.isSelecting()) {
        m_model.toggleSelectionMode();
        return true;
    }
    return false;
}

void ContentViewController::startBatch()
{
    const QList<QUuid> selected = m_model.selectedIDs();
    if (selected.isEmpty()) return;
    m_model.stores().commandContext->setRequestedRoute(appcore::AppRoute::batchEditor(selected));
}

void ContentViewController::startContactSheet()
{
    openContactSheet(m_model.selectedIDs());
}

void ContentViewController::finishSelecting()
{
    m_model.toggleSelectionMode();
}

void ContentViewController::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), ui::Colors::windowBackground.resolvedFor(this));
}

void ContentViewController::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layoutFloatingViews();
}

void ContentViewController::layoutFloatingViews()
{
    if (m_stage) m_stage->layout();
    m_showSidebarButton->move(20, (kTopBandHeight - m_showSidebarButton->height()) / 2);
    m_showSidebarButton->raise();
    m_progress->adjustSize();
    m_progress->move((width() - m_progress->width()) / 2, height() - kProgressBottom - m_progress->height());
    m_progress->raise();
}

} // namespace borealith::shell
