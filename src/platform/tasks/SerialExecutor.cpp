#include "platform/tasks/SerialExecutor.h"

#include <QThread>
#include <QCoreApplication>
#include <QThreadPool>

#include <algorithm>
#include <condition_variable>

namespace borealith::platform {

namespace {
thread_local const void* tCurrentQueue = nullptr;
// A strand gives its pool thread back after this many jobs so that one busy actor cannot
// hold a worker forever while other strands wait.
constexpr int kJobsPerTurn = 32;
} // namespace

struct SerialExecutor::Queue : std::enable_shared_from_this<Queue> {
    std::mutex mutex;
    std::condition_variable idle;
    std::deque<std::function<void()>> jobs;
    bool scheduled = false; // a drain is queued or running on the pool

    void schedule()
    {
        // Keeps the queue alive until the drain ends, even if the executor goes first.
        SerialExecutor::sharedPool().start([self = shared_from_this()] { self->drain(); });
    }

    void drain()
    {
        tCurrentQueue = this;
        for (int ran = 0; ran < kJobsPerTurn; ++ran) {
            std::function<void()> job;
            {
                std::lock_guard lock(mutex);
                if (jobs.empty()) {
                    scheduled = false;
                    idle.notify_all();
                    tCurrentQueue = nullptr;
                    return;
                }
                job = std::move(jobs.front());
                jobs.pop_front();
            }
            try {
                job();
            } catch (...) {
                // post() swallows exceptions; run() captures them before they get here.
            }
        }
        tCurrentQueue = nullptr;
        schedule();
    }
};

void SerialExecutor::Completion::signal()
{
    std::lock_guard lock(mutex);
    done = true;
    condition.notify_all();
}

void SerialExecutor::Completion::wait()
{
    std::unique_lock lock(mutex);
    condition.wait(lock, [this] { return done; });
}

SerialExecutor::SerialExecutor(QString name) : m_name(std::move(name)), m_queue(std::make_shared<Queue>())
{}

SerialExecutor::~SerialExecutor()
{
    if (!isCurrent()) waitForIdle();
}

QThreadPool& SerialExecutor::sharedPool()
{
    // Workers must have finished before the application object and Qt's globals go away:
    // the pool is waited for when the QCoreApplication is destroyed and again at exit.
    static QThreadPool pool;
    static const bool configured = [] {
        pool.setMaxThreadCount(std::max(2, QThread::idealThreadCount()));
        pool.setObjectName(QStringLiteral("borealith-workers"));
        qAddPostRoutine([] { pool.waitForDone(); });
        return true;
    }();
    (void)configured;
    return pool;
}

void SerialExecutor::post(std::function<void()> job)
{
    bool needsDrain = false;
    {
        std::lock_guard lock(m_queue->mutex);
        m_queue->jobs.push_back(std::move(job));
        needsDrain = !m_queue->scheduled;
        m_queue->scheduled = true;
    }
    if (needsDrain) m_queue->schedule();
}

void SerialExecutor::waitForIdle()
{
    std::unique_lock lock(m_queue->mutex);
    m_queue->idle.wait(lock, [this] { return !m_queue->scheduled; });
}

bool SerialExecutor::isCurrent() const
{
    return tCurrentQueue == m_queue.get();
}

} // namespace borealith::platform
