#include "platform/imageops/ParallelRows.h"

#include <QThread>
#include <QThreadPool>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>

namespace borealith::platform::imageops {

namespace {

// Helpers of our own: a blur never waits behind the application's queued jobs.
QThreadPool& helpers()
{
    static QThreadPool* pool = [] {
        auto* p = new QThreadPool;
        p->setMaxThreadCount(std::clamp(QThread::idealThreadCount() - 1, 1, 3));
        return p;
    }();
    return *pool;
}

// What the caller and its helpers share; helpers hold it, so one that starts late finds no
// range left and touches nothing of the caller's.
struct Ranges {
    std::atomic<int> next{0};
    std::atomic<int> done{0};
    int count = 0;
    int rows = 0;
    int chunk = 0;
    const std::function<void(int, int)>* work = nullptr;
    std::mutex mutex;
    std::condition_variable finished;

    void drain()
    {
        for (int i = next.fetch_add(1); i < count; i = next.fetch_add(1)) {
            (*work)(i * chunk, std::min(rows, (i + 1) * chunk));
            if (done.fetch_add(1) + 1 == count) {
                std::lock_guard lock(mutex);
                finished.notify_all();
            }
        }
    }
};

} // namespace

void forRowRanges(int rows, int chunk, bool large, const std::function<void(int first, int end)>& work)
{
    if (rows <= 0) return;
    chunk = std::max(1, chunk);
    const int count = (rows + chunk - 1) / chunk;
    if (!large || count < 2) {
        work(0, rows);
        return;
    }
    auto ranges = std::make_shared<Ranges>();
    ranges->count = count;
    ranges->rows = rows;
    ranges->chunk = chunk;
    ranges->work = &work;
    const int extra = std::min(count - 1, helpers().maxThreadCount());
    for (int i = 0; i < extra; ++i) helpers().start([ranges] { ranges->drain(); });
    ranges->drain();
    std::unique_lock lock(ranges->mutex);
    ranges->finished.wait(lock, [&] { return ranges->done.load() == count; });
}

} // namespace borealith::platform::imageops
