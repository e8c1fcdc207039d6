/*
 * Puts finished export bytes on disk, either under a new name or over an existing file. Both ways
 * first write a temporary in the target's own folder and then move it into place, so a rename
 * stays within one directory. For new names, uniqueExportPath only proposes a candidate; the file
 * system's refusal to overwrite decides, and writeExportWithoutReplacing tries again after a
 * clash.
 */
#include "render/ExportFileWriting.h"

#include "render/ExportTarget.h"
#include "render/ExportTemporary.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace borealith::render {

namespace {

bool existsWithoutFollowing(const QString& path)
{
    // lstat looks at the link itself, so a dangling symbolic link still counts as a taken name.
    struct stat info {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0;
}

QString errnoText()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

} // namespace

QString uniqueExportPath(const QString& filename, const QString& folder)
{
    const QDir dir(folder);
    const QString candidate = dir.filePath(filename);
    if (!existsWithoutFollowing(candidate)) return candidate;
    const QFileInfo info(candidate);
    // The last extension only: "archive.tar.gif" counts as "archive.tar" + "gif".
    const QString base = info.completeBaseName();
    const QString extension = info.suffix();
    // If "a.jpg" is taken the search tries "a-2.jpg", then "a-3.jpg", up to "a-999.jpg".
    for (int n = 2; n <= 999; ++n) {
        QString name = base + QLatin1Char('-') + QString::number(n);
        if (!extension.isEmpty()) name += QLatin1Char('.') + extension;
        const QString path = dir.filePath(name);
        if (!existsWithoutFollowing(path)) return path;
    }
    // This name is not tested here; a clash would still surface as NewFileResult::exists.
    return dir.filePath(QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper() + QLatin1Char('-') + filename);
}

NewFileResult writeNewFileAtomically(const QString& path, const QByteArray& bytes, QString* error)
{
    const std::optional<QString> temporary = writeExportTemporary(QFileInfo(path).absolutePath(), bytes, error);
    if (!temporary) return NewFileResult::failed;
    // From here on each exit must either move the temporary into place or unlink it, or it would
    // stay in the user's folder.
    const QByteArray templ = QFile::encodeName(*temporary);
    const QByteArray native = QFile::encodeName(path);
    // RENAME_NOREPLACE moves the complete file into place only when the name is free.
    if (::renameat2(AT_FDCWD, templ.constData(), AT_FDCWD, native.constData(), RENAME_NOREPLACE) == 0)
        return NewFileResult::created;
    // Saved at once, because the link and unlink calls below can overwrite errno.
    const int renameError = errno;
    if (renameError == EEXIST) {
        ::unlink(templ.constData());
        return NewFileResult::exists;
    }
    if (renameError == EINVAL || renameError == ENOSYS || renameError == EOPNOTSUPP) {
        // File systems without no-replace renames (FAT on memory cards): a hard link refuses an
        // existing name too; without links either, fall back to an exclusive create.
        if (::link(templ.constData(), native.constData()) == 0) {
            ::unlink(templ.constData());
            return NewFileResult::created;
        }
        // errno now comes from link(), not from the rename.
        if (errno == EEXIST) {
            ::unlink(templ.constData());
            return NewFileResult::exists;
        }
        ::unlink(templ.constData());
        // Here the bytes go straight to the final name, so a failed write has to remove that file
        // again; O_EXCL ensures it is one created by this call.
        const int out = ::open(native.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (out < 0) {
            if (errno == EEXIST) return NewFileResult::exists;
            if (error) *error = errnoText();
            return NewFileResult::failed;
        }
        markAsExport(out);
        const bool ok = writeAllAndSync(out, bytes);
        // close() comes first in the test so that the descriptor is released even when writing
        // failed, and its own failure counts as a failed write.
        if (::close(out) != 0 || !ok) {
            if (error) *error = errnoText();
            ::unlink(native.constData());
            return NewFileResult::failed;
        }
        return NewFileResult::created;
    }
    errno = renameError;
    if (error) *error = errnoText();
    ::unlink(templ.constData());
    return NewFileResult::failed;
}

bool replaceFileAtomically(const QString& path, const QByteArray& bytes, QString* error)
{
    const std::optional<QString> temporary = writeExportTemporary(QFileInfo(path).absolutePath(), bytes, error);
    if (!temporary) return false;
    const QByteArray templ = QFile::encodeName(*temporary);
    // rename() replaces the directory entry: a link at `path` is replaced, never its target.
    if (::rename(templ.constData(), QFile::encodeName(path).constData()) == 0) return true;
    // The text is taken before unlink(), which could change errno.
    if (error) *error = errnoText();
    ::unlink(templ.constData());
    return false;
}

QString writeExportWithoutReplacing(const QString& filename, const QString& folder, const QByteArray& bytes)
{
    // Done once per export, before the attempts.
    sweepStaleExportTemporaries(folder);
    // Each clash means another writer took the name since it was tested: take the next one.
    for (int attempt = 0; attempt < 1100; ++attempt) {
        // Searched afresh each time, since the folder has changed after a clash. The 1100 attempts
        // outnumber the 999 plain and numbered candidates, leaving room for UUID names.
        const QString path = uniqueExportPath(filename, folder);
        QString error;
        switch (writeNewFileAtomically(path, bytes, &error)) {
        case NewFileResult::created: return path;
        // Continues the for loop, not the switch; the clashing attempt has already removed its
        // temporary.
        case NewFileResult::exists: continue;
        case NewFileResult::failed: throw std::runtime_error(error.toStdString());
        }
    }
    throw std::runtime_error("no free file name");
}

} // namespace borealith::render
