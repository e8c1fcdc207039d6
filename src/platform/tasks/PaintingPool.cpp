#include "platform/tasks/PaintingPool.h"

#include <QCoreApplication>
#include <QThread>
#include <QThreadPool>

#include <algorithm>

namespace borealith::platform {

namespace {

void runSwallowingErrors(const std::function<void()>& job)
{
    try {
        job();
    } catch (...) {
        // A job's failure is its caller's to hear of, through what the job itself hands on.
    }
}

} // namespace

PaintingPool::PaintingPool()
    : m_threadCount(std::clamp(QThread::idealThreadCount() / 4, 2, 4))
{
    QThreadPool* global = QThreadPool::globalInstance();
    if (!global) return;
    global->setMaxThreadCount(global->maxThreadCount() + m_threadCount);
    // A thread of Qt's pool that ended after a pause would take its font caches with it.
    global->setExpiryTimeout(-1);
    // The application object waits for Qt's pool as it goes, after these routines.
    qAddPostRoutine([] { paintingPool().releaseThreadsForGood(); });
}

PaintingPool::~PaintingPool()
{
    releaseThreadsForGood();
}

void PaintingPool::start(std::function<void()> job, int priority)
{
    QThreadPool* global = QThreadPool::globalInstance();
    if (!global) { // the application has gone, and Qt's pool with it
        runSwallowingErrors(job);
        return;
    }
    int missing = 0;
    {
        const std::lock_guard lock(m_mutex);
        m_jobs.emplace(priority, std::move(job)); // after the jobs of its priority
        missing = m_threadCount - m_running;
        m_running = m_threadCount;
    }
    m_changed.notify_all(); // a release waiting on the same condition must not take the wake-up
    for (int thread = 0; thread < missing; ++thread) global->start([this] { runJobs(); });
}

bool PaintingPool::contains(const QThread* thread) const
{
    const std::lock_guard lock(m_mutex);
    return std::find(m_threads.begin(), m_threads.end(), thread) != m_threads.end();
}

void PaintingPool::releaseThreads()
{
    release(false);
}

bool PaintingPool::isReleasing() const
{
    const std::lock_guard lock(m_mutex);
    return m_releases > 0;
}

void PaintingPool::releaseThreadsForGood()
{
    release(true);
}

void PaintingPool::release(bool forGood)
{
    std::unique_lock lock(m_mutex);
    ++m_releases;
    m_released = m_released || forGood;
    m_changed.notify_all();
    // Threads started for a job queued meanwhile leave after it too: a release that ended with
    // threads kept would leave Qt's pool waiting for them for ever.
    m_changed.wait(lock, [this] { return m_running == 0; });
    --m_releases;
}

void PaintingPool::runJobs()
{
    std::unique_lock lock(m_mutex);
    m_threads.push_back(QThread::currentThread());
    for (;;) {
        m_changed.wait(lock, [this] { return !m_jobs.empty() || m_releases > 0 || m_released; });
        if (m_jobs.empty()) break;
        auto next = m_jobs.begin();
        std::function<void()> job = std::move(next->second);
        m_jobs.erase(next);
        lock.unlock();
        runSwallowingErrors(job);
        job = nullptr; // its captures go before the next job starts
        lock.lock();
    }
    m_threads.erase(std::find(m_threads.begin(), m_threads.end(), QThread::currentThread()));
    --m_running;
    m_changed.notify_all();
}

PaintingPool& paintingPool()
{
    static PaintingPool pool;
    return pool;
}

} // namespace borealith::platform
