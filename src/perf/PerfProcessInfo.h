#pragma once

// What the performance figures need to know of the running process.

#include <QDateTime>

namespace borealith::perf {

// When the process started, from the kernel's process table (/proc); now when that cannot be read.
QDateTime processStartTime();

// The process's physical memory footprint in bytes: its anonymous resident memory plus what of
// it is swapped out (the memory the process itself dirtied, not the shared libraries it maps).
// 0 when it cannot be read.
qint64 memoryFootprint();

// Seconds of processor time the calling thread has used.
double threadProcessorSeconds();

} // namespace borealith::perf
