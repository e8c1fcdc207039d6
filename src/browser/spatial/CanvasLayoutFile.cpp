#include "browser/spatial/CanvasLayoutFile.h"

#include "platform/defaults/UserDefaults.h"
#include "platform/files/FileIO.h"
#include "platform/files/StateFileSaves.h"
#include "platform/json/Json.h"

#include <algorithm>
#include <vector>

namespace borealith::browser {

namespace json = platform::json;

std::optional<SpatialCenters> decodeCanvasEntries(const QByteArray& bytes)
{
    try {
        const json::Json document = json::parse(bytes);
        if (!document.is_array()) return std::nullopt;
        SpatialCenters centers;
        centers.reserve(qsizetype(document.size()));
        for (const json::Json& entry : document) {
            if (!entry.is_object()) return std::nullopt;
            const json::Json& id = entry.at("photoID");
            const json::Json& x = entry.at("x");
            const json::Json& y = entry.at("y");
            if (!id.is_string() || !x.is_number() || !y.is_number()) return std::nullopt;
            const std::optional<QUuid> photoID = json::uuidFromString(QString::fromStdString(id.get<std::string>()));
            if (!photoID) return std::nullopt;
            centers.insert(*photoID, storableCenter(x.get<double>(), y.get<double>()));
        }
        return centers;
    } catch (const json::Json::exception&) {
        return std::nullopt;
    }
}

QByteArray encodeCanvasEntries(const SpatialCenters& centers)
{
    std::vector<std::pair<QString, SpatialPhotoCenter>> entries;
    entries.reserve(std::size_t(centers.size()));
    for (auto it = centers.constBegin(); it != centers.constEnd(); ++it)
        entries.emplace_back(json::uuidString(it.key()), it.value());
    std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.first < b.first; });

    json::Json array = json::Json::array();
    for (const auto& [id, center] : entries)
        array.push_back({{"photoID", id.toStdString()}, {"x", center.x}, {"y", center.y}});
    return json::dumpBytes(array);
}

bool writeCanvasEntries(const SpatialCenters& centers, const QString& path)
{
    try {
        return platform::files::saveStateFile(platform::files::StateFile::canvasLayout, path,
                                              encodeCanvasEntries(centers));
    } catch (const json::EncodingError&) {
        return false;
    }
}

SpatialCenters loadCanvasCenters(const CanvasLayoutLoad& load)
{
    if (load.filePath) {
        if (const auto bytes = platform::files::readStateFile(*load.filePath, CanvasLayoutFile::maxFileBytes)) {
            if (auto centers = decodeCanvasEntries(*bytes)) return std::move(*centers);
        }
    }

    std::optional<QString> legacy = load.legacyJSONOverride;
    if (!legacy && load.readsStandardDefaults && load.defaults)
        legacy = load.defaults->stringValue(CanvasLayoutFile::legacyDefaultsKey);
    if (!legacy) return {};
    std::optional<SpatialCenters> centers = decodeCanvasEntries(legacy->toUtf8());
    if (!centers) return {};

    if (load.filePath && writeCanvasEntries(*centers, *load.filePath) && load.clearsLegacyPreferenceAfterWrite &&
        load.defaults)
        load.defaults->remove(CanvasLayoutFile::legacyDefaultsKey);
    return std::move(*centers);
}

} // namespace borealith::browser
