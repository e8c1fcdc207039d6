#include "platform/memory/AllocatorArenas.h"

#include <malloc.h>

namespace borealith::platform {

void limitAllocatorArenas()
{
    // Two arenas, as libvips recommends for glibc: the pool threads share them with little
    // contention, since the heavy buffers are large blocks mapped on their own.
    mallopt(M_ARENA_MAX, 2);
}

} // namespace borealith::platform
