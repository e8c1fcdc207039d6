// The fallback for files the main decoders cannot handle: the RAW file's embedded preview,
// then Qt's own image reader.
#include "platform/imageio/ImageSource_p.h"

#include <QBuffer>
#include <QImageReader>

namespace borealith::platform::ImageSource {

namespace {

std::optional<QImage> readWithQt(const QByteArray& bytes, int maxPixelSize)
{
    QBuffer buffer;
    buffer.setData(bytes);
    if (!buffer.open(QIODevice::ReadOnly)) return std::nullopt;
    QImageReader reader(&buffer);
    // Qt ignores the EXIF orientation unless asked.
    reader.setAutoTransform(true);
    const QSize declared = reader.size();
    if (!declared.isValid() || qint64(declared.width()) * qint64(declared.height()) > maximumSourcePixels)
        return std::nullopt;
    if (std::max(declared.width(), declared.height()) > maxPixelSize)
        reader.setScaledSize(declared.scaled(maxPixelSize, maxPixelSize, Qt::KeepAspectRatio).expandedTo(QSize(1, 1)));
    QImage image = reader.read();
    if (image.isNull()) return std::nullopt;
    return image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_RGBA8888 : QImage::Format_RGBX8888);
}

} // namespace

std::optional<QImage> fallbackThumbnail(const QString& path, int maxPixelSize, const CancelCheck& cancelled)
{
    if (maxPixelSize < 1) return std::nullopt;
    const std::optional<QByteArray> bytes = detail::readSource(path);
    if (!bytes || (cancelled && cancelled())) return std::nullopt;
    if (std::optional<QImage> preview = detail::rawEmbeddedPreview(*bytes, maxPixelSize, cancelled)) return preview;
    if (cancelled && cancelled()) return std::nullopt;
    // A file vips recognises and still cannot decode is broken (truncated, corrupt): a more lenient
    // reader would only show its garbage. Qt's reader is for formats vips has no loader for.
    if (detail::vipsRecognises(*bytes)) return std::nullopt;
    return readWithQt(*bytes, maxPixelSize);
}

} // namespace borealith::platform::ImageSource
