/*
 * Writes export bytes to uniquely named hidden files and clears out old ones. A new file is
 * created, marked, filled, synced and closed before its path is handed to the caller, who must
 * then rename or remove it; after a failed write or close it is unlinked. Sweeping recognises
 * names by the same prefix and length that creation uses, so the two must change together. A set
 * shared across the process remembers the folders already swept.
 */
#include "render/ExportTemporary.h"

#include "render/ExportTarget.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QMutex>
#include <QSet>

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace borealith::render {

namespace {

constexpr char kPrefix[] = ".borealith-export-";
constexpr int kRandomLength = 6; // mkstemp's "XXXXXX"

QString errnoText()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

} // namespace

bool writeAllAndSync(int fd, const QByteArray& bytes)
{
    qint64 written = 0;
    while (written < bytes.size()) {
        // write may accept fewer bytes than asked: if 4 of 10 are taken, the next round starts at
        // offset 4 with 6 left.
        const ssize_t n = ::write(fd, bytes.constData() + written, size_t(bytes.size() - written));
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        written += n;
    }
    // fsync answers EINVAL for a descriptor that does not support syncing, which is not treated as
    // a failed write.
    return ::fsync(fd) == 0 || errno == EINVAL;
}

std::optional<QString> writeExportTemporary(const QString& folder, const QByteArray& bytes, QString* error)
{
    QByteArray name = QFile::encodeName(QDir(folder).absolutePath()) + '/' + kPrefix + QByteArray(kRandomLength, 'X');
    // mkstemp replaces the X's in place, so the buffer must be writable and afterwards holds the
    // real path.
    const int fd = ::mkstemp(name.data());
    if (fd < 0) {
        if (error) *error = errnoText();
        return std::nullopt;
    }
    ::fchmod(fd, 0644);
    // The attribute belongs to the file rather than its name, so it stays when the file is
    // renamed.
    markAsExport(fd);
    const bool written = writeAllAndSync(fd, bytes);
    const int savedErrno = errno;
    // close stands first in the condition so that it runs even after a failed write. It may change
    // errno, which is why the write's own reason is put back before the text is made.
    if (::close(fd) != 0 || !written) {
        if (!written) errno = savedErrno;
        if (error) *error = errnoText();
        ::unlink(name.constData());
        return std::nullopt;
    }
    return QFile::decodeName(name);
}

bool isExportTemporaryName(const QByteArray& name)
{
    constexpr int prefixLength = int(sizeof(kPrefix)) - 1;
    if (name.size() != prefixLength + kRandomLength || !name.startsWith(kPrefix)) return false;
    for (qsizetype i = prefixLength; i < name.size(); ++i) {
        const char c = name[i];
        const bool alphanumeric = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (!alphanumeric) return false;
    }
    return true;
}

int removeStaleExportTemporaries(const QString& folder, qint64 cutoffSeconds)
{
    const int folderFd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd < 0) return 0;
    // From here the directory stream owns the descriptor and closedir closes it; only when this
    // call fails is it closed by hand.
    DIR* dir = ::fdopendir(folderFd);
    if (!dir) {
        ::close(folderFd);
        return 0;
    }
    int removed = 0;
    while (dirent* entry = ::readdir(dir)) {
        if (!isExportTemporaryName(QByteArray(entry->d_name))) continue;
        struct stat info {};
        if (::fstatat(folderFd, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0) continue;
        // Links, folders and devices under the name are not ours, whatever they are called.
        if (!S_ISREG(info.st_mode) || qint64(info.st_mtim.tv_sec) >= cutoffSeconds) continue;
        if (::unlinkat(folderFd, entry->d_name, 0) == 0) ++removed;
    }
    ::closedir(dir);
    return removed;
}

void sweepStaleExportTemporaries(const QString& folder)
{
    static QMutex mutex;
    static QSet<QString> swept;
    const QString key = QDir(folder).absolutePath();
    {
        QMutexLocker lock(&mutex);
        if (swept.contains(key)) return;
        // Entered before the sweep starts, and the lock is dropped before the disk work, so a
        // second caller returns at once instead of waiting or sweeping too.
        swept.insert(key);
    }
    removeStaleExportTemporaries(key, QDateTime::currentSecsSinceEpoch() - kStaleExportTemporaryAgeSeconds);
}

} // namespace borealith::render
