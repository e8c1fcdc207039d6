/*
 * Runs a contact sheet export from the request to the notice shown at its end. All pages are
 * rendered and encoded in memory first; only then is a destination asked for and the files
 * written. The paths written so far are gathered in an object owned by runContactSheetExport(), so
 * they outlive an exception thrown midway and the notice can count them. Cancelling, or declining
 * the save dialog, ends in a default outcome without a notice.
 */
#include "contactsheet/ContactSheetExport.h"

#include "l10n/AppL10n.h"
#include "contactsheet/ContactSheetGeometry.h"
#include "contactsheet/ContactSheetPageJob.h"
#include "contactsheet/ContactSheetRenderer.h"
#include "render/BatchExportError.h"
#include "render/ExportWriteFailure.h"
#include "render/FrameRenderError.h"
#include "render/SavedExportWriter.h"

#include <QFileInfo>
#include <QThread>

#include <algorithm>

namespace borealith::contactsheet {

using framemodel::ExportFormat;
using platform::CancellationError;
using platform::CancellationToken;
using render::RenderedExport;

namespace {

// A decode in flight holds at most a whole JPEG file read into memory (32 MiB; larger files
// are read a block at a time) and its reduced image.
constexpr qint64 kDecodeWorstCaseBytes = qint64(64) << 20;
// Divided by the worst case above, this allows eight decodes at once.
constexpr qint64 kDecodeBudgetBytes = qint64(512) << 20;

} // namespace

int exportDecodesInFlight(int cores)
{
    if (cores <= 0) cores = QThread::idealThreadCount();
    const int budget = int(kDecodeBudgetBytes / kDecodeWorstCaseBytes);
    // One core is left free: 8 cores give 7, 16 give 8 and 1 gives 2. std::clamp needs its lower
    // bound not to exceed the upper, so the budget must stay at least twice the worst case.
    return std::clamp(cores - 1, 2, budget);
}

// The request, images and token are taken by value so that they live in the coroutine's frame; the
// configuration reference and the loader's capture of images stay valid across each suspension.
QCoro::Task<QList<RenderedExport>> renderContactSheetExports(ContactSheetExportRequest request,
                                                             ContactSheetExportImages images, CancellationToken token)
{
    const ContactSheetConfiguration& configuration = request.configuration;
    // The stored setting is not limited, so the page split and the thumbnail size must both use
    // this effective value.
    const int f = ContactSheetRenderer::effectiveFramesPerStrip(configuration.framesPerStrip);
    const int pixelSize = ContactSheetRenderer::thumbnailPixelSize(f, configuration.longEdge);
    const qint64 photoCount = qint64(request.photos.size());
    const std::vector<ContactSheetRenderer::Page> pages = ContactSheetRenderer::sheetPages(photoCount, f);

    QList<RenderedExport> files;
    for (const ContactSheetRenderer::Page& page : pages) {
        // The content gets the photo count of the whole sheet, not of this page.
        ContactSheetPageContent content =
            preparePage(page.frames, configuration, request.defaults, photoCount, configuration.longEdge);
        // Later frames load while earlier ones are drawn; twice as many loads as decodes run are
        // asked for, so a slow photo does not leave the decoders idle behind it.
        ContactSheetRenderer::ImageSource load = [&images, pixelSize,
                                                  token](qint64 index) -> QCoro::Task<std::optional<QImage>> {
            // Nothing more is asked for once the export is cancelled.
            if (token.isCancelled()) co_return std::nullopt;
            auto image = images(index, pixelSize, token);
            co_return co_await std::move(image);
        };
        ContactSheetRenderer::ImageSource source =
            ContactSheetRenderer::prefetching(load, page.frames, 2 * exportDecodesInFlight());
        auto render = ContactSheetRenderer::renderPage(std::move(content), source, token);
        // The page is finished before the loop goes on, so load and source, which belong to this
        // iteration, last as long as its rendering.
        QImage image = co_await std::move(render);
        // Each page is encoded at once and its bitmap released before the next is drawn.
        QByteArray data = ContactSheetRenderer::encode(image, ExportFormat::jpeg, kExportQuality);
        image = QImage();
        files.append({std::move(data), ContactSheetRenderer::contentType(ExportFormat::jpeg),
                      ContactSheetRenderer::fileName(page.pageIndex, int(pages.size()), ExportFormat::jpeg)});
    }
    co_return files;
}

// The panels and the written record are references and must outlive the task. The result is false
// only when the save dialog gives no path; failures arrive as exceptions.
QCoro::Task<bool> writeContactSheetExports(QList<RenderedExport> files, ContactSheetExportPanels& panels,
                                           render::ExportTargetRules rules, ContactSheetWrittenFiles& written,
                                           CancellationToken token)
{
    // A single page goes to a file of the user's choice, any other number into a folder.
    if (files.size() == 1) {
        const std::optional<QString> target = panels.chooseSaveFile(files.first().filename, rules);
        if (!target || target->isEmpty()) co_return false;
        panels.writer().writeChosenFile(files.first(), *target, rules);
        // Recorded after the write, so a write that throws leaves no path behind.
        written.paths.append(*target);
        co_return true;
    }
    const QString folder = render::chooseBatchExportDirectory(panels);
    // Set before the first write, because outcomeOf() tells a folder export from a single file by
    // it.
    written.folder = folder;
    for (RenderedExport& file : files) {
        auto write = panels.writer().writeIntoFolder(std::move(file), folder, token);
        // Pages are written one after another, and each path is added once its write has ended: a
        // failure at the third page leaves two paths.
        written.paths.append(co_await std::move(write));
    }
    co_return true;
}

namespace {

QString fileNameOf(const QString& path)
{
    return QFileInfo(path).fileName();
}

// Where the pages went, or what stopped them after the pages already written.
ContactSheetExportOutcome outcomeOf(const ContactSheetWrittenFiles& written, qsizetype pageCount,
                                    std::optional<QString> failure, l10n::AppLanguage language)
{
    ContactSheetExportOutcome outcome;
    // Filled in for failures too, so pages written before an error can still be revealed.
    outcome.revealPaths = written.paths;
    if (!failure) {
        outcome.written = true;
        outcome.notice = written.folder
            ? l10n::AppL10n::format(QStringLiteral("已导出 %d 张到 %@"), language, qint64(written.paths.size()),
                                    fileNameOf(*written.folder))
            : l10n::AppL10n::format(QStringLiteral("已导出到 %@"), language, fileNameOf(written.paths.value(0)));
    } else if (written.folder && !written.paths.isEmpty()) {
        // If the fourth of five pages fails, the notice says that 3 of 5 were exported, names the
        // folder and ends with the reason.
        outcome.notice = l10n::AppL10n::format(QStringLiteral("已导出 %d 张（共 %d 张）到 %@。%@"), language,
                                               qint64(written.paths.size()), qint64(pageCount),
                                               fileNameOf(*written.folder), *failure);
    } else {
        // With nothing written, or with a single chosen file, the reason stands alone.
        outcome.notice = failure;
    }
    return outcome;
}

} // namespace

QCoro::Task<ContactSheetExportOutcome> runContactSheetExport(ContactSheetExportRequest request,
                                                             ContactSheetExportImages images,
                                                             ContactSheetExportPanels& panels,
                                                             l10n::AppLanguage language, CancellationToken token)
{
    auto localized = [language](const QString& key) { return l10n::AppL10n::string(key, language); };
    render::ExportTargetRules rules;
    // The source paths and the library check have to be taken before the request is moved into the
    // renderer below.
    for (const photo::PhotoAsset& photo : request.photos) rules.sourcePaths.append(photo.filePath());
    rules.isLibraryFile = request.isLibraryFile;
    ContactSheetWrittenFiles written;
    qsizetype pageCount = 0;
    std::optional<QString> failure;
    // The handler for std::exception must stay last, since it would also take errors derived from
    // it before their own handlers could.
    try {
        auto render = renderContactSheetExports(std::move(request), std::move(images), token);
        QList<RenderedExport> files = co_await std::move(render);
        // Counted before the files are moved away, for the notice about a partial export.
        pageCount = files.size();
        // The window may be gone: its dialogs with it.
        token.throwIfCancelled();
        auto write = writeContactSheetExports(std::move(files), panels, std::move(rules), written, token);
        if (!co_await std::move(write)) co_return ContactSheetExportOutcome{};
    } catch (const CancellationError&) {
        // This also holds when some pages are already in the folder: a cancelled run reports
        // neither them nor a notice.
        co_return ContactSheetExportOutcome{};
    } catch (const render::BatchExportError& error) {
        // Cancelling the choice of a folder is no failure either and ends as quietly as a declined
        // save dialog.
        if (error.which() == render::BatchExportError::Case::cancelled) co_return ContactSheetExportOutcome{};
        failure = localized(error.message());
    } catch (const render::FrameRenderError& error) {
        failure = error.localizedMessage(language);
    } catch (const render::ExportTargetRefusedError& error) {
        failure = localized(error.message());
    } catch (const render::ExportWriteFailure& error) {
        failure = error.message(language);
    } catch (const std::exception& error) {
        // The system's own description of a failure we have no words for, shown as it is.
        failure = QString::fromUtf8(error.what());
    }
    // If rendering failed, the page count is still 0, but no path was written either, so the
    // notice is the reason alone.
    co_return outcomeOf(written, pageCount, std::move(failure), language);
}

} // namespace borealith::contactsheet
