#include "platform/imageio/VipsRuntime.h"

#include <vips/vips8>

#include <mutex>

namespace borealith::platform {

bool ensureVipsStarted()
{
    static std::once_flag once;
    static bool started = false;
    std::call_once(once, [] {
        started = VIPS_INIT("borealith") == 0;
        if (!started) return;
        // The operation cache makes repeated calls look free in benchmarks and holds decoded
        // pixels in the app; our own caches decide what is kept, so keep vips' small.
        vips_cache_set_max(100);
        vips_cache_set_max_mem(64 * 1024 * 1024);
        vips_cache_set_max_files(16);
    });
    return started;
}

} // namespace borealith::platform
