#pragma once

// A photo shrunk as its rows come from the top down, to the pixels `resized` gives of the whole
// photo: the decoder hands its rows in order, and only the few the next output rows reach are
// held. A 24-MP JPEG shrunk for a 3840-pixel export is read through about a megabyte instead of
// its 96 MB, and the shrink costs a fraction of vips' own.

#include <QSize>
#include <QtGlobal>

#include <functional>
#include <memory>

namespace borealith::platform::imageops {

// Reads source rows [first, end) into `into`, rows `stride` bytes apart, 4 bytes a pixel; `first`
// is always where the last read ended. False when the rows cannot be read.
using SourceRowRead = std::function<bool(int first, int end, uchar* into, qsizetype stride)>;

class RowShrink {
public:
    // Null where the shrink is not one worked out here (an enlargement, a shrink by 4 or more,
    // vips without its vector code): the caller resizes the usual way. vips must be started.
    static std::unique_ptr<RowShrink> make(QSize source, QSize target);
    ~RowShrink();

    // Output rows [first, end) into `into`, rows `stride` bytes apart, in the source's byte order,
    // from the source rows `read` gives (the same source every call); `first` must be where the
    // last call ended. The last rows read the source to its end. False when it could not be read.
    bool fill(int first, int end, uchar* into, qsizetype stride, const SourceRowRead& read);

private:
    struct State;
    explicit RowShrink(std::unique_ptr<State> state);
    std::unique_ptr<State> state_;
};

} // namespace borealith::platform::imageops
