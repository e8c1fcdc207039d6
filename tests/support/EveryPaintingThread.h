#pragma once

// Runs a job once on each thread of the painting pool: every run holds its thread until all have
// started, so that each lands on a thread of its own. Returns once every run has finished.
//
//   runOnEveryPaintingThread([&] { threads.insert(QThread::currentThread()); }); // under a lock

#include "platform/tasks/PaintingPool.h"

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>

namespace borealith::testing {

inline void runOnEveryPaintingThread(const std::function<void()>& job)
{
    platform::PaintingPool& pool = platform::paintingPool();
    const int jobs = pool.threadCount();
    std::mutex mutex;
    std::condition_variable changed;
    int started = 0;
    int finished = 0;
    for (int run = 0; run < jobs; ++run) {
        pool.start([&] {
            {
                std::unique_lock lock(mutex);
                ++started;
                changed.notify_all();
                changed.wait_for(lock, std::chrono::seconds(10), [&] { return started == jobs; });
            }
            job();
            const std::lock_guard lock(mutex);
            ++finished;
            changed.notify_all();
        });
    }
    std::unique_lock lock(mutex);
    changed.wait(lock, [&] { return finished == jobs; });
}

} // namespace borealith::testing
