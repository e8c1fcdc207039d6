#include "platform/tasks/BatchPool.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QThread>
#include <QThreadPool>

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <mutex>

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

// How many threads the process has (0 when unknown).
int threadCount()
{
    QFile stat(QStringLiteral("/proc/self/stat"));
    if (!stat.open(QIODevice::ReadOnly)) return 0;
    const QByteArray line = stat.readAll();
    // The fields after the command's closing parenthesis: state is the 3rd field, threads the 20th.
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    return fields.size() > 17 ? fields[17].toInt() : 0;
}

// libvips computes its pipelines on worker threads of its own, shared by every caller and kept
// for the life of the process. They take the priority of whichever thread first needed them,
// usually one at the window's priority, and a batch's decodes, resizes and encodes run mostly on
// them: left alone they would keep the window's thread waiting just as an unlowered batch would.
// So batch jobs lower the ones they find to the batch's priority, looking again whenever the
// process has gained or lost threads.
void lowerVipsWorkers()
{
    static std::mutex scanning;
    static int threadsAtLastScan = -1;
    const int threads = threadCount();
    std::lock_guard lock(scanning);
    if (threads != 0 && threads == threadsAtLastScan) return;
    threadsAtLastScan = threads;
    const int target = std::min(19, getpriority(PRIO_PROCESS, id_t(getpid())) + kBatchNiceIncrement);
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString& entry : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(tasks.filePath(entry + QStringLiteral("/comm")));
        if (!comm.open(QIODevice::ReadOnly) || !comm.readAll().startsWith("libvips")) continue;
        bool ok = false;
        const auto thread = id_t(entry.toInt(&ok));
        if (ok && getpriority(PRIO_PROCESS, thread) < target) setpriority(PRIO_PROCESS, thread, target);
    }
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

BatchPool::WorkScope::WorkScope() : m_wasBatchThread(tBatchThread)
{
    tBatchThread = true;
    lowerThisThreadOnce();
}

BatchPool::WorkScope::~WorkScope()
{
    tBatchThread = m_wasBatchThread;
}

void BatchPool::start(std::function<void()> job, int priority)
{
    threads().start(
        [job = std::move(job)] {
            tBatchThread = true;
            lowerThisThreadOnce();
            lowerVipsWorkers();
            job();
        },
        priority);
}

} // namespace borealith::platform
