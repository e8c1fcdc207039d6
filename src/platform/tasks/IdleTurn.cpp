#include "platform/tasks/IdleTurn.h"

#include "platform/tasks/MainThread.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QPointer>
#include <QTimer>

#include <glib.h>

#include <memory>
#include <utility>

namespace borealith::platform {

namespace {

// Run by whichever comes first, the idle turn or the deadline.
struct IdleWork {
    QPointer<QObject> context;
    std::function<void()> work;

    void run()
    {
        if (!work) return;
        const std::function<void()> once = std::exchange(work, nullptr);
        if (context) once();
    }
};

gboolean runIdleWork(gpointer data)
{
    static_cast<std::shared_ptr<IdleWork>*>(data)->get()->run();
    return G_SOURCE_REMOVE;
}

void deleteIdleWork(gpointer data)
{
    delete static_cast<std::shared_ptr<IdleWork>*>(data);
}

} // namespace

void runWhenIdle(QObject* context, std::function<void()> work, std::chrono::milliseconds longest)
{
    assertMainThread();
    const QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    if (!dispatcher || !dispatcher->inherits("QEventDispatcherGlib")) {
        // Without the GLib loop, the nearest thing: a zero timer.
        QTimer::singleShot(0, context, std::move(work));
        return;
    }
    const auto idle = std::make_shared<IdleWork>(IdleWork{context, std::move(work)});
    // Below every source Qt's loop runs at the default priority, so it runs on a turn with none
    // of them.
    g_idle_add_full(G_PRIORITY_DEFAULT_IDLE, runIdleWork, new std::shared_ptr<IdleWork>(idle), deleteIdleWork);
    QTimer::singleShot(longest, context, [idle] { idle->run(); });
}

} // namespace borealith::platform
