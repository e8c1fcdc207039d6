#pragma once

// Where the spatial browser keeps a camera per mode and collection. Each (mode, scope) pair has a
// scope key, the mode's raw value, "|" and the scope id; the camera of a key lives in a memory
// kept for the process (shared by every spatial view) and, unless the run uses a generated or
// fixture library, in the user defaults under "borealith.mac.camera.v2." and the scope key, as
// the camera's JSON bytes.
//
// The scope id names a collection and may hold any text (a folder's name among others): in the
// defaults key "%" and "/" are written %25 and %2F, so no scope id can split the key or be
// mistaken for another. Main thread only.

#include "browser/spatial/SpatialBrowserMode.h"
#include "browser/spatial/SpatialCamera.h"
#include "platform/launch/LaunchArguments.h"

#include <QHash>
#include <QString>

#include <optional>

namespace borealith::platform {
class UserDefaults;
}

namespace borealith::browser {

// The scope key of a mode and a scope id.
QString spatialScopeKey(SpatialBrowserMode mode, const QString& scopeID);
// The user-defaults key of a scope key.
QString spatialCameraDefaultsKey(const QString& scopeKey);

// Cameras by scope key, for the life of the process.
using SpatialCameraMemory = QHash<QString, SpatialCamera>;
SpatialCameraMemory& sharedSpatialCameraMemory();

class SpatialCameraPersistence {
public:
    // The standard user defaults and the shared memory.
    explicit SpatialCameraPersistence(platform::LaunchArguments arguments);
    SpatialCameraPersistence(platform::UserDefaults& defaults, platform::LaunchArguments arguments,
                             SpatialCameraMemory& memory);

    // False in runs with "-BorealithUITestFixtureLibrary" or "-BorealithPerfFixtureCount": the
    // cameras then stay in memory only.
    bool persistsCameras() const;
    // The camera of the scope: from memory, else (when persisting) from the user defaults;
    // none when neither has a readable one. A camera read from the defaults is not memorised.
    std::optional<SpatialCamera> loadCamera(const QString& scopeKey) const;
    // Memorises the camera and, when persisting, writes it to the user defaults.
    void saveCamera(const SpatialCamera& camera, const QString& scopeKey);

private:
    platform::UserDefaults& m_defaults;
    platform::LaunchArguments m_arguments;
    SpatialCameraMemory& m_memory;
};

} // namespace borealith::browser
