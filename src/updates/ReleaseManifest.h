#pragma once

// The release manifest "UpdateManifest.json" shipped with the app: which version is the newest
// of one release channel, with its notes. Decoding is strict: all seven keys are required with
// their JSON types; "downloadPage" may be left out; other keys are ignored.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>
#include <stdexcept>

namespace borealith::updates {

struct ReleaseManifest {
    QString product; // "borealith-app"
    QString channel; // "stable" or "beta"
    QString latestVersion;
    qint64 build = 0;
    QString minimumIOS; // stored, not used by the check
    QString minimumMacOS; // stored, not used by the check
    QStringList releaseNotes;
    // Where the newer version is found: an https web page, shown as text and never fetched.
    std::optional<QString> downloadPage = std::nullopt;

    friend bool operator==(const ReleaseManifest&, const ReleaseManifest&) = default;
};

// The product name a manifest must carry.
inline constexpr const char* kManifestProduct = "borealith-app";

class ManifestDecodingError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Throws ManifestDecodingError for malformed JSON, a missing key or a value of another type.
ReleaseManifest decodeReleaseManifest(const QByteArray& bytes);
QByteArray encodeReleaseManifest(const ReleaseManifest& manifest);

} // namespace borealith::updates
