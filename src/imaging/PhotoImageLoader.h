#pragma once

// The one road from a photo to pixels and bytes: thumbnails for tiles and strips, previews for
// the stage, export images, and the original file bytes. Requests become resource keys handed to
// five brokers (which coalesce, time out, retry and remember failures); the work behind them is
// a decode under a per-kind slot limit, libvips/LibRaw first and the fallback reader second.
// Thumbnails are cached in memory and on disk, previews in memory.
//
// Entry points are called on the main thread and never fail: they answer a value or nothing.

#include "imaging/ImageIODecodeLimiter.h"
#include "imaging/PhotoImageLoadPriority.h"
#include "imaging/PhotoPreviewCache.h"
#include "imaging/PhotoResourceBroker.h"
#include "imaging/PhotoResourceKey.h"
#include "imaging/PhotoSourceData.h"
#include "imaging/PhotoThumbnailCache.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Clock.h"

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace borealith::photo {
struct PhotoAsset;
}

namespace borealith::imaging {

class PhotoImageLoader {
public:
    static constexpr auto imageTimeout = 30.0;
    static constexpr auto diskThumbnailTimeout = 10.0;
    static constexpr auto sourceDataTimeout = 120.0;
    static constexpr int prefetchLimit = 12;

    // Synchronous decoders, run on the worker pool. `cancelled` is polled while they work.
    using Decoder = std::function<std::optional<QImage>(const QString& path, int maxPixelSize,
                                                        const std::function<bool()>& cancelled)>;
    struct Decoders {
        Decoder primary; // libvips, LibRaw for RAW files
        Decoder fallback; // the RAW file's embedded preview, then Qt's reader
        static Decoders standard();
    };

    explicit PhotoImageLoader(PhotoThumbnailCache& thumbnails = PhotoThumbnailCache::shared(),
                              PhotoPreviewCache& previews = PhotoPreviewCache::shared(),
                              platform::Clock& clock = platform::Clock::system(),
                              Decoders decoders = Decoders::standard());
    PhotoImageLoader(const PhotoImageLoader&) = delete;
    PhotoImageLoader& operator=(const PhotoImageLoader&) = delete;

    static PhotoImageLoader& shared();

    // Decode slots a batch brings along, kept alive by the decodes that use them.
    using DecodeSlots = std::shared_ptr<ImageIODecodeLimiter>;

    // An image of the photo whose longer edge is at most `pixelSize`, or nothing. Its decode
    // takes one of the kind's shared slots, or one of `batchSlots` when given: a batch the user
    // waits for (a contact sheet's export) may decode wider than the browser's background
    // thumbnails without taking their slots.
    QCoro::Task<std::optional<QImage>> image(photo::PhotoAsset photo, int pixelSize, PhotoResourceKind kind,
                                             PhotoImageLoadPriority priority, bool usesThumbnailCache,
                                             platform::CancellationToken token = {}, DecodeSlots batchSlots = {});
    // The thumbnail stored under a cache key, from memory or its file, decoded at most at
    // `maxPixelSize` (taken from the key's "pixels-N" when not given); never decodes the photo.
    QCoro::Task<std::optional<QImage>> cachedThumbnail(QString cacheKey, PhotoImageLoadPriority priority,
                                                       platform::CancellationToken token = {},
                                                       std::optional<int> maxPixelSize = std::nullopt);
    // Starts loads of the first 12 photos; the tasks run on when dropped, and stop at their next
    // check once `group` is cancelled.
    std::vector<QCoro::Task<void>> prefetch(const QList<photo::PhotoAsset>& photos, int pixelSize,
                                            PhotoResourceKind kind, PhotoImageLoadPriority priority,
                                            bool usesThumbnailCache, platform::CancellationToken group);
    // The photo's file bytes, read into memory (never mapped), or nothing.
    QCoro::Task<std::optional<PhotoSourceData>> sourceData(photo::PhotoAsset photo,
                                                           platform::CancellationToken token = {});
    // One decode under the limiters: the primary decoder (under `batchSlots` when given), then
    // the fallback.
    QCoro::Task<std::optional<QImage>> decodeImage(QString path, int maxPixelSize, PhotoResourceKind kind,
                                                   PhotoImageLoadPriority priority, platform::CancellationToken token,
                                                   DecodeSlots batchSlots = {});

    PhotoResourceBroker<QImage>& thumbnailBroker() { return m_thumbnailBroker; }
    PhotoResourceBroker<QImage>& previewBroker() { return m_previewBroker; }
    PhotoResourceBroker<QImage>& exportImageBroker() { return m_exportImageBroker; }
    PhotoResourceBroker<QImage>& diskThumbnailBroker() { return m_diskThumbnailBroker; }
    PhotoResourceBroker<PhotoSourceData>& sourceDataBroker() { return m_sourceDataBroker; }
    PhotoThumbnailCache& thumbnailCache() { return m_thumbnails; }
    PhotoPreviewCache& previewCache() { return m_previews; }

    // Decoder runs so far (primary and fallback), for tests and benchmarks.
    int decodeCount() const { return m_decodeState->decodeCount.load(); }
    // Decodes waiting for or holding a slot right now.
    int activeDecodeCount() const { return m_decodeState->activeDecodeCount.load(); }

private:
    struct Limiters {
        DecodeSlots thumbnail = std::make_shared<ImageIODecodeLimiter>(2);
        DecodeSlots preview = std::make_shared<ImageIODecodeLimiter>(1);
        DecodeSlots other = std::make_shared<ImageIODecodeLimiter>(1);
        const DecodeSlots& of(PhotoResourceKind kind) const;
    };
    // What a decode in flight uses after it resumes. The decodes share it, so a loader that goes
    // away while its decodes still run on the pool leaves them a live limiter to give their slot
    // back to.
    struct DecodeState {
        Decoders decoders;
        Limiters imageIOLimiters;
        // Thumbnail files read back from the cache are small: they have slots of their own,
        // enough to keep up with a scroll, and never queue behind the photos' own decodes.
        DecodeSlots cachedThumbnailLimiter = std::make_shared<ImageIODecodeLimiter>(4);
        Limiters quickLookLimiters;
        std::atomic<int> decodeCount{0};
        std::atomic<int> activeDecodeCount{0};
    };

    static QCoro::Task<std::optional<QImage>> runDecoder(std::shared_ptr<DecodeState> state, Decoder decoder,
                                                         QString path, int maxPixelSize, DecodeSlots limiter,
                                                         PhotoImageLoadPriority priority,
                                                         platform::CancellationToken token);

    PhotoThumbnailCache& m_thumbnails;
    PhotoPreviewCache& m_previews;
    platform::Clock& m_clock;
    PhotoResourceBroker<QImage> m_thumbnailBroker;
    PhotoResourceBroker<QImage> m_previewBroker;
    PhotoResourceBroker<QImage> m_exportImageBroker;
    PhotoResourceBroker<QImage> m_diskThumbnailBroker;
    PhotoResourceBroker<PhotoSourceData> m_sourceDataBroker;
    std::shared_ptr<DecodeState> m_decodeState;
    // Expires with the loader: a coroutine resumed after that touches none of its members.
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};

} // namespace borealith::imaging
