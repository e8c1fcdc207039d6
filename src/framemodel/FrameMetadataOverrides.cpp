/*
 * Tests, writes and reads the eight correction texts by looping over one table of JSON keys and
 * member pointers, while the capture date and its switch are handled separately.
 */
#include "framemodel/FrameMetadataOverrides.h"

#include "platform/json/StrictJson.h"

namespace borealith::framemodel {

using platform::json::Json;

namespace {

// The eight texts with their JSON keys, in declaration order.
constexpr std::pair<const char*, QString FrameMetadataOverrides::*> kTextFields[] = {
    {"maker", &FrameMetadataOverrides::maker},
    {"cameraModel", &FrameMetadataOverrides::cameraModel},
    {"lens", &FrameMetadataOverrides::lens},
    {"iso", &FrameMetadataOverrides::iso},
    {"aperture", &FrameMetadataOverrides::aperture},
    {"shutter", &FrameMetadataOverrides::shutter},
    {"focalLength", &FrameMetadataOverrides::focalLength},
    {"location", &FrameMetadataOverrides::location},
};

} // namespace

bool FrameMetadataOverrides::isEmpty() const
{
    // The switch alone is a correction, even with every text blank.
    if (usesCustomCaptureDate) return false;
    // Trimming serves this test only: a lens of two spaces counts as blank here but is still
    // written out as typed.
    for (const auto& [key, field] : kTextFields)
        if (!(this->*field).trimmed().isEmpty()) return false;
    return true;
}

void to_json(Json& j, const FrameMetadataOverrides& value)
{
    j = Json::object();
    for (const auto& [key, field] : kTextFields) j[key] = value.*field;
    j["usesCustomCaptureDate"] = value.usesCustomCaptureDate;
    j["captureDate"] = value.captureDate;
}

void from_json(const Json& j, FrameMetadataOverrides& value)
{
    FrameMetadataOverrides read;
    // Each row is a required key, so a row added to the table makes data stored without that key
    // fail to read.
    for (const auto& [key, field] : kTextFields) read.*field = platform::json::strict::requireText(j, key);
    read.usesCustomCaptureDate = platform::json::strict::requireBool(j, "usesCustomCaptureDate");
    read.captureDate = j.at("captureDate").get<platform::Date>();
    // Assigned last, so `value` keeps its old content if a read above throws.
    value = read;
}

} // namespace borealith::framemodel
