#include "perf/PerfBrowserTiles.h"

namespace borealith::perf {

PerfTileSource* browserTileSource()
{
    return nullptr;
}

} // namespace borealith::perf
