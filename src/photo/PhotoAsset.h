#pragma once

// One photo of the library: a plain value, identified by its UUID and copied freely.

#include "photo/PhotoFormat.h"
#include "photo/PhotoMetadata.h"
#include "platform/json/Date.h"
#include "platform/json/Json.h"

#include <QString>
#include <QUrl>
#include <QUuid>

#include <optional>

namespace borealith::photo {

// How a photo's source is to be decoded; shown by the inspector, not consulted by decoding.
enum class RawDecodeState { systemDecoded, embeddedPreview, unsupported, standardImage };

// Whether `PhotoAsset::metadata` has been read.
enum class PhotoMetadataLoadState { unknown, loading, loaded, unavailable };

struct PhotoAsset {
    QUuid id;
    QString filename; // last path component, extension included
    std::optional<QUrl> fileURL; // absent in index records and for photos without a file
    std::optional<QString> photoLibraryIdentifier;
    PhotoFormat format = PhotoFormat::unknown;
    PhotoMetadata metadata;
    RawDecodeState decodeState = RawDecodeState::standardImage;
    bool isFavorite = false;
    bool hasFrame = false;
    PhotoMetadataLoadState metadataLoadState = PhotoMetadataLoadState::unknown;
    std::optional<platform::Date> sourceModifiedAt; // content modification date when read

    // The local file path of `fileURL`, or the empty text.
    QString filePath() const { return fileURL ? fileURL->toLocalFile() : QString(); }

    friend bool operator==(const PhotoAsset&, const PhotoAsset&) = default;
};

// Identity of a photo for favourites and render plans: "photos:<identifier>",
// "asset:<UUID>" for a photo without file, else "file:<standardised path>".
QString favoriteKey(const PhotoAsset& photo);

void to_json(platform::json::Json& j, const PhotoAsset& value);
void from_json(const platform::json::Json& j, PhotoAsset& value);

} // namespace borealith::photo

template <>
struct borealith::platform::json::EnumTraits<borealith::photo::RawDecodeState> {
    using S = borealith::photo::RawDecodeState;
    static constexpr std::array<std::pair<S, std::string_view>, 4> values{{
        {S::systemDecoded, "systemDecoded"},
        {S::embeddedPreview, "embeddedPreview"},
        {S::unsupported, "unsupported"},
        {S::standardImage, "standardImage"},
    }};
};

template <>
struct borealith::platform::json::EnumTraits<borealith::photo::PhotoMetadataLoadState> {
    using S = borealith::photo::PhotoMetadataLoadState;
    static constexpr std::array<std::pair<S, std::string_view>, 4> values{{
        {S::unknown, "unknown"},
        {S::loading, "loading"},
        {S::loaded, "loaded"},
        {S::unavailable, "unavailable"},
    }};
};

namespace borealith::photo {
BOREALITH_JSON_ENUM(RawDecodeState)
BOREALITH_JSON_ENUM(PhotoMetadataLoadState)
} // namespace borealith::photo
