#pragma once

// The panels an export talks to the user through, as interfaces: the widgets that answer them
// live in framing/views, tests answer with their own.
//   - the folder chooser of a batch export (render::BatchExportDirectoryChooser),
//   - the save panel of a single file,
//   - the share picker (render::SharePicker),
//   - the file manager that reveals what an export wrote.

#include "render/BatchExportDirectoryChooser.h"
#include "render/ExportTarget.h"
#include "render/SharePresenter.h"

#include <QString>

#include <optional>

namespace borealith::framing {

class ExportSavePanel {
public:
    virtual ~ExportSavePanel() = default;
    // Runs a modal save panel offering only `contentType` (a MIME name), proposing `filename`
    // and allowing new folders; the chosen file path, or none when the user cancels. A file that
    // `rules` forbid replacing is refused there with the reason, and another name offered.
    virtual std::optional<QString> chooseSaveFile(const QString& filename, const QString& contentType,
                                                  const render::ExportTargetRules& rules) = 0;
};

class FileRevealer {
public:
    virtual ~FileRevealer() = default;
    // Shows the file or folder in the file manager; returns the failure's description, or an
    // empty text.
    virtual QString reveal(const QString& path) = 0;
};

struct ExportPanels {
    render::BatchExportDirectoryChooser& folderChooser;
    ExportSavePanel& savePanel;
    render::SharePicker& sharePicker;
    FileRevealer& revealer;
};

} // namespace borealith::framing
