/*
 * Builds the pane's fixed widgets and keeps them in step with the models. The constructor makes
 * the widgets and then arms the tokens, whose closures run the apply methods; the ones here read
 * the current state afresh and are handed no change. Requests waiting in the stores are used up by
 * clearing them: a route before it is handled, an import error once its alert has closed. The
 * progress view floats outside the layout, so it is placed again on every resize.
 */
#include "shell/ContentViewController.h"

#include "appcore/AppCommandContext.h"
#include "l10n/AppL10n.h"
#include "appcore/AppPreferences.h"
#include "browser/LibraryModel.h"
#include "library/PhotoLibraryStore.h"
#include "shell/IndexProgressView.h"
#include "shell/LibraryEmptyState.h"
#include "ui/ChromeButton.h"
#include "ui/Colors.h"
#include "ui/Fonts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPointer>
#include <QVBoxLayout>

namespace borealith::shell {

namespace {
// Gap in pixels between the progress view and the lower edge of the pane.
constexpr int kProgressBottom = 64;
} // namespace

ContentViewController::ContentViewController(browser::LibraryModel& model, QWidget* parent)
    : QWidget(parent),
      m_model(model)
{
    setObjectName(QStringLiteral("mac-content"));
    setMinimumWidth(520);
    buildView();
    // The reactions use the widgets made by buildView, so they are armed after it.
    armTokens();
}

ContentViewController::~ContentViewController() = default;

void ContentViewController::buildView()
{
    const auto language = m_model.stores().preferences->language();
    m_topBand = new QWidget(this);
    m_topBand->setFixedHeight(52);
    m_showSidebarButton =
        new ui::ChromeButton(QStringLiteral("sidebar.left"), l10n::AppL10n::string(L10N_KEY("显示侧栏"), language),
                             QStringLiteral("sidebar-visibility-toggle"), 28, 14, m_topBand);
    m_showSidebarButton->setOnClick([self = QPointer(this)] {
        if (self) self->m_model.setSidebarVisible(true);
    });
    m_title = new QLabel(m_topBand);
    m_title->setFont(ui::Fonts::headerTitle());
    auto* band = new QHBoxLayout(m_topBand);
    band->setContentsMargins(20, 12, 14, 12);
    band->setSpacing(12);
    band->addWidget(m_showSidebarButton);
    band->addWidget(m_title, 1);

    m_browserContainer = new QWidget(this);
    m_emptyState = new LibraryEmptyState(m_browserContainer);
    m_emptyState->setOnAdd([self = QPointer(this)] {
        if (self) appcore::AppCommandContext::perform(self->m_model.stores().commandContext->importDirectory());
    });
    m_emptyState->hide();
    auto* containerLayout = new QVBoxLayout(m_browserContainer);
    containerLayout->setContentsMargins(0, 0, 0, 0);
    containerLayout->addWidget(m_emptyState);

    // Left out of the column below on purpose of floating over the content; layoutFloatingViews
    // gives it its place.
    m_progress = new IndexProgressView(this);
    m_progress->hide();

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(m_topBand);
    column->addWidget(m_browserContainer, 1);
}

// The closures capture a bare this. The controller owns the tokens, and m_tokens is its last
// declared member, so they are destroyed before the other members the closures use.
void ContentViewController::armTokens()
{
    m_tokens.emplace_back([this] { applySidebarVisibility(); });
    m_tokens.emplace_back([this] { applyCollection(); });
    m_tokens.emplace_back([this] { applySelection(); });
    m_tokens.emplace_back([this] { m_title->setText(m_model.selectionTitle()); });
    m_tokens.emplace_back([this] { applyEmptyStateAndProgress(); });
    m_tokens.emplace_back([this] { applyRoute(); });
    m_tokens.emplace_back([this] { applyImportError(); });
}

void ContentViewController::applySidebarVisibility()
{
    m_showSidebarButton->setVisible(!m_model.isSidebarVisible());
}

void ContentViewController::applyRoute()
{
    appcore::AppCommandContext& context = *m_model.stores().commandContext;
    const auto route = context.requestedRoute();
    if (!route) return;
    // Cleared before it is handled, so one request is carried out once; a further run finds no
    // route and returns above.
    context.setRequestedRoute(std::nullopt);
    if (const auto* batch = route->asBatchEditor()) {
        if (batch->photoIDs.isEmpty()) return;
        // The call is a toggle, so without this check it would turn selection mode on when it was
        // off.
        if (m_model.isSelecting()) m_model.toggleSelectionMode();
    }
    // Opening photos on the stage and framing them come with the stage.
}

// Shows the store's import error in an alert, one at a time. The error stays in the store while
// the alert is up and is cleared when the alert finishes.
void ContentViewController::applyImportError()
{
    library::PhotoLibraryStore& store = *m_model.stores().library;
    const auto error = store.importError();
    // An error that arrives while no window shows this view waits for it (showEvent).
    if (!error || m_isShowingImportError || !window() || !window()->isVisible()) return;
    // This method can run again while the alert is open, from its token or from showEvent; the
    // flag keeps a second alert from appearing.
    m_isShowingImportError = true;
    const auto language = m_model.stores().preferences->language();
    auto* alert =
        new QMessageBox(QMessageBox::Warning, l10n::AppL10n::string(L10N_KEY("无法添加图库"), language),
                        l10n::AppL10n::string(L10N_KEY("无法添加图库"), language), QMessageBox::NoButton, window());
    alert->setInformativeText(l10n::AppL10n::string(*error, language));
    alert->addButton(l10n::AppL10n::string(L10N_KEY("好"), language), QMessageBox::AcceptRole);
    alert->setWindowModality(Qt::WindowModal);
    alert->setAttribute(Qt::WA_DeleteOnClose);
    connect(alert, &QMessageBox::finished, this, [this] {
        m_isShowingImportError = false;
        m_model.stores().library->setImportError(std::nullopt);
    });
    // open() returns at once, so the cleanup sits in the finished handler and the alert deletes
    // itself on closing.
    alert->open();
}

void ContentViewController::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    applyImportError();
}

// One press does one thing: with the inspector shown during selection, the first Escape hides the
// inspector and the second ends selection mode.
bool ContentViewController::handleEscape()
{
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

std::vector<PaletteCommand> ContentViewController::stagePaletteCommands()
{
    return {};
}

void ContentViewController::startBatch()
{
    const QList<QUuid> selected = m_model.selectedIDs();
    if (selected.isEmpty()) return;
    // The selection is not framed here; it is posted as a route, which applyRoute picks up.
    m_model.stores().commandContext->setRequestedRoute(appcore::AppRoute::batchEditor(selected));
}

// Call this only in selection mode: it toggles, and would start selecting otherwise.
void ContentViewController::finishSelecting()
{
    m_model.toggleSelectionMode();
}

void ContentViewController::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The colour is resolved for this widget at each paint instead of being stored.
    painter.fillRect(rect(), ui::Colors::windowBackground.resolvedFor(this));
}

void ContentViewController::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layoutFloatingViews();
}

// The size is settled first, because the position depends on it. In a pane of 1000 by 800, a
// progress view of 200 by 40 goes to x = 400 and y = 800 - 64 - 40 = 696.
void ContentViewController::layoutFloatingViews()
{
    m_progress->adjustSize();
    m_progress->move((width() - m_progress->width()) / 2, height() - kProgressBottom - m_progress->height());
    m_progress->raise();
}

} // namespace borealith::shell
