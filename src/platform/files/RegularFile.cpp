#include "platform/files/RegularFile.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace borealith::platform::files {

std::optional<RegularFile> RegularFile::open(const QString& path, Links links)
{
    const QByteArray native = QFile::encodeName(path);
    const bool follow = links == Links::follow;
    // Devices are not even opened (opening one can have effects of its own) ...
    struct stat info {};
    if (native.isEmpty()) return std::nullopt;
    const int statResult = follow ? ::stat(native.constData(), &info) : ::lstat(native.constData(), &info);
    if (statResult != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
    // ... and what was opened is checked again: the path may have changed in between. Opening a
    // FIFO without O_NONBLOCK would wait for a writer for ever.
    const int descriptor =
        ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | (follow ? 0 : O_NOFOLLOW));
    if (descriptor < 0) return std::nullopt;
    if (::fstat(descriptor, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(descriptor);
        return std::nullopt;
    }
    // Regular files never block; clear the flag so reads behave as usual on every file system.
    const int flags = ::fcntl(descriptor, F_GETFL);
    if (flags >= 0) ::fcntl(descriptor, F_SETFL, flags & ~O_NONBLOCK);
    return RegularFile(descriptor, qint64(info.st_size));
}

RegularFile::RegularFile(RegularFile&& other) noexcept
    : m_descriptor(std::exchange(other.m_descriptor, -1)),
      m_size(other.m_size)
{}

RegularFile& RegularFile::operator=(RegularFile&& other) noexcept
{
    if (this != &other) {
        if (m_descriptor >= 0) ::close(m_descriptor);
        m_descriptor = std::exchange(other.m_descriptor, -1);
        m_size = other.m_size;
    }
    return *this;
}

RegularFile::~RegularFile()
{
    if (m_descriptor >= 0) ::close(m_descriptor);
}

qint64 RegularFile::readAt(qint64 offset, char* into, qint64 count) const
{
    qint64 done = 0;
    while (done < count) {
        const ssize_t got = ::pread(m_descriptor, into + done, size_t(count - done), off_t(offset + done));
        if (got < 0) {
            if (errno == EINTR) continue;
            return done > 0 ? done : -1;
        }
        if (got == 0) break;
        done += got;
    }
    return done;
}

QByteArray RegularFile::head(qint64 count) const
{
    QByteArray bytes(qsizetype(std::max<qint64>(count, 0)), Qt::Uninitialized);
    const qint64 got = readAt(0, bytes.data(), bytes.size());
    bytes.truncate(qsizetype(std::max<qint64>(got, 0)));
    return bytes;
}

std::optional<QByteArray> RegularFile::readAll(qint64 maxBytes) const
{
    if (m_size > maxBytes) return std::nullopt;
    // Grow in chunks rather than trusting the size: it is 0 for the kernel's files, and a file may
    // grow while it is read. A growing file still stops at the bound.
    QByteArray bytes;
    bytes.reserve(qsizetype(m_size));
    constexpr qint64 chunk = 256 * 1024;
    for (;;) {
        const qint64 offset = bytes.size();
        const qint64 want = std::min(chunk, maxBytes + 1 - offset);
        if (want <= 0) return std::nullopt;
        bytes.resize(qsizetype(offset + want));
        const qint64 got = readAt(offset, bytes.data() + offset, want);
        if (got < 0) return std::nullopt;
        bytes.resize(qsizetype(offset + got));
        if (bytes.size() > maxBytes) return std::nullopt;
        if (got < want) return bytes;
    }
}

QString RegularFile::descriptorPath() const
{
    return QStringLiteral("/proc/self/fd/%1").arg(m_descriptor);
}

} // namespace borealith::platform::files
