#pragma once

// The user's corrections to a photo's metadata, stored exactly as typed; trimming and number
// reading happen only when the metadata is resolved.

#include "platform/json/Date.h"
#include "platform/json/Json.h"

#include <QString>

namespace borealith::framemodel {

struct FrameMetadataOverrides {
    QString maker;
    QString cameraModel;
    QString lens;
    QString iso;
    QString aperture;
    QString shutter;
    QString focalLength;
    QString location;
    bool usesCustomCaptureDate = false;
    platform::Date captureDate = platform::Date::now();

    // No correction in force: every text blank and the custom date off (the date alone never counts).
    bool isEmpty() const;

    friend bool operator==(const FrameMetadataOverrides&, const FrameMetadataOverrides&) = default;
};

void to_json(platform::json::Json& j, const FrameMetadataOverrides& value);
// All ten keys are required.
void from_json(const platform::json::Json& j, FrameMetadataOverrides& value);

} // namespace borealith::framemodel
