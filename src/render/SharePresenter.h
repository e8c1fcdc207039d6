#pragma once

// Hands exported files to the share picker. One share runs at a time; it ends with the first
// outcome the picker reports, after which its session folder is cleaned up and the completion
// runs on the main thread.

#include <QList>
#include <QString>
#include <QUuid>

#include <exception>
#include <functional>
#include <memory>

namespace borealith::render {

class ShareFileWriter;

struct SharePayload {
    QUuid id;
    QList<QString> urls; // the files to share, in output order
    QString cleanupDirectory; // the session folder
};

struct ShareActivityResult {
    enum class Kind { failed, completed, cancelled };
    Kind kind = Kind::cancelled;
    QString message; // the failing action's description
};

// The share could not be shown (no window to show it over, or another share still open).
class ShareUnavailableError : public std::exception {
public:
    QString message() const;
    const char* what() const noexcept override;
};

// One share in progress: the picker reports what happened to it; only the first report counts.
class ShareSession : public std::enable_shared_from_this<ShareSession> {
public:
    ShareSession(SharePayload payload, std::function<void(ShareActivityResult)> completion, ShareFileWriter& writer);

    // The picker closed without an action: cancelled.
    void pickerClosedWithoutChoice();
    // An action handed the files over.
    void actionSucceeded();
    // An action failed; `message` is its description.
    void actionFailed(const QString& message);

    const SharePayload& payload() const { return m_payload; }
    bool didFinish() const { return m_didFinish; }

private:
    void finish(ShareActivityResult result);

    SharePayload m_payload;
    std::function<void(ShareActivityResult)> m_completion;
    ShareFileWriter& m_writer;
    bool m_didFinish = false;
};

// The picker's user interface (a menu on Linux); tests answer through their own.
class SharePicker {
public:
    virtual ~SharePicker() = default;
    // Shows the choice for `session`'s files and returns at once; false when there is no window
    // to show it over. Reports the outcome to the session later, on the main thread.
    virtual bool show(std::shared_ptr<ShareSession> session) = 0;
};

namespace SharePresenter {

// Shows `picker` for the payload (main thread). Throws ShareUnavailableError when a share is
// still open or the picker cannot be shown; the completion is then never called.
void present(const SharePayload& payload, std::function<void(ShareActivityResult)> completion, SharePicker& picker,
             ShareFileWriter& writer);

// The share in progress, if any.
std::shared_ptr<ShareSession> activeSession();

} // namespace SharePresenter

} // namespace borealith::render
