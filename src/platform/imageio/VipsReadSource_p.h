#pragma once

// Where vips reads a photo from, and what its loaders reported while reading it.

#include <QByteArray>

#include <vips/vips8>

namespace borealith::platform::files {
class RegularFile;
}

namespace borealith::platform::ImageSource::detail {

class VipsReadSource {
public:
    // Bytes already in memory, borrowed: they must outlive every image read from the source.
    static VipsReadSource fromMemory(const QByteArray& bytes);
    // The open file, read a bounded block at a time through a descriptor of its own (never mapped,
    // never read whole), so a large file costs no more memory than the decoder's own buffers.
    static VipsReadSource fromFile(const files::RegularFile& file);

    const vips::VSource& source() const { return m_source; }

    // Whether a loader met damaged or missing data while reading this source. vips' pipeline
    // threads black out a tile whose decode failed and carry on, so whether the failure reaches
    // the caller depends on thread timing; the loaders' own report of a read error does not.
    bool loadFailed() const;

private:
    explicit VipsReadSource(vips::VSource source);

    vips::VSource m_source;
};

} // namespace borealith::platform::ImageSource::detail
