/*
 * Finds a maker's logo by key, decodes it, and prepares it for drawing over a photo. overlayLogo
 * runs the whole path: look in the cache, decode the dark variant, crop it to its visible pixels,
 * then judge on the cropped image whether it is a solid badge. The cache is shared by all callers
 * and guarded by a mutex.
 */
#include "composition/PluginMakerLogo.h"

#include "framemodel/MakerLogoKey.h"
#include "platform/files/ResourceLocator.h"

#include <QHash>
#include <QImageReader>
#include <QPainter>

#include <mutex>

namespace borealith::composition::PluginMakerLogo {

namespace {

// The image's alpha drawn into an 8-bit alpha buffer of `size`.
QImage alphaOf(const QImage& image, QSize size)
{
    QImage alpha(size, QImage::Format_Alpha8);
    if (alpha.isNull()) return alpha;
    alpha.fill(0);
    QPainter painter(&alpha);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRect(QPoint(0, 0), size), image);
    return alpha;
}

} // namespace

std::optional<QImage> imageAt(const QString& path)
{
    QImageReader reader(path);
    QImage decoded = reader.read();
    if (decoded.isNull()) return std::nullopt;
    return decoded;
}

std::optional<QImage> image(const QString& maker, const QString& model, bool dark)
{
    const QString key = framemodel::makerLogoAssetName(maker, model);
    if (key.isEmpty()) return std::nullopt;
    const QString relative = QStringLiteral("Maker/%1/%2.png").arg(dark ? "dark" : "light", key);
    return imageAt(platform::ResourceLocator::path(relative));
}

std::optional<QImage> trimmedToOpaqueBounds(const QImage& image)
{
    if (image.isNull()) return std::nullopt;
    // One pixel per pixel: no smoothing may spread or drop alpha.
    QImage alpha = image.convertToFormat(QImage::Format_Alpha8);
    // The bounds start inside out, so the first visible pixel sets all four; `right` still at -1
    // afterwards means that there was none.
    int left = alpha.width(), top = alpha.height(), right = -1, bottom = -1;
    for (int y = 0; y < alpha.height(); ++y) {
        const uchar* row = alpha.constScanLine(y);
        for (int x = 0; x < alpha.width(); ++x) {
            if (row[x] == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right < 0) return std::nullopt;
    // Both edges are inclusive, hence the + 1: columns 10 to 19 are 10 wide.
    return image.copy(left, top, right - left + 1, bottom - top + 1);
}

bool isSolidBadge(const QImage& image)
{
    if (image.isNull()) return false;
    const QImage alpha = alphaOf(image, {64, 64});
    if (alpha.isNull()) return false;
    int opaque = 0;
    for (int y = 0; y < 64; ++y) {
        const uchar* row = alpha.constScanLine(y);
        for (int x = 0; x < 64; ++x) opaque += row[x] >= 200;
    }
    // Whole numbers avoid rounding: 85 × 4096 is 348160, so 3482 opaque pixels pass and 3481 do
    // not.
    return opaque * 100 > 85 * 4096;
}

std::optional<OverlayLogo> overlayLogo(const QString& maker, const QString& model)
{
    // Compositions are also drawn on worker threads.
    static std::mutex mutex;
    static QHash<QString, OverlayLogo> cache;
    const QString key = framemodel::makerLogoAssetName(maker, model);
    if (key.isEmpty()) return std::nullopt;
    {
        // The lock covers the lookup and later the insert, but not the decoding between them. Two
        // threads missing the same key may both decode it, and the later insert replaces the
        // earlier entry.
        std::lock_guard lock(mutex);
        if (const auto found = cache.constFind(key); found != cache.constEnd()) return *found;
    }
    const auto logo = image(maker, model, true);
    if (!logo) return std::nullopt;
    // A logo with no visible pixel cannot be trimmed and is kept at its full size.
    QImage trimmed = trimmedToOpaqueBounds(*logo).value_or(*logo);
    const OverlayLogo result{trimmed, isSolidBadge(trimmed)};
    std::lock_guard lock(mutex);
    cache.insert(key, result);
    return result;
}

} // namespace borealith::composition::PluginMakerLogo
