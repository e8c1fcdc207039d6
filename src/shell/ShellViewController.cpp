#include "shell/ShellViewController.h"

#include "appcore/AppCommandContext.h"
#include "appcore/AppPreferences.h"
#include "appcore/commands/CommandShortcuts.h"
#include "browser/model/LibraryModel.h"
#include "platform/defaults/UserDefaults.h"
#include "platform/launch/LaunchArguments.h"
#include "platform/tasks/Detach.h"
#include "shell/CommandPaletteController.h"
#include "shell/ContentViewController.h"
#include "shell/InspectorViewController.h"
#include "perf/PerfHUDView.h"
#include "perf/PerfProbe.h"
#include "shell/MemoryPressureBroadcaster.h"
#include "shell/SidebarViewController.h"
#include "shell/SlidingPane.h"
#include "ui/AppearanceBinding.h"
#include "ui/LeastWindowSize.h"
#include "ui/CommandActions.h"
#include "ui/Motion.h"
#include "ui/TabOrder.h"
#include "ui/WindowDefaults.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QSplitter>
#include <QVariantAnimation>

#include <cmath>
#include <utility>

namespace borealith::shell {

namespace {

QPointer<ShellViewController>& currentShell()
{
    static QPointer<ShellViewController> shell;
    return shell;
}

enum Pane { sidebarPane = 0, contentPane = 1, inspectorPane = 2 };

// UI-test and performance-fixture runs neither restore nor save the pane widths.
bool persistsSplit()
{
    const auto arguments = platform::LaunchArguments::current();
    return !arguments.isUITest() && !arguments.contains(QString::fromLatin1(platform::launch::perfFixtureCount));
}

} // namespace

ShellViewController::ShellViewController(browser::AppStores stores, ShellOptions options, QWidget* parent)
    : QWidget(parent),
      m_stores(stores),
      m_options(std::move(options)),
      m_defaults(m_options.defaults ? *m_options.defaults : platform::UserDefaults::standard()),
      m_persistsSplit(persistsSplit()),
      m_palette(std::make_unique<CommandPaletteController>())
{
    setObjectName(QStringLiteral("mac-shell"));
    m_model = std::make_unique<browser::LibraryModel>(stores);
    m_sidebar = new SidebarViewController(*m_model, m_options.chooseImportPaths);
    m_content = new ContentViewController(*m_model, m_options.makeSession, m_options.stage);
    m_inspector = new InspectorViewController(*m_model);
    installFramingInspector();
    buildSplitView();
    declareCommands();
    m_actions = new ui::CommandActions(m_commands, this,
                                       [preferences = stores.preferences] { return preferences->language(); });
    installContextMenus();

    m_sidebar->setOnOpenSettings([self = QPointer(this)] {
        if (self) self->openSettings();
    });
    if (m_options.updater) m_sidebar->showUpdates(*m_options.updater, m_options.checkForUpdates);
    stores.commandContext->setImportDirectory([self = QPointer(this)] {
        if (self) self->importFromPanel();
    });
    currentShell() = this;

    m_widthsWrite = std::make_unique<
        platform::SettledWrite<QList<int>>>(std::chrono::milliseconds(400), [this](const QList<int>& widths) {
        m_defaults.set(splitKey, platform::json::Json{{"sidebar", widths.value(0)}, {"inspector", widths.value(1)}});
    });
    restoreWidths();

    m_tokens.emplace_back([this] { applyPaneVisibility(sidebarPane, m_model->isSidebarVisible()); });
    m_tokens.emplace_back([this] { applyPaneVisibility(inspectorPane, m_model->isInspectorVisible()); });
    m_tokens.emplace_back([this] { applyAppearance(); });

    // The last folder comes back after the window is up.
    platform::detach(m_model->restoreLastDirectory());
}

ShellViewController::~ShellViewController()
{
    m_tokens.clear();
    if (m_widthsWrite) m_widthsWrite->flush();
    // The actions read the panes and the commands: they go first.
    delete m_actions;
    m_actions = nullptr;
    // The panes go before the model they observe, and nothing moves them meanwhile.
    m_paneAnimation->stop();
    m_paneMotions.clear();
    delete m_splitter;
    m_splitter = nullptr;
}

ShellViewController* ShellViewController::current()
{
    return currentShell().data();
}

void ShellViewController::buildSplitView()
{
    m_splitter = new QSplitter(Qt::Horizontal, this);
    m_splitter->setObjectName(QStringLiteral("mac-split-view"));
    m_splitter->setHandleWidth(1);
    m_splitter->setChildrenCollapsible(true);
    m_sidebarPane = new SlidingPane(m_sidebar);
    m_contentPane = new SlidingPane(m_content);
    m_inspectorPane = new SlidingPane(m_inspector);
    m_sidebarPane->setMinimumWidth(sidebarMinimum);
    m_sidebarPane->setMaximumWidth(sidebarMaximum);
    m_contentPane->setMinimumWidth(contentMinimum);
    m_inspectorPane->setMinimumWidth(inspectorMinimum);
    m_inspectorPane->setMaximumWidth(inspectorMaximum);
    m_splitter->addWidget(m_sidebarPane);
    m_splitter->addWidget(m_contentPane);
    m_splitter->addWidget(m_inspectorPane);
    // The splitter stacks each pane it takes under the ones before: in their order on screen
    // again, for assistive technologies.
    m_sidebarPane->stackUnder(m_inspectorPane);
    m_contentPane->stackUnder(m_inspectorPane);
    m_splitter->setCollapsible(contentPane, false);
    m_splitter->setStretchFactor(contentPane, 1);
    m_splitter->setSizes({m_sidebarWidth, 800, 0});
    m_inspectorPane->hide(); // collapsed at first
    connect(m_splitter, &QSplitter::splitterMoved, this, &ShellViewController::splitterMoved);

    m_paneAnimation = new QVariantAnimation(this);
    m_paneAnimation->setStartValue(0.0);
    m_paneAnimation->setEndValue(1.0);
    m_paneAnimation->setEasingCurve(QEasingCurve::InOutQuad);
    connect(m_paneAnimation, &QVariantAnimation::valueChanged, this,
            [this](const QVariant& progress) { movePanes(progress.toDouble()); });
    connect(m_paneAnimation, &QVariantAnimation::finished, this, &ShellViewController::finishPaneMotions);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_splitter);
}

ShellViewController::PaneWidths ShellViewController::storedPaneWidths(const platform::UserDefaults& defaults)
{
    const auto width = [&](const char* key, int low, int high, int fallback) {
        const auto stored = defaults.integerField(splitKey, key);
        // A width near the pane's range is brought into it; anything else is not a width.
        if (!stored || *stored < 0 || *stored > 10 * high) return fallback;
        return std::clamp(int(*stored), low, high);
    };
    return {width("sidebar", sidebarMinimum, sidebarMaximum, sidebarDefault),
            width("inspector", inspectorMinimum, inspectorMaximum, inspectorMinimum)};
}

void ShellViewController::restoreWidths()
{
    if (!m_persistsSplit) return;
    if (!m_defaults.contains(splitKey)) return;
    const PaneWidths stored = storedPaneWidths(m_defaults);
    m_sidebarWidth = stored.sidebar;
    m_inspectorWidth = stored.inspector;
    QList<int> sizes = m_splitter->sizes();
    if (sizes[sidebarPane] > 0) sizes[sidebarPane] = m_sidebarWidth;
    m_splitter->setSizes(sizes);
}

SlidingPane* ShellViewController::sidePane(int pane) const
{
    return pane == sidebarPane ? m_sidebarPane : m_inspectorPane;
}

void ShellViewController::applyPaneVisibility(int pane, bool visible)
{
    SlidingPane* widget = sidePane(pane);
    const QList<int> sizes = m_splitter->sizes();
    if (const auto moving = m_paneMotions.find(pane); moving != m_paneMotions.end()) {
        if (moving->second.visible == visible) return; // already on its way there
    } else if ((sizes[pane] > 0) == visible && widget->isHidden() != visible) {
        return;
    }

    const int openWidth = pane == sidebarPane ? m_sidebarWidth : m_inspectorWidth;
    const int duration = ui::Motion::duration(200);
    widget->setMinimumWidth(0);
    if (visible) widget->show();
    // One animation moves every pane that changes, so that the window is laid out once a frame
    // (framing closes the sidebar as it opens the inspector). The panes already moving go on
    // from where they stand.
    for (auto& [moving, motion] : m_paneMotions) motion.from = sizes[moving];
    m_paneMotions[pane] = PaneMotion{sizes[pane], visible ? openWidth : 0, visible};
    if (duration > 0) {
        // On the way the pane's view keeps its open width, against the content.
        if (!widget->isHolding())
            widget->hold(openWidth, pane == sidebarPane ? SlidingPane::Edge::right : SlidingPane::Edge::left);
        holdContent();
    }
    m_paneAnimation->stop();
    m_paneAnimation->setDuration(duration);
    // A run without animations ends at once, through finishPaneMotions.
    m_paneAnimation->start();
}

int ShellViewController::finalContentWidth() const
{
    const QList<int> sizes = m_splitter->sizes();
    int width = m_splitter->contentsRect().width();
    for (const int pane : {sidebarPane, inspectorPane}) {
        const auto motion = m_paneMotions.find(pane);
        const bool moves = motion != m_paneMotions.end();
        // A shown side pane takes its width and a handle beside the content.
        if (moves ? motion->second.visible : !sidePane(pane)->isHidden())
            width -= (moves ? motion->second.to : sizes[pane]) + m_splitter->handleWidth();
    }
    return width;
}

// While the content grows, it is laid out once at the width it ends at: the panes closing beside
// it uncover it rather than make it wider at every frame. It moves with the sidebar's edge,
// unless the sidebar is what closes. (Laid out at its final width as it shrinks, it would leave
// a band of no content beside it: it then follows every width.)
void ShellViewController::holdContent()
{
    const int width = finalContentWidth();
    if (width < m_contentPane->width()) {
        m_contentPane->release();
        return;
    }
    const auto closes = [this](int pane) {
        const auto motion = m_paneMotions.find(pane);
        return motion != m_paneMotions.end() && !motion->second.visible;
    };
    const bool againstRight = closes(sidebarPane) && !closes(inspectorPane);
    m_contentPane->hold(width, againstRight ? SlidingPane::Edge::right : SlidingPane::Edge::left);
}

void ShellViewController::movePanes(double progress)
{
    QList<int> sizes = m_splitter->sizes();
    for (const auto& [pane, motion] : m_paneMotions) {
        const int width = int(std::lround(motion.from + (motion.to - motion.from) * progress));
        sizes[contentPane] += sizes[pane] - width; // the content takes what the pane gives up
        sizes[pane] = width;
        // From the first frame that moves, the view's picture stands in for it. (At the start
        // the view may still be changing to what the slide opens on, such as the framing
        // inspector; the last frame shows the live view.)
        if (progress > 0 && progress < 1) sidePane(pane)->showPicture();
    }
    m_splitter->setSizes(sizes);
}

void ShellViewController::finishPaneMotions()
{
    movePanes(1);
    for (const auto& [pane, motion] : std::exchange(m_paneMotions, {})) {
        SlidingPane* widget = sidePane(pane);
        widget->release();
        if (motion.visible)
            widget->setMinimumWidth(pane == sidebarPane ? sidebarMinimum : inspectorMinimum);
        else
            widget->hide();
    }
    // The splitter takes a hidden pane's handle away when it next lays out: now, so that the
    // content is laid out once, at the width it ends at.
    QCoreApplication::sendPostedEvents(m_splitter, QEvent::LayoutRequest);
    m_contentPane->release();
}

void ShellViewController::splitterMoved()
{
    if (isAnimatingPanes()) return;
    const QList<int> sizes = m_splitter->sizes();
    // A pane dragged closed or open tells the model, which then leaves it as it is.
    m_model->setSidebarVisible(sizes[sidebarPane] > 0);
    m_model->setInspectorVisible(sizes[inspectorPane] > 0);
    if (sizes[sidebarPane] > 0) m_sidebarWidth = std::clamp(sizes[sidebarPane], sidebarMinimum, sidebarMaximum);
    if (sizes[inspectorPane] > 0)
        m_inspectorWidth = std::clamp(sizes[inspectorPane], inspectorMinimum, inspectorMaximum);
    if (m_persistsSplit) m_widthsWrite->schedule({m_sidebarWidth, m_inspectorWidth});
}

void ShellViewController::applyAppearance()
{
    const auto choice = m_stores.preferences->appearance();
    if (m_appearance) m_appearance->setChoice(choice);
}

void ShellViewController::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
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
    if (const auto id = appcore::commandForKey(event->keyCombination(), appcore::KeyScope::unhandled)) {
        if (const appcore::Command* command = m_commands.fixed(*id); command && command->enabledFor()) {
            command->perform();
            event->accept();
            return;
        }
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
    if (!from || !isAncestorOf(from)) from = focusWidget();
    if (QWidget* target = ui::TabOrder::nextInLayout(panes, from, next)) {
        target->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        return true;
    }
    return QWidget::focusNextPrevChild(next);
}

void ShellViewController::openSettings()
{
    if (m_openSettings) m_openSettings();
}

void ShellViewController::toggleSidebar()
{
    m_model->setSidebarVisible(!m_model->isSidebarVisible());
}

void ShellViewController::toggleInspector()
{
    m_model->setInspectorVisible(!m_model->isInspectorVisible());
}

void ShellViewController::setDisplayMode(browser::LibraryDisplayMode mode)
{
    if (m_content->stage().isOpen()) m_content->stage().leave();
    m_model->setDisplayMode(mode);
}

void ShellViewController::importFromPanel()
{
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
