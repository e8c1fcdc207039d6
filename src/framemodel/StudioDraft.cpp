/*
 * Converts a StudioDraft to and from one JSON object. The two functions mirror each other key by
 * key, so a field added to one needs the same key in the other. Reading is strict: a key fetched
 * with `at` must be present, or the conversion throws.
 */
#include "framemodel/StudioDraft.h"

#include "platform/json/StrictJson.h"

namespace borealith::framemodel {

using platform::json::Json;
namespace json = platform::json;

void to_json(Json& j, const StudioDraft& value)
{
    // Starts as an explicit object because an empty map would otherwise leave a null value, and
    // reading asks for an object.
    Json locations = Json::object();
    for (const auto& [photoID, name] : value.locationNamesByPhotoID) locations[photoID.toStdString()] = name;
    j = Json{
        {"editorModeRawValue", value.editorModeRawValue},
        {"frame", value.frame},
        {"sequence", value.sequence},
        {"magazine", value.magazine},
        {"export", value.export_},
        {"locationNamesByPhotoID", std::move(locations)},
        {"updatedAt", value.updatedAt},
        {"layoutVersion", value.layoutVersion},
    };
    json::putOptional(j, "selectedPhotoID", value.selectedPhotoID);
}

void from_json(const Json& j, StudioDraft& value)
{
    using namespace platform::json::strict;
    requireObject(j);
    const Json& locations = j.at("locationNamesByPhotoID");
    requireObject(locations);
    std::map<QString, QString> names;
    for (const auto& [photoID, name] : locations.items()) names[QString::fromStdString(photoID)] = toText(name);

    // Positional initialisation: the values must stay in the order StudioDraft declares its
    // members.
    StudioDraft read{
        requireText(j, "editorModeRawValue"),
        j.at("frame").get<FrameConfiguration>(),
        j.at("sequence").get<SequenceConfiguration>(),
        j.at("magazine").get<MagazineConfiguration>(),
        j.at("export").get<ExportConfiguration>(),
        json::getOptional<QUuid>(j, "selectedPhotoID"),
        std::move(names),
        j.at("updatedAt").get<platform::Date>(),
        optionalInteger(j, "layoutVersion").value_or(0),
    };
    // Assigned only once every field has been read, so a throw above leaves `value` unchanged.
    value = std::move(read);
}

} // namespace borealith::framemodel
