#pragma once

// Tells when the main thread wakes from waiting for events and when it is about to wait again,
// so the time in between (one busy span) can be measured. With the GLib event loop the calls
// come from a source of the main context: its check runs right after the poll returns, before
// anything is dispatched, and its prepare right before the next poll. With another event
// dispatcher its awake and aboutToBlock signals stand in (awake then comes a little late).

#include <QMetaObject>

#include <functional>

namespace borealith::perf {

enum class RunLoopActivity { afterWaiting, beforeWaiting };

class PerfRunLoopObserver {
public:
    using Handler = std::function<void(RunLoopActivity activity, double now)>;

    // Installs the observer on the main thread's event loop; `now` is steady seconds.
    explicit PerfRunLoopObserver(Handler handler);
    ~PerfRunLoopObserver();
    PerfRunLoopObserver(const PerfRunLoopObserver&) = delete;
    PerfRunLoopObserver& operator=(const PerfRunLoopObserver&) = delete;

    void notify(RunLoopActivity activity);

private:
    Handler m_handler;
    void* m_source = nullptr; // the GLib source, when the loop is GLib's
    QMetaObject::Connection m_awake;
    QMetaObject::Connection m_aboutToBlock;
};

} // namespace borealith::perf
