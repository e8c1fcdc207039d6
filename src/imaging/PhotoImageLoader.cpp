/*
 * Turns requests for photos into images or file bytes by way of caches, brokers and limited
 * decoders. image() tries the cache for its kind, then gives a broker a loader that calls
 * decodeImage(), which runs the primary and if need be the fallback decoder through runDecoder().
 * Loaders report failure to the broker by throwing, and the public coroutines turn that into an
 * empty result. Since the loader object may be destroyed during a wait, decodes work on the shared
 * DecodeState, and code that needs members after a wait checks m_alive first.
 */
#include "imaging/PhotoImageLoader.h"

#include "photo/PhotoAsset.h"
#include "platform/files/FileIO.h"
#include "platform/imageio/ImageSource.h"
#include "platform/tasks/ApplicationQuit.h"
#include "platform/tasks/AwaitJob.h"
#include "platform/tasks/SerialExecutor.h"

#include <QRegularExpression>
#include <QThreadPool>

namespace borealith::imaging {

namespace {

using platform::CancellationToken;
using Error = PhotoResourceBrokerError;

// Cached files are decoded at the size they were asked for, never unbounded: a thumbnail file
// is small, but its name says nothing about what the file really holds.
constexpr int fallbackCachedFileEdge = 4096;

// Reads the edge length from the end of a cache key: "abc:pixels-512" gives 512. A key without the
// suffix, a size of 0 and a number too large for int all give nothing, which leaves the choice of
// size to the caller.
std::optional<int> pixelSizeOfCacheKey(const QString& cacheKey)
{
    static const QRegularExpression suffix(QStringLiteral(":pixels-(\\d+)$"));
    const QRegularExpressionMatch match = suffix.match(cacheKey);
    bool ok = false;
    const int size = match.hasMatch() ? match.captured(1).toInt(&ok) : 0;
    return ok && size > 0 ? std::optional(size) : std::nullopt;
}

std::optional<QString> filePath(const photo::PhotoAsset& photo)
{
    if (!photo.fileURL) return std::nullopt;
    return photo.fileURL->toLocalFile();
}

} // namespace

PhotoImageLoader::Decoders PhotoImageLoader::Decoders::standard()
{
    return {[](const QString& path, int maxPixelSize, const std::function<bool()>& cancelled) {
                return platform::ImageSource::thumbnail(path, maxPixelSize, cancelled);
            },
            [](const QString& path, int maxPixelSize, const std::function<bool()>& cancelled) {
                return platform::ImageSource::fallbackThumbnail(path, maxPixelSize, cancelled);
            }};
}

const PhotoImageLoader::DecodeSlots& PhotoImageLoader::Limiters::of(PhotoResourceKind kind) const
{
    // Kinds other than thumbnail and preview share one limiter, so they queue behind each other
    // but not behind tiles or the stage.
    if (kind == PhotoResourceKind::thumbnail) return thumbnail;
    if (kind == PhotoResourceKind::preview) return preview;
    return other;
}

PhotoImageLoader::PhotoImageLoader(PhotoThumbnailCache& thumbnails, PhotoPreviewCache& previews, platform::Clock& clock,
                                   Decoders decoders)
    : m_thumbnails(thumbnails),
      m_previews(previews),
      m_clock(clock),
      m_thumbnailBroker(platform::seconds(5), 128, clock),
      m_previewBroker(platform::seconds(5), 128, clock),
      m_exportImageBroker(platform::seconds(5), 128, clock),
      m_diskThumbnailBroker(platform::seconds(5), 128, clock),
      m_sourceDataBroker(platform::seconds(5), 128, clock),
      m_decodeState(std::make_shared<DecodeState>())
{
    // The decoders live in the shared state rather than in the loader, so a decode still waiting
    // for its slot can find them after the loader has gone.
    m_decodeState->decoders = std::move(decoders);
}

PhotoImageLoader& PhotoImageLoader::shared()
{
    // Never deleted, so no destructor runs at exit while decodes may still be on the pool.
    static auto* loader = new PhotoImageLoader();
    return *loader;
}

// Checks the cache, loads through the broker for the kind, then fills the cache. Cancellation, a
// missing path, a failed decode and a timeout all look the same to the caller: an empty optional.
QCoro::Task<std::optional<QImage>> PhotoImageLoader::image(photo::PhotoAsset photo, int pixelSize,
                                                           PhotoResourceKind kind, PhotoImageLoadPriority priority,
                                                           bool usesThumbnailCache, CancellationToken token,
                                                           DecodeSlots batchSlots)
{
    if (pixelSize < 1) co_return std::nullopt;
    // Held weakly so that it expires with the loader; a strong copy in this frame would keep the
    // check from ever firing.
    const std::weak_ptr<int> alive = m_alive;
    const QString cacheKey = PhotoResourceKey::cacheKey(photo, pixelSize, kind);
    const bool cachesThumbnail = kind == PhotoResourceKind::thumbnail && usesThumbnailCache;
    if (kind == PhotoResourceKind::preview) {
        m_previews.installMemoryPressureHandler();
        if (std::optional<QImage> hit = m_previews.image(cacheKey)) co_return hit;
    } else if (cachesThumbnail) {
        // The requested size is passed along, so the size written in the key isn't consulted here.
        // A miss is not an error: control falls through to decoding the photo itself.
        auto lookup = cachedThumbnail(cacheKey, priority, token, pixelSize);
        if (std::optional<QImage> hit = co_await std::move(lookup)) co_return hit;
        if (alive.expired()) co_return std::nullopt;
    }

    // Kinds without a broker of their own are keyed and brokered as exportImage. The original
    // `kind` still goes to decodeImage(), where it selects the limiter.
    PhotoResourceBroker<QImage>* broker = &m_exportImageBroker;
    PhotoResourceKind keyKind = PhotoResourceKind::exportImage;
    if (kind == PhotoResourceKind::thumbnail) {
        broker = &m_thumbnailBroker;
        keyKind = kind;
    } else if (kind == PhotoResourceKind::preview) {
        broker = &m_previewBroker;
        keyKind = kind;
    }
    const PhotoResourceKey key = PhotoResourceKey::pixels(photo, pixelSize, keyKind);
    if (token.isCancelled()) co_return std::nullopt;

    const std::optional<QString> path = filePath(photo);
    // Everything the load needs is captured by value, because the loader runs under the broker's
    // control and not within this statement.
    auto loader = [this, path, pixelSize, kind, priority,
                   batchSlots](PhotoResourceBroker<QImage>::ProgressReporter report,
                               CancellationToken loadToken) -> QCoro::Task<QImage> {
        report({0, std::nullopt, QStringLiteral("decoding")});
        if (loadToken.isCancelled()) throw Error(Error::Case::cancelled);
        // The missing path is reported from inside the load, so the broker sees it as a failure
        // like any other.
        if (!path) throw Error(Error::Case::unavailable);
        auto decode = decodeImage(*path, pixelSize, kind, priority, loadToken, batchSlots);
        std::optional<QImage> decoded = co_await std::move(decode);
        if (!decoded) throw Error(Error::Case::unavailable);
        report({1, 1, QStringLiteral("loaded")});
        co_return std::move(*decoded);
    };
    std::optional<QImage> result;
    try {
        // A decode gets one attempt within 30 seconds; decodeImage() already has a second decoder
        // to try, so the broker doesn't repeat the work.
        auto load = broker->load(key, platform::seconds(imageTimeout), PhotoResourceRetryPolicy::singleAttempt(),
                                 rawValue(priority), loader, token);
        result = co_await std::move(load);
    } catch (...) {
        co_return std::nullopt;
    }
    // Has to precede the cache writes below: the caches are reached through members, and a
    // cancelled request stores nothing.
    if (token.isCancelled() || alive.expired()) co_return std::nullopt;

    if (kind == PhotoResourceKind::preview) {
        m_previews.store(*result, cacheKey);
    } else if (cachesThumbnail) {
        *result = PhotoThumbnailCache::flattenedForCaching(*result);
        // Memory, disk and the caller all get the same flattened image. The memory cache takes the
        // hashed name, the same one cachedThumbnail() looks up, while the disk write takes the
        // plain cache key.
        m_thumbnails.cacheInMemory(*result, thumbnailCacheName(cacheKey));
        m_thumbnails.enqueueDiskWrite(*result, cacheKey);
    }
    co_return result;
}

// Looks in memory first, then for a file on disk, which is decoded through its own broker and put
// into memory under the same name, so the next lookup ends at the first step. Nothing is returned
// when neither has the thumbnail.
QCoro::Task<std::optional<QImage>> PhotoImageLoader::cachedThumbnail(QString cacheKey, PhotoImageLoadPriority priority,
                                                                     CancellationToken token,
                                                                     std::optional<int> maxPixelSize)
{
    const std::weak_ptr<int> alive = m_alive;
    const QString name = thumbnailCacheName(cacheKey);
    if (std::optional<QImage> hit = m_thumbnails.memoryImage(name)) co_return hit;
    if (token.isCancelled()) co_return std::nullopt;
    const std::optional<QString> path = m_thumbnails.diskPath(cacheKey);
    if (!path || token.isCancelled()) co_return std::nullopt;

    // An explicit size wins, then the one in the key, then 4096. For a key ending in
    // ":pixels-256", a caller passing 128 gets 128 and one passing nothing gets 256.
    const int edge = maxPixelSize.value_or(pixelSizeOfCacheKey(cacheKey).value_or(fallbackCachedFileEdge));
    // Captures the shared state and not `this`, so the decode can finish after the loader is gone.
    auto loader = [state = m_decodeState, file = *path, edge, priority](PhotoResourceBroker<QImage>::ProgressReporter,
                                                                        CancellationToken loadToken) -> QCoro::Task<QImage> {
        // Only the primary decoder is tried on a cached file. If it can't read the file the lookup
        // fails, and image() goes on to the photo itself.
        auto decode = runDecoder(state, state->decoders.primary, file, edge, state->cachedThumbnailLimiter, priority,
                                 loadToken);
        std::optional<QImage> decoded = co_await std::move(decode);
        if (!decoded) throw Error(Error::Case::unavailable);
        co_return std::move(*decoded);
    };
    std::optional<QImage> result;
    try {
        const PhotoResourceKey key = PhotoResourceKey::diskThumbnail(cacheKey);
        auto load =
            m_diskThumbnailBroker.load(key, platform::seconds(diskThumbnailTimeout),
                                       PhotoResourceRetryPolicy::singleAttempt(), rawValue(priority), loader, token);
        result = co_await std::move(load);
    } catch (...) {
        co_return std::nullopt;
    }
    if (token.isCancelled() || alive.expired()) co_return std::nullopt;
    m_thumbnails.cacheInMemory(*result, name);
    co_return result;
}

QCoro::Task<std::optional<QImage>> PhotoImageLoader::decodeImage(QString path, int maxPixelSize, PhotoResourceKind kind,
                                                                 PhotoImageLoadPriority priority,
                                                                 CancellationToken token, DecodeSlots batchSlots)
{
    // Only the shared state is used past the first wait: the loader may be gone by then.
    const std::shared_ptr<DecodeState> state = m_decodeState;
    // `batchSlots` replaces the limiter for the primary decoder only; the fallback below waits on
    // the kind's own limiter.
    const DecodeSlots slots = batchSlots ? batchSlots : state->imageIOLimiters.of(kind);
    auto primary = runDecoder(state, state->decoders.primary, path, maxPixelSize, slots, priority, token);
    std::optional<QImage> image = co_await std::move(primary);
    // runDecoder() returns nothing both for a cancelled and for a failed decode. Without this
    // check a cancelled request would go on to the fallback.
    if (token.isCancelled()) co_return std::nullopt;
    if (image) co_return image;
    // By now the primary decoder's slot has been given back, so a slow fallback doesn't hold up
    // other photos' primary decodes.
    auto fallback = runDecoder(state, state->decoders.fallback, path, maxPixelSize, state->quickLookLimiters.of(kind),
                               priority, token);
    image = co_await std::move(fallback);
    if (token.isCancelled()) co_return std::nullopt;
    co_return image;
}

// Waits for a slot, runs one decoder on the worker pool and gives the slot back. It is static and
// takes the state and limiter as shared pointers, so the coroutine frame itself keeps alive what
// it uses after each wait.
QCoro::Task<std::optional<QImage>> PhotoImageLoader::runDecoder(std::shared_ptr<DecodeState> state, Decoder decoder,
                                                                QString path, int maxPixelSize, DecodeSlots limiter,
                                                                PhotoImageLoadPriority priority,
                                                                CancellationToken token)
{
    // Raised before the wait, so queued decodes are included as well as running ones.
    ++state->activeDecodeCount;
    auto acquire = limiter->acquire(priority, token);
    const bool granted = co_await std::move(acquire);
    // The grant may race a cancellation: give the slot back at once.
    if (granted && token.isCancelled()) limiter->release();
    if (!granted || token.isCancelled()) {
        --state->activeDecodeCount;
        co_return std::nullopt;
    }
    // Raised only once the slot is held: a request cancelled in the queue never counts as a
    // decoder run.
    ++state->decodeCount;
    std::optional<QImage> image;
    // An exception from the decoder is turned into an empty image so that control reaches
    // release() below. If it escaped, the slot would stay taken, and with the preview limit of 1
    // the next preview would wait forever.
    try {
        // A cancelled decode stops early inside the decoder, so its slot frees soon; so does one
        // under way as the application quits, which would otherwise hold the quit.
        auto job = [decoder, path, maxPixelSize, token]() -> std::optional<QImage> {
            return decoder(path, maxPixelSize, [token, quitting = platform::applicationQuitToken()] {
                return token.isCancelled() || quitting.isCancelled();
            });
        };
        // The code after this wait relies on resuming on the main thread, because release()
        // asserts it.
        image = co_await platform::awaitJob(platform::SerialExecutor::sharedPool(), job, {}, taskPriority(priority));
    } catch (...) {
        image.reset();
    }
    limiter->release();
    --state->activeDecodeCount;
    co_return image;
}

// Warms the caches for the start of a list: 30 photos give 12 tasks, 5 photos give 5, and an empty
// list gives none.
std::vector<QCoro::Task<void>> PhotoImageLoader::prefetch(const QList<photo::PhotoAsset>& photos, int pixelSize,
                                                          PhotoResourceKind kind, PhotoImageLoadPriority priority,
                                                          bool usesThumbnailCache, CancellationToken group)
{
    std::vector<QCoro::Task<void>> tasks;
    for (const photo::PhotoAsset& photo : photos.mid(0, prefetchLimit)) {
        // The lambda captures nothing and takes everything as parameters. Parameters are copied
        // into the coroutine frame, whereas captures would sit in a temporary closure that is
        // destroyed at the end of this statement, while the load may still be waiting.
        tasks.push_back([](PhotoImageLoader* loader, photo::PhotoAsset photo, int pixelSize, PhotoResourceKind kind,
                           PhotoImageLoadPriority priority, bool usesThumbnailCache,
                           CancellationToken group) -> QCoro::Task<void> {
            // The returned image is dropped; what remains is whatever image() put into the caches.
            auto load = loader->image(photo, pixelSize, kind, priority, usesThumbnailCache, group);
            co_await std::move(load);
        }(this, photo, pixelSize, kind, priority, usesThumbnailCache, group));
    }
    return tasks;
}

// Reads the whole file on the worker pool through a broker, at background priority. No member is
// touched after the wait, so there is no m_alive check as in image().
QCoro::Task<std::optional<PhotoSourceData>> PhotoImageLoader::sourceData(photo::PhotoAsset photo,
                                                                         CancellationToken token)
{
    const PhotoResourceKey key = PhotoResourceKey::sourceData(photo);
    if (token.isCancelled()) co_return std::nullopt;
    const std::optional<QString> path = filePath(photo);
    auto loader = [path](PhotoResourceBroker<PhotoSourceData>::ProgressReporter report,
                         CancellationToken loadToken) -> QCoro::Task<PhotoSourceData> {
        report({0, std::nullopt, QStringLiteral("requesting")});
        if (loadToken.isCancelled()) throw Error(Error::Case::cancelled);
        if (!path) throw Error(Error::Case::unavailable);
        // Read into memory, never mapped: a file that shrinks under a mapping kills the process.
        auto read = [file = *path]() -> std::optional<QByteArray> { return platform::files::readFile(file); };
        std::optional<QByteArray> bytes = co_await platform::awaitJob(platform::SerialExecutor::sharedPool(), read, {},
                                                                      taskPriority(PhotoImageLoadPriority::background));
        // An unreadable file is thrown as a failure rather than returned as empty bytes, so the
        // broker can apply its retry policy.
        if (!bytes) throw Error(Error::Case::unavailable);
        report({1, 1, QStringLiteral("loaded")});
        co_return PhotoSourceData{std::move(*bytes), std::nullopt};
    };
    try {
        // Reading gets two attempts and a limit of 120 seconds, against one attempt and 30 seconds
        // for an image.
        auto load =
            m_sourceDataBroker.load(key, platform::seconds(sourceDataTimeout), PhotoResourceRetryPolicy::twoAttempts(),
                                    rawValue(PhotoImageLoadPriority::background), loader, token);
        // Awaited inside the try block because a failed load throws at this point; returning the
        // task's result from outside it would let the exception reach the caller.
        co_return co_await std::move(load);
    } catch (...) {
        co_return std::nullopt;
    }
}

} // namespace borealith::imaging
