#pragma once

// Where pictures are painted off the main thread: frames for the stage and the template strip.
//
// Qt's raster engine splits every fill of more than 96 spans across QThreadPool::globalInstance()
// and blocks until the pieces are done, unless the painting thread is one of that pool's own
// threads. For a frame the hand-off costs more than the painting: a film-edge frame spent half
// of its time waking threads and waiting for them. Painting jobs therefore run on the global
// pool, where Qt paints in one piece, and the pool is grown by their share so that the main
// thread's own fills still find idle threads.

class QThreadPool;

namespace borealith::platform {

// Painting jobs that may run at once beyond the global pool's own threads.
inline constexpr int kPaintingThreads = 2;

// Qt's global pool, grown once by kPaintingThreads and keeping its threads for the life of the
// process; await painting jobs on it with awaitJob.
QThreadPool& paintingPool();

} // namespace borealith::platform
