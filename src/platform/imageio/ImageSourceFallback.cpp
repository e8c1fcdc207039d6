// The fallback for files the main decoders cannot handle: the RAW file's embedded preview,
// then Qt's own image reader.
#include "platform/imageio/ImageSource_p.h"

#include "platform/files/RegularFile.h"
#include "platform/imageio/RawFileNames.h"
#include "platform/imageio/VipsRuntime.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>

#include <fcntl.h>

namespace borealith::platform::ImageSource {

namespace {

std::optional<QImage> readWithQt(QIODevice& device, int maxPixelSize)
{
    QImageReader reader(&device);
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

std::optional<QImage> readWithQt(const QByteArray& bytes, int maxPixelSize)
{
    QBuffer buffer;
    buffer.setData(bytes);
    if (!buffer.open(QIODevice::ReadOnly)) return std::nullopt;
    return readWithQt(buffer, maxPixelSize);
}

// A large file is not read whole: one that vips recognises was already turned down by it, any
// other is read by Qt from the file.
std::optional<QImage> largeFileFallback(const files::RegularFile& file, int maxPixelSize)
{
    if (!ensureVipsStarted() || detail::vipsRecognises(detail::VipsReadSource::fromFile(file))) return std::nullopt;
    QFile device;
    if (!device.open(::fcntl(file.descriptor(), F_DUPFD_CLOEXEC, 0), QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
        return std::nullopt;
    return readWithQt(device, maxPixelSize);
}

} // namespace

std::optional<QImage> fallbackThumbnail(const QString& path, int maxPixelSize, const CancelCheck& cancelled)
{
    if (maxPixelSize < 1) return std::nullopt;
    const std::optional<files::RegularFile> file = files::RegularFile::open(path);
    if (!file || (cancelled && cancelled())) return std::nullopt;
    const bool raw = isRawFileName(path);
    if (raw) {
        if (auto preview = detail::rawEmbeddedPreview(*file, maxPixelSize, cancelled)) return preview;
        if (cancelled && cancelled()) return std::nullopt;
    }
    if (file->size() > largestSourceReadWhole) return largeFileFallback(*file, maxPixelSize);
    const std::optional<QByteArray> bytes = detail::readSource(*file);
    if (!bytes || (cancelled && cancelled())) return std::nullopt;
    if (!raw) { // a camera RAW file by its content, under another name
        if (auto preview = detail::rawEmbeddedPreview(*bytes, maxPixelSize, cancelled)) return preview;
    }
    if (cancelled && cancelled()) return std::nullopt;
    // A file vips recognises and still cannot decode is broken (truncated, corrupt): a more lenient
    // reader would only show its garbage. Qt's reader is for formats vips has no loader for.
    if (detail::vipsRecognises(*bytes)) return std::nullopt;
    return readWithQt(*bytes, maxPixelSize);
}

} // namespace borealith::platform::ImageSource
