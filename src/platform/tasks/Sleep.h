#pragma once

// An awaitable pause on an injectable clock: `co_await sleep(seconds(0.25), token);`
// Await it on the main thread. It throws CancellationError when `token` is cancelled before
// or during the pause (the coroutine then resumes from the main event loop at once, without
// waiting for the rest of the delay).

#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Clock.h"

#include <qcoro/qcorotask.h>

namespace borealith::platform {

QCoro::Task<void> sleep(Clock::Duration duration, CancellationToken token = {}, Clock& clock = Clock::system());

} // namespace borealith::platform
