#pragma once

// Bitmaps of many megabytes (export pages, large canvases) backed by transparent huge pages.
// Fresh memory is paid for by one page fault per 4 KiB page on first touch; on virtual machines
// each fault is costly, and a 64 MB page bitmap took longer to fault in than to draw. With 2 MiB
// pages the same bitmap faults 32 times instead of 16 384.

#include <QImage>
#include <QSize>

namespace borealith::platform {

// A bitmap of `size` and `format` (uninitialised, like QImage's own), huge-page backed from
// 8 MiB on; a null image when the memory cannot be had. Any thread.
QImage allocateLargeImage(QSize size, QImage::Format format);

} // namespace borealith::platform
