#include "shell/stage/EndedSessionDraft.h"

#include "framemodel/FrameRecipeStore.h"
#include "framing/FramingSession.h"

#include <QCoreApplication>

namespace borealith::shell {

EndedSessionDraft::EndedSessionDraft(std::function<bool()> busy, platform::Clock& clock)
    : m_busy(std::move(busy)), m_clock(clock)
{
    // Handlers of aboutToQuit run in the order they were connected: the stores may already have
    // waited for their writes, so this waits for the ones it queues itself.
    if (auto* app = QCoreApplication::instance())
        m_quit = QObject::connect(app, &QCoreApplication::aboutToQuit, [this] { flushAndWait(); });
}

EndedSessionDraft::~EndedSessionDraft()
{
    QObject::disconnect(m_quit);
    flush();
}

void EndedSessionDraft::hold(std::shared_ptr<framing::FramingSession> session)
{
    flush();
    m_session = std::move(session);
    if (!m_session) return;
    // One save, this one: a save the last edit asked for waits with it.
    m_session->scheduleDraftSave();
    schedulePoll();
}

void EndedSessionDraft::schedulePoll()
{
    m_poll = m_clock.schedule(kPollInterval, [this] { poll(); });
}

void EndedSessionDraft::poll()
{
    if (m_session && m_busy && m_busy()) {
        m_session->scheduleDraftSave();
        schedulePoll();
        return;
    }
    flush();
}

void EndedSessionDraft::flushAndWait()
{
    const std::shared_ptr<framing::FramingSession> session = m_session;
    flush();
    if (!session) return;
    framemodel::FrameRecipeStore& recipes = session->stores().recipes;
    recipes.draftStore().waitForWrites();
    recipes.defaults().waitForWrites();
}

void EndedSessionDraft::flush()
{
    m_poll.cancel();
    const std::shared_ptr<framing::FramingSession> session = std::move(m_session); // leaves none held
    if (session) session->saveDraft();
}

} // namespace borealith::shell
