/*
 * Converts a release manifest between JSON bytes and its struct. Decoding reads the required keys
 * through two helpers that check presence and type, and reports what it rejects as
 * ManifestDecodingError; the first problem ends it, so no half-filled manifest is returned.
 * Encoding writes the same keys.
 */
#include "updates/ReleaseManifest.h"

#include "platform/json/Json.h"

namespace borealith::updates {

namespace {

using platform::json::Json;

// The result refers into the object passed in and must not outlive it.
const Json& member(const Json& object, const char* key)
{
    auto it = object.find(key);
    if (it == object.end()) throw ManifestDecodingError(std::string("missing key ") + key);
    return *it;
}

// Nothing is converted: a number or null is refused, while an empty string passes.
QString text(const Json& object, const char* key)
{
    const Json& value = member(object, key);
    if (!value.is_string()) throw ManifestDecodingError(std::string(key) + " is not a string");
    return QString::fromStdString(value.get<std::string>());
}

} // namespace

ReleaseManifest decodeReleaseManifest(const QByteArray& bytes)
{
    Json document;
    try {
        document = platform::json::parse(bytes);
    } catch (const Json::exception& error) {
        // Rethrown as the decoder's own type, so callers handle bad syntax and a missing key in
        // the same way.
        throw ManifestDecodingError(error.what());
    }
    if (!document.is_object()) throw ManifestDecodingError("the manifest is not an object");

    ReleaseManifest manifest;
    manifest.product = text(document, "product");
    manifest.channel = text(document, "channel");
    manifest.latestVersion = text(document, "latestVersion");
    // A whole number only: 12.5 or "12" is not a build number.
    const Json& build = member(document, "build");
    if (!build.is_number_integer()) throw ManifestDecodingError("build is not an integer");
    // An unsigned value above the signed maximum would change its sign in the conversion below:
    // 9223372036854775808 would turn negative. Negative numbers are stored as signed and pass.
    if (build.is_number_unsigned() && build.get<quint64>() > quint64(std::numeric_limits<qint64>::max()))
        throw ManifestDecodingError("build is out of range");
    manifest.build = build.get<qint64>();
    manifest.minimumIOS = text(document, "minimumIOS");
    manifest.minimumMacOS = text(document, "minimumMacOS");
    const Json& notes = member(document, "releaseNotes");
    if (!notes.is_array()) throw ManifestDecodingError("releaseNotes is not an array");
    // One entry of another type rejects the whole manifest; an empty array is accepted, and the
    // notes keep their order.
    for (const Json& note : notes) {
        if (!note.is_string()) throw ManifestDecodingError("a release note is not a string");
        manifest.releaseNotes.append(QString::fromStdString(note.get<std::string>()));
    }
    if (document.contains("downloadPage")) {
        const QString page = text(document, "downloadPage");
        // Only a web page is named to the user: anything else in the manifest is not an address.
        if (!page.startsWith(QLatin1String("https://"))) throw ManifestDecodingError("downloadPage is not https");
        manifest.downloadPage = page;
    }
    return manifest;
}

QByteArray encodeReleaseManifest(const ReleaseManifest& manifest)
{
    // Created as an array explicitly, so that a manifest without notes is written with [] and not
    // null, which decoding would refuse.
    Json notes = Json::array();
    for (const QString& note : manifest.releaseNotes) notes.push_back(note.toStdString());
    Json document = {
        {"product", manifest.product.toStdString()},
        {"channel", manifest.channel.toStdString()},
        {"latestVersion", manifest.latestVersion.toStdString()},
        {"build", manifest.build},
        {"minimumIOS", manifest.minimumIOS.toStdString()},
        {"minimumMacOS", manifest.minimumMacOS.toStdString()},
        {"releaseNotes", std::move(notes)},
    };
    // The key is left out when there is no page, so decoding gives back an unset one.
    if (manifest.downloadPage) document["downloadPage"] = manifest.downloadPage->toStdString();
    return platform::json::dumpBytes(document, 2);
}

} // namespace borealith::updates
