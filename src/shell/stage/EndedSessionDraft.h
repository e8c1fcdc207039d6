#pragma once

// The last draft save of a framing session that has ended. Closing framing already tears down
// the workspace and flies the photo back in its turn; the draft (a few milliseconds of encoding)
// is written in a turn of its own once the stage is still instead. Until then the session's own
// delayed save is held back, so the draft is written once. Another session opening, the
// controller going and the application quitting write it at once: no session reads a draft
// older than the last one, and none is lost.
//
//   m_endedDraft.hold(session); // instead of session->saveDraft()
//   m_endedDraft.flush();      // before the next session is made
//
// Main thread only.

#include "platform/tasks/Clock.h"

#include <QMetaObject>

#include <chrono>
#include <functional>
#include <memory>

namespace borealith::framing {
class FramingSession;
} // namespace borealith::framing

namespace borealith::shell {

class EndedSessionDraft {
public:
    // `busy` says whether the window is still moving (the save waits for it to stop); `clock`
    // times the looks.
    explicit EndedSessionDraft(std::function<bool()> busy, platform::Clock& clock = platform::Clock::system());
    ~EndedSessionDraft();
    EndedSessionDraft(const EndedSessionDraft&) = delete;
    EndedSessionDraft& operator=(const EndedSessionDraft&) = delete;

    // Saves `session`'s draft once the window is still (an earlier session held is saved first).
    void hold(std::shared_ptr<framing::FramingSession> session);
    // Saves the draft held, if any, now.
    void flush();
    // Saves it now and waits until it is on disk (run when the application quits).
    void flushAndWait();
    bool isHolding() const { return bool(m_session); }

    // How often a held save looks whether the window is still.
    static constexpr std::chrono::milliseconds kPollInterval{50};

private:
    void schedulePoll();
    void poll();

    std::function<bool()> m_busy;
    platform::Clock& m_clock;
    std::shared_ptr<framing::FramingSession> m_session;
    platform::ScheduledCall m_poll;
    QMetaObject::Connection m_quit;
};

} // namespace borealith::shell
