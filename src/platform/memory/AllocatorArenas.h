#pragma once

// Bounds the C allocator's per-thread arenas. Every thread that allocates under contention gets
// an arena of its own, and memory freed into one arena is never handed to another: image work
// spread over dozens of pool threads (libvips' own among them) leaves hundreds of megabytes
// parked in arenas that no one will use again. Call once, first thing in main().

namespace borealith::platform {

void limitAllocatorArenas();

} // namespace borealith::platform
