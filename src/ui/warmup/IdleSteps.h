#pragma once

// Small pieces of warm-up work, run one a turn of the event loop while the application is idle:
// each turn the user might wait on pays for one piece at most. Steps queued by several calls
// share one queue and run in the order they were queued.
//
//   ui::runOneATurnWhenIdle({[] { return warmOneThing(); }}, std::chrono::seconds(2));
//
// Main thread only.

#include <QList>

#include <chrono>
#include <functional>

namespace borealith::ui {

// Does one piece of work; false when it found its work already done, so that the next step
// runs in the same turn.
using IdleStep = std::function<bool()>;

// Queues `steps` after `delay`.
void runOneATurnWhenIdle(QList<IdleStep> steps, std::chrono::milliseconds delay);

} // namespace borealith::ui
