#include "framing/ExportSourceDecoder.h"

#include "platform/tasks/AwaitJob.h"
#include "platform/tasks/MainThread.h"

#include <QThread>

#include <algorithm>

namespace borealith::framing {

int ExportSourceDecoder::slotsFor(int cores)
{
    if (cores <= 0) cores = QThread::idealThreadCount();
    return std::clamp(cores / 3, 1, 3);
}

ExportSourceDecoder::ExportSourceDecoder(int slots, imaging::PhotoImageLoader::Decoders decoders)
    : m_limiter(std::max(slots, 1)),
      m_decoders(std::move(decoders))
{}

render::ExportSourceLoader ExportSourceDecoder::loader(std::shared_ptr<ExportSourceDecoder> decoder)
{
    return [decoder](photo::PhotoAsset photo, int decodeSize, platform::CancellationToken token) {
        return decoder->decode(std::move(photo), decodeSize, token);
    };
}

QCoro::Task<std::optional<QImage>> ExportSourceDecoder::decode(photo::PhotoAsset photo, int decodeSize,
                                                               platform::CancellationToken token)
{
    const QString path = photo.filePath();
    if (path.isEmpty() || decodeSize < 1) co_return std::nullopt;
    auto acquire = m_limiter.acquire(imaging::PhotoImageLoadPriority::userInitiated, token);
    const bool granted = co_await std::move(acquire);
    if (granted && token.isCancelled()) m_limiter.release();
    if (!granted || token.isCancelled()) co_return std::nullopt;

    std::optional<QImage> image;
    try {
        auto job = [decoders = m_decoders, path, decodeSize, token]() -> std::optional<QImage> {
            const auto cancelled = [token] { return token.isCancelled(); };
            std::optional<QImage> decoded = decoders.primary(path, decodeSize, cancelled);
            if (!decoded && !token.isCancelled()) decoded = decoders.fallback(path, decodeSize, cancelled);
            return decoded;
        };
        image = co_await platform::awaitJob(platform::SerialExecutor::sharedPool(), job, token);
    } catch (...) {
        image.reset();
    }
    m_limiter.release();
    if (token.isCancelled()) co_return std::nullopt;
    co_return image;
}

} // namespace borealith::framing
