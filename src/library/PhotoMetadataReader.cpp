#include "library/PhotoMetadataReader.h"

#include "library/FixedLensTable.h"
#include "library/MetadataValues.h"
#include "platform/imageio/ImageMetadataReader.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <sys/stat.h>

namespace borealith::library::PhotoMetadataReader {

namespace values = MetadataValues;
using platform::ImageProperties;

namespace {

QString cameraText(const ImageProperties& properties)
{
    QStringList parts;
    for (const QString& part : {values::text(properties.tiff.make), values::text(properties.tiff.model)})
        if (!part.isEmpty()) parts << part;
    return parts.join(QLatin1Char(' '));
}

QString lensText(const ImageProperties& properties)
{
    const QString lens = values::text(properties.exif.lensModel).trimmed();
    if (!lens.isEmpty()) return lens;
    return fixedLensName(values::text(properties.tiff.model)).value_or(QString());
}

std::optional<QString> shutter(const ImageProperties& properties)
{
    if (auto* seconds = std::get_if<double>(&properties.exif.exposureTime)) return values::shutterText(*seconds);
    return std::nullopt;
}

// The pixel size as displayed, when both dimensions were read and are positive.
std::optional<std::pair<qint64, qint64>> displayedSize(const ImageProperties& properties, int orientation)
{
    const auto width = values::integer(properties.pixelWidth);
    const auto height = values::integer(properties.pixelHeight);
    if (!width || !height || *width <= 0 || *height <= 0) return std::nullopt;
    if (values::swapsAxes(orientation)) return std::make_pair(*height, *width);
    return std::make_pair(*width, *height);
}

} // namespace

PhotoMetadata metadataFromProperties(const ImageProperties& properties)
{
    PhotoMetadata metadata;
    const QString camera = cameraText(properties);
    const QString model = values::text(properties.tiff.model);
    metadata.camera = camera.isEmpty() ? QString::fromUtf16(MetadataPlaceholder::cameraNotRead) : camera;
    metadata.cameraCode = model.isEmpty() ? camera : model;
    const QString lens = lensText(properties);
    metadata.lens = lens.isEmpty() ? QString::fromUtf16(MetadataPlaceholder::lensNotRead) : lens;
    metadata.iso = values::iso(properties.exif.isoSpeedRatings);
    metadata.aperture = values::number(properties.exif.fNumber);
    metadata.shutter = shutter(properties);
    metadata.focalLength = values::number(properties.exif.focalLength);
    metadata.captureDate = values::exifDate(values::text(properties.exif.dateTimeOriginal));
    metadata.coordinate = values::coordinate(properties.gps);
    if (auto size = displayedSize(properties, values::orientation(properties))) {
        metadata.pixelWidth = size->first;
        metadata.pixelHeight = size->second;
    }
    if (properties.opened) metadata.title = values::title(properties);
    return metadata;
}

PhotoMetadata mergedMetadata(const ImageProperties& properties, const PhotoMetadata& base,
                             std::optional<int> orientation)
{
    if (!properties.opened) return base;
    PhotoMetadata merged = base;
    const QString camera = cameraText(properties);
    if (!camera.isEmpty()) merged.camera = camera;
    const QString model = values::text(properties.tiff.model);
    if (!model.isEmpty()) merged.cameraCode = model;
    const QString lens = lensText(properties);
    if (!lens.isEmpty())
        merged.lens = lens;
    else if (base.lens == QStringView(MetadataPlaceholder::lensLoadsOnRead))
        merged.lens = QString::fromUtf16(MetadataPlaceholder::lensNotRead);
    if (auto iso = values::iso(properties.exif.isoSpeedRatings)) merged.iso = iso;
    if (auto aperture = values::number(properties.exif.fNumber)) merged.aperture = aperture;
    if (auto text = shutter(properties)) merged.shutter = text;
    if (auto focal = values::number(properties.exif.focalLength)) merged.focalLength = focal;
    if (auto date = values::exifDate(values::text(properties.exif.dateTimeOriginal))) merged.captureDate = date;
    if (auto place = values::coordinate(properties.gps)) merged.coordinate = place;
    if (auto title = values::title(properties)) merged.title = title;
    const int turn = orientation ? std::clamp(*orientation, 1, 8) : values::orientation(properties);
    if (auto size = displayedSize(properties, turn)) {
        merged.pixelWidth = size->first;
        merged.pixelHeight = size->second;
    }
    return merged;
}

std::optional<platform::Date> modificationDate(const QString& path)
{
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0) return std::nullopt;
    return platform::Date::fromUnixSeconds(double(info.st_mtim.tv_sec) + double(info.st_mtim.tv_nsec) / 1e9);
}

PhotoAsset readAsset(const QString& path)
{
    PhotoAsset asset;
    asset.id = QUuid::createUuid();
    asset.filename = QFileInfo(path).fileName();
    asset.fileURL = QUrl::fromLocalFile(path);
    asset.format = PhotoFormats::fromFileName(asset.filename);
    asset.metadata = metadataFromProperties(platform::ImageMetadataReader::readProperties(path));
    asset.decodeState =
        PhotoFormats::isRaw(asset.format) ? RawDecodeState::embeddedPreview : RawDecodeState::standardImage;
    asset.metadataLoadState = PhotoMetadataLoadState::loaded;
    asset.sourceModifiedAt = modificationDate(path);
    return asset;
}

PhotoAsset readAsset(const QUrl& fileURL)
{
    return readAsset(fileURL.toLocalFile());
}

PhotoMetadata readMetadata(const QByteArray& bytes, const PhotoMetadata& base, std::optional<int> orientation)
{
    return mergedMetadata(platform::ImageMetadataReader::readProperties(bytes), base, orientation);
}

} // namespace borealith::library::PhotoMetadataReader
