/*
 * Derives the identity key of a photo and converts photos to and from JSON. The two conversions
 * must stay in step: a key written unconditionally is, with one exception, required when read,
 * while the optional ones may be absent. Nested values such as the format and metadata go through
 * their own conversions.
 */
#include "photo/PhotoAsset.h"

#include <QDir>

namespace borealith::photo {

namespace json = platform::json;

QString favoriteKey(const PhotoAsset& photo)
{
    // An empty identifier counts as none; otherwise such photos would all share the bare key
    // "photos:".
    if (photo.photoLibraryIdentifier && !photo.photoLibraryIdentifier->isEmpty())
        return QStringLiteral("photos:") + *photo.photoLibraryIdentifier;
    if (!photo.fileURL) return QStringLiteral("asset:") + json::uuidString(photo.id);
    // cleanPath works on the text alone, so "/a/./b.jpg" and "/a/b.jpg" give one key, but symbolic
    // links are not followed.
    return QStringLiteral("file:") + QDir::cleanPath(photo.fileURL->toLocalFile());
}

void to_json(json::Json& j, const PhotoAsset& value)
{
    j = json::Json::object();
    j["id"] = value.id;
    j["filename"] = value.filename;
    if (value.fileURL) j["fileURL"] = value.fileURL->toString(QUrl::FullyEncoded);
    json::putOptional(j, "photoLibraryIdentifier", value.photoLibraryIdentifier);
    j["format"] = value.format;
    j["metadata"] = value.metadata;
    j["decodeState"] = value.decodeState;
    j["isFavorite"] = value.isFavorite;
    j["hasFrame"] = value.hasFrame;
    j["metadataLoadState"] = value.metadataLoadState;
    json::putOptional(j, "sourceModifiedAt", value.sourceModifiedAt);
}

void from_json(const json::Json& j, PhotoAsset& value)
{
    value.id = json::getRequired<QUuid>(j, "id");
    value.filename = json::getRequired<QString>(j, "filename");
    value.fileURL.reset();
    if (auto url = json::getOptional<QString>(j, "fileURL")) {
        // Strict parsing rejects a malformed URL instead of repairing it, and the whole record
        // then fails to decode.
        QUrl parsed(*url, QUrl::StrictMode);
        if (!parsed.isValid()) throw json::Json::other_error::create(501, "malformed URL", &j);
        value.fileURL = parsed;
    }
    value.photoLibraryIdentifier = json::getOptional<QString>(j, "photoLibraryIdentifier");
    value.format = json::getRequired<PhotoFormat>(j, "format");
    value.metadata = json::getRequired<PhotoMetadata>(j, "metadata");
    value.decodeState = json::getRequired<RawDecodeState>(j, "decodeState");
    value.isFavorite = json::getRequired<bool>(j, "isFavorite");
    value.hasFrame = json::getRequired<bool>(j, "hasFrame");
    // The exception among the unconditionally written keys: a record without it still loads, as
    // unknown.
    value.metadataLoadState =
        json::getOptional<PhotoMetadataLoadState>(j, "metadataLoadState").value_or(PhotoMetadataLoadState::unknown);
    value.sourceModifiedAt = json::getOptional<platform::Date>(j, "sourceModifiedAt");
}

} // namespace borealith::photo
