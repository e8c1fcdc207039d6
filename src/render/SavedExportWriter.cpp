/*
 * Saves one export by checking the replacement rules, looking at what is on disk and then either
 * replacing the file or creating it, with up to three rounds when the target changes in between.
 */
#include "render/SavedExportWriter.h"

#include "render/ExportFileWriting.h"
#include "render/ExportTemporary.h"

#include <QFile>
#include <QFileInfo>

#include <stdexcept>
#include <sys/stat.h>

namespace borealith::render {

QString ExportTargetRefusedError::message() const
{
    return refusalMessage(m_which);
}

const char* ExportTargetRefusedError::what() const noexcept
{
    return "the export may not replace the chosen file";
}

void writeSavedExport(const RenderedExport& output, const QString& target, const ExportTargetRules& rules)
{
    sweepStaleExportTemporaries(QFileInfo(target).absolutePath());
    // A file that appears between the check and the write is checked again.
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (const auto refusal = refusalToReplace(target, rules)) throw ExportTargetRefusedError(*refusal);
        QString error;
        struct stat info {};
        // lstat doesn't follow links, so even a dangling symbolic link counts as an existing
        // target.
        if (::lstat(QFile::encodeName(target).constData(), &info) == 0) {
            if (!replaceFileAtomically(target, output.data, &error)) throw std::runtime_error(error.toStdString());
            return;
        }
        switch (writeNewFileAtomically(target, output.data, &error)) {
        case NewFileResult::created: return;
        // Something took the name after lstat, so the loop starts over and applies the rules to
        // it.
        case NewFileResult::exists: continue;
        case NewFileResult::failed: throw std::runtime_error(error.toStdString());
        }
    }
    // Reached only when all three rounds lost that race.
    throw ExportTargetRefusedError(ExportTargetRefusal::notAnExport);
}

} // namespace borealith::render
