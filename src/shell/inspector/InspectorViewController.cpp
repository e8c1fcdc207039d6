#include "shell/inspector/InspectorViewController.h"

#include "appcore/AppPreferences.h"
#include "browser/model/LibraryModel.h"
#include "framing/FramingSession.h"
#include "platform/tasks/IdleTurn.h"
#include "shell/inspector/LibraryInfoInspector.h"
#include "shell/inspector/PhotoInfoInspector.h"
#include "ui/look/Colors.h"
#include "ui/controls/NoticeAlert.h"
#include "ui/look/UnsplitPainting.h"

#include <QMessageBox>
#include <QPaintEvent>
#include <QPainter>
#include <QStackedLayout>

#include <chrono>

namespace borealith::shell {

namespace {

// How long a framing inspector waits for the window to be idle at most.
constexpr std::chrono::milliseconds kLongestWait{100};

} // namespace

InspectorViewController::InspectorViewController(browser::LibraryModel& model, QWidget* parent)
    : QWidget(parent),
      m_model(model),
      m_stack(new QStackedLayout(this)),
      m_libraryInfo(new LibraryInfoInspector(model, this)),
      m_photoInfo(new PhotoInfoInspector(model, this))
{
    setObjectName(QStringLiteral("inspector-pane"));
    m_stack->addWidget(m_libraryInfo);
    m_stack->addWidget(m_photoInfo);
    m_token.emplace([this] { choose(); });
    m_noticeToken.emplace([this] { showExportNotice(); });
}

InspectorViewController::~InspectorViewController() = default;

void InspectorViewController::setFramingInspectorFactory(FramingInspectorFactory factory)
{
    m_framingInspectorFactory = std::move(factory);
    choose();
}

QWidget* InspectorViewController::currentContent() const
{
    return m_stack->currentWidget();
}

bool InspectorViewController::buildsFramingInspectorLater() const
{
    const auto& session = m_model.framing();
    return session && m_framingInspectorFactory && m_framingInspectorSession != session.get();
}

void InspectorViewController::buildWaitingFramingInspector()
{
    if (!buildsFramingInspectorLater()) return; // built already, or framing ended meanwhile
    choose(Build::now);
    Q_EMIT framingInspectorBuilt();
}

void InspectorViewController::choose(Build build)
{
    const auto& session = m_model.framing();
    const auto& stagePhoto = m_model.stagePhotoID();
    if (session && m_framingInspectorFactory) {
        if (m_framingInspectorSession != session.get()) {
            // Framing opens on this turn, and the window then paints its workspace: the
            // inspector is built on a turn of its own after that rather than make either turn
            // twice as long.
            if (build == Build::nextTurn) {
                platform::runWhenIdle(
                    this, [this] { buildWaitingFramingInspector(); }, kLongestWait);
                return;
            }
            if (m_framingInspector) m_framingInspector->deleteLater();
            m_framingInspector = m_framingInspectorFactory(session);
            m_framingInspectorSession = session.get();
            m_stack->addWidget(m_framingInspector);
        }
        m_stack->setCurrentWidget(m_framingInspector);
        m_choiceWaitsForHide = false;
        return;
    }
    if (m_framingInspector && isVisible() && !m_model.isInspectorVisible()) {
        // Framing ended and the pane slides shut: it keeps the framing inspector until it is
        // hidden rather than show and lay out a page no one will see.
        m_choiceWaitsForHide = true;
        return;
    }
    m_choiceWaitsForHide = false;
    if (m_framingInspector) {
        m_framingInspector->deleteLater();
        m_framingInspector = nullptr;
        m_framingInspectorSession = nullptr;
    }
    if (stagePhoto) {
        m_photoInfo->setPhotoID(*stagePhoto);
        m_stack->setCurrentWidget(m_photoInfo);
        return;
    }
    m_stack->setCurrentWidget(m_libraryInfo);
}

void InspectorViewController::showExportNotice()
{
    const auto& session = m_model.framing();
    const std::optional<QString> notice = session ? session->notice() : std::nullopt;
    const bool offersReveal = session && session->revealURL().has_value();
    if (m_noticeAlert && (!notice || *notice != m_noticeShown)) {
        // Framing ended, or a newer notice replaces the one shown.
        QMessageBox* stale = m_noticeAlert;
        m_noticeAlert = nullptr;
        stale->close();
    }
    if (!notice || m_noticeAlert) return;
    m_noticeShown = *notice;
    const l10n::AppLanguage language = m_model.language();
    std::weak_ptr<framing::FramingSession> weak = session;
    QPointer self(this);
    m_noticeAlert = ui::openNoticeAlert(
        window(), *notice, offersReveal, language,
        [self, weak](ui::NoticeAlertChoice choice) {
            const auto shown = weak.lock();
            // Closed because it is stale: the session already holds what comes next.
            if (!self || !shown || !self->m_noticeAlert) return;
            self->m_noticeAlert = nullptr;
            if (choice == ui::NoticeAlertChoice::reveal) shown->revealExportedFiles();
            shown->dismissNotice(choice != ui::NoticeAlertChoice::dismissed);
        },
        QStringLiteral("export-notice"));
}

void InspectorViewController::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    if (m_choiceWaitsForHide) choose();
}

void InspectorViewController::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const QColor background = ui::Colors::sidebarBackground.resolvedFor(this);
    const QColor separator = ui::Colors::separator.resolvedFor(this);
    // Clipped around the page's opaque parts, a fill as tall as the pane is many spans a row:
    // painted in bands, it stays on this thread.
    ui::paintInBands(painter, event->rect(), [&] {
        painter.fillRect(rect(), background);
        painter.fillRect(QRect(0, 0, 1, height()), separator);
    });
}

} // namespace borealith::shell
