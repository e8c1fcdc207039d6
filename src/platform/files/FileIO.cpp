#include "platform/files/FileIO.h"

#include "platform/files/RegularFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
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

bool writeAtomically(const QString& path, const QByteArray& bytes, QString* error)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        setError(error, file.errorString());
        return false;
    }
    if (file.write(bytes) != bytes.size()) {
        setError(error, file.errorString());
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        setError(error, file.errorString());
        return false;
    }
    return true;
}

CreateResult createWithoutReplacing(const QString& path, const QByteArray& bytes, QString* error)
{
    const QByteArray native = QFile::encodeName(path);
    int fd = ::open(native.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        if (errno == EEXIST) return CreateResult::exists;
        setError(error, QString::fromLocal8Bit(std::strerror(errno)));
        return CreateResult::failed;
    }
    qint64 written = 0;
    while (written < bytes.size()) {
        ssize_t n = ::write(fd, bytes.constData() + written, size_t(bytes.size() - written));
        if (n < 0) {
            if (errno == EINTR) continue;
            setError(error, QString::fromLocal8Bit(std::strerror(errno)));
            ::close(fd);
            ::unlink(native.constData());
            return CreateResult::failed;
        }
        written += n;
    }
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

bool ensurePrivateDirectory(const QString& path)
{
    const QByteArray native = QFile::encodeName(path);
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST) return false;
    struct stat info {};
    if (::lstat(native.constData(), &info) != 0) return false;
    if (!S_ISDIR(info.st_mode) || info.st_uid != ::getuid()) return false;
    if ((info.st_mode & 0777) != 0700 && ::chmod(native.constData(), 0700) != 0) return false;
    return true;
}

} // namespace borealith::platform::files
