#pragma once

// An opaque image whose rows are made as an encoder asks for them, top to bottom, so that the
// whole image never has to exist at once: a large export is painted a band of rows at a time,
// straight into the encoder's scanline buffers.

#include <QSize>
#include <QtGlobal>

namespace borealith::platform::imageio {

class ImageRowSource {
public:
    virtual ~ImageRowSource() = default;

    virtual QSize size() const = 0;

    // Writes rows [first, first + count) as QImage::Format_RGB32 into `into`, whose rows lie
    // `stride` bytes apart; false stops the encode (cancelled, or the rows could not be made).
    // Called from one thread at a time, mostly in increasing order of rows, but not always from
    // the same thread.
    virtual bool readRows(int first, int count, uchar* into, qsizetype stride) = 0;
};

} // namespace borealith::platform::imageio
