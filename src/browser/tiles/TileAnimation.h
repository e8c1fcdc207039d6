#pragma once

// One running animation of a tile property (the hover scale, the first image's fade): the value
// a tile shows at a moment is computed from the start, the duration and the chrome's ease-out
// curve, so painting needs no timer of the tile's own.

#include "platform/tasks/Clock.h"
#include "ui/look/Motion.h"

#include <QEasingCurve>

namespace borealith::browser {

struct TileAnimation {
    double from = 0;
    double to = 0;
    platform::Clock::TimePoint start{};
    platform::Clock::Duration duration{};

    static const QEasingCurve& easeOut()
    {
        static const QEasingCurve curve = ui::Motion::easeOut();
        return curve;
    }

    bool isRunning(platform::Clock::TimePoint now) const { return now < start + duration; }

    double valueAt(platform::Clock::TimePoint now) const
    {
        if (duration.count() <= 0 || now >= start + duration) return to;
        if (now <= start) return from;
        const double progress = double((now - start).count()) / double(duration.count());
        return from + (to - from) * easeOut().valueForProgress(progress);
    }
};

} // namespace borealith::browser
