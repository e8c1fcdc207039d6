#pragma once

// Hands the allocator's free pages back to the system. A folder scan allocates and frees
// hundreds of megabytes across the worker threads' malloc arenas; without this the process
// keeps that memory as its own after every scan, and repeated scans ratchet its size upwards.

namespace borealith::platform {

// Synchronous; takes a few milliseconds after a large scan. Safe from any thread.
void releaseFreedMemory();

} // namespace borealith::platform
