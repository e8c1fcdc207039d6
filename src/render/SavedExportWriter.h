#pragma once

// Writing a single export to the file the user picked in a save dialog. The dialog has already
// asked before replacing a file, but a source photo is never a valid target: sources are only
// ever read.

#include "render/RenderedExport.h"

#include <QList>
#include <QString>

#include <exception>

namespace borealith::render {

class SaveTargetIsSourceError : public std::exception {
public:
    QString message() const;
    const char* what() const noexcept override;
};

// True when `target` names one of `sourcePaths` (the same path after resolving links, or the
// same file through another name).
bool isSourcePhoto(const QString& target, const QList<QString>& sourcePaths);

// Refuses a source photo as the target (SaveTargetIsSourceError), else replaces `target`
// atomically; throws std::runtime_error when the file cannot be written.
void writeSavedExport(const RenderedExport& output, const QString& target, const QList<QString>& sourcePaths);

} // namespace borealith::render
