#pragma once

// Runs the event loop until a condition over observable model state holds: the condition is an
// observation, so it is checked again exactly when something it read changes, never on a timer.
// Background work that finishes late on a loaded machine is simply waited for; the safety limit
// only turns a hang (the change never comes) into a failure well before the test run's own
// time-out.
//
//   ASSERT_TRUE(awaitObserved([&] { return library.storageActionMessage().has_value(); }));

#include "platform/observation/ObservationToken.h"

#include <QEventLoop>
#include <QTimer>

#include <chrono>
#include <functional>

namespace borealith::testing {

inline bool awaitObserved(const std::function<bool()>& condition,
                          std::chrono::milliseconds safetyLimit = std::chrono::minutes(2))
{
    QEventLoop loop;
    bool met = false;
    platform::ObservationToken watch([&] {
        met = condition();
        if (met) loop.quit();
    });
    if (met) return true;
    QTimer::singleShot(safetyLimit, &loop, [&loop] { loop.exit(1); });
    loop.exec();
    return met;
}

} // namespace borealith::testing
