#pragma once

// A file opened for reading that is known to be a regular file: FIFOs, devices, sockets and
// folders (also behind symbolic links) are refused without blocking, and the check is made on
// the opened descriptor, so a path swapped after a check cannot slip one in. Nothing is mapped;
// reads stop at the end of the file and at the caller's bound.

#include <QByteArray>
#include <QString>

#include <optional>

namespace borealith::platform::files {

class RegularFile {
public:
    // Whether a symbolic link at the path itself is followed (a photo the user linked) or
    // refused (a file of the app's own, where a link was never written by it).
    enum class Links { follow, refuse };

    // Nothing when the path is missing, unreadable or not a regular file.
    static std::optional<RegularFile> open(const QString& path, Links links = Links::follow);

    RegularFile(RegularFile&& other) noexcept;
    RegularFile& operator=(RegularFile&& other) noexcept;
    RegularFile(const RegularFile&) = delete;
    RegularFile& operator=(const RegularFile&) = delete;
    ~RegularFile();

    // The size when the file was opened (0 for the kernel's own files, which still have content).
    qint64 size() const { return m_size; }
    int descriptor() const { return m_descriptor; }

    // Up to `count` bytes from `offset` (fewer at the end of the file); -1 on a read error.
    qint64 readAt(qint64 offset, char* into, qint64 count) const;
    // The first `count` bytes, or fewer when the file is shorter.
    QByteArray head(qint64 count) const;
    // The whole file, read up to its end; nothing when it holds more than `maxBytes`.
    std::optional<QByteArray> readAll(qint64 maxBytes) const;

    // A name of this open file for libraries that only open by name ("/proc/self/fd/N"): it
    // reaches the file opened here even if the original path has been replaced since.
    QString descriptorPath() const;

private:
    RegularFile(int descriptor, qint64 size) : m_descriptor(descriptor), m_size(size) {}

    int m_descriptor = -1;
    qint64 m_size = 0;
};

} // namespace borealith::platform::files
