#pragma once

// Runs a QCoro task to completion from a test: spins a nested event loop until the task ends,
// then returns its value or rethrows its exception. A task still running after `timeout` fails
// loudly instead of hanging the test run.

#include <QEventLoop>
#include <QTimer>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <exception>
#include <optional>
#include <stdexcept>
#include <type_traits>

namespace borealith::testing {

namespace detail {
template <class T>
QCoro::Task<void> capture(QCoro::Task<T> task, std::optional<T>& value, std::exception_ptr& error, bool& done,
                          QEventLoop& loop)
{
    try {
        value.emplace(co_await std::move(task));
    } catch (...) {
        error = std::current_exception();
    }
    done = true;
    loop.quit();
}

inline QCoro::Task<void> capture(QCoro::Task<void> task, std::exception_ptr& error, bool& done, QEventLoop& loop)
{
    try {
        co_await std::move(task);
    } catch (...) {
        error = std::current_exception();
    }
    done = true;
    loop.quit();
}
} // namespace detail

template <class T>
T awaitTask(QCoro::Task<T> task, std::chrono::milliseconds timeout = std::chrono::seconds(10))
{
    QEventLoop loop;
    bool done = false;
    std::exception_ptr error;
    std::conditional_t<std::is_void_v<T>, int, std::optional<T>> value{};
    if constexpr (std::is_void_v<T>) {
        detail::capture(std::move(task), error, done, loop);
    } else {
        detail::capture(std::move(task), value, error, done, loop);
    }
    if (!done) {
        QTimer::singleShot(timeout, &loop, [&loop] { loop.exit(1); });
        if (loop.exec() != 0 && !done) throw std::runtime_error("task did not finish in time");
    }
    if (error) std::rethrow_exception(error);
    if constexpr (!std::is_void_v<T>) return std::move(*value);
}

} // namespace borealith::testing
