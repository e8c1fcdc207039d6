/*
 * Joins byte counts and unpacking progress into one ring fraction that stays within its range.
 */
#include "updates/UpdatePhase.h"

#include <algorithm>

namespace borealith::updates {

std::optional<double> UpdateProgress::fraction() const
{
    if (extraction) return 0.9 + 0.1 * std::clamp(*extraction, 0.0, 1.0);
    // 50 of 200 bytes give 0.225.
    if (expectedLength != 0) return 0.9 * std::min(1.0, double(receivedLength) / double(expectedLength));
    return std::nullopt;
}

} // namespace borealith::updates
