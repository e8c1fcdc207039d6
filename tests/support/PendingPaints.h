#pragma once

#include <QCoreApplication>

namespace borealith::testing {

// Delivers the layouts and paints the widgets have asked for, so that the screen shows what they
// show now: a layout posts the paint it needs, which the next round delivers.
inline void deliverPendingPaints()
{
    for (int round = 0; round < 3; ++round) QCoreApplication::sendPostedEvents();
}

} // namespace borealith::testing
