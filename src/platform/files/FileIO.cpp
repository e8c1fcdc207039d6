/*
 * Reads, writes and renames files by path, keeping no state between calls. Replacing writes are
 * handed to writeFileAtomically, while creating and moving aside use system calls that test for a
 * taken name and act in one step. Reads go through RegularFile, whose destructor closes the
 * descriptor on every way out. Failures come back as return values, with a message only where the
 * caller passed a string for it.
 */
#include "platform/files/FileIO.h"

#include "platform/files/AtomicWrite.h"
#include "platform/files/RegularFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace borealith::platform::files {

namespace {
void setError(QString* error, const QString& message)
{
    if (error) *error = message;
}
} // namespace

// `error` is written on failure only, so the caller's string keeps its old value after a good
// write.
bool writeAtomically(const QString& path, const QByteArray& bytes, QString* error)
{
    const AtomicWriteResult result = writeFileAtomically(path, bytes);
    if (!result) setError(error, result.message());
    return bool(result);
}

bool writeRegenerableFile(const QString& path, const QByteArray& bytes)
{
    return bool(writeFileAtomically(path, bytes, Durability::regenerable));
}

CreateResult createWithoutReplacing(const QString& path, const QByteArray& bytes, QString* error)
{
    const QByteArray native = QFile::encodeName(path);
    int fd = ::open(native.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        // A taken name is an answer, not an error, so `error` stays untouched. O_EXCL does not
        // follow links, so even a dangling one counts as taken.
        if (errno == EEXIST) return CreateResult::exists;
        setError(error, QString::fromLocal8Bit(std::strerror(errno)));
        return CreateResult::failed;
    }
    qint64 written = 0;
    while (written < bytes.size()) {
        // One call may take only part of the data: if 6 of 10 bytes went out, the next call sends
        // the last 4.
        ssize_t n = ::write(fd, bytes.constData() + written, size_t(bytes.size() - written));
        if (n < 0) {
            if (errno == EINTR) continue;
            // The message is built before close() and unlink(), which may change errno.
            setError(error, QString::fromLocal8Bit(std::strerror(errno)));
            ::close(fd);
            ::unlink(native.constData());
            return CreateResult::failed;
        }
        written += n;
    }
    // Some file systems report a failed write only here, so the file counts as created only once
    // this succeeds.
    if (::close(fd) != 0) {
        setError(error, QString::fromLocal8Bit(std::strerror(errno)));
        ::unlink(native.constData());
        return CreateResult::failed;
    }
    return CreateResult::created;
}

std::optional<QByteArray> readFile(const QString& path, qint64 maxBytes)
{
    const std::optional<RegularFile> file = RegularFile::open(path);
    if (!file) return std::nullopt;
    return file->readAll(maxBytes);
}

std::optional<QByteArray> readStateFile(const QString& path, qint64 maxBytes)
{
    const std::optional<RegularFile> file = RegularFile::open(path, RegularFile::Links::refuse);
    if (!file) return std::nullopt;
    return file->readAll(maxBytes);
}

std::optional<StateFileHead> readStateFileHead(const QString& path, qint64 maxBytes)
{
    const std::optional<RegularFile> file = RegularFile::open(path, RegularFile::Links::refuse);
    if (!file) return std::nullopt;
    // With `maxBytes` 100, a file of 80 bytes comes back whole, while one of 250 fails readAll and
    // gives its first 100, marked cut.
    if (auto whole = file->readAll(maxBytes)) return StateFileHead{std::move(*whole), false};
    QByteArray head = file->head(maxBytes);
    if (head.size() < maxBytes) return std::nullopt; // a read error, not a size
    return StateFileHead{std::move(head), true};
}

std::optional<QString> moveAside(const QString& path, const QString& suffix)
{
    const QByteArray from = QFile::encodeName(path);
    for (int attempt = 1; attempt < 100; ++attempt) {
        // Tries the bare suffix, then "-2" up to "-99".
        const QString target = path + suffix + (attempt > 1 ? QStringLiteral("-%1").arg(attempt) : QString());
        // Never over another file kept aside before.
        if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, QFile::encodeName(target).constData(),
                        RENAME_NOREPLACE) == 0)
            return target;
        if (errno != EEXIST) return std::nullopt;
    }
    return std::nullopt;
}

bool ensurePrivateDirectory(const QString& path)
{
    const QByteArray native = QFile::encodeName(path);
    // Makes the parents only, with default permissions; if that fails, mkdir() below fails as
    // well.
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST) return false;
    struct stat info {};
    // lstat() describes a link itself, so a link to a folder fails the S_ISDIR test.
    if (::lstat(native.constData(), &info) != 0) return false;
    if (!S_ISDIR(info.st_mode) || info.st_uid != ::getuid()) return false;
    if ((info.st_mode & 0777) != 0700 && ::chmod(native.constData(), 0700) != 0) return false;
    return true;
}

} // namespace borealith::platform::files
