#include "platform/memorypressure/ReleaseFreedMemory.h"

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdlib> // defines __GLIBC__ where the C library is glibc
#include <thread>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

// The programs and tests allocate through tcmalloc (CMakeLists.txt); the sanitizer builds bring
// their own allocator, where these stay unresolved.
extern "C" void MallocExtension_ReleaseToSystem(size_t bytes) __attribute__((weak));
extern "C" int MallocExtension_GetNumericProperty(const char* property, size_t* value) __attribute__((weak));

namespace borealith::platform {

namespace {

std::size_t tcmallocFreeBytes()
{
    std::size_t bytes = 0;
    return MallocExtension_GetNumericProperty("tcmalloc.pageheap_free_bytes", &bytes) ? bytes : 0;
}

} // namespace

void releaseFreedMemory()
{
    if (MallocExtension_ReleaseToSystem && MallocExtension_GetNumericProperty) {
        // In steps, with a pause between them long enough for a waiting thread to be scheduled
        // on a loaded machine: the heap stays locked while a step hands its pages back (5-15 ms
        // for 8 MB), and after a batch there are hundreds of megabytes, which the window's thread
        // would otherwise wait for whole.
        constexpr std::size_t kStep = std::size_t(8) << 20;
        constexpr std::size_t kLeftOver = std::size_t(1) << 20;
        const std::size_t atStart = tcmallocFreeBytes();
        for (std::size_t step = 0, steps = atStart / kStep + 8; step < steps; ++step) {
            const std::size_t left = tcmallocFreeBytes();
            if (left < kLeftOver) break;
            MallocExtension_ReleaseToSystem(std::min(left, kStep));
            std::this_thread::sleep_for(std::chrono::milliseconds(4));
        }
        return;
    }
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

} // namespace borealith::platform
