#pragma once

// The complete workspace state of one photo, saved as the user edits it.

#include "framemodel/ExportConfiguration.h"
#include "framemodel/FrameConfiguration.h"
#include "framemodel/MagazineConfiguration.h"
#include "framemodel/SequenceConfiguration.h"
#include "platform/json/Date.h"
#include "platform/json/Json.h"

#include <QString>
#include <QUuid>

#include <map>
#include <optional>

namespace borealith::framemodel {

struct StudioDraft {
    QString editorModeRawValue; // the session's editor mode, "frame" or "magazine"
    FrameConfiguration frame;
    SequenceConfiguration sequence;
    MagazineConfiguration magazine;
    ExportConfiguration export_; // JSON key "export"
    std::optional<QUuid> selectedPhotoID;
    std::map<QString, QString> locationNamesByPhotoID;
    platform::Date updatedAt;
    qint64 layoutVersion = 1;

    friend bool operator==(const StudioDraft&, const StudioDraft&) = default;
};

void to_json(platform::json::Json& j, const StudioDraft& value);
// "selectedPhotoID" may be missing or null; a missing or null "layoutVersion" reads as 0.
void from_json(const platform::json::Json& j, StudioDraft& value);

} // namespace borealith::framemodel
