#pragma once

// Driving main-thread coroutines from a test: run the posted hops, capture a task's outcome.

#include "imaging/PhotoResourceBrokerError.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace borealith::testing {

// Runs everything posted to the main thread, including what those jobs post in turn.
inline void drain(int rounds = 30)
{
    for (int i = 0; i < rounds; ++i) QCoreApplication::sendPostedEvents(nullptr, 0);
}

// Spins the event loop until `done` holds (background work finishing), or `ms` pass.
inline bool spinUntil(const std::function<bool()>& done, int ms = 10000)
{
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > ms) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::usleep(200);
    }
    return true;
}

template <class T>
struct Outcome {
    bool done = false;
    std::optional<T> value;
    std::optional<imaging::PhotoResourceBrokerError::Case> brokerError;
    std::string otherError;
};

template <class T>
QCoro::Task<void> captureInto(QCoro::Task<T> task, std::shared_ptr<Outcome<T>> outcome)
{
    try {
        outcome->value = co_await std::move(task);
    } catch (const imaging::PhotoResourceBrokerError& error) {
        outcome->brokerError = error.errorCase();
    } catch (const std::exception& error) {
        outcome->otherError = error.what();
    }
    outcome->done = true;
}

// Starts the task now and returns where its outcome will land.
template <class T>
std::shared_ptr<Outcome<T>> capture(QCoro::Task<T> task)
{
    auto outcome = std::make_shared<Outcome<T>>();
    captureInto(std::move(task), outcome);
    return outcome;
}

} // namespace borealith::testing
