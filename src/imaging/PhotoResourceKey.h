#pragma once

// The key under which the resource brokers coalesce loads: one resource of one revision of
// one photo. A plain value, copied freely between threads.

#include "platform/json/Json.h"

#include <QHashFunctions>
#include <QString>

#include <optional>
#include <utility>

namespace borealith::photo {
struct PhotoAsset;
}

namespace borealith::imaging {

enum class PhotoResourceKind { thumbnail, preview, exportImage, metadata, sourceData, exportSourceData };

// The raw text of a kind; and the kind of a raw text (exact, case-sensitive match).
QString rawValue(PhotoResourceKind kind);
std::optional<PhotoResourceKind> photoResourceKind(const QString& raw);

struct PhotoResourceKey {
    QString assetIdentifier;
    QString revision;
    PhotoResourceKind kind = PhotoResourceKind::thumbnail;
    QString variant;

    // Text fields compare code unit for code unit: on Linux two file names that differ only in
    // Unicode normalisation are two different files, so they must not share a key.
    friend bool operator==(const PhotoResourceKey&, const PhotoResourceKey&) = default;

    // The identity (asset identifier, revision) of a photo: "photos:…", "asset:<UUID>" or
    // "file:<standardised path>", with the revision text of its recorded modification date.
    static std::pair<QString, QString> assetIdentity(const photo::PhotoAsset& photo);
    // Decoded pixels of a photo: variant "pixels-<size>".
    static PhotoResourceKey pixels(const photo::PhotoAsset& photo, int pixelSize, PhotoResourceKind kind);
    // "<kind>:<asset identifier>:<revision>:pixels-<size>", the text the caches store under.
    static QString cacheKey(const photo::PhotoAsset& photo, int pixelSize, PhotoResourceKind kind);
    // The source bytes of a photo; never consults the file system.
    static PhotoResourceKey sourceData(const photo::PhotoAsset& photo);
    // A thumbnail read back from the thumbnail cache's file for a cache key.
    static PhotoResourceKey diskThumbnail(const QString& cacheKey);

    // The revision text of a date (photo::revisionText), as the receipts write it too.
    static QString revisionText(double unixSeconds);
};

size_t qHash(const PhotoResourceKey& key, size_t seed = 0) noexcept;

void to_json(platform::json::Json& j, const PhotoResourceKey& key);
void from_json(const platform::json::Json& j, PhotoResourceKey& key);

} // namespace borealith::imaging

template <>
struct std::hash<borealith::imaging::PhotoResourceKey> {
    size_t operator()(const borealith::imaging::PhotoResourceKey& key) const noexcept
    {
        return borealith::imaging::qHash(key);
    }
};
