/*
 * Draws a page by splitting the work: frame images are awaited in the calling coroutine, while all
 * painting runs on one serial strand that shares the drawing object. Slots are posted without
 * waiting for them, so the next image can load meanwhile. The footer step is queued last and
 * awaited, which means the slots are painted by the time the page is read. prefetching() wraps an
 * image source to overlap the loads further, and encode() turns the finished page into bytes.
 */
#include "contactsheet/ContactSheetRenderer.h"

#include "framemodel/BundledFontRegistry.h"
#include "platform/imageio/ImageDestination.h"
#include "platform/tasks/AwaitJob.h"
#include "platform/tasks/SerialExecutor.h"
#include "render/FrameRenderError.h"

#include <algorithm>
#include <map>
#include <memory>

namespace borealith::contactsheet::ContactSheetRenderer {

using render::FrameRenderError;

QCoro::Task<QImage> renderPage(ContactSheetPageContent content, ImageSource images, platform::CancellationToken token)
{
    // Each step holds a share of the drawing, which keeps it alive for steps still queued if an
    // exception ends this coroutine.
    auto drawing = std::make_shared<ContactSheetPageDrawing>(std::move(content));
    // Slots are drawn while the next frame image loads; the strand keeps them in order.
    platform::SerialExecutor strand(QStringLiteral("ContactSheetPage"));
    auto begin = [drawing] {
        // Text must not be measured or drawn before the fonts are registered. Waiting on the
        // strand keeps the calling thread free.
        framemodel::waitForBundledFonts();
        return drawing->begin();
    };
    auto beginning = platform::awaitJob(strand, begin);
    // The first frame image (and, through a prefetching source, the next ones) loads while the
    // bitmap is made.
    std::optional<QCoro::Task<std::optional<QImage>>> firstLoad;
    // A QCoro task starts running when it is created, so this load is under way before anything
    // awaits it.
    if (drawing->frameCount() > 0 && !token.isCancelled()) firstLoad.emplace(images(drawing->sheetIndex(0)));
    if (!co_await std::move(beginning)) throw FrameRenderError(FrameRenderError::Case::renderFailed);

    for (int slot = 0; slot < drawing->slotCount(); ++slot) {
        token.throwIfCancelled();
        std::optional<QImage> image;
        if (slot < drawing->frameCount()) {
            // Slot 0 takes over the load started above; asking the source again would load that
            // image twice.
            auto load = slot == 0 && firstLoad ? std::move(*firstLoad) : images(drawing->sheetIndex(slot));
            image = co_await std::move(load);
        }
        strand.post([drawing, slot, image = std::move(image)] { drawing->drawSlot(slot, image); });
    }
    auto finish = [drawing] {
        drawing->drawFooter();
        return drawing->page();
    };
    QImage page = co_await platform::awaitJob(strand, finish);
    if (page.isNull()) throw FrameRenderError(FrameRenderError::Case::renderFailed);
    co_return page;
}

ImageSource prefetching(ImageSource source, FrameRange frames, int lookahead)
{
    using Load = QCoro::Task<std::optional<QImage>>;
    // Indices already asked for are gone from the map: only later ones are ever started.
    auto started = std::make_shared<std::map<qint64, Load>>();
    return [source = std::move(source), frames, lookahead, started](qint64 index) -> Load {
        // With a lookahead of 2 and frames from 0, request 0 starts loads 0, 1 and 2; request 1
        // finds 1 and 2 running and starts only 3. An index outside `frames` is never stored and
        // goes straight to the source below.
        for (qint64 i = index; i <= index + lookahead && i < frames.end; ++i)
            if (i >= frames.begin && !started->contains(i)) started->emplace(i, source(i));
        auto found = started->find(index);
        Load load = found != started->end() ? std::move(found->second) : source(index);
        if (found != started->end()) started->erase(found);
        // Nothing captured may be used after this await: captures live in the function object, not
        // in the coroutine, and could be gone when it resumes.
        co_return co_await std::move(load);
    };
}

QByteArray encode(const QImage& page, framemodel::ExportFormat format, double quality)
{
    using platform::imageio::ImageFileType;
    if (page.isNull()) throw FrameRenderError(FrameRenderError::Case::encodeFailed);
    try {
        const ImageFileType type = format == framemodel::ExportFormat::png ? ImageFileType::png : ImageFileType::jpeg;
        QByteArray data = platform::imageio::encodeImage({page, type, quality, std::nullopt});
        if (data.isEmpty()) throw FrameRenderError(FrameRenderError::Case::encodeFailed);
        return data;
    } catch (const platform::imageio::ImageDestinationError&) {
        throw FrameRenderError(FrameRenderError::Case::encodeFailed);
    }
}

QString fileName(int pageIndex, int pageCount, framemodel::ExportFormat format)
{
    const QString extension = format == framemodel::ExportFormat::png ? QStringLiteral("png") : QStringLiteral("jpg");
    if (pageCount < 2) return QStringLiteral("contact-sheet.") + extension;
    // `pageIndex` counts from 0: index 2 of 5 JPEG pages gives "contact-sheet-3.jpg".
    return QStringLiteral("contact-sheet-%1.%2").arg(pageIndex + 1).arg(extension);
}

QString contentType(framemodel::ExportFormat format)
{
    return format == framemodel::ExportFormat::png ? QStringLiteral("image/png") : QStringLiteral("image/jpeg");
}

} // namespace borealith::contactsheet::ContactSheetRenderer
