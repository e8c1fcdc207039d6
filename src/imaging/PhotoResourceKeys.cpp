// The keys the image loader builds for a photo (the key type itself is in PhotoResourceKey.cpp).
#include "imaging/PhotoResourceKey.h"

#include "library/PhotoAsset.h"
#include "platform/json/Json.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

#include <charconv>
#include <cmath>

namespace borealith::imaging {

namespace {

// The path of the file URL with "." and ".." components resolved (symbolic links are not).
QString standardizedPath(const QUrl& url)
{
    return QDir::cleanPath(url.toLocalFile());
}

std::optional<double> fileModificationSeconds(const QString& path)
{
    const QFileInfo info(path);
    const QDateTime modified = info.lastModified();
    if (!info.exists() || !modified.isValid()) return std::nullopt;
    return double(modified.toMSecsSinceEpoch()) / 1000.0;
}

} // namespace

QString PhotoResourceKey::revisionText(double unixSeconds)
{
    char buffer[64];
    const bool plain = std::isfinite(unixSeconds) && std::fabs(unixSeconds) < 1e16;
    const auto result = plain ? std::to_chars(buffer, buffer + sizeof buffer, unixSeconds, std::chars_format::fixed)
                              : std::to_chars(buffer, buffer + sizeof buffer, unixSeconds);
    QString text = QString::fromLatin1(buffer, int(result.ptr - buffer));
    if (plain && !text.contains(QLatin1Char('.'))) text += QStringLiteral(".0");
    return text;
}

std::pair<QString, QString> PhotoResourceKey::assetIdentity(const library::PhotoAsset& photo)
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

PhotoResourceKey PhotoResourceKey::pixels(const library::PhotoAsset& photo, int pixelSize, PhotoResourceKind kind)
{
    const auto [identifier, revision] = assetIdentity(photo);
    return {identifier, revision, kind, QStringLiteral("pixels-%1").arg(pixelSize)};
}

QString PhotoResourceKey::cacheKey(const library::PhotoAsset& photo, int pixelSize, PhotoResourceKind kind)
{
    const PhotoResourceKey key = pixels(photo, pixelSize, kind);
    return QStringList{rawValue(kind), key.assetIdentifier, key.revision, key.variant}.join(QLatin1Char(':'));
}

PhotoResourceKey PhotoResourceKey::sourceData(const library::PhotoAsset& photo)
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
