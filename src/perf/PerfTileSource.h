#pragma once

// The library browser's tile figures as the performance monitor reads them. The tile renderer
// keeps its counters at all times, whether or not anything measures; the monitor reads them
// through this interface and clears the per-phase ones between phases.

#include <QtGlobal>

#include <chrono>
#include <optional>

namespace borealith::perf {

struct PerfTileFigures {
    qint64 liveTiles = 0; // tiles alive after the last pass
    qint64 maxLiveTiles = 0; // since the last phase reset
    qint64 imagePresents = 0;
    qint64 imagePresentBytes = 0; // bytes per row × height of each image shown
    qint64 tilePasses = 0;
    double tilePassSeconds = 0;
    qint64 visibleTiles = 0; // at the last pass
    qint64 loadedVisibleTiles = 0; // of those, loaded (or failed)
    // When a whole viewport first showed loaded tiles, once per process.
    std::optional<std::chrono::steady_clock::time_point> firstViewportFilled;
};

class PerfTileSource {
public:
    virtual ~PerfTileSource() = default;
    virtual PerfTileFigures tileFigures() const = 0;
    // Passes, pass time and image presents to 0; the maximum of live tiles to the current count.
    virtual void resetTilePhase() = 0;
};

} // namespace borealith::perf
