/*
 * Converts a recipe to a JSON object and back. Both directions spell out the same six keys, so a
 * key changed in one has to change in the other.
 */
#include "framemodel/FrameRecipe.h"

#include "platform/json/StrictJson.h"

namespace borealith::framemodel {

using platform::json::Json;

void to_json(Json& j, const FrameRecipe& value)
{
    j = Json{
        {"id", value.id},          {"name", value.name},         {"frame", value.frame},
        {"export", value.export_}, {"sequence", value.sequence}, {"updatedAt", value.updatedAt},
    };
}

void from_json(const Json& j, FrameRecipe& value)
{
    platform::json::strict::requireObject(j);
    // Filled separately and moved into value at the end, so a key that throws halfway leaves the
    // caller's recipe unchanged.
    FrameRecipe read;
    read.id = j.at("id").get<QUuid>();
    read.name = platform::json::strict::requireText(j, "name");
    read.frame = j.at("frame").get<FrameConfiguration>();
    read.export_ = j.at("export").get<ExportConfiguration>();
    read.sequence = platform::json::getOptional<SequenceConfiguration>(j, "sequence").value_or(SequenceConfiguration{});
    read.updatedAt = j.at("updatedAt").get<platform::Date>();
    value = std::move(read);
}

} // namespace borealith::framemodel
