#include "library/store/FolderWalk.h"

#include <QFile>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <memory>

namespace borealith::library {

namespace {

struct DirCloser {
    void operator()(DIR* dir) const { ::closedir(dir); }
};
using DirHandle = std::unique_ptr<DIR, DirCloser>;

bool isValidUtf8Name(const char* name, std::size_t length)
{
    QByteArray bytes = QByteArray::fromRawData(name, qsizetype(length));
    return QFile::encodeName(QFile::decodeName(bytes)) == bytes;
}

QString lowerExtension(const QString& name)
{
    qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot <= 0 || dot == name.size() - 1) return {};
    return name.mid(dot + 1).toLower();
}

class Walker {
public:
    Walker(const std::function<bool(const QString&)>& accepts, const std::function<bool()>& isCancelled,
           FolderWalkResult& result)
        : m_accepts(accepts),
          m_isCancelled(isCancelled),
          m_result(result)
    {}

    // Walks the open folder `fd` (taken over) whose relative path is `prefix`; below a folder
    // whose name cannot be decoded (`named` false) files are only counted.
    bool walk(int fd, const QString& prefix, bool named = true)
    {
        DirHandle dir(::fdopendir(fd));
        if (!dir) {
            ::close(fd);
            return false;
        }
        while (dirent* entry = ::readdir(dir.get())) {
            if (m_isCancelled && m_isCancelled()) {
                m_result.status = FolderWalkResult::Status::cancelled;
                return true;
            }
            const char* name = entry->d_name;
            if (name[0] == '.') continue; // hidden, "." and ".."
            std::size_t length = std::strlen(name);
            const bool nameable = named && isValidUtf8Name(name, length);
            QString decoded = QFile::decodeName(QByteArray::fromRawData(name, qsizetype(length)));
            QString relative = prefix.isEmpty() ? decoded : prefix + QLatin1Char('/') + decoded;

            unsigned char type = entry->d_type;
            struct stat info {};
            bool haveInfo = false;
            if (type == DT_UNKNOWN) {
                if (::fstatat(::dirfd(dir.get()), name, &info, AT_SYMLINK_NOFOLLOW) != 0) continue;
                haveInfo = true;
                type = S_ISREG(info.st_mode) ? DT_REG : S_ISDIR(info.st_mode) ? DT_DIR : DT_LNK;
            }
            if (type == DT_DIR) {
                int child = ::openat(::dirfd(dir.get()), name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
                if ((child < 0 || !walk(child, relative, nameable)) && nameable)
                    m_result.unreadableFolders.push_back(relative);
                if (m_result.status == FolderWalkResult::Status::cancelled) return true;
                continue;
            }
            if (type != DT_REG) continue; // links, devices, sockets
            if (!m_accepts(lowerExtension(decoded))) continue;
            if (!nameable) {
                ++m_result.unnamedFiles;
                continue;
            }
            if (!haveInfo && ::fstatat(::dirfd(dir.get()), name, &info, AT_SYMLINK_NOFOLLOW) != 0) continue;
            double seconds = double(info.st_mtim.tv_sec) + double(info.st_mtim.tv_nsec) / 1e9;
            m_result.files.push_back({relative, qint64(info.st_size), platform::Date::fromUnixSeconds(seconds)});
        }
        return true;
    }

private:
    const std::function<bool(const QString&)>& m_accepts;
    const std::function<bool()>& m_isCancelled;
    FolderWalkResult& m_result;
};

} // namespace

FolderWalkResult walkFolder(const QString& rootPath, const std::function<bool(const QString&)>& accepts,
                            const std::function<bool()>& isCancelled)
{
    FolderWalkResult result;
    int root = ::open(QFile::encodeName(rootPath).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (root < 0) {
        result.status = FolderWalkResult::Status::rootUnreadable;
        return result;
    }
    Walker walker(accepts, isCancelled, result);
    if (!walker.walk(root, QString())) result.status = FolderWalkResult::Status::rootUnreadable;
    if (result.status != FolderWalkResult::Status::complete) result.files.clear();
    return result;
}

} // namespace borealith::library
