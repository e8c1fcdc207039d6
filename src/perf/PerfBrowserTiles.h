#pragma once

// The tile figures of the library browser's tile renderers, for the shared performance monitor.

#include "perf/PerfTileSource.h"

namespace borealith::perf {

// The process-wide source: the counters of the browser's tile renderers.
PerfTileSource* browserTileSource();

} // namespace borealith::perf
