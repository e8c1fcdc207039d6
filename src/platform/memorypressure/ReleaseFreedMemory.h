#pragma once

// Hands the allocator's free pages back to the system. A folder scan or a batch export allocates
// and frees hundreds of megabytes across the worker threads; without this the process keeps that
// memory as its own after every scan or batch, and repeated ones ratchet its size upwards.

namespace borealith::platform {

// Synchronous; takes up to a few hundred milliseconds after a batch. Safe from any thread; call
// it off the main thread.
void releaseFreedMemory();

} // namespace borealith::platform
