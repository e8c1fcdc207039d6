#pragma once

// Writing exported files into a folder that may already hold files: nothing there is ever
// replaced, and a name that is taken gets "-2" … "-999" before its extension, else a UUID prefix.

#include <QByteArray>
#include <QString>

#include <functional>

namespace borealith::render {

// The path to write `filename` to in `folder`: the name itself when nothing is there, else
// "base-N.ext" for the first free N from 2 to 999, else "<UUID>-filename" (not tested).
// Names are only tested, not reserved: writeExportWithoutReplacing closes that gap.
QString uniqueExportPath(const QString& filename, const QString& folder);

enum class NewFileResult { created, exists, failed };

// Writes `bytes` to a temporary file in the target's folder and moves it into place only when
// no file is there, so the target is either absent or complete and nothing is ever replaced.
NewFileResult writeNewFileAtomically(const QString& path, const QByteArray& bytes, QString* error = nullptr);

// Writes `bytes` to a temporary file in the target's folder and renames it over `path`: a file
// there is replaced whole (a link by the new file, never its target). Callers decide first that
// the file may be replaced (refusalToReplace). False with the system's reason on failure.
bool replaceFileAtomically(const QString& path, const QByteArray& bytes, QString* error = nullptr);

// Writes `bytes` under the first free name for `filename` in `folder` (uniqueExportPath),
// taking the next free name when a file appears under the chosen one before it is written.
// Leftover temporaries of an export killed in this folder earlier are removed first.
// Returns the path written; throws std::runtime_error when the file cannot be written.
QString writeExportWithoutReplacing(const QString& filename, const QString& folder, const QByteArray& bytes);

} // namespace borealith::render
