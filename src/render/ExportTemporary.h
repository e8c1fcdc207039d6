#pragma once

// The hidden temporary files an export is written through before it takes its name:
// ".borealith-export-" and six random characters, in the destination folder itself (only a
// rename within one folder is atomic). A process killed mid-write leaves one behind; the next
// export into that folder removes those old enough that no running export can still own them.

#include <QByteArray>
#include <QString>

#include <optional>

namespace borealith::render {

// An export writes its temporary file within seconds; one untouched this long is a leftover.
inline constexpr qint64 kStaleExportTemporaryAgeSeconds = 15 * 60;

// Writes every byte to `fd` and flushes it to the disk; false on any error (errno set).
bool writeAllAndSync(int fd, const QByteArray& bytes);

// A complete temporary file in `folder` holding `bytes`, flushed to the disk and marked as the
// app's export; its path, or none (with the system's reason in `error`) and nothing left behind.
std::optional<QString> writeExportTemporary(const QString& folder, const QByteArray& bytes, QString* error = nullptr);

// True when `name` is exactly a name writeExportTemporary makes.
bool isExportTemporaryName(const QByteArray& name);

// Removes from `folder` the export temporaries last changed before `cutoffSeconds` (since the
// epoch): regular files under exactly that name pattern only, never through a link. Returns how
// many were removed.
int removeStaleExportTemporaries(const QString& folder, qint64 cutoffSeconds);

// removeStaleExportTemporaries with the age above, once per folder in this process: a
// temporary left later than that first export belongs to a running export.
void sweepStaleExportTemporaries(const QString& folder);

} // namespace borealith::render
