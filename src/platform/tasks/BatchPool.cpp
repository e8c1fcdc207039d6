#include "platform/tasks/BatchPool.h"

#include <QCoreApplication>
#include <QThread>
#include <QThreadPool>

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>

namespace borealith::platform {

namespace {

QThreadPool& threads()
{
    // Waited for when the application object goes, like the shared workers.
    static QThreadPool pool;
    return pool;
}

// Set on the batch's own threads.
thread_local bool tBatchThread = false;

// Lowers the calling thread once (on Linux a nice value is a thread's own). Lowering needs no
// privilege; raising it back would, which is why batch threads are never lent to other work.
void lowerThisThreadOnce()
{
    thread_local const bool lowered = [] {
        const auto thread = id_t(gettid());
        const int current = getpriority(PRIO_PROCESS, thread);
        return setpriority(PRIO_PROCESS, thread, std::min(19, current + kBatchNiceIncrement)) == 0;
    }();
    (void)lowered;
}

} // namespace

BatchPool::BatchPool()
{
    QThreadPool& pool = threads();
    pool.setMaxThreadCount(std::max(2, QThread::idealThreadCount()));
    pool.setObjectName(QStringLiteral("borealith-batch"));
    qAddPostRoutine([] { threads().waitForDone(); });
}

BatchPool& BatchPool::shared()
{
    static BatchPool pool;
    return pool;
}

bool BatchPool::isBatchThread()
{
    return tBatchThread;
}

void BatchPool::start(std::function<void()> job, int priority)
{
    threads().start(
        [job = std::move(job)] {
            tBatchThread = true;
            lowerThisThreadOnce();
            job();
        },
        priority);
}

} // namespace borealith::platform
