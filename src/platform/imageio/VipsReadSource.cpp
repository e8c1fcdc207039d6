#include "platform/imageio/VipsReadSource_p.h"

#include "platform/files/RegularFile.h"
#include "platform/imageio/ImageSource_p.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <optional>

namespace borealith::platform::ImageSource::detail {

namespace {

// Marks a source whose loader reported a read error: a heap flag owned by the source object.
GQuark failureQuark()
{
    static const GQuark quark = g_quark_from_static_string("borealith-load-failed");
    return quark;
}

std::atomic<bool>* failureFlag(VipsSource* source)
{
    return static_cast<std::atomic<bool>*>(g_object_get_qdata(G_OBJECT(source), failureQuark()));
}

bool isJpegLoader(VipsObject* operation)
{
    const char* nickname = VIPS_OBJECT_GET_CLASS(operation)->nickname;
    return nickname && std::strncmp(nickname, "jpegload", 8) == 0;
}

// Every loader that meets a read error it cannot recover from says so by invalidating its
// operation (so the operation cache drops it), on whichever thread decoded the failing part.
// The JPEG loader also does it for warnings that leave the picture whole (stray bytes before a
// marker), so it is left out: its truncation is told by fail_on and by the missing end marker.
gboolean noteLoadFailure(GSignalInvocationHint*, guint count, const GValue* values, gpointer)
{
    if (count < 1 || !G_VALUE_HOLDS_OBJECT(&values[0])) return TRUE;
    auto* object = static_cast<GObject*>(g_value_get_object(&values[0]));
    if (!VIPS_IS_OBJECT(object) || isJpegLoader(VIPS_OBJECT(object))) return TRUE;
    GParamSpec* spec = g_object_class_find_property(G_OBJECT_GET_CLASS(object), "source");
    if (!spec || !g_type_is_a(spec->value_type, VIPS_TYPE_SOURCE)) return TRUE;
    VipsSource* source = nullptr;
    g_object_get(object, "source", &source, nullptr);
    if (!source) return TRUE;
    if (std::atomic<bool>* flag = failureFlag(source)) flag->store(true);
    g_object_unref(source);
    return TRUE; // stay installed
}

void watchLoadFailures()
{
    static std::once_flag once;
    std::call_once(once, [] {
        // The signal exists once the class is made; keep it made.
        g_type_class_ref(VIPS_TYPE_OPERATION);
        const guint signal = g_signal_lookup("invalidate", VIPS_TYPE_OPERATION);
        if (signal != 0) g_signal_add_emission_hook(signal, 0, noteLoadFailure, nullptr, nullptr);
    });
}

// The file side of a custom source: its own descriptor and read position, freed with the source
// (which an image computed later may still hold after the caller's file is closed).
struct FileReader {
    int descriptor = -1;
    qint64 position = 0;
    qint64 size = 0;
    std::optional<qint64> budget; // bytes it may still hand out, when bounded
    CancelCheck cancelled;
    // An unbounded read (a whole decode) goes ahead in blocks: the loaders ask for a few
    // kilobytes at a time, and a system call for each cost more than the copy.
    QByteArray ahead;
    qint64 aheadOffset = 0;

    bool stopped() const { return cancelled && cancelled(); }

    ~FileReader()
    {
        if (descriptor >= 0) ::close(descriptor);
    }
};

constexpr qint64 kReadAheadBlock = qint64(256) << 10;

// One pread, tried again when a signal interrupts it.
qint64 preadRetrying(int descriptor, void* into, qint64 count, qint64 offset)
{
    for (;;) {
        const ssize_t got = ::pread(descriptor, into, size_t(count), off_t(offset));
        if (got < 0 && errno == EINTR) continue;
        return got;
    }
}

// Up to `length` bytes at the reader's position, read straight into `buffer`; -1 on a read error.
gint64 readDirect(FileReader& reader, void* buffer, gint64 length)
{
    const qint64 got = preadRetrying(reader.descriptor, buffer, length, reader.position);
    if (got < 0) return -1;
    reader.position += got;
    return got;
}

// `length` bytes at the reader's position (fewer only at the end of the file) from its block
// ahead, read anew when the position lies outside it; a request of a block or more goes straight
// into `buffer`. Some loaders (libtiff's) take a short read for an error. -1 on a read error.
gint64 readAhead(FileReader& reader, void* buffer, gint64 length)
{
    if (length >= kReadAheadBlock) return readDirect(reader, buffer, length);
    auto* into = static_cast<char*>(buffer);
    gint64 done = 0;
    while (done < length) {
        const qint64 offset = reader.position - reader.aheadOffset;
        if (offset < 0 || offset >= reader.ahead.size()) {
            reader.ahead.resize(qsizetype(kReadAheadBlock));
            const qint64 got = preadRetrying(reader.descriptor, reader.ahead.data(), kReadAheadBlock, reader.position);
            reader.ahead.resize(qsizetype(std::max<qint64>(got, 0)));
            reader.aheadOffset = reader.position;
            if (got < 0) return -1;
            if (got == 0) break; // the end of the file
            continue;
        }
        const qint64 count = std::min<qint64>(length - done, reader.ahead.size() - offset);
        std::memcpy(into + done, reader.ahead.constData() + offset, size_t(count));
        reader.position += count;
        done += count;
    }
    return done;
}

gint64 readFile(VipsSourceCustom*, void* buffer, gint64 length, gpointer data)
{
    auto* reader = static_cast<FileReader*>(data);
    if (length <= 0) return 0;
    if (reader->stopped()) return -1;
    if (!reader->budget) return readAhead(*reader, buffer, length);
    // Bounded (a header): straight into the loader's own buffer, never more than it asks for.
    if (*reader->budget <= 0) return -1; // spent: the loader fails instead of reading on
    const gint64 got = readDirect(*reader, buffer, std::min<gint64>(length, *reader->budget));
    if (got > 0) *reader->budget -= got;
    return got;
}

gint64 seekFile(VipsSourceCustom*, gint64 offset, int whence, gpointer data)
{
    auto* reader = static_cast<FileReader*>(data);
    // The size when the file was opened: a file growing meanwhile is not followed.
    const gint64 base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? reader->position : reader->size;
    if (whence != SEEK_SET && whence != SEEK_CUR && whence != SEEK_END) return -1;
    const gint64 target = base + offset;
    if (target < 0) return -1;
    reader->position = target;
    return target;
}

} // namespace

VipsReadSource::VipsReadSource(vips::VSource source, qint64 size, ReadAt readAt)
    : m_source(std::move(source)),
      m_size(size),
      m_readAt(std::move(readAt))
{
    watchLoadFailures();
    g_object_set_qdata_full(G_OBJECT(m_source.get_source()), failureQuark(), new std::atomic<bool>(false),
                            [](gpointer flag) { delete static_cast<std::atomic<bool>*>(flag); });
}

VipsReadSource VipsReadSource::fromMemory(const QByteArray& bytes)
{
    const char* data = bytes.constData();
    const qint64 size = bytes.size();
    return VipsReadSource(vips::VSource::new_from_memory(data, size_t(size)), size,
                          [data, size](qint64 offset, char* into, qint64 count) -> qint64 {
                              if (offset < 0 || offset >= size) return 0;
                              count = std::min(count, size - offset);
                              std::memcpy(into, data + offset, size_t(count));
                              return count;
                          });
}

VipsReadSource VipsReadSource::fromCompletedJpeg(const QByteArray& bytes)
{
    VipsReadSource read = fromMemory(bytes);
    read.m_completedJpeg = true;
    return read;
}

VipsReadSource VipsReadSource::fromFile(const files::RegularFile& file, std::optional<qint64> readBudget,
                                        CancelCheck cancelled)
{
    auto* reader = new FileReader;
    reader->descriptor = ::fcntl(file.descriptor(), F_DUPFD_CLOEXEC, 0);
    reader->size = file.size();
    reader->budget = readBudget;
    reader->cancelled = std::move(cancelled);
    VipsSourceCustom* custom = vips_source_custom_new();
    g_object_set_data_full(G_OBJECT(custom), "borealith-file-reader", reader,
                           [](gpointer data) { delete static_cast<FileReader*>(data); });
    g_signal_connect(custom, "read", G_CALLBACK(readFile), reader);
    g_signal_connect(custom, "seek", G_CALLBACK(seekFile), reader);
    // The source keeps the reader (and its descriptor) alive as long as this object holds it.
    return VipsReadSource(vips::VSource(VIPS_SOURCE(custom)), reader->size,
                          [reader](qint64 offset, char* into, qint64 count) -> qint64 {
                              if (reader->stopped()) return -1;
                              for (;;) {
                                  const ssize_t got = ::pread(reader->descriptor, into, size_t(count), off_t(offset));
                                  if (got < 0 && errno == EINTR) continue;
                                  return got;
                              }
                          });
}

QByteArray VipsReadSource::leadingBytes(qint64 count) const
{
    QByteArray bytes(qsizetype(std::clamp<qint64>(count, 0, m_size)), Qt::Uninitialized);
    const qint64 got = bytes.isEmpty() ? 0 : m_readAt(0, bytes.data(), bytes.size());
    bytes.truncate(qsizetype(std::max<qint64>(got, 0)));
    return bytes;
}

bool VipsReadSource::loadFailed() const
{
    const std::atomic<bool>* flag = failureFlag(m_source.get_source());
    return (flag && flag->load()) || isJpegCutShort();
}

bool VipsReadSource::isJpegCutShort() const
{
    constexpr qint64 kBlock = qint64(1) << 20;
    char start[2] = {};
    if (m_readAt(0, start, 2) != 2 || uchar(start[0]) != 0xFF || uchar(start[1]) != 0xD8) return false;
    QByteArray block(int(std::min(kBlock, m_size)), Qt::Uninitialized);
    const qint64 headSize = m_readAt(0, block.data(), block.size());
    if (headSize < 2) return false;
    block.truncate(qsizetype(headSize));
    const std::optional<qsizetype> dataOffset = jpegImageDataOffset(block);
    if (!dataOffset) return false;
    // Inside the image data every 0xFF byte is followed by 0x00 or a restart marker, so an
    // 0xFF 0xD9 pair anywhere after the data begins is the end marker.
    if (const std::optional<bool> found = endMarkerFromTheEnd(*dataOffset)) return !*found;
    // A file that reads short from the end is searched from the front. Blocks overlap by a byte.
    qint64 offset = *dataOffset;
    block.resize(int(std::min(kBlock, m_size)));
    while (offset < m_size) {
        const qint64 got = m_readAt(offset, block.data(), std::min<qint64>(block.size(), m_size - offset));
        if (got < 2) return true;
        if (QByteArrayView(block.constData(), qsizetype(got)).indexOf(QByteArrayView("\xFF\xD9", 2)) >= 0) return false;
        offset += got - 1;
    }
    return true;
}

std::optional<bool> VipsReadSource::endMarkerFromTheEnd(qint64 from) const
{
    constexpr qint64 kBlock = qint64(1) << 16;
    QByteArray block(int(std::min(kBlock, std::max<qint64>(m_size - from, 0))), Qt::Uninitialized);
    qint64 end = m_size;
    while (end - from >= 2) {
        const qint64 start = std::max(from, end - kBlock);
        const qint64 count = end - start;
        if (m_readAt(start, block.data(), count) != count) return std::nullopt;
        if (QByteArrayView(block.constData(), qsizetype(count)).indexOf(QByteArrayView("\xFF\xD9", 2)) >= 0) return true;
        end = start + 1; // blocks overlap by a byte
    }
    return false;
}

} // namespace borealith::platform::ImageSource::detail
