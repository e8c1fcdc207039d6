/*
 * Serves Exiv2's stream reads from a small block buffer and its whole-file requests from private
 * memory, so the photo itself is never mapped. All file access goes through pread on a duplicated
 * descriptor, which leaves the shared file offset alone: m_position says where the stream stands.
 * For a whole-file request, mmap() copies a small file completely, while a large one gets zero
 * pages into which TiffStructureReader copies the directories and their values. Both forms last
 * until munmap(), which close() and the destructor also run.
 */
#include "platform/imageio/BoundedFileIo_p.h"

#include <QtEndian>

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <deque>
#include <set>

namespace borealith::platform::imageio {

namespace {

// A JPEG's metadata segments mostly end within its first kilobytes; reading further ahead would
// copy the start of the image data for nothing on every indexed photo.
constexpr qint64 kBlockSize = 16 * 1024;
// The TIFF structure read into a large file's zero pages: the first megabyte (header and what
// cameras put right after it), then every directory and the values its entries point at.
constexpr qint64 kHeadBytes = qint64(1) << 20;
// A longer value is copied only up to this length; the rest of it stays zero in the image.
constexpr qint64 kLargestValue = qint64(16) << 20;
// Tested between directories; copy() enforces the hard limit, which is this plus kHeadBytes, 65
// MiB in all.
constexpr qint64 kStructureBudget = qint64(64) << 20;
constexpr int kMostDirectories = 256;
// A directory claiming more entries is dropped whole, along with its pointer to the next one.
constexpr quint32 kMostEntries = 4096;

// Returns the bytes read, fewer than `count` only where the file ends, or -1 on an error even if
// some bytes had already arrived.
qint64 readFully(int descriptor, qint64 offset, void* into, qint64 count)
{
    qint64 done = 0;
    while (done < count) {
        const ssize_t got =
            ::pread(descriptor, static_cast<char*>(into) + done, size_t(count - done), off_t(offset + done));
        // A signal may interrupt the call before any data came; that is no failure, so the same
        // range is asked for again.
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return -1;
        if (got == 0) break;
        done += got;
    }
    return done;
}

// Copies the parts of a TIFF-structured file that a metadata parser reads into `image` (the
// file's size of zero bytes) and returns how many bytes it read.
class TiffStructureReader {
public:
    TiffStructureReader(int descriptor, qint64 size, Exiv2::byte* image)
        : m_descriptor(descriptor),
          m_size(size),
          m_image(image)
    {}

    // Walks the directories breadth first. The image is both the target of copy() and the source
    // of u16() and u32(), so a range must be copied before it is decoded: until then it reads as
    // zeros.
    qint64 read()
    {
        copy(0, kHeadBytes);
        if (m_size < 8) return m_read;
        m_little = m_image[0] == 'I' && m_image[1] == 'I';
        if (!m_little && !(m_image[0] == 'M' && m_image[1] == 'M')) return m_read;
        std::deque<qint64> directories{u32(4)};
        std::set<qint64> seen;
        while (!directories.empty() && int(seen.size()) < kMostDirectories && m_read < kStructureBudget) {
            const qint64 at = directories.front();
            directories.pop_front();
            // Offsets below 8 would lie in the header, and 0 is how a chain of directories ends.
            // The `seen` set stops directories that point at each other from being walked forever.
            if (at < 8 || at + 2 > m_size || !seen.insert(at).second) continue;
            readDirectory(at, directories);
        }
        return m_read;
    }

private:
    void readDirectory(qint64 at, std::deque<qint64>& directories)
    {
        copy(at, 2);
        const quint32 count = u16(at);
        if (count == 0 || count > kMostEntries) return;
        // Twelve bytes for each entry and four for the next directory's offset: 3 entries need 40
        // bytes.
        copy(at + 2, qint64(count) * 12 + 4);
        for (quint32 i = 0; i < count; ++i) {
            const qint64 entry = at + 2 + qint64(i) * 12;
            if (entry + 12 > m_size) return;
            const quint32 tag = u16(entry);
            // Three rationals (type 5) take 3 * 8 = 24 bytes, so the entry holds their offset; one
            // short (type 3) takes 2 and sits in the entry itself at +8. An unknown type has size
            // 0, so nothing is copied for it.
            const qint64 length = qint64(u32(entry + 4)) * typeSize(u16(entry + 2));
            const qint64 value = length > 4 ? qint64(u32(entry + 8)) : entry + 8;
            if (length > 4) copy(value, std::min(length, kLargestValue));
            // Exif, GPS, interoperability and sub-image directories hang off these entries.
            if (tag == 0x8769 || tag == 0x8825 || tag == 0xa005 || tag == 0x014a) {
                // The value is a list of four-byte offsets. A single pointer has length 4, so it
                // is read from the entry itself; a sub-image list may hold several, of which at
                // most 64 are followed.
                for (qint64 k = 0; k < std::min<qint64>(length / 4, 64); ++k) directories.push_back(u32(value + 4 * k));
            }
        }
        // Zero after the last directory, which read() discards.
        directories.push_back(u32(at + 2 + qint64(count) * 12));
    }

    static qint64 typeSize(quint32 type)
    {
        switch (type) {
        case 1:
        case 2:
        case 6:
        case 7: return 1;
        case 3:
        case 8: return 2;
        case 4:
        case 9:
        case 11:
        case 13: return 4;
        case 5:
        case 10:
        case 12: return 8;
        default: return 0;
        }
    }

    void copy(qint64 offset, qint64 count)
    {
        if (offset < 0 || offset >= m_size || count <= 0) return;
        // Clipped to the file's end, so that nothing is written past the image, and to what is
        // left of the byte limit.
        count = std::min({count, m_size - offset, kStructureBudget + kHeadBytes - m_read});
        if (count <= 0) return;
        const qint64 got = readFully(m_descriptor, offset, m_image + offset, count);
        if (got > 0) m_read += got;
    }

    // A position outside the file yields 0 here and in u32(), which callers take as no entries or
    // no directory.
    quint32 u16(qint64 at) const
    {
        if (at < 0 || at + 2 > m_size) return 0;
        return m_little ? qFromLittleEndian<quint16>(m_image + at) : qFromBigEndian<quint16>(m_image + at);
    }

    quint32 u32(qint64 at) const
    {
        if (at < 0 || at + 4 > m_size) return 0;
        return m_little ? qFromLittleEndian<quint32>(m_image + at) : qFromBigEndian<quint32>(m_image + at);
    }

    int m_descriptor;
    qint64 m_size;
    Exiv2::byte* m_image;
    bool m_little = true;
    qint64 m_read = 0;
};

} // namespace

// A failed duplication leaves -1 in m_descriptor, which open() and isopen() report. The
// close-on-exec form keeps the descriptor out of programs started later.
BoundedFileIo::BoundedFileIo(const files::RegularFile& file)
    : m_descriptor(::fcntl(file.descriptor(), F_DUPFD_CLOEXEC, 0)),
      m_size(file.size()),
      m_path(file.descriptorPath().toStdString())
{}

BoundedFileIo::~BoundedFileIo()
{
    munmap();
    if (m_descriptor >= 0) ::close(m_descriptor);
}

// Rewinds and clears the flags but keeps m_streamed, so the limit on streamed bytes covers all
// reopenings of one object together.
int BoundedFileIo::open()
{
    m_position = 0;
    m_eof = false;
    m_error = false;
    return m_descriptor >= 0 ? 0 : 1;
}

// Frees the buffers only: the descriptor stays open until destruction, so open() can follow. The
// emptied block matches no position, whatever m_blockStart still holds.
int BoundedFileIo::close()
{
    munmap();
    m_block.clear();
    return 0;
}

Exiv2::DataBuf BoundedFileIo::read(long rcount)
{
    // A count read from the file may claim anything: never allocate past the file's end.
    const long wanted = long(std::clamp<qint64>(rcount, 0, std::max<qint64>(m_size - m_position, 0)));
    Exiv2::DataBuf buffer(wanted);
    buffer.size_ = read(buffer.pData_, wanted);
    // With 30 bytes left and 100 asked for, the inner read gets a request for 30 and meets it, so
    // it would not flag the end itself.
    if (rcount > wanted) m_eof = true;
    return buffer;
}

long BoundedFileIo::read(Exiv2::byte* buf, long rcount)
{
    if (rcount <= 0 || m_descriptor < 0) return 0;
    if (m_streamed + rcount > largestStreamedRead) {
        m_error = true;
        m_eof = true;
        return 0;
    }
    // The request counts in full, even when the file ends before it is met.
    m_streamed += rcount;
    qint64 done = 0;
    while (done < rcount && m_position < m_size) {
        const qint64 blockEnd = m_blockStart + qint64(m_block.size());
        // With a block covering 0 to 16384, a 10-byte read at 16380 takes 4 bytes here; the next
        // pass refills the block from 16384 and the one after takes the other 6.
        if (m_position >= m_blockStart && m_position < blockEnd) {
            const qint64 count = std::min<qint64>(rcount - done, blockEnd - m_position);
            std::memcpy(buf + done, m_block.data() + (m_position - m_blockStart), size_t(count));
            done += count;
            m_position += count;
            continue;
        }
        if (rcount - done >= kBlockSize) { // large reads go straight into the caller's buffer
            const qint64 got =
                readFully(m_descriptor, m_position, buf + done, std::min<qint64>(rcount - done, m_size - m_position));
            if (got <= 0) break;
            done += got;
            m_position += got;
            continue;
        }
        m_block.resize(size_t(kBlockSize));
        const qint64 got =
            readFully(m_descriptor, m_position, m_block.data(), std::min(kBlockSize, m_size - m_position));
        // The block starts at the current position, not at a multiple of its size, so a step back
        // to before it reads the file again.
        m_blockStart = m_position;
        // Cut to what arrived, so a short or failed read never passes off the unfilled rest as
        // file data.
        m_block.resize(size_t(std::max<qint64>(got, 0)));
        if (got <= 0) {
            m_error = got < 0;
            break;
        }
    }
    // Reading exactly up to the last byte does not set this; only a read that comes up short does.
    if (done < rcount) m_eof = true;
    return long(done);
}

int BoundedFileIo::getb()
{
    Exiv2::byte byte = 0;
    return read(&byte, 1) == 1 ? int(byte) : EOF;
}

void BoundedFileIo::transfer(Exiv2::BasicIo&)
{
    // Source photos are only ever read.
    throw Exiv2::Error(Exiv2::kerErrorMessage, "a source photo is read-only");
}

// The end itself is a valid target. A refused seek changes nothing, and an accepted one keeps the
// block, so moving about inside it costs no file access.
int BoundedFileIo::seek(int64_t offset, Position pos)
{
    const qint64 base = pos == beg ? 0 : pos == cur ? m_position : m_size;
    const qint64 target = base + offset;
    if (target < 0 || target > m_size) return 1;
    m_position = target;
    m_eof = false;
    return 0;
}

Exiv2::byte* BoundedFileIo::mmap(bool isWriteable)
{
    if (isWriteable) throw Exiv2::Error(Exiv2::kerErrorMessage, "a source photo is read-only");
    // A repeated call gets the same memory back, without reading the file again, until munmap()
    // releases it.
    if (m_sparse) return static_cast<Exiv2::byte*>(m_sparse);
    if (!m_whole.empty()) return m_whole.data();
    if (m_size <= 0) throw Exiv2::Error(Exiv2::kerErrorMessage, "empty file");
    if (m_size <= largestReadWhole) {
        m_whole.resize(size_t(m_size));
        const qint64 got = readFully(m_descriptor, 0, m_whole.data(), m_size);
        if (got < 0) {
            m_whole.clear();
            throw Exiv2::Error(Exiv2::kerErrorMessage, "read error");
        }
        m_bytesReadForMap = got; // a file that shrank since it was opened reads as zeros at its end
        return m_whole.data();
    }
    // Anonymous zero pages cost nothing until written: only the structure read in is resident.
    void* pages =
        ::mmap(nullptr, size_t(m_size), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (pages == MAP_FAILED) throw Exiv2::Error(Exiv2::kerErrorMessage, "out of address space");
    // Stored before the structure is read: the walk allocates memory and may throw, and munmap()
    // can then still release the pages.
    m_sparse = pages;
    m_bytesReadForMap = TiffStructureReader(m_descriptor, m_size, static_cast<Exiv2::byte*>(pages)).read();
    return static_cast<Exiv2::byte*>(m_sparse);
}

// May be called repeatedly or with nothing mapped. The length must equal the one given to ::mmap,
// which holds because m_size is set only at construction.
int BoundedFileIo::munmap()
{
    if (m_sparse) ::munmap(m_sparse, size_t(m_size));
    m_sparse = nullptr;
    m_whole.clear();
    // clear() alone would keep the capacity, up to 32 MiB, for as long as the object lives.
    m_whole.shrink_to_fit();
    return 0;
}

} // namespace borealith::platform::imageio
