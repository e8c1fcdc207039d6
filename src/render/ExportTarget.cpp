/*
 * Decides from the file system whether an export may take over an existing path. The first check
 * that matches gives the refusal: a source photo, a library file, then whatever is not a regular
 * file bearing the export attribute. That attribute is set through an open descriptor and read
 * back by path. Nothing is cached, so an answer describes only the moment of the call.
 */
#include "render/ExportTarget.h"

#include "l10n/AppL10n.h"
#include "render/ExportFileWriting.h"

#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>
#include <sys/xattr.h>

namespace borealith::render {

namespace {

constexpr char kExportMark[] = "user.borealith.export";

// Device and inode together identify a file under whatever name it is reached; stat follows links,
// so a link and its target compare equal.
std::optional<std::pair<dev_t, ino_t>> fileIdentity(const QString& path)
{
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0) return std::nullopt;
    return std::make_pair(info.st_dev, info.st_ino);
}

} // namespace

bool isSourcePhoto(const QString& target, const QList<QString>& sourcePaths)
{
    const auto targetIdentity = fileIdentity(target);
    const QString targetPath = QFileInfo(target).absoluteFilePath();
    for (const QString& source : sourcePaths) {
        if (source.isEmpty()) continue;
        if (QFileInfo(source).absoluteFilePath() == targetPath) return true;
        // The target's identity must exist first: two missing files both yield none, and two empty
        // optionals compare equal.
        if (targetIdentity && fileIdentity(source) == targetIdentity) return true;
    }
    return false;
}

std::optional<ExportTargetRefusal> refusalToReplace(const QString& target, const ExportTargetRules& rules)
{
    struct stat info {};
    // lstat sees the link itself, so a dangling link still counts as something in the way.
    if (::lstat(QFile::encodeName(target).constData(), &info) != 0) return std::nullopt; // nothing to replace
    // Tested ahead of the mark, because an earlier export that is now being exported again carries
    // the mark and must still be refused.
    if (isSourcePhoto(target, rules.sourcePaths)) return ExportTargetRefusal::sourcePhoto;
    if (rules.isLibraryFile && rules.isLibraryFile(target)) return ExportTargetRefusal::libraryPhoto;
    // A link, a folder or a device is not a file the app wrote, whatever it leads to.
    if (!S_ISREG(info.st_mode) || !isMarkedAsExport(target)) return ExportTargetRefusal::notAnExport;
    return std::nullopt;
}

QString refusalMessage(ExportTargetRefusal refusal)
{
    switch (refusal) {
    case ExportTargetRefusal::sourcePhoto: return L10N_KEY("不能用导出副本覆盖原始照片。");
    case ExportTargetRefusal::libraryPhoto: return L10N_KEY("不能用导出副本覆盖图库中的照片。请换一个文件名。");
    case ExportTargetRefusal::notAnExport:
        return L10N_KEY("这个文件不是 Borealith 导出的，不能覆盖。请换一个文件名。");
    }
    return {};
}

QString alternativeExportPath(const QString& target)
{
    const QFileInfo info(target);
    return uniqueExportPath(info.fileName(), info.absolutePath());
}

void markAsExport(int fd)
{
    ::fsetxattr(fd, kExportMark, "1", 1, 0);
}

bool isMarkedAsExport(const QString& path)
{
    char value[8];
    // A value longer than the buffer makes this return -1, the same as a missing attribute, and
    // the file counts as unmarked.
    const ssize_t size = ::lgetxattr(QFile::encodeName(path).constData(), kExportMark, value, sizeof value);
    return size == 1 && value[0] == '1';
}

} // namespace borealith::render
