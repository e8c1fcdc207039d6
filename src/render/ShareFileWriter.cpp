/*
 * Gives each share its own folder under one root and fills it on a serial executor. Creating a
 * session first purges old ones, and a failed preparation deletes the folder it had begun.
 * Deletion works through open folder descriptors and names relative to them, so a path swapped
 * midway can't redirect it.
 */
#include "render/ShareFileWriter.h"

#include "platform/files/AppPaths.h"
#include "platform/files/FileIO.h"
#include "platform/tasks/AwaitJob.h"
#include "render/ExportFileWriting.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>

#include <dirent.h>
#include <fcntl.h>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace borealith::render {

namespace {

QString defaultRoot()
{
    return platform::AppPaths::privateTemporary() + QStringLiteral("/BorealithShare");
}

// Closes the descriptor on every way out of the scope. It isn't used where fdopendir succeeds,
// since closedir then closes the descriptor.
struct FdCloser {
    int fd;
    ~FdCloser()
    {
        if (fd >= 0) ::close(fd);
    }
};

} // namespace

bool removeTreeAt(int parentFd, const char* name)
{
    struct stat info {};
    // A name that doesn't exist also returns false.
    if (::fstatat(parentFd, name, &info, AT_SYMLINK_NOFOLLOW) != 0) return false;
    // Files and links end here; unlinkat removes a link itself, not its target.
    if (!S_ISDIR(info.st_mode)) return ::unlinkat(parentFd, name, 0) == 0;
    // O_NOFOLLOW: a folder swapped for a link after the check above is refused, not entered.
    const int fd = ::openat(parentFd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return false;
    DIR* dir = ::fdopendir(fd);
    if (!dir) {
        ::close(fd);
        return false;
    }
    bool complete = true;
    while (dirent* entry = ::readdir(dir)) {
        const std::string child = entry->d_name;
        if (child == "." || child == "..") continue;
        // The recursive call stands first so that one failure doesn't short-circuit the rest: the
        // remaining children are still removed. The descriptor stays valid for them until
        // closedir.
        complete = removeTreeAt(fd, child.c_str()) && complete;
    }
    ::closedir(dir);
    // The folder has to be empty by now, so a child left behind makes this fail as well.
    return ::unlinkat(parentFd, name, AT_REMOVEDIR) == 0 && complete;
}

ShareFileWriter::ShareFileWriter(QString root, std::function<QDateTime()> now)
    : m_root(root.isEmpty() ? QString() : QDir::cleanPath(root)),
      m_now(now ? std::move(now) : [] { return QDateTime::currentDateTimeUtc(); })
{}

ShareFileWriter& ShareFileWriter::shared()
{
    static ShareFileWriter* writer = new ShareFileWriter; // lives for the whole process
    return *writer;
}

QString ShareFileWriter::makeSessionDirectory()
{
    // The default root is filled in on first use, so root() is empty until then when none was
    // given.
    if (m_root.isEmpty()) m_root = defaultRoot();
    if (!platform::files::ensurePrivateDirectory(m_root)) throw std::runtime_error("cannot create the share folder");
    purgeStaleSessions();
    const QString session = m_root + QLatin1Char('/') + QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
    // mkdir fails on an existing name, so a session never takes over a folder that is already
    // there.
    if (::mkdir(QFile::encodeName(session).constData(), 0700) != 0)
        throw std::runtime_error("cannot create a share session folder");
    return session;
}

QString ShareFileWriter::uniqueFilePath(const QString& filename, const QString& folder) const
{
    return uniqueExportPath(filename, folder);
}

QString ShareFileWriter::writeFile(const QString& filename, const QString& folder, const QByteArray& bytes) const
{
    return writeExportWithoutReplacing(filename, folder, bytes);
}

QCoro::Task<SharePayload> ShareFileWriter::prepareShare(QList<RenderedExport> exports,
                                                        platform::CancellationToken token)
{
    // The job captures this, so the writer must outlive it; shared() meets that by never being
    // destroyed.
    auto job = [this, exports, token] {
        SharePayload payload;
        payload.id = QUuid::createUuid();
        payload.cleanupDirectory = makeSessionDirectory();
        try {
            for (const RenderedExport& item : exports) {
                token.throwIfCancelled();
                payload.urls.append(writeFile(item.filename, payload.cleanupDirectory, item.data));
            }
        } catch (...) {
            // Catches cancellation as well as write errors, so no half-filled folder stays behind.
            removeSessionDirectory(payload.cleanupDirectory);
            throw;
        }
        return payload;
    };
    return platform::awaitJob(m_executor, job, token);
}

void ShareFileWriter::purgeStaleSessions()
{
    const int rootFd = ::open(QFile::encodeName(m_root).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (rootFd < 0) return;
    DIR* dir = ::fdopendir(rootFd);
    if (!dir) {
        ::close(rootFd);
        return;
    }
    // With the clock at 200000 the cutoff is 113600: a folder modified at 113599 goes, one at
    // exactly 113600 stays.
    const qint64 cutoff = m_now().toSecsSinceEpoch() - kStaleDirectoryAgeSeconds;
    while (dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name.empty() || name[0] == '.') continue; // hidden items, "." and ".."
        struct stat info {};
        if (::fstatat(rootFd, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) continue;
        // Only real folders: plain files and symbolic links are never removed.
        if (!S_ISDIR(info.st_mode)) continue;
        if (qint64(info.st_mtim.tv_sec) < cutoff) removeTreeAt(rootFd, name.c_str());
    }
    ::closedir(dir);
}

void ShareFileWriter::removeSessionDirectory(const QString& folder)
{
    // No root yet means no session has been made, so there is nothing to remove.
    if (m_root.isEmpty()) return;
    const QFileInfo info(QDir::cleanPath(folder));
    // For root /tmp/s, /tmp/s/A passes, while /tmp/s itself and /tmp/s/A/b are turned away.
    // Cleaning the path first resolves ".." before the comparison.
    if (QDir::cleanPath(info.absolutePath()) != m_root) return; // only a direct child of the root
    const int rootFd = ::open(QFile::encodeName(m_root).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (rootFd < 0) return;
    FdCloser closer{rootFd};
    const QByteArray name = QFile::encodeName(info.fileName());
    struct stat st {};
    if (::fstatat(rootFd, name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISDIR(st.st_mode)) return;
    removeTreeAt(rootFd, name.constData());
}

} // namespace borealith::render
