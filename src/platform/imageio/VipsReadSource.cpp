#include "platform/imageio/VipsReadSource_p.h"

#include "platform/files/RegularFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <mutex>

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

    ~FileReader()
    {
        if (descriptor >= 0) ::close(descriptor);
    }
};

gint64 readFile(VipsSourceCustom*, void* buffer, gint64 length, gpointer data)
{
    auto* reader = static_cast<FileReader*>(data);
    // Straight into the loader's own buffer: a block of the file, never the file whole.
    if (length <= 0) return 0;
    for (;;) {
        const ssize_t got = ::pread(reader->descriptor, buffer, size_t(length), off_t(reader->position));
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return -1;
        reader->position += got;
        return got;
    }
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

VipsReadSource::VipsReadSource(vips::VSource source) : m_source(std::move(source))
{
    watchLoadFailures();
    g_object_set_qdata_full(G_OBJECT(m_source.get_source()), failureQuark(), new std::atomic<bool>(false),
                            [](gpointer flag) { delete static_cast<std::atomic<bool>*>(flag); });
}

VipsReadSource VipsReadSource::fromMemory(const QByteArray& bytes)
{
    return VipsReadSource(vips::VSource::new_from_memory(bytes.constData(), size_t(bytes.size())));
}

VipsReadSource VipsReadSource::fromFile(const files::RegularFile& file)
{
    auto* reader = new FileReader;
    reader->descriptor = ::fcntl(file.descriptor(), F_DUPFD_CLOEXEC, 0);
    reader->size = file.size();
    VipsSourceCustom* custom = vips_source_custom_new();
    g_object_set_data_full(G_OBJECT(custom), "borealith-file-reader", reader,
                           [](gpointer data) { delete static_cast<FileReader*>(data); });
    g_signal_connect(custom, "read", G_CALLBACK(readFile), reader);
    g_signal_connect(custom, "seek", G_CALLBACK(seekFile), reader);
    return VipsReadSource(vips::VSource(VIPS_SOURCE(custom)));
}

bool VipsReadSource::loadFailed() const
{
    const std::atomic<bool>* flag = failureFlag(m_source.get_source());
    return flag && flag->load();
}

} // namespace borealith::platform::ImageSource::detail
