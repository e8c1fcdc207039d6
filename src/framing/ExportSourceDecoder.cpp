/*
 * Runs export decodes on the batch pool, holding them to the limiter's slots. The loader callables
 * lead to decode or decodeDrawn, which check their input and pack the decoder call into a closure
 * for inSlot. That waits for a slot, works out a thread count, runs the closure and frees the
 * slot. Bad input, cancellation and a throwing decoder all come back as an empty optional.
 */
#include "framing/ExportSourceDecoder.h"

#include "platform/tasks/AwaitJob.h"
#include "platform/tasks/BatchPool.h"
#include "platform/tasks/MainThread.h"

#include <QThread>

#include <algorithm>

namespace borealith::framing {

imaging::PhotoImageLoader::Decoders ExportSourceDecoder::exportDecoders()
{
    imaging::PhotoImageLoader::Decoders decoders = imaging::PhotoImageLoader::Decoders::standard();
    decoders.primary = [](const QString& path, int maxPixelSize, const std::function<bool()>& cancelled) {
        return platform::ImageSource::exportThumbnail(path, maxPixelSize, cancelled);
    };
    return decoders;
}

ExportSourceDecoder::ExportSourceDecoder(int slots, imaging::PhotoImageLoader::Decoders decoders,
                                         DrawnDecoder drawnDecoder, DrawnDecoder rowFedDecoder)
    : m_limiter(std::max(slots, 1)),
      m_decoders(std::move(decoders)),
      m_drawnDecoder(std::move(drawnDecoder)),
      m_rowFedDecoder(std::move(rowFedDecoder))
{}

render::ExportSourceLoader ExportSourceDecoder::loader(std::shared_ptr<ExportSourceDecoder> decoder)
{
    // The callable's share keeps the decoder alive, but the coroutine it starts holds only a bare
    // this, so the callable must outlive the tasks it returns.
    return [decoder](photo::PhotoAsset photo, int decodeSize, platform::CancellationToken token) {
        return decoder->decode(std::move(photo), decodeSize, token);
    };
}

render::DrawnExportSourceLoader ExportSourceDecoder::drawnLoader(std::shared_ptr<ExportSourceDecoder> decoder)
{
    return [decoder](photo::PhotoAsset photo, platform::ImageSource::DrawnSizeFor drawnSize,
                     platform::CancellationToken token, bool rowFed) {
        return decoder->decodeDrawn(std::move(photo), std::move(drawnSize), token, rowFed);
    };
}

template <class Image>
QCoro::Task<std::optional<Image>> ExportSourceDecoder::inSlot(std::function<std::optional<Image>(int threads)> work,
                                                              platform::CancellationToken token)
{
    auto acquire = m_limiter.acquire(imaging::PhotoImageLoadPriority::userInitiated, token);
    const bool granted = co_await std::move(acquire);
    // A slot granted to an export cancelled meanwhile is given back here, because the return below
    // skips the later release. A refused request holds no slot to give back.
    if (granted && token.isCancelled()) m_limiter.release();
    if (!granted || token.isCancelled()) co_return std::nullopt;

    // The cores shared among the decodes running now (this one counted).
    const int threads = std::max(1, QThread::idealThreadCount() / std::max(1, m_limiter.activeDecodes()));
    // With 12 cores and 5 active decodes the count above is 2; with 20 active the division gives
    // 0, raised to 1. It stays fixed for this decode even when others end.
    std::optional<Image> image;
    // An exception must not get past the release below, or the slot would stay taken; it becomes
    // an empty result instead.
    try {
        auto job = [work = std::move(work), threads] { return work(threads); };
        image = co_await platform::awaitJob(platform::BatchPool::shared(), job, token);
    } catch (...) {
        image.reset();
    }
    m_limiter.release();
    if (token.isCancelled()) co_return std::nullopt;
    co_return image;
}

QCoro::Task<std::optional<platform::ImageSource::DrawnImage>>
ExportSourceDecoder::decodeDrawn(photo::PhotoAsset photo, platform::ImageSource::DrawnSizeFor drawnSize,
                                 platform::CancellationToken token, bool rowFed)
{
    const QString path = photo.filePath();
    // Without a row-fed decoder, a row-fed request falls back to the drawn one. This is a
    // reference to a member, so the closure below takes its own copy.
    const DrawnDecoder& chosen = rowFed && m_rowFedDecoder ? m_rowFedDecoder : m_drawnDecoder;
    if (path.isEmpty() || !drawnSize || !chosen) co_return std::nullopt;
    auto decoding = inSlot<platform::ImageSource::DrawnImage>(
        [decoder = chosen, path, drawnSize = std::move(drawnSize), token](int threads) {
            return decoder(
                path, drawnSize, [token] { return token.isCancelled(); }, threads);
        },
        token);
    co_return co_await std::move(decoding);
}

QCoro::Task<std::optional<QImage>> ExportSourceDecoder::decode(photo::PhotoAsset photo, int decodeSize,
                                                               platform::CancellationToken token)
{
    const QString path = photo.filePath();
    if (path.isEmpty() || decodeSize < 1) co_return std::nullopt;
    auto decoding = inSlot<QImage>(
        [decoders = m_decoders, path, decodeSize, token](int) -> std::optional<QImage> {
            const auto cancelled = [token] { return token.isCancelled(); };
            std::optional<QImage> decoded = decoders.primary(path, decodeSize, cancelled);
            // Runs in the same slot, and only when the primary decoder returned nothing without
            // being cancelled. If the primary throws, the fallback is not tried and inSlot answers
            // none.
            if (!decoded && !token.isCancelled()) decoded = decoders.fallback(path, decodeSize, cancelled);
            return decoded;
        },
        token);
    co_return co_await std::move(decoding);
}

} // namespace borealith::framing
