/*
 * Adapts the browser's shared tile counters to the interface the performance monitor reads. One
 * method copies the counters into a figures struct, the other starts a new measuring phase.
 */
#include "perf/PerfBrowserTiles.h"

#include "browser/tiles/TileCounters.h"

namespace borealith::perf {

namespace {

// The counters every tile renderer of the browser keeps, read as they stand.
class BrowserTiles final : public PerfTileSource {
public:
    PerfTileFigures tileFigures() const override
    {
        const browser::TileCounters& counters = browser::TileCounters::shared();
        PerfTileFigures figures;
        figures.liveTiles = counters.liveTiles;
        figures.maxLiveTiles = counters.maxLiveTiles;
        figures.imagePresents = counters.imagePresents;
        figures.imagePresentBytes = counters.imagePresentBytes;
        figures.tilePasses = counters.tilePasses;
        figures.tilePassSeconds = counters.tilePassSeconds;
        figures.visibleTiles = counters.visibleTiles;
        figures.loadedVisibleTiles = counters.loadedVisibleTiles;
        figures.firstViewportFilled = counters.firstViewportFilled;
        return figures;
    }

    // Clears what adds up during a phase. The live and visible counts and the first-viewport mark
    // describe the present state, so they are left alone.
    void resetTilePhase() override
    {
        browser::TileCounters& counters = browser::TileCounters::shared();
        // The peak restarts at the tiles alive now, not at zero: with 40 alive, the new phase
        // already has a peak of 40.
        counters.maxLiveTiles = counters.liveTiles;
        counters.imagePresents = 0;
        counters.imagePresentBytes = 0;
        counters.tilePasses = 0;
        counters.tilePassSeconds = 0;
    }
};

} // namespace

PerfTileSource* browserTileSource()
{
    // Lives until the process ends, so callers must not delete the pointer.
    static BrowserTiles tiles;
    return &tiles;
}

} // namespace borealith::perf
