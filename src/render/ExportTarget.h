#pragma once

// Which existing file an export may take the place of. A save over an earlier export of the app
// is allowed (the user chose that name and confirmed it); a photo being exported, a photo of the
// library and any file the app did not write are never replaced: the export is refused with the
// reason and another name offered. The app recognises its own exports by an extended attribute
// it sets on each file it writes; on a file system without them nothing counts as an export, so
// nothing there is ever replaced.

#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace borealith::render {

struct ExportTargetRules {
    QList<QString> sourcePaths; // the photos being exported
    // True for a file of the library (a photo in one of its folders or one it shows); none when
    // there is no library to ask.
    std::function<bool(const QString& path)> isLibraryFile;
};

enum class ExportTargetRefusal { sourcePhoto, libraryPhoto, notAnExport };

// Why `target` may not be replaced, or none when nothing is there or it is an earlier export of
// the app that is neither a source nor a library photo.
std::optional<ExportTargetRefusal> refusalToReplace(const QString& target, const ExportTargetRules& rules);

// The localisation key of the reason shown for a refusal.
QString refusalMessage(ExportTargetRefusal refusal);

// The name offered instead of a refused `target`: the first free name beside it ("-2", "-3" …).
QString alternativeExportPath(const QString& target);

// True when `target` names one of `sourcePaths` (the same path after resolving links, or the
// same file through another name).
bool isSourcePhoto(const QString& target, const QList<QString>& sourcePaths);

// Marks the open file as written by the app's export (best effort: some file systems cannot).
void markAsExport(int fd);
// True when the file at `path` itself (not a link's target) carries that mark.
bool isMarkedAsExport(const QString& path);

} // namespace borealith::render
