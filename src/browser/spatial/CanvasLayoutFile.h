#pragma once

// The canvas layout file, "mac-canvas-centers.v1.json" in the app's Application Support folder:
// a JSON array of {"photoID", "x", "y"} entries, one per photo, sorted by the upper-case UUID
// text, without white space. An earlier version kept the same array as a JSON string in the
// user defaults ("borealith.mac.canvas.centers.v1"); it is read only when the file is missing or
// unreadable, copied into the file and then removed.

#include "browser/spatial/SpatialPhotoCenter.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace borealith::platform {
class UserDefaults;
}

namespace borealith::browser {

namespace CanvasLayoutFile {
inline const QString fileName = QStringLiteral("mac-canvas-centers.v1.json");
inline const QString legacyDefaultsKey = QStringLiteral("borealith.mac.canvas.centers.v1");
// A layout file larger than this is not read (about three million photos).
inline constexpr qint64 maxFileBytes = qint64(256) << 20;
} // namespace CanvasLayoutFile

// The centres of an entry array: coordinates that are not finite become 0, others stay within
// ±1e9, and of two entries of one photo the later wins. None (not an empty table) when the bytes
// are not such an array: not JSON, not an array, or an entry without one of its keys, with a
// malformed UUID or a coordinate that is not a number.
std::optional<SpatialCenters> decodeCanvasEntries(const QByteArray& bytes);

// The entry array of a table; throws platform::json::EncodingError for a coordinate that is not
// finite.
QByteArray encodeCanvasEntries(const SpatialCenters& centers);

// Replaces the file at `path` with the table in one step (creating its folder); false, leaving
// the file as it was, when anything fails.
bool writeCanvasEntries(const SpatialCenters& centers, const QString& path);

// What one load of the layout needs, copied off the store.
struct CanvasLayoutLoad {
    std::optional<QString> filePath;
    std::optional<QString> legacyJSONOverride; // stands in for the user-defaults copy
    bool readsStandardDefaults = false;
    bool clearsLegacyPreferenceAfterWrite = false;
    platform::UserDefaults* defaults = nullptr; // where the legacy copy lives
};

// The stored centres: the file when it decodes; else, when a file that does not decode is there
// (cut short, not an entry array, a link, FIFO or folder), it is moved aside and told, and what
// still decodes of it is kept; else the legacy copy (migrated into the file, whose successful
// write removes the legacy key when allowed); else an empty table. Blocking: run it off the main
// thread.
SpatialCenters loadCanvasCenters(const CanvasLayoutLoad& load);

} // namespace borealith::browser
