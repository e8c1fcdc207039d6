/*
 * Converts resource kinds to and from fixed text, and uses that text in both the hash and the JSON
 * form of a key. Reading JSON reverses writing it and rejects a kind that the table does not list.
 */
#include "imaging/PhotoResourceKey.h"

#include <array>

namespace borealith::imaging {

namespace {

// Serves both directions of the conversion. A kind without a row would be written as empty text
// and refused when read back, and changing a text makes JSON written earlier unreadable.
constexpr std::array<std::pair<PhotoResourceKind, const char*>, 6> kinds{{
    {PhotoResourceKind::thumbnail, "thumbnail"},
    {PhotoResourceKind::preview, "preview"},
    {PhotoResourceKind::exportImage, "exportImage"},
    {PhotoResourceKind::metadata, "metadata"},
    {PhotoResourceKind::sourceData, "sourceData"},
    {PhotoResourceKind::exportSourceData, "exportSourceData"},
}};

} // namespace

QString rawValue(PhotoResourceKind kind)
{
    for (const auto& [item, raw] : kinds)
        if (item == kind) return QString::fromLatin1(raw);
    return {};
}

std::optional<PhotoResourceKind> photoResourceKind(const QString& raw)
{
    for (const auto& [item, text] : kinds)
        if (raw == QLatin1String(text)) return item;
    return std::nullopt;
}

size_t qHash(const PhotoResourceKey& key, size_t seed) noexcept
{
    // The kind enters by its raw text, not its position in the enumeration.
    return qHashMulti(seed, key.assetIdentifier, key.revision, rawValue(key.kind), key.variant);
}

void to_json(platform::json::Json& j, const PhotoResourceKey& key)
{
    j = platform::json::Json::object();
    j["assetIdentifier"] = key.assetIdentifier.toStdString();
    j["revision"] = key.revision.toStdString();
    j["kind"] = rawValue(key.kind).toStdString();
    j["variant"] = key.variant.toStdString();
}

void from_json(const platform::json::Json& j, PhotoResourceKey& key)
{
    // A missing field or one that is not a string throws from the JSON library.
    const auto text = [&](const char* name) { return QString::fromStdString(j.at(name).get<std::string>()); };
    const std::optional<PhotoResourceKind> kind = photoResourceKind(text("kind"));
    if (!kind) throw platform::json::Json::other_error::create(501, "unknown resource kind", &j);
    // The new key is built completely before the assignment, so a throwing field leaves the
    // caller's key unchanged.
    key = PhotoResourceKey{text("assetIdentifier"), text("revision"), *kind, text("variant")};
}

} // namespace borealith::imaging
