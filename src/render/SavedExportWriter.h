#pragma once

// Writing a single export to the file the user picked in a save dialog. The dialog has already
// asked before replacing a file and refused what may not be replaced; the write checks again,
// since a file may have appeared since and not every caller shows that dialog.

#include "render/ExportTarget.h"
#include "render/RenderedExport.h"

#include <QString>

#include <exception>

namespace borealith::render {

// The chosen file may not be replaced (refusalToReplace); nothing was written.
class ExportTargetRefusedError : public std::exception {
public:
    explicit ExportTargetRefusedError(ExportTargetRefusal which) : m_which(which) {}
    ExportTargetRefusal which() const { return m_which; }
    // The localisation key of the reason.
    QString message() const;
    const char* what() const noexcept override;

private:
    ExportTargetRefusal m_which;
};

// Writes `output` to `target`: a new file is created without replacing anything, an existing
// one is replaced atomically only when `rules` allow it (ExportTargetRefusedError otherwise).
// Throws std::runtime_error with the system's reason when the file cannot be written.
void writeSavedExport(const RenderedExport& output, const QString& target, const ExportTargetRules& rules);

} // namespace borealith::render
