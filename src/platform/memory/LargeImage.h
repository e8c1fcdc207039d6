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

// While one of these lives, the memory of a freed large bitmap is kept for the next one it fits
// instead of going back to the system. A batch draws page after page of much the same size, and
// even on huge pages the kernel zero-fills every fresh page: for a 3840-px export that was
// 4-7 % of the batch's processor time. Only memory freed while the batch runs is kept, so what is
// kept stays within what the batch itself held at once; the last one to end returns it all.
class LargeImageRecycling {
public:
    LargeImageRecycling();
    ~LargeImageRecycling();
    LargeImageRecycling(const LargeImageRecycling&) = delete;
    LargeImageRecycling& operator=(const LargeImageRecycling&) = delete;
};

} // namespace borealith::platform
