#include "platform/files/AtomicWrite.h"

#include "platform/files/WriteFaults.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace borealith::platform::files {

namespace {

class Descriptor {
public:
    explicit Descriptor(int fd = -1) : m_fd(fd) {}
    ~Descriptor()
    {
        if (m_fd >= 0) ::close(m_fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    Descriptor& operator=(int fd)
    {
        if (m_fd >= 0) ::close(m_fd);
        m_fd = fd;
        return *this;
    }
    int get() const { return m_fd; }
    int release() { return std::exchange(m_fd, -1); }

private:
    int m_fd;
};

// Removes the temporary file unless the write went through.
class TemporaryFile {
public:
    TemporaryFile(int folder, QByteArray name) : m_folder(folder), m_name(std::move(name)) {}
    ~TemporaryFile()
    {
        if (!m_kept) ::unlinkat(m_folder, m_name.constData(), 0);
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    void keep() { m_kept = true; }

private:
    int m_folder;
    QByteArray m_name;
    bool m_kept = false;
};

// Hidden, next to the target, and never ending in the target's extension, so folder scans for
// "*.json" pass over a temporary left by a crash.
QByteArray temporaryName(const QByteArray& fileName)
{
    static constexpr char alphabet[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    QByteArray name = '.' + fileName + ".tmp-";
    for (int i = 0; i < 8; ++i) name += alphabet[QRandomGenerator::global()->bounded(int(sizeof alphabet) - 1)];
    return name;
}

// 0, or the error of the step's system call; a fault a test injects stands in for the call.
template <class Call>
int runStep(WriteStep step, const QString& path, Call call)
{
    if (const int injected = injectedWriteError(step, path)) return injected;
    return call() == 0 ? 0 : errno;
}

int writeAll(int fd, const QByteArray& bytes, const QString& path)
{
    qint64 written = 0;
    qint64 end = bytes.size();
    // A full disk usually takes part of the data before it refuses the rest.
    const int injected = injectedWriteError(WriteStep::write, path);
    if (injected) end = bytes.size() / 2;
    while (written < end) {
        const ssize_t n = ::write(fd, bytes.constData() + written, size_t(end - written));
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        if (n == 0) return EIO;
        written += n;
    }
    return injected;
}

} // namespace

QString AtomicWriteResult::message() const
{
    return error == 0 ? QString() : QString::fromLocal8Bit(std::strerror(error));
}

AtomicWriteResult writeFileAtomically(const QString& path, const QByteArray& bytes, Durability durability)
{
    const bool syncs = durability == Durability::synced;
    const QFileInfo info(path);
    const QByteArray name = QFile::encodeName(info.fileName());
    if (name.isEmpty()) return {EINVAL};
    const QString folderPath = info.absolutePath();
    QDir().mkpath(folderPath);
    const Descriptor folder(::open(QFile::encodeName(folderPath).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.get() < 0) return {errno};

    // A file being replaced keeps its permissions; a link, device or folder at the path does not
    // lend its own.
    struct stat existing {};
    const bool keepsMode =
        ::fstatat(folder.get(), name.constData(), &existing, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(existing.st_mode);

    if (const int injected = injectedWriteError(WriteStep::create, path)) return {injected};
    Descriptor file;
    QByteArray temporary;
    for (int attempt = 0; attempt < 16 && file.get() < 0; ++attempt) {
        temporary = temporaryName(name);
        file =
            ::openat(folder.get(), temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (file.get() < 0 && errno != EEXIST) return {errno};
    }
    if (file.get() < 0) return {EEXIST};
    TemporaryFile cleanup(folder.get(), temporary);
    if (keepsMode && ::fchmod(file.get(), existing.st_mode & 07777) != 0) {
        // Not carried over: the new file keeps the usual permissions, which is no reason to fail.
    }

    if (const int error = writeAll(file.get(), bytes, path)) return {error};
    if (const int error = runStep(WriteStep::sync, path, [&] { return syncs ? ::fsync(file.get()) : 0; }))
        return {error};
    if (const int error = runStep(WriteStep::close, path, [&] { return ::close(file.release()); })) return {error};
    // rename() replaces a link at the target by the new file and never writes through it.
    if (const int error = runStep(WriteStep::rename, path, [&] {
            return ::renameat(folder.get(), temporary.constData(), folder.get(), name.constData());
        }))
        return {error};
    cleanup.keep();

    // Some file systems cannot sync a folder (EINVAL); the file itself is already on the disk.
    const int folderError = runStep(WriteStep::syncFolder, path, [&] { return syncs ? ::fsync(folder.get()) : 0; });
    if (folderError != 0 && folderError != EINVAL) return {folderError};
    return {};
}

} // namespace borealith::platform::files
