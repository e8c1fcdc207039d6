// The keys the image loader builds for a photo (the key type itself is in PhotoResourceKey.cpp).
#include "imaging/PhotoResourceKey.h"

#include "photo/PhotoAsset.h"
#include "photo/PhotoRevision.h"
#include "platform/json/Json.h"

#include <QDir>

namespace borealith::imaging {

namespace {

// The path of the file URL with "." and ".." components resolved (symbolic links are not).
QString standardizedPath(const QUrl& url)
{
    return QDir::cleanPath(url.toLocalFile());
}

// Read as the library records it (to the nanosecond), so that a photo gets the same revision
// whether the library has recorded its date or not.
std::optional<double> fileModificationSeconds(const QString& path)
{
    const std::optional<platform::Date> modified = photo::fileModificationDate(path);
    if (!modified) return std::nullopt;
    return modified->unixSeconds();
}

} // namespace

QString PhotoResourceKey::revisionText(double unixSeconds)
{
    return photo::revisionText(unixSeconds);
}

std::pair<QString, QString> PhotoResourceKey::assetIdentity(const photo::PhotoAsset& photo)
{
    const auto recordedRevision = [&]() -> std::optional<QString> {
        if (!photo.sourceModifiedAt) return std::nullopt;
        return revisionText(photo.sourceModifiedAt->unixSeconds());
    };
    if (photo.photoLibraryIdentifier)
        return {QStringLiteral("photos:") + *photo.photoLibraryIdentifier,
                recordedRevision().value_or(QStringLiteral("0"))};
    if (!photo.fileURL) return {QStringLiteral("asset:") + platform::json::uuidString(photo.id), QStringLiteral("0")};
    const QString path = standardizedPath(*photo.fileURL);
    if (std::optional<QString> revision = recordedRevision()) return {QStringLiteral("file:") + path, *revision};
    const std::optional<double> modified = fileModificationSeconds(path);
    return {QStringLiteral("file:") + path, modified ? revisionText(*modified) : QStringLiteral("0")};
}

PhotoResourceKey PhotoResourceKey::pixels(const photo::PhotoAsset& photo, int pixelSize, PhotoResourceKind kind)
{
    const auto [identifier, revision] = assetIdentity(photo);
    return {identifier, revision, kind, QStringLiteral("pixels-%1").arg(pixelSize)};
}

QString PhotoResourceKey::cacheKey(const photo::PhotoAsset& photo, int pixelSize, PhotoResourceKind kind)
{
    const PhotoResourceKey key = pixels(photo, pixelSize, kind);
    return QStringList{rawValue(kind), key.assetIdentifier, key.revision, key.variant}.join(QLatin1Char(':'));
}

PhotoResourceKey PhotoResourceKey::sourceData(const photo::PhotoAsset& photo)
{
    QString identifier;
    if (photo.photoLibraryIdentifier)
        identifier = *photo.photoLibraryIdentifier;
    else if (!photo.fileURL)
        identifier = platform::json::uuidString(photo.id);
    else
        identifier = standardizedPath(*photo.fileURL);
    const QString revision =
        photo.sourceModifiedAt ? revisionText(photo.sourceModifiedAt->unixSeconds()) : QStringLiteral("0");
    return {identifier, revision, PhotoResourceKind::sourceData, QStringLiteral("original")};
}

PhotoResourceKey PhotoResourceKey::diskThumbnail(const QString& cacheKey)
{
    return {QStringLiteral("thumbnail-cache"), cacheKey, PhotoResourceKind::thumbnail, QStringLiteral("disk")};
}

} // namespace borealith::imaging
