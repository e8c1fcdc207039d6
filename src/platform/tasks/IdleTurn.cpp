#include "platform/tasks/IdleTurn.h"

#include "platform/tasks/MainThread.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QPointer>
#include <QTimer>

#include <glib.h>

#include <deque>
#include <memory>
#include <utility>

namespace borealith::platform {

namespace {

// Run by whichever comes first, its idle turn or its deadline.
struct IdleWork {
    QPointer<QObject> context;
    std::function<void()> work;
    ScheduledCall deadline; // cancelled when the work goes

    bool waits() const { return work && context; }

    void run()
    {
        if (!work) return;
        const std::function<void()> once = std::exchange(work, nullptr);
        if (context) once();
    }
};

// The work waiting for idle turns, in the order asked, and the one idle source that runs it:
// two pieces asked for together would otherwise share a turn.
std::deque<std::shared_ptr<IdleWork>>& waitingWork()
{
    static std::deque<std::shared_ptr<IdleWork>> queue;
    return queue;
}
bool idleSourceAttached = false;

// Work its deadline ran, or whose context went, takes no turn.
void dropSettledWork()
{
    auto& queue = waitingWork();
    while (!queue.empty() && !queue.front()->waits()) queue.pop_front();
}

gboolean runNextIdleWork(gpointer)
{
    auto& queue = waitingWork();
    dropSettledWork();
    if (!queue.empty()) {
        const std::shared_ptr<IdleWork> next = queue.front();
        queue.pop_front();
        next->run(); // may ask for more idle turns
        dropSettledWork();
    }
    if (!queue.empty()) return G_SOURCE_CONTINUE; // the next piece on a later idle turn
    idleSourceAttached = false;
    return G_SOURCE_REMOVE;
}

} // namespace

void runWhenIdle(QObject* context, std::function<void()> work, std::chrono::milliseconds longest, Clock& clock)
{
    assertMainThread();
    const QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    if (!dispatcher || !dispatcher->inherits("QEventDispatcherGlib")) {
        // Without the GLib loop, the nearest thing: a zero timer.
        QTimer::singleShot(0, context, std::move(work));
        return;
    }
    const auto idle = std::make_shared<IdleWork>(IdleWork{context, std::move(work), {}});
    idle->deadline = clock.schedule(longest, [weak = std::weak_ptr(idle)] {
        if (const auto waiting = weak.lock()) waiting->run();
    });
    waitingWork().push_back(idle);
    if (!std::exchange(idleSourceAttached, true)) {
        // Below every source Qt's loop runs at the default priority, so it runs on a turn with
        // none of them.
        g_idle_add_full(G_PRIORITY_DEFAULT_IDLE, runNextIdleWork, nullptr, nullptr);
    }
}

} // namespace borealith::platform
