/*
 * Turns the properties read from an image into the photo metadata the library shows. There are two
 * ways through: a file path gives a whole new asset whose unread camera and lens get placeholder
 * texts, while bytes in memory are laid over metadata already known, which stays wherever nothing
 * was read. Both share the same helpers for camera, lens, shutter and displayed size, so a photo
 * reads alike by either way. Failure is not thrown here but shows as placeholders, empty values or
 * the unchanged base.
 */
#include "library/PhotoMetadataReader.h"

#include "library/MetadataValues.h"
#include "library/store/SharedTexts.h"
#include "photo/FixedLensTable.h"
#include "photo/PhotoRevision.h"
#include "platform/imageio/ImageMetadataReader.h"

#include <QFileInfo>
#include <QStringList>

namespace borealith::library::PhotoMetadataReader {

namespace values = MetadataValues;
using platform::ImageProperties;

namespace {

// Leaves out an empty part, so a lone model has no leading space. An empty result means neither
// was read, and both callers test for that.
QString cameraText(const ImageProperties& properties)
{
    QStringList parts;
    for (const QString& part : {values::text(properties.tiff.make), values::text(properties.tiff.model)})
        if (!part.isEmpty()) parts << part;
    return parts.join(QLatin1Char(' '));
}

// Prefers the lens named in the file; if that is empty or only spaces, the camera model is looked
// up among the cameras with a fixed lens. Empty when both fail.
QString lensText(const ImageProperties& properties)
{
    const QString lens = values::text(properties.exif.lensModel).trimmed();
    if (!lens.isEmpty()) return lens;
    return photo::fixedLensName(values::text(properties.tiff.model)).value_or(QString());
}

std::optional<QString> shutter(const ImageProperties& properties)
{
    // The exposure time can hold other types than a number; those count as not read.
    if (auto* seconds = std::get_if<double>(&properties.exif.exposureTime)) return values::shutterText(*seconds);
    return std::nullopt;
}

// The pixel size as displayed, when both dimensions were read and are positive.
std::optional<std::pair<qint64, qint64>> displayedSize(const ImageProperties& properties, int orientation)
{
    const auto width = values::integer(properties.pixelWidth);
    const auto height = values::integer(properties.pixelHeight);
    if (!width || !height || *width <= 0 || *height <= 0) return std::nullopt;
    // A 6000 x 4000 image whose orientation swaps the axes is reported as 4000 x 6000.
    if (values::swapsAxes(orientation)) return std::make_pair(*height, *width);
    return std::make_pair(*width, *height);
}

} // namespace

photo::PhotoMetadata metadataFromProperties(const ImageProperties& properties)
{
    photo::PhotoMetadata metadata;
    const QString camera = cameraText(properties);
    const QString model = values::text(properties.tiff.model);
    metadata.camera = camera.isEmpty() ? QString::fromUtf16(photo::MetadataPlaceholder::cameraNotRead) : camera;
    // Falls back to the local camera text, not to metadata.camera, so the placeholder never ends
    // up in the code: with only a make read the code is the make, with nothing read it is empty.
    metadata.cameraCode = model.isEmpty() ? camera : model;
    const QString lens = lensText(properties);
    metadata.lens = lens.isEmpty() ? QString::fromUtf16(photo::MetadataPlaceholder::lensNotRead) : lens;
    metadata.iso = values::iso(properties.exif.isoSpeedRatings);
    metadata.aperture = values::unsignedNumber(properties.exif.fNumber);
    metadata.shutter = shutter(properties);
    metadata.focalLength = values::unsignedNumber(properties.exif.focalLength);
    metadata.captureDate = values::exifDate(values::text(properties.exif.dateTimeOriginal));
    metadata.coordinate = values::coordinate(properties.gps);
    // Without a usable size both dimensions keep their defaults; one is never set without the
    // other.
    if (auto size = displayedSize(properties, values::orientation(properties))) {
        metadata.pixelWidth = size->first;
        metadata.pixelHeight = size->second;
    }
    if (properties.opened) metadata.title = values::title(properties);
    return metadata;
}

// Starts from a copy of base and replaces a field only when the image gave a value for it, so a
// sparse image cannot erase what is already known.
photo::PhotoMetadata mergedMetadata(const ImageProperties& properties, const photo::PhotoMetadata& base,
                                    std::optional<int> orientation)
{
    // Nothing could be read, so even the "loads on read" lens placeholder stays and a later read
    // can still settle it.
    if (!properties.opened) return base;
    photo::PhotoMetadata merged = base;
    const QString camera = cameraText(properties);
    if (!camera.isEmpty()) merged.camera = camera;
    const QString model = values::text(properties.tiff.model);
    if (!model.isEmpty()) merged.cameraCode = model;
    const QString lens = lensText(properties);
    // An unread lens keeps the one in base, except for the placeholder that promises a later read:
    // that read has now happened, so it becomes "not read".
    if (!lens.isEmpty())
        merged.lens = lens;
    else if (base.lens == QStringView(photo::MetadataPlaceholder::lensLoadsOnRead))
        merged.lens = QString::fromUtf16(photo::MetadataPlaceholder::lensNotRead);
    if (auto iso = values::iso(properties.exif.isoSpeedRatings)) merged.iso = iso;
    if (auto aperture = values::unsignedNumber(properties.exif.fNumber)) merged.aperture = aperture;
    if (auto text = shutter(properties)) merged.shutter = text;
    if (auto focal = values::unsignedNumber(properties.exif.focalLength)) merged.focalLength = focal;
    if (auto date = values::exifDate(values::text(properties.exif.dateTimeOriginal))) merged.captureDate = date;
    if (auto place = values::coordinate(properties.gps)) merged.coordinate = place;
    if (auto title = values::title(properties)) merged.title = title;
    // An orientation given by the caller wins over the one in the image. It is used here only to
    // decide whether width and height swap.
    const int turn = orientation ? values::validOrientation(*orientation) : values::orientation(properties);
    if (auto size = displayedSize(properties, turn)) {
        merged.pixelWidth = size->first;
        merged.pixelHeight = size->second;
    }
    return merged;
}

// Every call makes a new id, so reading the same file twice gives two ids; a caller that needs the
// old one must put it back, as indexDirectory does during a rebuild.
photo::PhotoAsset readAsset(const QString& path)
{
    photo::PhotoAsset asset;
    asset.id = QUuid::createUuid();
    asset.filename = QFileInfo(path).fileName();
    asset.fileURL = QUrl::fromLocalFile(path);
    asset.format = photo::PhotoFormats::fromFileName(asset.filename);
    asset.metadata = metadataFromProperties(platform::ImageMetadataReader::readProperties(path));
    // Uses the calling thread's own instance, since files are read on several threads at once.
    SharedTexts::ofThisThread().share(asset.metadata);
    asset.decodeState = photo::PhotoFormats::isRaw(asset.format) ? photo::RawDecodeState::embeddedPreview
                                                                 : photo::RawDecodeState::standardImage;
    asset.metadataLoadState = photo::PhotoMetadataLoadState::loaded;
    // Part of sourceRevision, so it decides whether a framed receipt still fits this file.
    asset.sourceModifiedAt = photo::fileModificationDate(path);
    return asset;
}

photo::PhotoAsset readAsset(const QUrl& fileURL)
{
    // toLocalFile gives an empty string for a URL that is not a local file, so only file URLs make
    // sense here.
    return readAsset(fileURL.toLocalFile());
}

photo::PhotoMetadata readMetadata(const QByteArray& bytes, const photo::PhotoMetadata& base,
                                  std::optional<int> orientation)
{
    return mergedMetadata(platform::ImageMetadataReader::readProperties(bytes), base, orientation);
}

} // namespace borealith::library::PhotoMetadataReader
