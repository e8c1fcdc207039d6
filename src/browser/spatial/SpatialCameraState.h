#pragma once

// The camera side of the spatial browser, apart from its widget: the mode and scope in force,
// the current camera, the camera of the last tile pass and the settled write that remembers the
// camera 0.4 s after its last change (at once before a mode or scope switch, and at quit).
// It decides when a camera step needs a new tile pass: only once the view moved 100 points or
// the zoom changed; smaller pans only move the layer transform.
//
// Main thread only.

#include "browser/spatial/SpatialBrowserMode.h"
#include "browser/spatial/SpatialCamera.h"
#include "browser/spatial/SpatialCameraPersistence.h"
#include "platform/observation/SettledWrite.h"
#include "platform/tasks/Clock.h"

#include <optional>
#include <utility>

namespace borealith::browser {

// A tile pass that a camera change asks for.
struct SpatialPassRequest {
    bool deferTierChanges = false; // the zoom changed: tiles keep their image tier until the settle pass

    friend bool operator==(const SpatialPassRequest&, const SpatialPassRequest&) = default;
};

// Whether moving from the camera of the last pass to `next` needs a pass: always when there
// was none; after a pan of 100 view points or more (deferring tiers when the zoom changed too);
// after a zoom change of more than 0.001 (deferring tiers). None for smaller steps.
std::optional<SpatialPassRequest> spatialPassAfterCameraChange(const std::optional<SpatialCamera>& lastPass,
                                                               const SpatialCamera& next);

class SpatialCameraState {
public:
    static constexpr double writeDelaySeconds = 0.4;

    explicit SpatialCameraState(
        SpatialCameraPersistence persistence = SpatialCameraPersistence(platform::LaunchArguments()),
        platform::Clock& clock = platform::Clock::system());

    SpatialBrowserMode mode() const { return m_mode; }
    const SpatialCamera& camera() const { return m_camera; }
    const QString& scopeKey() const { return m_scopeKey; }
    const std::optional<SpatialCamera>& lastPassCamera() const { return m_lastPassCamera; }

    // Switches to a mode and scope: writes the old scope's pending camera, then restores the new
    // scope's camera (centre (0, 0), scale 1 when none is kept) within the mode's zoom range.
    // Returns false, doing nothing, when both are the ones in force.
    bool setMode(SpatialBrowserMode mode, const QString& scopeID);

    // Stores the camera within the mode's zoom range, normalised, and schedules its write.
    // Returns the tile pass it needs, if any.
    std::optional<SpatialPassRequest> setCamera(double centerX, double centerY, double scale);

    // Records that a tile pass was made with the current camera.
    void notePass() { m_lastPassCamera = m_camera; }

    // Writes the pending camera now.
    void flushWrite() { m_write.flush(); }

private:
    SpatialCamera withinModeRange(SpatialCamera camera) const;

    SpatialCameraPersistence m_persistence;
    SpatialBrowserMode m_mode = SpatialBrowserMode::canvas;
    SpatialCamera m_camera;
    QString m_scopeKey;
    std::optional<SpatialCamera> m_lastPassCamera;
    // Last: it writes through the members above when it flushes on destruction.
    platform::SettledWrite<std::pair<QString, SpatialCamera>> m_write;
};

} // namespace borealith::browser
