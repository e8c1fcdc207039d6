#pragma once

// Splits rows of pixel work across a few threads: image operations, and the view engine's
// large fills.

#include <functional>

namespace borealith::platform::imageops {

// Calls `work(first, end)` for consecutive ranges of `chunk` rows covering [0, rows), on the
// calling thread and, when the work is large enough to pay for it, on helper threads too. The
// calling thread takes ranges itself, so the call finishes even when no helper gets to run
// (a busy machine, or a caller that is itself a helper); it returns when every range is done.
void forRowRanges(int rows, int chunk, bool large, const std::function<void(int first, int end)>& work);

} // namespace borealith::platform::imageops
