#include "contactsheet/ContactSheetExport.h"

#include "l10n/AppL10n.h"
#include "contactsheet/ContactSheetGeometry.h"
#include "contactsheet/ContactSheetPageJob.h"
#include "contactsheet/ContactSheetRenderer.h"
#include "render/BatchExportError.h"
#include "render/BatchExportWriter.h"
#include "render/FrameRenderError.h"
#include "render/SavedExportWriter.h"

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
constexpr qint64 kDecodeBudgetBytes = qint64(512) << 20;

} // namespace

int exportDecodesInFlight(int cores)
{
    if (cores <= 0) cores = QThread::idealThreadCount();
    const int budget = int(kDecodeBudgetBytes / kDecodeWorstCaseBytes);
    return std::clamp(cores - 1, 2, budget);
}

QCoro::Task<QList<RenderedExport>> renderContactSheetExports(ContactSheetExportRequest request,
                                                             ContactSheetExportImages images, CancellationToken token)
{
    const ContactSheetConfiguration& configuration = request.configuration;
    const int f = ContactSheetRenderer::effectiveFramesPerStrip(configuration.framesPerStrip);
    const int pixelSize = ContactSheetRenderer::thumbnailPixelSize(f, configuration.longEdge);
    const qint64 photoCount = qint64(request.photos.size());
    const std::vector<ContactSheetRenderer::Page> pages = ContactSheetRenderer::sheetPages(photoCount, f);

    QList<RenderedExport> files;
    for (const ContactSheetRenderer::Page& page : pages) {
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
        QImage image = co_await std::move(render);
        // Each page is encoded at once and its bitmap released before the next is drawn.
        QByteArray data = ContactSheetRenderer::encode(image, ExportFormat::jpeg, kExportQuality);
        image = QImage();
        files.append({std::move(data), ContactSheetRenderer::contentType(ExportFormat::jpeg),
                      ContactSheetRenderer::fileName(page.pageIndex, int(pages.size()), ExportFormat::jpeg)});
    }
    co_return files;
}

QCoro::Task<bool> writeContactSheetExports(QList<RenderedExport> files, ContactSheetExportPanels& panels,
                                           render::ExportTargetRules rules, CancellationToken token)
{
    if (files.size() == 1) {
        const std::optional<QString> target = panels.chooseSaveFile(files.first().filename, rules);
        if (!target || target->isEmpty()) co_return false;
        render::writeSavedExport(files.first(), *target, rules);
        panels.reveal({*target});
        co_return true;
    }
    const QString folder = render::chooseBatchExportDirectory(panels);
    auto write = render::writeBatchExports(std::move(files), folder, token);
    const QList<QString> written = co_await std::move(write);
    token.throwIfCancelled();
    panels.reveal(written);
    co_return true;
}

QCoro::Task<ContactSheetExportOutcome> runContactSheetExport(ContactSheetExportRequest request,
                                                             ContactSheetExportImages images,
                                                             ContactSheetExportPanels& panels,
                                                             l10n::AppLanguage language, CancellationToken token)
{
    auto localized = [language](const QString& key) { return l10n::AppL10n::string(key, language); };
    render::ExportTargetRules rules;
    for (const photo::PhotoAsset& photo : request.photos) rules.sourcePaths.append(photo.filePath());
    rules.isLibraryFile = request.isLibraryFile;
    try {
        auto render = renderContactSheetExports(std::move(request), std::move(images), token);
        QList<RenderedExport> files = co_await std::move(render);
        // The window may be gone: its dialogs with it.
        token.throwIfCancelled();
        auto write = writeContactSheetExports(std::move(files), panels, std::move(rules), token);
        const bool written = co_await std::move(write);
        co_return ContactSheetExportOutcome{written, std::nullopt};
    } catch (const CancellationError&) {
        co_return ContactSheetExportOutcome{};
    } catch (const render::BatchExportError& error) {
        if (error.which() == render::BatchExportError::Case::cancelled) co_return ContactSheetExportOutcome{};
        co_return ContactSheetExportOutcome{false, localized(error.message())};
    } catch (const render::FrameRenderError& error) {
        co_return ContactSheetExportOutcome{false, localized(error.message())};
    } catch (const render::ExportTargetRefusedError& error) {
        co_return ContactSheetExportOutcome{false, localized(error.message())};
    } catch (const std::exception& error) {
        // The system's own description of a failed write, shown as it is.
        co_return ContactSheetExportOutcome{false, QString::fromUtf8(error.what())};
    }
}

} // namespace borealith::contactsheet
