#pragma once

// Where vips reads a photo from, and what its loaders reported while reading it.

#include "platform/imageio/ImageSource.h"

#include <QByteArray>

#include <functional>
#include <optional>

#include <vips/vips8>

namespace borealith::platform::files {
class RegularFile;
}

namespace borealith::platform::ImageSource::detail {

class VipsReadSource {
public:
    // Bytes already in memory, borrowed: they must outlive every image read from the source.
    static VipsReadSource fromMemory(const QByteArray& bytes);
    // A JPEG cut short in its last row of blocks with its end restored (completedJpeg): its
    // loader fills the rest of that row instead of failing on the data that ends early.
    static VipsReadSource fromCompletedJpeg(const QByteArray& bytes);
    bool isCompletedJpeg() const { return m_completedJpeg; }
    // The open file, read a bounded block at a time through a descriptor of its own (never mapped,
    // never read whole), so a large file costs no more memory than the decoder's own buffers.
    // With a budget, reads fail once that many bytes were read (a header read that would
    // otherwise scan a damaged file to its end); once `cancelled` answers true, every read fails,
    // so a decode of a large file ends within a block instead of reading on to its end.
    static VipsReadSource fromFile(const files::RegularFile& file, std::optional<qint64> readBudget = std::nullopt,
                                   CancelCheck cancelled = {});

    const vips::VSource& source() const { return m_source; }
    // The first `count` bytes (fewer in a shorter file), read without moving the source.
    QByteArray leadingBytes(qint64 count) const;

    // Whether a loader met damaged or missing data while reading this source. vips' pipeline
    // threads black out a tile whose decode failed and carry on, so whether the failure reaches
    // the caller depends on thread timing; the loaders' own report of a read error does not, nor
    // does a JPEG's missing end marker.
    bool loadFailed() const;

private:
    using ReadAt = std::function<qint64(qint64 offset, char* into, qint64 count)>;
    VipsReadSource(vips::VSource source, qint64 size, ReadAt readAt);

    // A JPEG ends with its end-of-image marker: one that lacks it was cut short. Its loader
    // reports that on whichever thread decodes the last rows, and also reports harmless stray
    // bytes the same way, so the file itself is asked.
    bool isJpegCutShort() const;
    // Whether an 0xFF 0xD9 pair starts at or after `from`, searched from the end of the file,
    // where the marker sits unless other data follows it: a block of the file instead of all of
    // it. Nothing when a read comes up short (the file changed, or the read was stopped).
    std::optional<bool> endMarkerFromTheEnd(qint64 from) const;

    vips::VSource m_source;
    qint64 m_size = 0;
    ReadAt m_readAt;
    bool m_completedJpeg = false;
};

} // namespace borealith::platform::ImageSource::detail
