#pragma once

// What a process pays once before it paints a frame at full speed: libvips' resampling pipeline
// and its threads, the blur helpers, Qt's raster engine, the bundled fonts' engines, the
// templates' shared tables, and the allocator's first large buffers. Left to the first
// template a user clicks, that cost doubles or triples its preview. The app pays it at launch
// instead: once the bundled fonts are registered, the painting pool frames a generated photo
// with every preset at the stage's quick-preview size, then frames a small one on each of its
// other threads, as Qt keeps fonts and glyphs per thread; every thread also lays the small one
// out as a sequence and on every magazine cover, for their fonts. (Qt sets up a thread's fonts
// under a lock the window's thread takes for every text it draws: a painting thread setting up
// a cover's fonts in the middle of a session makes the window wait.)

#include <QFuture>

namespace borealith::render {

// The long edge of the warm-up's canvases: the stage's first pass.
inline constexpr int kPaintingWarmUpLongEdge = 900;

// Starts the warm-up once per process, after the bundled font registration; later calls return
// the same future, finished when every thread is warm. Any thread.
QFuture<void> paintingWarmUp();

// Whether the calling thread has been warmed since it started (tests).
bool isThreadWarmedUp();

} // namespace borealith::render
