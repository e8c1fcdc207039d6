#include "composition/FrameBackdropBlur.h"

#include "platform/imageops/ImageOps.h"
#include "platform/memory/RowFedImage.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <mutex>

namespace borealith::composition::FrameBackdropBlur {

namespace {

struct Key {
    qint64 source = 0; // QImage::cacheKey(): the pixel buffer's serial and detach count
    int width = 0;
    int height = 0;
    int strength = 0; // strength × 100, rounded
    friend bool operator==(const Key&, const Key&) = default;
};

struct Entry {
    Key key;
    QImage image;
    // Held so its buffer, and so its cache key, stays taken while the entry lives: no other
    // image can be given the same key and be mistaken for this one.
    QImage source;
};

struct Cache {
    std::mutex lock;
    std::optional<Entry> entry;
};

Cache& cache()
{
    static Cache shared;
    return shared;
}

std::atomic<int> renders{0};

constexpr double kLongSide = 480;

} // namespace

int renderCount()
{
    return renders.load();
}

std::optional<QImage> blurred(const QImage& source, double strength)
{
    if (!(strength > 0)) return source;
    strength = std::min(strength, 1.0);
    // A photo decoded as it is drawn is read whole here.
    platform::ensureAllRows(source);
    const Key key{source.cacheKey(), source.width(), source.height(), int(std::lround(strength * 100))};
    {
        std::lock_guard guard(cache().lock);
        if (cache().entry && cache().entry->key == key) return cache().entry->image;
    }
    if (source.isNull()) return std::nullopt;

    const int longSide = std::max(source.width(), source.height());
    const double scale = longSide == 0 ? 1 : std::min(kLongSide / longSide, 1.0);
    const QSize size(int(std::floor(source.width() * scale)), int(std::floor(source.height() * scale)));
    if (size.isEmpty()) return std::nullopt;
    ++renders;
    const QImage small = size == source.size() ? source : platform::imageops::resized(source, size);
    if (small.isNull()) return std::nullopt;
    const double sigma = strength * 0.1 * std::max(size.width(), size.height());
    QImage result = platform::imageops::gaussianBlur(small, sigma, platform::imageops::BlurEdges::extend);
    if (result.isNull()) return std::nullopt;

    std::lock_guard guard(cache().lock);
    cache().entry = Entry{key, result, source};
    return result;
}

} // namespace borealith::composition::FrameBackdropBlur
