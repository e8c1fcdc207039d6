#pragma once

// How many of libvips' worker threads compute a pipeline. By default vips gives every pipeline
// one worker per core; a batch already runs several photos at once, one per batch thread, and
// with each photo fanning out again the cores are shared by dozens of threads. Each worker
// allocates its own tile buffers for every pipeline it computes and frees them at its end, all
// through the allocator's shared heap, where the window's thread then waits behind them.

#include <vips/vips8>

namespace borealith::platform {

// Workers per pipeline computed on a batch thread: with a photo per batch thread, two keep every
// core busy while one photo waits on its file or its encoder.
inline constexpr int kBatchPipelineWorkers = 2;

// The image a sink (write_to_memory, a saver, a write into memory) should compute: on a batch
// thread a private copy of `image` marked for kBatchPipelineWorkers workers, which the marked
// image's own downstream operations inherit; elsewhere `image` itself.
vips::VImage forSink(const vips::VImage& image);
// The same marked for `workers` workers on any thread.
vips::VImage forSink(const vips::VImage& image, int workers);

} // namespace borealith::platform
