#pragma once

// A strand over the shared worker pool: jobs posted to one executor run one at a time, in
// order, on whichever pool thread is free. A class that owns one is this code base's actor:
// its state is touched only from jobs on its executor, and its async methods return
// QCoro::Task<T> through awaitJob (AwaitJob.h):
//
//   QCoro::Task<Index> IndexStore::load(CancellationToken token) {
//       auto job = [this] { return readIndex(); };
//       co_return co_await awaitJob(m_executor, job, token);
//   }

#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/ResumeAwaitable.h"

#include <QString>

#include <qcoro/qcorotask.h>

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <type_traits>

class QThreadPool;

namespace borealith::platform {

class SerialExecutor {
public:
    // `name` is for debugging only.
    explicit SerialExecutor(QString name = {});
    // Waits for the jobs already posted.
    ~SerialExecutor();

    SerialExecutor(const SerialExecutor&) = delete;
    SerialExecutor& operator=(const SerialExecutor&) = delete;

    // The pool every executor and background job share (one thread per core, at least two).
    static QThreadPool& sharedPool();

    // Queues a job; its exceptions are swallowed (awaitJob hands them to the awaiting caller).
    void post(std::function<void()> job);

    // Runs `job` on the strand and blocks the caller until it returns (its value or exception).
    // Runs inline when called from this executor's own job. For shutdown paths and tests; never
    // call it from the main thread while the job waits on the main thread.
    template <class F, class R = std::invoke_result_t<F&>>
    R runBlocking(F job)
    {
        if (isCurrent()) return job();
        auto outcome = std::make_shared<detail::JobOutcome<R>>();
        auto done = std::make_shared<Completion>();
        post([&job, outcome, done] {
            try {
                if constexpr (std::is_void_v<R>) {
                    job();
                    outcome->value = true;
                } else {
                    outcome->value.emplace(job());
                }
            } catch (...) {
                outcome->error = std::current_exception();
            }
            done->signal();
        });
        done->wait();
        return outcome->take();
    }

    // Blocks until every job posted so far has run.
    void waitForIdle();

    // True while the calling code runs as one of this executor's jobs.
    bool isCurrent() const;

    QString name() const { return m_name; }

private:
    struct Completion {
        std::mutex mutex;
        std::condition_variable condition;
        bool done = false;
        void signal();
        void wait();
    };
    struct Queue;

    QString m_name;
    std::shared_ptr<Queue> m_queue;
};

} // namespace borealith::platform
