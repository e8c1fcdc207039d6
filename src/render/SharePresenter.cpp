/*
 * Runs one share at a time. present registers a session and shows the picker; the picker's outcome
 * reaches finish, which does the folder work on the writer's executor and then returns to the main
 * thread to report and free the slot. The slot is touched only on the main thread along this path.
 */
#include "render/SharePresenter.h"

#include "platform/tasks/MainThread.h"
#include "render/ShareFileWriter.h"

namespace borealith::render {

namespace {
// The single slot for the running share; its shared pointer keeps the session alive while the
// picker is open.
std::shared_ptr<ShareSession>& active()
{
    static std::shared_ptr<ShareSession> session;
    return session;
}
constexpr const char* kUnavailable = "无法准备分享文件。";
} // namespace

QString ShareUnavailableError::message() const
{
    return QString::fromUtf8(kUnavailable);
}

const char* ShareUnavailableError::what() const noexcept
{
    return kUnavailable;
}

ShareSession::ShareSession(SharePayload payload, std::function<void(ShareActivityResult)> completion,
                           ShareFileWriter& writer)
    : m_payload(std::move(payload)),
      m_completion(std::move(completion)),
      m_writer(writer)
{}

void ShareSession::pickerClosedWithoutChoice()
{
    finish({ShareActivityResult::Kind::cancelled, {}});
}

void ShareSession::actionSucceeded()
{
    finish({ShareActivityResult::Kind::completed, {}});
}

void ShareSession::actionFailed(const QString& message)
{
    finish({ShareActivityResult::Kind::failed, message});
}

void ShareSession::finish(ShareActivityResult result)
{
    platform::assertMainThread();
    // The first outcome wins; later calls do nothing, so completion runs at most once.
    if (m_didFinish) return;
    m_didFinish = true;
    // Keeps the session alive across both thread hops. It requires the session to be owned by a
    // shared_ptr, as present arranges.
    auto self = shared_from_this();
    // The Linux actions (reveal, open with an application, copy the paths) hand over paths, not
    // copies: the files must outlive the share, so a completed share leaves its folder to the
    // stale-folder purge. Cancelled and failed shares clean up at once.
    const bool keepFiles = result.kind == ShareActivityResult::Kind::completed;
    const QString folder = m_payload.cleanupDirectory;
    ShareFileWriter& writer = m_writer;
    // Posted even when the files are kept, so the result always arrives after work already queued
    // on the strand.
    writer.executor().post([self, result, keepFiles, folder, &writer] {
        if (!keepFiles) writer.removeSessionDirectory(folder);
        platform::postToMainThread([self, result] {
            if (self->m_completion) self->m_completion(result);
            // The slot is freed after completion returns, so until then another present throws.
            if (active() == self) active().reset();
        });
    });
}

namespace SharePresenter {

void present(const SharePayload& payload, std::function<void(ShareActivityResult)> completion, SharePicker& picker,
             ShareFileWriter& writer)
{
    platform::assertMainThread();
    if (active()) throw ShareUnavailableError();
    auto session = std::make_shared<ShareSession>(payload, std::move(completion), writer);
    // Registered before the picker opens, so activeSession already finds it during show.
    active() = session;
    if (!picker.show(session)) {
        // The picker didn't open, so no outcome will come to free the slot.
        active().reset();
        throw ShareUnavailableError();
    }
}

std::shared_ptr<ShareSession> activeSession()
{
    return active();
}

} // namespace SharePresenter

} // namespace borealith::render
