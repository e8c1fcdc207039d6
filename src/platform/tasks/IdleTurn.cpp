#include "platform/tasks/IdleTurn.h"

#include "platform/tasks/MainThread.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QPointer>
#include <QTimer>

#include <glib.h>

namespace borealith::platform {

namespace {

struct IdleWork {
    QPointer<QObject> context;
    std::function<void()> work;
};

gboolean runIdleWork(gpointer data)
{
    auto* idle = static_cast<IdleWork*>(data);
    if (idle->context) idle->work();
    return G_SOURCE_REMOVE;
}

void deleteIdleWork(gpointer data)
{
    delete static_cast<IdleWork*>(data);
}

} // namespace

void runWhenIdle(QObject* context, std::function<void()> work)
{
    assertMainThread();
    const QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    if (!dispatcher || !dispatcher->inherits("QEventDispatcherGlib")) {
        // Without the GLib loop, the nearest thing: a zero timer.
        QTimer::singleShot(0, context, std::move(work));
        return;
    }
    // Below every source Qt's loop runs at the default priority, so it runs on a turn with none
    // of them.
    g_idle_add_full(G_PRIORITY_DEFAULT_IDLE, runIdleWork, new IdleWork{context, std::move(work)}, deleteIdleWork);
}

} // namespace borealith::platform
