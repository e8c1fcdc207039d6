#pragma once

// The tile figures the performance monitor reads: live tiles and their maximum, passes and their
// summed duration, images shown and their bytes, and how much of the visible area is loaded.
// Written by every tile renderer and its tiles. Main thread only.

#include <QtGlobal>

#include <chrono>
#include <optional>

namespace borealith::browser {

struct TileCounters {
    qint64 liveTiles = 0;
    qint64 maxLiveTiles = 0;
    qint64 tilePasses = 0;
    double tilePassSeconds = 0;
    qint64 imagePresents = 0;
    qint64 imagePresentBytes = 0; // bytes per row × height of each image shown
    qint64 visibleTiles = 0;
    qint64 loadedVisibleTiles = 0;
    // When a whole viewport first showed images (loaded ≥ visible ≥ 1).
    std::optional<std::chrono::steady_clock::time_point> firstViewportFilled;

    void recordVisibleTiles(qint64 visible, qint64 loaded)
    {
        visibleTiles = visible;
        loadedVisibleTiles = loaded;
        if (!firstViewportFilled && visible >= 1 && loaded >= visible)
            firstViewportFilled = std::chrono::steady_clock::now();
    }

    // The process-wide figures.
    static TileCounters& shared()
    {
        static TileCounters counters;
        return counters;
    }
};

} // namespace borealith::browser
