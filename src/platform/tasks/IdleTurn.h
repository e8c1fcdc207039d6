#pragma once

// Work for a turn of the main event loop of its own, once nothing else waits there: no input,
// paint, timer or posted event. (A zero timer can share its turn with a paint that was queued
// before it.) Work asked for together runs in that order, a piece a turn. Should the loop stay
// busy, the work runs after `longest` (on `clock`) all the same, once. It is dropped when
// `context` is destroyed first.
//
//   platform::runWhenIdle(inspector, [inspector] { inspector->buildRest(); }, 100ms);
//
// Main thread only.

#include "platform/tasks/Clock.h"

#include <QObject>

#include <chrono>
#include <functional>

namespace borealith::platform {

void runWhenIdle(QObject* context, std::function<void()> work, std::chrono::milliseconds longest,
                 Clock& clock = Clock::system());

} // namespace borealith::platform
