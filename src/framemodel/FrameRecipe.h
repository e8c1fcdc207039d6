#pragma once

// A named set of frame, export and sequence settings that the user saves and applies again.

#include "framemodel/ExportConfiguration.h"
#include "framemodel/FrameConfiguration.h"
#include "framemodel/SequenceConfiguration.h"
#include "platform/json/Date.h"
#include "platform/json/Json.h"

#include <QString>
#include <QUuid>

namespace borealith::framemodel {

struct FrameRecipe {
    QUuid id;
    QString name; // stored trimmed
    FrameConfiguration frame;
    ExportConfiguration export_; // JSON key "export"
    SequenceConfiguration sequence;
    platform::Date updatedAt;

    friend bool operator==(const FrameRecipe&, const FrameRecipe&) = default;
};

void to_json(platform::json::Json& j, const FrameRecipe& value);
// A missing or null "sequence" reads as the default sequence; every other key is required.
void from_json(const platform::json::Json& j, FrameRecipe& value);

} // namespace borealith::framemodel
