#include "platform/imageops/ImageOps.h"
#include "platform/imageops/VipsResize_p.h"
#include "platform/tasks/AwaitJob.h"
#include "platform/tasks/BatchPool.h"

#include "support/AwaitTask.h"

#include <QDir>
#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <atomic>
#include <stdexcept>
#include <utility>
#include <vector>

using namespace borealith::platform;
using borealith::testing::awaitTask;

namespace {

// A capture that owns memory and counts its live instances. g++ 12 destroys a job built inside
// a co_await expression twice: its captures are then freed twice (AddressSanitizer reports a
// double free) and the count goes below zero.
class CountedCapture {
public:
    CountedCapture() : m_payload(new int(7)) { ++s_live; }
    CountedCapture(const CountedCapture& other) : m_payload(new int(*other.m_payload)) { ++s_live; }
    CountedCapture(CountedCapture&& other) noexcept : m_payload(std::exchange(other.m_payload, nullptr)) { ++s_live; }
    CountedCapture& operator=(const CountedCapture&) = delete;
    ~CountedCapture()
    {
        delete m_payload;
        --s_live;
    }

    int value() const { return *m_payload; }
    static int live() { return s_live; }

private:
    int* m_payload;
    static inline std::atomic<int> s_live = 0;
};

enum class Where { strand, pool, batch, painting };
enum class Outcome { value, thrown, cancelled };

struct CaptureCase {
    const char* name;
    Where where;
    Outcome outcome;
};

QCoro::Task<int> awaitCountedJob(SerialExecutor& executor, CaptureCase row)
{
    // Const, as a caller's captured values often are: moving the job then copies the capture.
    const CountedCapture capture;
    CancellationToken token;
    if (row.outcome == Outcome::cancelled) token.cancel();
    const bool throws = row.outcome == Outcome::thrown;
    auto job = [capture, throws] {
        if (throws) throw std::runtime_error("broken file");
        return capture.value();
    };
    if (row.where == Where::strand) co_return co_await awaitJob(executor, job, token);
    if (row.where == Where::batch) co_return co_await awaitJob(BatchPool::shared(), job, token);
    if (row.where == Where::painting) co_return co_await awaitJob(paintingPool(), job, token);
    co_return co_await awaitJob(SerialExecutor::sharedPool(), job, token);
}

// Whether `Job` (a value category as in std::declval) may be handed to awaitJob.
template <class Job>
concept AcceptedOnStrand = requires(SerialExecutor& executor, Job&& job)
{
    awaitJob(executor, std::forward<Job>(job));
};
template <class Job>
concept AcceptedOnPool = requires(QThreadPool& pool, Job&& job)
{
    awaitJob(pool, std::forward<Job>(job));
};
template <class Job>
concept AcceptedForPainting = requires(PaintingPool& pool, Job&& job)
{
    awaitJob(pool, std::forward<Job>(job));
};

using Job = decltype([] { return 1; });
static_assert(AcceptedOnStrand<Job&> && AcceptedOnPool<Job&> && AcceptedForPainting<Job&>, "a named job is accepted");
static_assert(!AcceptedOnStrand<Job> && !AcceptedOnPool<Job> && !AcceptedForPainting<Job>,
              "a temporary job does not compile");

} // namespace

// Every copy of a job's captures is destroyed exactly once, whichever way the job travels and
// ends; the captures are gone by the time the caller resumes.
TEST(AwaitJob, JobCapturesAreDestroyedExactlyOnce)
{
    const CaptureCase cases[] = {
        {"strand, value", Where::strand, Outcome::value},         {"strand, exception", Where::strand, Outcome::thrown},
        {"strand, cancelled", Where::strand, Outcome::cancelled}, {"pool, value", Where::pool, Outcome::value},
        {"pool, exception", Where::pool, Outcome::thrown},        {"pool, cancelled", Where::pool, Outcome::cancelled},
        {"batch, value", Where::batch, Outcome::value},           {"batch, exception", Where::batch, Outcome::thrown},
        {"batch, cancelled", Where::batch, Outcome::cancelled},
        {"painting, value", Where::painting, Outcome::value},     {"painting, exception", Where::painting, Outcome::thrown},
        {"painting, cancelled", Where::painting, Outcome::cancelled},
    };
    SerialExecutor executor;
    for (const CaptureCase& row : cases) {
        SCOPED_TRACE(row.name);
        switch (row.outcome) {
        case Outcome::value: EXPECT_EQ(awaitTask(awaitCountedJob(executor, row)), 7); break;
        case Outcome::thrown: EXPECT_THROW(awaitTask(awaitCountedJob(executor, row)), std::runtime_error); break;
        case Outcome::cancelled: EXPECT_THROW(awaitTask(awaitCountedJob(executor, row)), CancellationError); break;
        }
        EXPECT_EQ(CountedCapture::live(), 0);
    }
}

// A batch job runs below the priority of the thread that started it, so a batch on every core
// leaves the window's thread a processor; other workers keep their priority.
TEST(AwaitJob, BatchJobsRunBelowTheStartingThread)
{
    const auto niceOfThisThread = [] { return getpriority(PRIO_PROCESS, id_t(gettid())); };
    const int starting = niceOfThisThread();
    auto batchJob = niceOfThisThread;
    const int batch = awaitTask(awaitJob(BatchPool::shared(), batchJob));
    EXPECT_EQ(batch, std::min(19, starting + kBatchNiceIncrement));
    auto workerJob = niceOfThisThread;
    EXPECT_EQ(awaitTask(awaitJob(SerialExecutor::sharedPool(), workerJob)), starting);
}

// libvips' own worker threads, started for a pipeline run at the window's priority, are lowered
// once a batch job runs: a batch's decodes and encodes run mostly on them.
TEST(AwaitJob, BatchJobsLowerTheImageLibrarysWorkers)
{
    const int starting = getpriority(PRIO_PROCESS, id_t(getpid()));
    // A pipeline computed from this thread: vips starts its workers here, at this priority.
    QImage large(2000, 2000, QImage::Format_RGB32);
    large.fill(Qt::darkCyan);
    ASSERT_FALSE(imageops::vipsResized(large, QSize(999, 999)).isNull());
    const auto workerNices = [] {
        std::vector<int> nices;
        const QDir tasks(QStringLiteral("/proc/self/task"));
        for (const QString& entry : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            QFile comm(tasks.filePath(entry + QStringLiteral("/comm")));
            if (comm.open(QIODevice::ReadOnly) && comm.readAll().startsWith("libvips"))
                nices.push_back(getpriority(PRIO_PROCESS, id_t(entry.toInt())));
        }
        return nices;
    };
    ASSERT_FALSE(workerNices().empty());

    auto batchJob = [] { return 0; };
    awaitTask(awaitJob(BatchPool::shared(), batchJob));
    for (const int nice : workerNices()) EXPECT_EQ(nice, std::min(19, starting + kBatchNiceIncrement));
}
