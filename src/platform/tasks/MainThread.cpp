/*
 * Decides which thread counts as the main one and queues jobs to it through the application
 * object.
 */
#include "platform/tasks/MainThread.h"

#include <QCoreApplication>
#include <QThread>

#include <atomic>
#include <cstdio>
#include <cstdlib>

namespace borealith::platform {

namespace {
std::atomic<QThread*> gFirstAskingThread{nullptr};

QThread* mainThread()
{
    // Once an application object exists its thread wins, whichever thread was recorded earlier.
    if (auto* app = QCoreApplication::instance()) return app->thread();
    QThread* expected = nullptr;
    // Only the first caller's exchange succeeds; later ones leave the stored thread alone and read
    // it below.
    gFirstAskingThread.compare_exchange_strong(expected, QThread::currentThread());
    return gFirstAskingThread.load();
}
} // namespace

bool isMainThread()
{
    return QThread::currentThread() == mainThread();
}

void assertMainThread()
{
#ifndef NDEBUG
    if (!isMainThread()) {
        std::fputs("borealith: main-thread code called from a worker thread\n", stderr);
        std::abort();
    }
#endif
}

void postToMainThread(std::function<void()> job)
{
    QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(job), Qt::QueuedConnection);
}

} // namespace borealith::platform
