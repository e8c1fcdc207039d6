#pragma once

// Hands the allocator's free pages back to the system. A folder scan allocates and frees hundreds
// of megabytes across the worker threads; without this the process keeps that memory as its own
// after every scan, and repeated scans ratchet its size upwards. A batch export's freed buffers
// are kept for the next batch and handed back when the system reports memory pressure: releasing
// them as a batch ends kept the window waiting for the allocator on a loaded machine.

namespace borealith::platform {

// Synchronous; takes up to a few hundred milliseconds after a batch. Safe from any thread; call
// it off the main thread.
void releaseFreedMemory();

} // namespace borealith::platform
