#pragma once

// Exiv2's reads of a photo, served from an open regular file a bounded block at a time. Exiv2's
// own file reader maps TIFF-based files (a file that shrinks under a mapping kills the process)
// and metadata read from memory needs the whole file there first: this reader does neither.

#include "platform/files/RegularFile.h"

#include <exiv2/exiv2.hpp>

#include <vector>

namespace borealith::platform::imageio {

class BoundedFileIo : public Exiv2::BasicIo {
public:
    // Reads through a descriptor of its own, so the image may outlive the caller's file.
    explicit BoundedFileIo(const files::RegularFile& file);
    ~BoundedFileIo() override;

    // A file up to this size is read whole when a parser asks for it all at once (TIFF-based
    // formats); a larger one gets the file's size in untouched zero pages with only its TIFF
    // structure read in (header, directories and the values they point at, bounded).
    static constexpr qint64 largestReadWhole = qint64(32) << 20;
    // Metadata lies within a photo's first megabytes or is reached by seeking: a parser that
    // reads on past this many bytes is scanning damage (a JPEG parser looking for its next
    // marker through gigabytes of zeros), and its reads end here.
    static constexpr qint64 largestStreamedRead = qint64(64) << 20;

    int open() override;
    int close() override;
    long write(const Exiv2::byte*, long) override { return 0; }
    long write(Exiv2::BasicIo&) override { return 0; }
    int putb(Exiv2::byte) override { return EOF; }
    Exiv2::DataBuf read(long rcount) override;
    long read(Exiv2::byte* buf, long rcount) override;
    int getb() override;
    void transfer(Exiv2::BasicIo& src) override;
    int seek(int64_t offset, Position pos) override;
    Exiv2::byte* mmap(bool isWriteable = false) override;
    int munmap() override;
    long tell() const override { return long(m_position); }
    size_t size() const override { return size_t(m_size); }
    bool isopen() const override { return m_descriptor >= 0; }
    int error() const override { return m_error ? 1 : 0; }
    bool eof() const override { return m_eof; }
    std::string path() const override { return m_path; }

    // The bytes held in memory for the last mmap(): a test can see that a large file is not read whole.
    qint64 bytesReadForMap() const { return m_bytesReadForMap; }

private:
    int m_descriptor = -1;
    qint64 m_size = 0;
    qint64 m_position = 0;
    qint64 m_streamed = 0; // bytes handed out by read()
    bool m_eof = false;
    bool m_error = false;
    std::string m_path;
    // The block read ahead for Exiv2's many small reads.
    std::vector<Exiv2::byte> m_block;
    qint64 m_blockStart = 0;
    // What mmap() handed out: a heap copy or zero pages of the file's size.
    std::vector<Exiv2::byte> m_whole;
    void* m_sparse = nullptr;
    qint64 m_bytesReadForMap = 0;
};

} // namespace borealith::platform::imageio
