// The split view of the main window: its three panes, their stored widths, and the side panes
// sliding open and shut.

#include "shell/ShellViewController.h"

#include "browser/model/LibraryModel.h"
#include "platform/defaults/UserDefaults.h"
#include "shell/content/ContentViewController.h"
#include "shell/inspector/InspectorViewController.h"
#include "shell/sidebar/SidebarViewController.h"
#include "shell/SlidingPane.h"
#include "ui/look/Motion.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QSplitter>
#include <QVariantAnimation>

#include <algorithm>
#include <cmath>
#include <utility>

namespace borealith::shell {

void ShellViewController::buildSplitView()
{
    m_splitter = new QSplitter(Qt::Horizontal, this);
    m_splitter->setObjectName(QStringLiteral("split-view"));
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

void ShellViewController::applyModelPaneVisibility(int pane)
{
    const bool visible = pane == sidebarPane ? m_model->isSidebarVisible() : m_model->isInspectorVisible();
    // The slide that opens framing waits for the framing inspector, built on a turn of its own:
    // the inspector slides in as itself, and no frame of the slide pays for building it.
    if (m_inspector->buildsFramingInspectorLater()) return;
    applyPaneVisibility(pane, visible);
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

} // namespace borealith::shell
