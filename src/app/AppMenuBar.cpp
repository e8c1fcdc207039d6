#include "app/AppMenuBar.h"

#include "l10n/AppL10n.h"
#include "appcore/AppPreferences.h"
#include "app/BorealithApp.h"
#include "app/MainWindow.h"
#include "browser/LibraryModel.h"
#include "framing/FramingSession.h"
#include "shell/ContentViewController.h"
#include "shell/ShellViewController.h"
#include "ui/PhotoOrderTitles.h"
#include "ui/SymbolIcons.h"
#include "updates/Updater.h"
#include "updates/WebLink.h"
#include "appcore/MakerWebAddresses.h"
#include "updates/VersionStore.h"

#include <QApplication>
#include <QMenu>
#include <QPointer>

namespace borealith::app {

namespace {

const char* const kTitleKey = "borealithTitleKey";

// A context action: runs the window's installed closure, nothing when none is installed.
std::function<void()>
contextAction(MainWindow& window, const appcore::AppCommandContext::Action& (appcore::AppCommandContext::*read)() const)
{
    QPointer<MainWindow> target(&window);
    return [target, read] {
        if (target) appcore::AppCommandContext::perform((target->commandContext().*read)());
    };
}

} // namespace

AppMenuBar::AppMenuBar(MainWindow& window, BorealithApp& app) : QMenuBar(&window), m_window(window), m_app(app)
{
    setObjectName(QStringLiteral("menu-bar"));
    buildFileMenu();
    buildViewMenu();
    buildPhotosMenu();
    buildHelpMenu();
    m_tokens.emplace_back([this] { applyState(); });
}

AppMenuBar::~AppMenuBar() = default;

QAction* AppMenuBar::action(const QString& identifier) const
{
    return findChild<QAction*>(identifier);
}

QAction* AppMenuBar::add(QMenu* menu, const QString& identifier, const QString& titleKey, const QKeySequence& keys,
                         std::function<void()> run)
{
    QAction* item = menu->addAction(titleKey);
    item->setObjectName(identifier);
    item->setProperty(kTitleKey, titleKey);
    item->setShortcut(keys);
    item->setShortcutContext(Qt::WindowShortcut);
    connect(item, &QAction::triggered, this, [run = std::move(run)] {
        if (run) run();
    });
    return item;
}

void AppMenuBar::buildFileMenu()
{
    QMenu* menu = addMenu(L10N_KEY("文件"));
    menu->setProperty(kTitleKey, L10N_KEY("文件"));
    MainWindow* window = &m_window;
    add(menu, QStringLiteral("menu-add-directory"), L10N_KEY("添加照片目录…"), QKeySequence(Qt::CTRL | Qt::Key_O),
        contextAction(m_window, &appcore::AppCommandContext::importDirectory));
    add(menu, QStringLiteral("menu-import"), L10N_KEY("导入照片…"), QKeySequence(Qt::CTRL | Qt::Key_I),
        [window] { window->shell()->importFromPanel(); });
    menu->addSeparator();
    add(menu, QStringLiteral("menu-export"), L10N_KEY("导出…"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E),
        [window] {
            if (const auto& session = window->shell()->model().framing()) session->startExport(false);
        });
    menu->addSeparator();
    BorealithApp* app = &m_app;
    QAction* settings = add(menu, QStringLiteral("menu-settings"), L10N_KEY("设置…"),
                            QKeySequence(Qt::CTRL | Qt::Key_Comma), [app] { app->showSettings(); });
    settings->setMenuRole(QAction::PreferencesRole);
    menu->addSeparator();
    QAction* quit = add(menu, QStringLiteral("menu-quit"), L10N_KEY("退出"), QKeySequence(Qt::CTRL | Qt::Key_Q), [] {
        // Windows close first, so they keep their size for the next launch.
        QApplication::closeAllWindows();
        QApplication::quit();
    });
    quit->setMenuRole(QAction::QuitRole);
    // Quitting and the settings work from every window of the app, the settings window included.
    quit->setShortcutContext(Qt::ApplicationShortcut);
    settings->setShortcutContext(Qt::ApplicationShortcut);
}

void AppMenuBar::buildViewMenu()
{
    QMenu* menu = addMenu(L10N_KEY("显示"));
    menu->setProperty(kTitleKey, L10N_KEY("显示"));
    MainWindow* window = &m_window;
    QAction* zoomIn = add(menu, QStringLiteral("menu-zoom-in"), L10N_KEY("放大"), QKeySequence(Qt::CTRL | Qt::Key_Plus),
                          contextAction(m_window, &appcore::AppCommandContext::zoomIn));
    zoomIn->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    add(menu, QStringLiteral("menu-zoom-out"), L10N_KEY("缩小"), QKeySequence(Qt::CTRL | Qt::Key_Minus),
        contextAction(m_window, &appcore::AppCommandContext::zoomOut));
    add(menu, QStringLiteral("menu-fit"), L10N_KEY("适合窗口"), QKeySequence(Qt::CTRL | Qt::Key_0),
        contextAction(m_window, &appcore::AppCommandContext::fitPhoto));
    menu->addSeparator();
    add(menu, QStringLiteral("menu-sidebar"), L10N_KEY("显示/隐藏侧栏"), QKeySequence(Qt::CTRL | Qt::Key_S),
        [window] { window->shell()->toggleSidebar(); });
    add(menu, QStringLiteral("menu-palette"), L10N_KEY("快速操作…"), QKeySequence(Qt::CTRL | Qt::Key_K),
        [window] { window->shell()->togglePalette(); });
    const std::pair<browser::LibraryDisplayMode, QString> modes[] = {
        {browser::LibraryDisplayMode::grid, L10N_KEY("网格")},
        {browser::LibraryDisplayMode::canvas, L10N_KEY("画布")},
        {browser::LibraryDisplayMode::infinity, L10N_KEY("无限")},
    };
    int key = Qt::Key_1;
    for (const auto& [mode, title] : modes) {
        const auto which = mode;
        add(menu, QStringLiteral("menu-mode-") + browser::rawValue(mode), title,
            QKeySequence(Qt::CTRL | Qt::Key(key++)), [window, which] { window->shell()->setDisplayMode(which); });
    }
    menu->addSeparator();
    add(menu, QStringLiteral("menu-inspector"), L10N_KEY("显示/隐藏检查器"),
        QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_I), [window] { window->shell()->toggleInspector(); });
    menu->addSeparator();
    m_sortMenu = menu->addMenu(L10N_KEY("照片排序"));
    m_sortMenu->setObjectName(QStringLiteral("menu-sort"));
    m_sortMenu->setProperty(kTitleKey, L10N_KEY("照片排序"));
    m_densityMenu = menu->addMenu(L10N_KEY("缩略图大小"));
    m_densityMenu->setObjectName(QStringLiteral("menu-density"));
    m_densityMenu->setProperty(kTitleKey, L10N_KEY("缩略图大小"));
    connect(m_sortMenu, &QMenu::aboutToShow, this, &AppMenuBar::refreshSubmenus);
    connect(m_densityMenu, &QMenu::aboutToShow, this, &AppMenuBar::refreshSubmenus);
    refreshSubmenus();
}

void AppMenuBar::buildPhotosMenu()
{
    QMenu* menu = addMenu(L10N_KEY("照片"));
    menu->setProperty(kTitleKey, L10N_KEY("照片"));
    add(menu, QStringLiteral("menu-select"), L10N_KEY("选择照片"), QKeySequence(),
        contextAction(m_window, &appcore::AppCommandContext::toggleSelection));
    add(menu, QStringLiteral("menu-select-all"), L10N_KEY("全选照片"), QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_A),
        contextAction(m_window, &appcore::AppCommandContext::selectAll));
    add(menu, QStringLiteral("menu-clear-selection"), L10N_KEY("取消选择"), QKeySequence(Qt::ALT | Qt::Key_Escape),
        contextAction(m_window, &appcore::AppCommandContext::clearSelection));
    menu->addSeparator();
    MainWindow* window = &m_window;
    add(menu, QStringLiteral("menu-copy-frame"), L10N_KEY("拷贝边框设置"), QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_C),
        [window] {
            if (const auto& session = window->shell()->model().framing()) session->copySettings();
        });
    add(menu, QStringLiteral("menu-paste-frame"), L10N_KEY("粘贴边框设置"),
        QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_V), [window] {
            if (const auto& session = window->shell()->model().framing()) session->pasteSettings();
        });
    add(menu, QStringLiteral("menu-frame"), L10N_KEY("添加边框"), QKeySequence(Qt::CTRL | Qt::Key_E),
        [this] { requestBatchEditor(); });
}

void AppMenuBar::buildHelpMenu()
{
    QMenu* menu = addMenu(L10N_KEY("帮助"));
    menu->setProperty(kTitleKey, L10N_KEY("帮助"));
    BorealithApp* app = &m_app;
    const std::pair<const char*, appcore::MakerPage> links[] = {
        {"menu-guide", appcore::MakerPage::guides},
        {"menu-changelog", appcore::MakerPage::changelog},
        {"menu-support", appcore::MakerPage::support},
    };
    const QString titles[] = {L10N_KEY("使用指南"), L10N_KEY("更新日志"), L10N_KEY("联系支持")};
    for (int i = 0; i < 3; ++i) {
        if (i == 2) menu->addSeparator();
        const appcore::MakerPage page = links[i].second;
        add(menu, QString::fromLatin1(links[i].first), titles[i], QKeySequence(),
            [page] { updates::openWebLink(appcore::makerWebAddress(page)); });
    }
    // The application menu's update item lives here, where Linux desktops keep it.
    menu->addSeparator();
    add(menu, QStringLiteral("menu-check-updates"), L10N_KEY("检查更新…"), QKeySequence(),
        [app] { app->updater().checkForUpdates(app->versionStore(), app->preferences().updateChannel()); });
}

void AppMenuBar::requestBatchEditor()
{
    // One Ctrl+E, routed by state: on the stage it starts or ends framing the photo shown there;
    // in the library it frames the selection.
    shell::ContentViewController* content = m_window.shell()->content();
    if (content->stage().isPresented()) {
        content->toggleFraming();
        return;
    }
    appcore::AppCommandContext& context = m_window.commandContext();
    if (context.selectedPhotoCount() < 1) return;
    context.setRequestedRoute(appcore::AppRoute::batchEditor(context.selectedPhotoIDs()));
}

void AppMenuBar::refreshSubmenus()
{
    const appcore::AppCommandContext& context = m_window.commandContext();
    const auto language = m_app.preferences().language();
    MainWindow* window = &m_window;
    const QIcon check = ui::SymbolIcons::icon(QStringLiteral("checkmark"), 13, palette().color(QPalette::Text));

    m_sortMenu->clear();
    for (const library::PhotoSortOrder order : ui::allSortOrders) {
        QAction* item = m_sortMenu->addAction(l10n::AppL10n::string(ui::sortOrderTitleKey(order), language));
        item->setObjectName(QStringLiteral("menu-sort-") + ui::rawValueOf(order));
        if (context.sortOrder() == order) item->setIcon(check);
        connect(item, &QAction::triggered, this, [window, order] {
            // Choosing the order in force changes and announces nothing.
            if (window->commandContext().sortOrder() != order) window->commandContext().setSortOrder(order);
        });
    }
    m_densityMenu->clear();
    for (const library::PhotoGridDensity density : ui::allGridDensities) {
        QAction* item = m_densityMenu->addAction(l10n::AppL10n::string(ui::gridDensityTitleKey(density), language));
        if (context.gridDensity() == density) item->setIcon(check);
        connect(item, &QAction::triggered, this, [window, density] {
            if (window->commandContext().gridDensity() != density) window->commandContext().setGridDensity(density);
        });
    }
}

void AppMenuBar::applyState()
{
    const appcore::AppCommandContext& context = m_window.commandContext();
    const auto language = m_app.preferences().language();
    for (QMenu* menu : findChildren<QMenu*>()) {
        const QVariant key = menu->property(kTitleKey);
        if (key.isValid()) menu->setTitle(l10n::AppL10n::string(key.toString(), language));
    }
    for (QAction* item : findChildren<QAction*>()) {
        const QVariant key = item->property(kTitleKey);
        if (key.isValid()) item->setText(l10n::AppL10n::string(key.toString(), language));
    }
    const auto set = [this](const char* identifier, bool enabled) {
        if (QAction* item = action(QString::fromLatin1(identifier))) item->setEnabled(enabled);
    };
    set("menu-add-directory", bool(context.importDirectory()));
    set("menu-export", context.isFraming());
    set("menu-zoom-in", context.canZoomIn());
    set("menu-zoom-out", context.canZoomOut());
    set("menu-fit", context.canFitPhoto());
    m_sortMenu->setEnabled(context.canToggleSelection());
    m_densityMenu->setEnabled(context.canToggleSelection());
    set("menu-select", context.canToggleSelection());
    action(QStringLiteral("menu-select"))
        ->setText(l10n::AppL10n::string(context.isSelecting() ? L10N_KEY("完成选择") : L10N_KEY("选择照片"), language));
    set("menu-select-all", context.isSelecting() && context.totalPhotoCount() != 0);
    set("menu-clear-selection", context.isSelecting() && context.selectedPhotoCount() != 0);
    set("menu-frame", context.canOpenEditor() || m_window.shell()->model().stagePhotoID().has_value());
    const updates::Updater& updater = m_app.updater();
    set("menu-check-updates",
        updater.isConfigured() ? updater.canCheckForUpdates()
                               : m_app.versionStore().state().kind != updates::VersionCheckState::Kind::checking);
    refreshSubmenus();
}

} // namespace borealith::app
