#pragma once

// File writes the app relies on: every file it owns is replaced atomically, and exports
// are created without ever replacing an existing file.

#include <QByteArray>
#include <QString>

#include <optional>

namespace borealith::platform::files {

// Writes `bytes` to `path` through a temporary file renamed over the target, creating the
// parent folder when missing. A crash mid-write leaves the old file or the new one.
// Returns false (and leaves the old file untouched) on any error.
bool writeAtomically(const QString& path, const QByteArray& bytes, QString* error = nullptr);

enum class CreateResult { created, exists, failed };

// Creates `path` with `bytes` only when no file is there (O_CREAT | O_EXCL); never replaces.
// The caller picks the next free name on `exists`.
CreateResult createWithoutReplacing(const QString& path, const QByteArray& bytes, QString* error = nullptr);

// Reads a whole regular file into memory (never mapped: a file that shrinks under a mapping would
// kill the process). Refuses FIFOs, devices and folders, and files larger than `maxBytes`.
std::optional<QByteArray> readFile(const QString& path, qint64 maxBytes = qint64(1) << 31);

// Creates `path` as a folder readable only by this user (0700), or tightens an existing one.
// Fails when the path exists as a symbolic link or belongs to another user.
bool ensurePrivateDirectory(const QString& path);

} // namespace borealith::platform::files
