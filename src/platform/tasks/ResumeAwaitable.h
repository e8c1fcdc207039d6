#pragma once

// The awaitable behind awaitJob: it hands a job to some submitter (a strand, a pool), and
// resumes the awaiting coroutine on the thread that awaited — through that thread's event loop,
// never on the worker — with the job's value or its exception.

#include <QMetaObject>
#include <QObject>

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>

namespace borealith::platform::detail {

template <class T>
struct JobOutcome {
    std::conditional_t<std::is_void_v<T>, bool, std::optional<T>> value{};
    std::exception_ptr error;

    T take()
    {
        if (error) std::rethrow_exception(error);
        if constexpr (!std::is_void_v<T>) return std::move(*value);
    }
};

template <class T>
class ResumeAwaitable {
public:
    using Submit = std::function<void(std::function<void()>)>;

    ResumeAwaitable(Submit submit, std::function<T()> job)
        : m_submit(std::move(submit)),
          m_job(std::move(job)),
          m_outcome(std::make_shared<JobOutcome<T>>())
    {}

    bool await_ready() const noexcept { return false; }

    void await_suspend(std::coroutine_handle<> awaiting)
    {
        // Lives in the awaiting thread; the queued call runs there and resumes the coroutine.
        auto* context = new QObject();
        m_submit([job = std::move(m_job), outcome = m_outcome, context, awaiting]() mutable {
            try {
                if constexpr (std::is_void_v<T>) {
                    job();
                    outcome->value = true;
                } else {
                    outcome->value.emplace(job());
                }
            } catch (...) {
                outcome->error = std::current_exception();
            }
            // Release the job's captures before the awaiting side can resume: it may expect to
            // be their last owner.
            job = nullptr;
            QMetaObject::invokeMethod(
                context,
                [context, awaiting] {
                    // Never delete the receiver inside its own event delivery.
                    context->deleteLater();
                    awaiting.resume();
                },
                Qt::QueuedConnection);
        });
    }

    T await_resume() { return m_outcome->take(); }

private:
    Submit m_submit;
    std::function<T()> m_job;
    std::shared_ptr<JobOutcome<T>> m_outcome;
};

} // namespace borealith::platform::detail
