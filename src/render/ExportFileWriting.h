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

// Writes `bytes` under the first free name for `filename` in `folder` (uniqueExportPath),
// taking the next free name when a file appears under the chosen one before it is written.
// Returns the path written; throws std::runtime_error when the file cannot be written.
QString writeExportWithoutReplacing(const QString& filename, const QString& folder, const QByteArray& bytes);

} // namespace borealith::render
