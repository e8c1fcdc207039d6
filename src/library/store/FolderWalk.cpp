/*
 * Lists the accepted files of a folder tree using an explicit stack of open folders. walk reads
 * the next entry of the top folder, visit records a file or pushes a subfolder, and an exhausted
 * folder is popped, which closes it. Entries are opened and examined relative to their parent's
 * descriptor, not by full path. Files are handed back only from a walk that completes.
 */
#include "library/store/FolderWalk.h"

#include <QFile>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <memory>
#include <vector>

namespace borealith::library {

namespace {

// closedir also closes the descriptor that fdopendir took over, so popping a folder frees both.
struct DirCloser {
    void operator()(DIR* dir) const { ::closedir(dir); }
};
using DirHandle = std::unique_ptr<DIR, DirCloser>;

bool isAscii(const char* name, std::size_t length)
{
    for (std::size_t i = 0; i < length; ++i)
        if (static_cast<unsigned char>(name[i]) >= 0x80) return false;
    return true;
}

// Bytes that cannot be decoded become replacement characters, which encode differently, so the
// round trip no longer gives the same name.
bool isValidUtf8Name(const char* name, std::size_t length)
{
    if (isAscii(name, length)) return true; // most names: no round trip needed
    QByteArray bytes = QByteArray::fromRawData(name, qsizetype(length));
    return QFile::encodeName(QFile::decodeName(bytes)) == bytes;
}

QString decodedName(const char* name, std::size_t length)
{
    if (isAscii(name, length)) return QString::fromLatin1(name, qsizetype(length));
    return QFile::decodeName(QByteArray::fromRawData(name, qsizetype(length)));
}

// "IMG.JPG" gives "jpg"; "name", "name." and ".jpg" give an empty string.
QString lowerExtension(const QString& name)
{
    qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot <= 0 || dot == name.size() - 1) return {};
    return name.mid(dot + 1).toLower();
}

// One open folder of the walk: its entries are read one at a time, deeper folders pushed on top.
struct OpenFolder {
    DirHandle dir;
    QString prefix; // its relative path
    bool named = true; // false below a folder whose name cannot be decoded: files are only counted
    int depth = 0; // the root is 0
};

// Keeps references to the caller's arguments and result, so it must not outlive the call that made
// it.
class Walker {
public:
    Walker(const std::function<bool(const QString&)>& accepts, const std::function<bool()>& isCancelled,
           const FolderWalkLimits& limits, FolderOpener openFolder, FolderWalkResult& result)
        : m_accepts(accepts),
          m_isCancelled(isCancelled),
          m_limits(limits),
          m_openFolder(openFolder),
          m_result(result)
    {}

    // Walks the open root folder `fd` (taken over) without recursion: at most one descriptor per
    // level is open, and the levels are bounded, so neither the stack nor the descriptors can
    // run out on a folder nested thousands deep. False when the root cannot be read.
    bool walk(int fd)
    {
        std::vector<OpenFolder> open;
        if (!push(open, fd, QString(), true, 0)) return false;
        while (!open.empty()) {
            // An empty function means the walk cannot be cancelled. On cancelling, the folders
            // still open are closed as the vector goes away.
            if (m_isCancelled && m_isCancelled()) {
                m_result.status = FolderWalkResult::Status::cancelled;
                return true;
            }
            OpenFolder& top = open.back();
            dirent* entry = ::readdir(top.dir.get());
            if (!entry) {
                open.pop_back();
                continue;
            }
            visit(open, *entry);
        }
        return true;
    }

private:
    // Takes over `fd` whatever the outcome: when fdopendir fails the descriptor is still ours, so
    // it is closed here.
    bool push(std::vector<OpenFolder>& open, int fd, QString prefix, bool named, int depth)
    {
        DirHandle dir(::fdopendir(fd));
        if (!dir) {
            ::close(fd);
            return false;
        }
        open.push_back({std::move(dir), std::move(prefix), named, depth});
        return true;
    }

    void visit(std::vector<OpenFolder>& open, const dirent& entry)
    {
        const OpenFolder& folder = open.back();
        const char* name = entry.d_name;
        if (name[0] == '.') return; // hidden, "." and ".."
        const int folderFd = ::dirfd(folder.dir.get());
        std::size_t length = std::strlen(name);
        // Inherited downwards: one folder name that cannot be decoded makes each path below it
        // unnameable, however plain the names there.
        const bool nameable = folder.named && isValidUtf8Name(name, length);
        QString decoded = decodedName(name, length);
        QString relative = folder.prefix.isEmpty() ? decoded : folder.prefix + QLatin1Char('/') + decoded;

        unsigned char type = entry.d_type;
        struct stat info {};
        bool haveInfo = false;
        // Some file systems do not report the type with the entry, so it is asked for here.
        // Whatever is neither a file nor a folder is put down as a link, which is skipped below
        // like the other kinds.
        if (type == DT_UNKNOWN) {
            if (::fstatat(folderFd, name, &info, AT_SYMLINK_NOFOLLOW) != 0) return;
            haveInfo = true;
            type = S_ISREG(info.st_mode) ? DT_REG : S_ISDIR(info.st_mode) ? DT_DIR : DT_LNK;
        }
        if (type == DT_DIR) {
            // With a limit of 64, a folder at depth 64 is still read, but its subfolders are
            // counted and not entered.
            if (folder.depth + 1 > m_limits.maximumDepth) {
                ++m_result.tooDeepFolders;
                return;
            }
            const int depth = folder.depth + 1;
            // A failure here costs only this subfolder: it is reported if its path can be named,
            // and the walk goes on with the next entry.
            int child = m_openFolder(folderFd, name);
            // `folder` is not used after the push, which may move it.
            if ((child < 0 || !push(open, child, relative, nameable, depth)) && nameable)
                m_result.unreadableFolders.push_back(relative);
            return;
        }
        if (type != DT_REG) return; // links, devices, sockets
        // Tested before the name and the size, so the counts below cover only files the caller
        // would have wanted.
        if (!m_accepts(lowerExtension(decoded))) return;
        if (!nameable) {
            ++m_result.unnamedFiles;
            return;
        }
        // Asked only for files that got this far, which spares a system call for the others. A
        // file that vanished since it was listed is passed over.
        if (!haveInfo && ::fstatat(folderFd, name, &info, AT_SYMLINK_NOFOLLOW) != 0) return;
        if (qint64(info.st_size) > m_limits.maximumFileBytes) {
            ++m_result.oversizedFiles;
            return;
        }
        // 10 s and 250,000,000 ns give 10.25.
        double seconds = double(info.st_mtim.tv_sec) + double(info.st_mtim.tv_nsec) / 1e9;
        m_result.files.push_back({relative, qint64(info.st_size), platform::Date::fromUnixSeconds(seconds)});
    }

    const std::function<bool(const QString&)>& m_accepts;
    const std::function<bool()>& m_isCancelled;
    const FolderWalkLimits& m_limits;
    FolderOpener m_openFolder;
    FolderWalkResult& m_result;
};

} // namespace

// O_NOFOLLOW makes the open fail if the folder was replaced by a symbolic link after it was
// listed. O_CLOEXEC keeps the descriptor from programs started meanwhile.
int openSubfolder(int parent, const char* name)
{
    return ::openat(parent, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

FolderWalkResult walkFolder(const QString& rootPath, const std::function<bool(const QString&)>& accepts,
                            const std::function<bool()>& isCancelled, const FolderWalkLimits& limits,
                            FolderOpener openFolder)
{
    FolderWalkResult result;
    // Without O_NOFOLLOW, unlike subfolders: a root that is itself a symbolic link is followed.
    int root = ::open(QFile::encodeName(rootPath).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (root < 0) {
        result.status = FolderWalkResult::Status::rootUnreadable;
        return result;
    }
    // A null opener falls back to the system's way of opening.
    Walker walker(accepts, isCancelled, limits, openFolder ? openFolder : openSubfolder, result);
    if (!walker.walk(root)) result.status = FolderWalkResult::Status::rootUnreadable;
    // A list cut short would look like a folder whose other files are gone, so it is emptied; the
    // counts and unreadable folders stay as gathered.
    if (result.status != FolderWalkResult::Status::complete) result.files.clear();
    return result;
}

} // namespace borealith::library
