/*
 * Turns a photo grey pixel by pixel and remembers one result, looked up by the source's cache key;
 * a mutex guards the static key and image as a pair.
 */
#include "magazine/MonochromePhoto.h"

#include <cmath>
#include <mutex>

namespace borealith::magazine {

namespace {

// Previews are remembered; an export's full-size source is not kept alive after its render.
constexpr qint64 kLargestRememberedPixels = 3000 * 3000;

QImage convert(const QImage& image)
{
    // Neither format is premultiplied, so the channels can be weighted directly.
    QImage out = image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    for (int y = 0; y < out.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            const QRgb p = line[x];
            // The weights add up to 1, keeping grey within 0 to 255; pure red gives 54.
            const int grey = int(std::lround(0.2126 * qRed(p) + 0.7152 * qGreen(p) + 0.0722 * qBlue(p)));
            line[x] = qRgba(grey, grey, grey, qAlpha(p));
        }
    }
    return out;
}

} // namespace

QImage greyscalePhoto(const QImage& image)
{
    if (image.isNull()) return image;
    static std::mutex mutex;
    static qint64 lastKey = 0;
    static QImage lastResult;
    {
        std::lock_guard lock(mutex);
        if (lastKey == image.cacheKey() && !lastResult.isNull()) return lastResult;
    }
    // Converted outside the lock, so other callers need not wait; two may convert the same photo
    // at once.
    QImage grey = convert(image);
    if (qint64(image.width()) * image.height() > kLargestRememberedPixels) return grey;
    std::lock_guard lock(mutex);
    lastKey = image.cacheKey();
    lastResult = grey;
    return grey;
}

} // namespace borealith::magazine
