#pragma once

// Where pictures are painted off the main thread: frames for the stage and the template strip.
//
// Qt's raster engine splits every fill of more than 96 spans across QThreadPool::globalInstance()
// and blocks until the pieces are done, unless the painting thread is one of that pool's own
// threads. For a frame the hand-off costs more than the painting: a film-edge frame spent half
// of its time waking threads and waiting for them. Painting jobs therefore run on threads of the
// global pool, and the pool is grown by their number so that the main thread's own fills still
// find idle threads.
//
// They run on a few threads of it only, each kept for good, never on whichever of its threads is
// free. Qt keeps font engines, FreeType faces and glyph caches per thread, and sets each up
// under one process-wide lock that the window's thread takes for every text it measures or
// draws: spread over every thread of the pool, each new text size was set up once a thread, and
// on a busy machine the window waited for that lock behind a thread waiting for a processor.
//
//   platform::paintingPool().start([image] { paintFrame(image); });
//   QImage frame = co_await platform::awaitJob(platform::paintingPool(), job);

#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <vector>

class QThread;

namespace borealith::platform {

class PaintingPool {
public:
    PaintingPool();
    // Waits for the jobs queued and lets its threads go.
    ~PaintingPool();

    PaintingPool(const PaintingPool&) = delete;
    PaintingPool& operator=(const PaintingPool&) = delete;

    // How many jobs run at once: a quarter of the processors, two to four.
    int threadCount() const { return m_threadCount; }

    // Queues `job`; jobs of a higher priority run first, jobs of one priority in their order.
    // Its exceptions are swallowed (awaitJob hands them to the awaiting caller). Any thread.
    void start(std::function<void()> job, int priority = 0);

    // Whether `thread` is one of the painting threads.
    bool contains(const QThread* thread) const;

    // Runs the jobs queued, also those queued meanwhile, then hands the threads back to Qt's
    // pool, which ends only once nothing of its own runs (tests wait for that). A later job
    // takes threads again, and keeps them.
    void releaseThreads();
    // Whether a release is under way (for tests that queue work during one).
    bool isReleasing() const;

    // The same as the process ends: from now on a thread leaves as soon as no job waits, so
    // a job that other work queues later still runs and Qt's pool can end after it.
    void releaseThreadsForGood();

private:
    void runJobs();
    void release(bool forGood);

    const int m_threadCount;
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    std::multimap<int, std::function<void()>, std::greater<>> m_jobs;
    std::vector<const QThread*> m_threads;
    int m_running = 0;
    int m_releases = 0; // under way: threads leave once no job waits
    bool m_released = false; // for good
};

// The process's painting threads, set up on first use.
PaintingPool& paintingPool();

} // namespace borealith::platform
