/*
 * Resolves a right click to photo ids through the BrowserActions callbacks, turns the desktop's
 * applications into menu choices, and retries thumbnails: the reload by id finds the host's tile
 * and passes its photo to the other overload.
 */
#include "browser/tiles/PhotoMenus.h"

#include "browser/model/DesktopWorkspace.h"
#include "browser/tiles/TileHost.h"
#include "browser/tiles/TileLayer.h"
#include "imaging/PhotoImageLoader.h"

namespace borealith::browser {

namespace {
constexpr std::size_t kOpenWithLimit = 12;
} // namespace

QList<QUuid> photoMenuTarget(const QUuid& clicked, const BrowserActions& actions)
{
    const QList<QUuid> selected = actions.selectedIDs();
    if (selected.size() < 2 || !selected.contains(clicked)) return {clicked};
    // Ids that `photo` can't resolve are dropped, in selection order: with A, B and C selected and
    // C unresolved, clicking A gives A and B; were B unresolved too, just A.
    QList<QUuid> known;
    for (const QUuid& id : selected)
        if (actions.photo(id)) known.push_back(id);
    return known.size() >= 2 ? known : QList<QUuid>{clicked};
}

std::vector<OpenWithChoice> openWithChoices(const QString& path)
{
    const std::vector<DesktopApplication> applications = applicationsForFile(path);
    if (applications.empty()) return {};
    const std::optional<QString> defaultID = defaultApplicationForFile(path);
    std::vector<OpenWithChoice> choices;
    for (std::size_t i = 0; i < applications.size() && i < kOpenWithLimit; ++i) {
        const DesktopApplication& application = applications[i];
        // An empty defaultID equals no id, so without a default application no choice is marked.
        choices.push_back({application.id, application.name, application.icon, application.id == defaultID});
    }
    return choices;
}

void reloadThumbnail(const photo::PhotoAsset& photo, TileLayer* tile)
{
    auto& broker = imaging::PhotoImageLoader::shared().thumbnailBroker();
    // The key includes the pixel size, so each tier is invalidated separately.
    for (int size : {256, 512, 1024, 1536})
        broker.invalidate(imaging::PhotoResourceKey::pixels(photo, size, imaging::PhotoResourceKind::thumbnail));
    // Comes after the invalidation, so a new request can't meet the old entries; a null tile skips
    // this step.
    if (tile) tile->discardImage();
}

bool reloadThumbnail(TileHost& host, const QUuid& id)
{
    TileLayer* tile = host.tileForPhotoID(id);
    if (!tile || !tile->photo()) return false;
    reloadThumbnail(*tile->photo(), tile);
    return true;
}

bool hasFailedThumbnail(const TileHost& host, const QUuid& id)
{
    const TileLayer* tile = host.tileForPhotoID(id);
    return tile && tile->failed();
}

} // namespace borealith::browser
