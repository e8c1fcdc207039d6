/*
 * Hooks into the main thread's event loop and passes each wake and each coming wait to the
 * handler, stamped with the display link's clock. The constructor picks one of two routes, a GLib
 * source or the dispatcher's signals, and both end in notify. They hold a plain pointer to the
 * observer, so the destructor has to undo them.
 */
#include "perf/PerfRunLoopObserver.h"

#include "perf/PerfDisplayLink.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>

#include <glib.h>

namespace borealith::perf {

namespace {

// The GSource must stay the first member, because GLib hands back a GSource pointer that is cast
// to this struct.
struct ObserverSource {
    GSource source;
    PerfRunLoopObserver* observer;
};

gboolean prepare(GSource* source, gint* timeout)
{
    *timeout = -1;
    reinterpret_cast<ObserverSource*>(source)->observer->notify(RunLoopActivity::beforeWaiting);
    return FALSE;
}

gboolean check(GSource* source)
{
    reinterpret_cast<ObserverSource*>(source)->observer->notify(RunLoopActivity::afterWaiting);
    return FALSE;
}

// Not reached in normal running, as prepare and check both report the source as not ready.
gboolean dispatch(GSource*, GSourceFunc, gpointer)
{
    return G_SOURCE_CONTINUE;
}

GSourceFuncs observerFuncs = {prepare, check, dispatch, nullptr, nullptr, nullptr};

} // namespace

PerfRunLoopObserver::PerfRunLoopObserver(Handler handler) : m_handler(std::move(handler))
{
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance(
        QCoreApplication::instance() ? QCoreApplication::instance()->thread() : nullptr);
    if (!dispatcher) return;
    if (dispatcher->inherits("QEventDispatcherGlib")) {
        GSource* source = g_source_new(&observerFuncs, sizeof(ObserverSource));
        reinterpret_cast<ObserverSource*>(source)->observer = this;
        // GLib stops asking lower-priority sources once a more urgent one is ready, so a low
        // priority would miss turns.
        g_source_set_priority(source, G_PRIORITY_HIGH);
        g_source_attach(source, g_main_context_default());
        m_source = source;
        return;
    }
    m_awake = QObject::connect(dispatcher, &QAbstractEventDispatcher::awake,
                               [this] { notify(RunLoopActivity::afterWaiting); });
    m_aboutToBlock = QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock,
                                      [this] { notify(RunLoopActivity::beforeWaiting); });
}

PerfRunLoopObserver::~PerfRunLoopObserver()
{
    if (auto* source = static_cast<GSource*>(m_source)) {
        // Destroying detaches the source from the context; the unref then gives up the reference
        // held since g_source_new.
        g_source_destroy(source);
        g_source_unref(source);
    }
    QObject::disconnect(m_awake);
    QObject::disconnect(m_aboutToBlock);
}

void PerfRunLoopObserver::notify(RunLoopActivity activity)
{
    m_handler(activity, PerfDisplayLink::mediaTime());
}

} // namespace borealith::perf
