#pragma once

// File writes the app relies on: every file it owns is replaced atomically, and exports
// are created without ever replacing an existing file.

#include <QByteArray>
#include <QString>

#include <optional>

namespace borealith::platform::files {

// Writes `bytes` to `path` through a temporary file renamed over the target, creating the
// parent folder when missing (see AtomicWrite.h). A crash mid-write leaves the old file or the
// new one. Returns false (and leaves the old file untouched) on any error, a full disk included.
bool writeAtomically(const QString& path, const QByteArray& bytes, QString* error = nullptr);

// As writeAtomically, for a file the app can make again (a thumbnail, a preview): not synced to
// the disk, so a cache of thousands fills fast.
bool writeRegenerableFile(const QString& path, const QByteArray& bytes);

enum class CreateResult { created, exists, failed };

// Creates `path` with `bytes` only when no file is there (O_CREAT | O_EXCL); never replaces.
// The caller picks the next free name on `exists`.
CreateResult createWithoutReplacing(const QString& path, const QByteArray& bytes, QString* error = nullptr);

// Reads a whole regular file into memory (never mapped: a file that shrinks under a mapping would
// kill the process). Refuses FIFOs, devices and folders, and files larger than `maxBytes`.
std::optional<QByteArray> readFile(const QString& path, qint64 maxBytes = qint64(1) << 31);

// Reads one of the app's own state files: as readFile, and a symbolic link is refused too, so a
// link planted in the app's folders never makes it read (or later replace) something else.
std::optional<QByteArray> readStateFile(const QString& path, qint64 maxBytes);

// As readStateFile, but a file larger than `maxBytes` gives its first `maxBytes` bytes, marked
// cut, instead of nothing: what a damaged file's start still holds can then be salvaged.
struct StateFileHead {
    QByteArray bytes;
    bool cut = false;
};
std::optional<StateFileHead> readStateFileHead(const QString& path, qint64 maxBytes);

// Renames whatever is at `path` (file, link, FIFO, folder) to `path` + `suffix`, or with "-2",
// "-3"… appended when that name is taken. The new name, or nothing when it cannot be moved.
std::optional<QString> moveAside(const QString& path, const QString& suffix);

// Creates `path` as a folder readable only by this user (0700), or tightens an existing one.
// Fails when the path exists as a symbolic link or belongs to another user.
bool ensurePrivateDirectory(const QString& path);

} // namespace borealith::platform::files
