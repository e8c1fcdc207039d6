/*
 * Assembles the main window's content and tears it down again in a fixed order. The constructor
 * makes the model first, then the panes that refer to it, then the splitter and the commands that
 * act on them. After that, observation tokens carry model and preference changes to the panes and
 * the appearance, and a delayed write carries the pane widths to the defaults. Setup that needs
 * the real top-level window waits for the first show event. The destructor stops the observers,
 * saves pending widths, and removes commands and panes while the model still exists.
 */
#include "shell/ShellViewController.h"

#include "appcore/AppCommandContext.h"
#include "appcore/AppPreferences.h"
#include "browser/model/LibraryModel.h"
#include "platform/defaults/UserDefaults.h"
#include "platform/launch/LaunchArguments.h"
#include "platform/tasks/Detach.h"
#include "shell/palette/CommandPaletteController.h"
#include "shell/commands/CommandWindow.h"
#include "shell/content/ContentViewController.h"
#include "shell/inspector/InspectorViewController.h"
#include "perf/PerfHUDView.h"
#include "perf/PerfProbe.h"
#include "shell/MemoryPressureBroadcaster.h"
#include "shell/sidebar/SidebarViewController.h"
#include "ui/look/AppearanceBinding.h"
#include "ui/application/LeastWindowSize.h"
#include "ui/application/RevealInFileManager.h"
#include "ui/accessibility/TabOrder.h"
#include "ui/application/WindowDefaults.h"

#include <QApplication>
#include <QKeyEvent>
#include <QSplitter>
#include <QVariantAnimation>

#include <utility>

namespace borealith::shell {

namespace {

// The QPointer turns null when its shell is destroyed, so no clearing is needed. A second shell
// replaces the first here, and destroying the second does not bring the first back.
QPointer<ShellViewController>& currentShell()
{
    static QPointer<ShellViewController> shell;
    return shell;
}

// UI-test and performance-fixture runs neither restore nor save the pane widths.
bool persistsSplit(const platform::LaunchArguments& arguments)
{
    return !arguments.isUITest() && !arguments.contains(QString::fromLatin1(platform::launch::perfFixtureCount));
}

} // namespace

// The initialisers rely on the members' declaration order: m_defaults reads m_options, since
// `options` has been moved from by then. m_defaults is a reference, so defaults passed in must
// outlive the shell, whose destructor may still write to them.
ShellViewController::ShellViewController(browser::AppStores stores, ShellOptions options, QWidget* parent)
    : QWidget(parent),
      m_stores(stores),
      m_options(std::move(options)),
      m_defaults(m_options.defaults ? *m_options.defaults : platform::UserDefaults::standard()),
      m_persistsSplit(persistsSplit(stores.launchArguments)),
      m_palette(std::make_unique<CommandPaletteController>())
{
    setObjectName(QStringLiteral("shell"));
    browser::LibraryModelOptions modelOptions;
    modelOptions.defaults = &m_defaults;
    // Every "Show in File Manager" of the window says over it when the desktop could not.
    modelOptions.revealInFileManager = [this](const QStringList& paths) { ui::revealInFileManager(paths, this); };
    m_model = std::make_unique<browser::LibraryModel>(stores, std::move(modelOptions));
    m_sidebar = new SidebarViewController(*m_model);
    m_content = new ContentViewController(*m_model, m_options.makeSession, m_options.stage);
    m_inspector = new InspectorViewController(*m_model);
    installFramingInspector();
    buildSplitView();
    // Made before WindowCommands, which is handed a reference to it.
    m_commandWindow = makeCommandWindow();
    m_windowCommands = std::make_unique<WindowCommands>(
        *m_commandWindow, *m_model, m_undoManager,
        WindowCommands::Updates{m_options.updater, m_options.checkForUpdates});
    installContextMenus();
    installLibraryMenus();

    m_sidebar->setOnOpenSettings([self = QPointer(this)] {
        if (self) self->openSettings();
    });
    if (m_options.updater) m_sidebar->showUpdates(*m_options.updater, m_options.checkForUpdates);
    // The command context comes from the stores rather than from the shell, so this callback may
    // outlast the shell; the QPointer then makes it do nothing.
    stores.commandContext->setImportDirectory([self = QPointer(this)] {
        if (self) self->importFromPanel();
    });
    currentShell() = this;

    // Widths of 240 and 292 are stored as {"sidebar": 240, "inspector": 292}. A list that is too
    // short gives 0 for the missing width.
    m_widthsWrite = std::make_unique<
        platform::SettledWrite<QList<int>>>(std::chrono::milliseconds(400), [this](const QList<int>& widths) {
        m_defaults.set(splitKey, platform::json::Json{{"sidebar", widths.value(0)}, {"inspector", widths.value(1)}});
    });
    restoreWidths();

    m_tokens.emplace_back([this] { applyModelPaneVisibility(sidebarPane); });
    m_tokens.emplace_back([this] { applyModelPaneVisibility(inspectorPane); });
    // A visibility change can be kept waiting, so both panes are brought in step with the model
    // again once the framing inspector exists.
    connect(m_inspector, &InspectorViewController::framingInspectorBuilt, this, [this] {
        applyModelPaneVisibility(sidebarPane);
        applyModelPaneVisibility(inspectorPane);
    });
    m_tokens.emplace_back([this] { applyAppearance(); });

    // The last folder comes back after the window is up.
    platform::detach(m_model->restoreLastDirectory());
}

ShellViewController::~ShellViewController()
{
    // The observers call into the panes and the appearance, so they end before any of those go.
    m_tokens.clear();
    // Without the flush, widths still waiting out the 400 ms could be lost.
    if (m_widthsWrite) m_widthsWrite->flush();
    // The commands and their actions read the panes: they go first.
    m_windowCommands.reset();
    m_commandWindow.reset();
    // The panes go before the model they observe, and nothing moves them meanwhile.
    m_paneAnimation->stop();
    m_paneMotions.clear();
    // Left to QWidget's destructor, the splitter would be deleted only after the members, m_model
    // among them.
    delete m_splitter;
    m_splitter = nullptr;
}

ShellViewController* ShellViewController::current()
{
    return currentShell().data();
}

void ShellViewController::applyAppearance()
{
    const auto choice = m_stores.preferences->appearance();
    // Null until the first show; showEvent calls this again once the binding exists.
    if (m_appearance) m_appearance->setChoice(choice);
}

void ShellViewController::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Show events recur each time the window is hidden and shown again, but this setup must run
    // once. It cannot run in the constructor, as the shell may be put into its window later.
    if (m_didConfigureWindow || !window()) return;
    m_didConfigureWindow = true;
    window()->setMinimumSize(ui::minimumMainWindowSize);
    ui::keepLeastSize(window());
    m_appearance = new ui::AppearanceBinding(window(), ui::AppearanceBinding::Scope::application);
    applyAppearance();
    MemoryPressureBroadcaster::shared().start();
    if (perf::PerfHUDView::isEnabled() && !perf::PerfHUDView::current()) perf::PerfHUDView::install(window());
    perf::PerfProbe::startIfRequested(window(), [self = QPointer(this)]() -> qint64 {
        return self ? qint64(self->m_stores.library->photos().size()) : 0;
    });
}

void ShellViewController::keyPressEvent(QKeyEvent* event)
{
    // A key that nothing in the window took.
    if (m_windowCommands && m_windowCommands->runUnhandledKey(event->keyCombination())) {
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool ShellViewController::focusNextPrevChild(bool next)
{
    // The panes' controls are made and shown at different times (the framing workspace long
    // after the inspector): Qt's chain, kept in the order they were made, does not follow them.
    if (!m_splitter) return QWidget::focusNextPrevChild(next); // going away
    QList<QWidget*> panes;
    for (int i = 0; i < m_splitter->count(); ++i) panes.append(m_splitter->widget(i));
    QWidget* from = QApplication::focusWidget();
    // With the focus nowhere or outside the shell, the search starts from the shell's own last
    // focused child, which may be null.
    if (!from || !isAncestorOf(from)) from = focusWidget();
    if (QWidget* target = ui::TabOrder::nextInLayout(panes, from, next)) {
        ui::TabOrder::focusFromTab(target, next);
        return true;
    }
    return QWidget::focusNextPrevChild(next);
}

void ShellViewController::openSettings()
{
    if (m_openSettings) m_openSettings();
}

void ShellViewController::setDisplayMode(browser::LibraryDisplayMode mode)
{
    if (m_content->stage().isOpen()) m_content->stage().leave();
    m_model->setDisplayMode(mode);
}

void ShellViewController::importFromPanel()
{
    // Without a chooser nothing happens; a cancelled one passes an empty list on to the model.
    if (!m_options.chooseImportPaths) return;
    m_model->importItems(m_options.chooseImportPaths(window()));
}

void ShellViewController::togglePalette()
{
    std::vector<PaletteCommand> commands = makePaletteCommands(); // built even when it then closes
    if (m_palette->isShown())
        m_palette->closePalette();
    else
        m_palette->presentPalette(window(), std::move(commands), m_stores.preferences->language());
}

} // namespace borealith::shell
