#pragma once

// Exporting a contact sheet: every page rendered at the configured long edge and encoded as
// JPEG, then one page saved through a save dialog or several written into a chosen folder under
// names that replace nothing, and the written files shown in the file manager.
//
// The export works on a snapshot of the window's settings and photos taken when it starts, so
// edits made while it runs never mix into its pages.

#include "l10n/AppLanguage.h"
#include "contactsheet/ContactSheetConfiguration.h"
#include "contactsheet/ContactSheetDefaults.h"
#include "photo/PhotoAsset.h"
#include "platform/tasks/CancellationToken.h"
#include "render/BatchExportDirectoryChooser.h"
#include "render/ExportFileWriter.h"
#include "render/ExportTarget.h"
#include "render/RenderedExport.h"

#include <QImage>
#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>
#include <vector>

namespace borealith::contactsheet {

inline constexpr double kExportQuality = 0.92;

// Frame images an export decodes at once on a machine with `cores` processors (0: this one).
// The user waits for the pages, so the decodes may take every core but one (left for drawing
// the page), and at least the two the browser's thumbnails get; at most as many as a memory
// budget for the decodes in flight allows.
int exportDecodesInFlight(int cores = 0);

// The dialogs and the file manager the export talks to (the window supplies them; tests answer
// through their own).
class ContactSheetExportPanels : public render::BatchExportDirectoryChooser {
public:
    // A save dialog proposing `fileName` (JPEG only, new folders allowed) that refuses a file
    // `rules` forbid replacing; none when dismissed.
    virtual std::optional<QString> chooseSaveFile(const QString& fileName, const render::ExportTargetRules& rules) = 0;
    // Shows the files selected in the file manager.
    virtual void reveal(const QList<QString>& paths) = 0;
    // Where the pages are written.
    virtual render::ExportFileWriter& writer() { return render::ExportFileWriter::standard(); }
};

// What the export works on, copied when it starts.
struct ContactSheetExportRequest {
    ContactSheetConfiguration configuration;
    std::vector<photo::PhotoAsset> photos; // in sheet order
    ContactSheetDefaults defaults;
    // True for a file of the library, which the export never replaces (none: no library).
    std::function<bool(const QString& path)> isLibraryFile;
};

// The frame image of a sheet index at a pixel size, or none.
using ContactSheetExportImages =
    std::function<QCoro::Task<std::optional<QImage>>(qint64 sheetIndex, int pixelSize, platform::CancellationToken)>;

// Every page of the sheet as a JPEG file, in order. Throws FrameRenderError or CancellationError;
// one failed page fails the whole export before anything is written.
QCoro::Task<QList<render::RenderedExport>> renderContactSheetExports(ContactSheetExportRequest request,
                                                                     ContactSheetExportImages images,
                                                                     platform::CancellationToken token);

// The pages on disk: the files written, in page order, and the folder they went into (none for
// one page saved through the save dialog).
struct ContactSheetWrittenFiles {
    QList<QString> paths;
    std::optional<QString> folder;
};

// Writes the files: one through the save dialog (replacing the chosen file atomically only when
// `rules` allow it), several into a chosen folder one page at a time. Adds each file to
// `written` as it lands, so a failure part way keeps the pages before it. False when the save
// dialog was dismissed. Throws BatchExportError (cancelled when the folder dialog was
// dismissed), ExportTargetRefusedError, ExportWriteFailure, or CancellationError when `token` is
// cancelled before a file of the folder is written.
QCoro::Task<bool> writeContactSheetExports(QList<render::RenderedExport> files, ContactSheetExportPanels& panels,
                                           render::ExportTargetRules rules, ContactSheetWrittenFiles& written,
                                           platform::CancellationToken token = {});

// How an export ended: `written` when every page is on disk; `notice` what to tell the user:
// where the pages went, or the failure (after the pages written before it, if any); none for a
// quiet end (a dismissed dialog or a cancellation). `revealPaths` are the files written, for
// the notice's reveal action.
struct ContactSheetExportOutcome {
    bool written = false;
    std::optional<QString> notice;
    QList<QString> revealPaths;
};

// The whole export; never throws.
QCoro::Task<ContactSheetExportOutcome>
runContactSheetExport(ContactSheetExportRequest request, ContactSheetExportImages images,
                      ContactSheetExportPanels& panels, l10n::AppLanguage language, platform::CancellationToken token);

} // namespace borealith::contactsheet
