#pragma once

// Work for a turn of the main event loop of its own, once nothing else waits there: no input,
// paint, timer or posted event. (A zero timer can share its turn with a paint that was queued
// before it.) The work is dropped when `context` is destroyed first.
//
//   platform::runWhenIdle(inspector, [inspector] { inspector->buildRest(); });
//
// Main thread only.

#include <QObject>

#include <functional>

namespace borealith::platform {

void runWhenIdle(QObject* context, std::function<void()> work);

} // namespace borealith::platform
