/*
 * Holds the current camera and compares each change with the camera of the last tile pass to tell
 * the caller whether new tiles are needed. A change is stored at once but written later, through a
 * delayed write that carries its own scope key. The caller has to report each pass it makes with
 * notePass(), since that is the only thing that moves the point of comparison.
 */
#include "browser/spatial/SpatialCameraState.h"

#include <algorithm>
#include <cmath>

namespace borealith::browser {

namespace {
constexpr double passPanDistance = 100; // view points
constexpr double passZoomChange = 0.12;
constexpr double zoomEpsilon = 0.001;
} // namespace

std::optional<SpatialPassRequest> spatialPassAfterCameraChange(const std::optional<SpatialCamera>& lastPass,
                                                               const SpatialCamera& next)
{
    if (!lastPass) return SpatialPassRequest{true};
    // Plane distance times the new scale gives view points: 60 units are 120 points at scale 2 and
    // ask for a pass, but only 60 points at scale 1.
    const double moved = std::hypot(lastPass->centerX - next.centerX, lastPass->centerY - next.centerY) * next.scale;
    const double zoomChange = std::abs(lastPass->scale / next.scale - 1);
    if (moved >= passPanDistance) return SpatialPassRequest{zoomChange > zoomEpsilon};
    if (zoomChange > passZoomChange) return SpatialPassRequest{true};
    // An absolute difference, which catches small zooms: from 1 to 1.005 is far below the 0.12
    // ratio but above 0.001.
    if (std::abs(lastPass->scale - next.scale) > zoomEpsilon) return SpatialPassRequest{true};
    return std::nullopt;
}

SpatialCameraState::SpatialCameraState(SpatialCameraPersistence persistence, platform::Clock& clock)
    : m_persistence(std::move(persistence)),
      m_write(
          platform::seconds(writeDelaySeconds),
          [this](const std::pair<QString, SpatialCamera>& scoped) {
              m_persistence.saveCamera(scoped.second, scoped.first);
          },
          clock)
{}

SpatialCamera SpatialCameraState::withinModeRange(SpatialCamera camera) const
{
    // NaN passes through both comparisons and becomes 1 in normalized(), whereas an infinite scale
    // is already capped here.
    camera.scale = std::min(std::max(camera.scale, minimumScale(m_mode)), maximumSpatialScale);
    return camera.normalized();
}

bool SpatialCameraState::setMode(SpatialBrowserMode mode, const QString& scopeID)
{
    const QString key = spatialScopeKey(mode, scopeID);
    if (key == m_scopeKey && mode == m_mode) return false;
    m_write.flush(); // the old scope's camera, under the old key
    // Set before the load below, because withinModeRange reads m_mode.
    m_mode = mode;
    m_scopeKey = key;
    m_camera = withinModeRange(m_persistence.loadCamera(key).value_or(SpatialCamera{}));
    return true;
}

std::optional<SpatialPassRequest> SpatialCameraState::setCamera(double centerX, double centerY, double scale)
{
    m_camera = withinModeRange({centerX, centerY, scale});
    m_write.schedule({m_scopeKey, m_camera});
    // Small pans add up, as the last pass camera is not touched here: two of 60 points the same
    // way give none, then a pass at 120.
    return spatialPassAfterCameraChange(m_lastPassCamera, m_camera);
}

} // namespace borealith::browser
