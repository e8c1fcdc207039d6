#pragma once

// The record that a framed copy of one revision of a source item was exported, and the key
// that identifies that revision ("mac": a file under a folder; "ios": a photo-library item).

#include "platform/json/Date.h"
#include "platform/json/Json.h"

#include <QString>

#include <optional>

namespace borealith::library {

// URL-safe base64 of the text's UTF-8 bytes, without padding.
QString base64URLEncoded(const QString& text);

// "\" read as "/", empty and "." components dropped, ".." resolved where it can be; leading
// ".." that cannot be resolved stay. A path that resolves to nothing gives the empty text.
QString normalizedRelativePath(const QString& path);

struct FramedAssetKey {
    // The stored names keep the original platforms' words so receipts written before still read.
    enum class Platform { mac, ios };

    Platform platform = Platform::mac;
    std::optional<QString> directoryIdentity; // mac only
    std::optional<QString> relativePath; // mac only, "/"-separated
    std::optional<QString> localIdentifier; // ios only
    QString sourceRevision;

    // Identifies the source item whatever its revision: "mac:<dir>:<path>" or "ios:<id>", each
    // part base64url-encoded.
    QString stableKey() const;
    // The stable key, ":" and the encoded revision: the key receipts are filed under.
    QString receiptKey() const;
    // The stored form: the other platform's fields removed, a mac path normalised.
    FramedAssetKey normalized() const;

    friend bool operator==(const FramedAssetKey&, const FramedAssetKey&) = default;
};

struct FramedReceipt {
    FramedAssetKey key;
    platform::Date committedAt;
    std::optional<QString> outputFingerprint;

    // Receipt-key order, then the earlier commit first.
    bool sortsBefore(const FramedReceipt& other) const;
    FramedReceipt normalized() const;

    friend bool operator==(const FramedReceipt&, const FramedReceipt&) = default;
};

void to_json(platform::json::Json& j, const FramedAssetKey& value);
void from_json(const platform::json::Json& j, FramedAssetKey& value);
void to_json(platform::json::Json& j, const FramedReceipt& value);
void from_json(const platform::json::Json& j, FramedReceipt& value);

} // namespace borealith::library

template <>
struct borealith::platform::json::EnumTraits<borealith::library::FramedAssetKey::Platform> {
    using P = borealith::library::FramedAssetKey::Platform;
    static constexpr std::array<std::pair<P, std::string_view>, 2> values{{{P::mac, "mac"}, {P::ios, "ios"}}};
};

namespace borealith::library {
BOREALITH_JSON_ENUM(FramedAssetKey::Platform)
} // namespace borealith::library
