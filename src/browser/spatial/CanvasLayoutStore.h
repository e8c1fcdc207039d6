#pragma once

// Remembers where each photo stands on the free canvas: one centre per photo id, for every
// folder and collection, persisted in the canvas layout file. The file is read once, off the
// main thread, the first time the canvas is shown; photos without a centre get the one the
// canvas layout gives them; centres the browser reports after a drag are merged in; and the
// whole table is written 0.25 s after the last change through a serial writer that lets only
// the newest revision reach the disk. A write still waiting when the app quits is made then.
//
// The window shell holds the shared store, observes centers() and isLoaded(), and passes the
// centres to the spatial browser. The store never removes an entry and knows nothing of views.
// Main thread only.

#include "browser/spatial/CanvasLayoutFileWriter.h"
#include "browser/spatial/SpatialPhotoCenter.h"
#include "imaging/OneShot.h"
#include "photo/PhotoAsset.h"
#include "platform/launch/LaunchArguments.h"
#include "platform/observation/Observable.h"
#include "platform/observation/SettledWrite.h"
#include "platform/tasks/Clock.h"

#include <QMetaObject>
#include <QString>

#include <qcoro/qcorotask.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace borealith::platform {
class UserDefaults;
}

namespace borealith::browser {

class CanvasLayoutStore {
public:
    static constexpr double writeDelaySeconds = 0.25;

    // The process-wide store: the file in Application Support (or the fixture run's temporary
    // folder), and the legacy copy in the standard user defaults.
    static CanvasLayoutStore& shared();

    // `filePath` replaces the file's usual place; `legacyJSON` stands in for the legacy copy in
    // the user defaults. With either given, or in a fixture run, the standard defaults are
    // neither read nor cleared. Reads nothing yet.
    // `defaults` null: the standard defaults.
    CanvasLayoutStore(std::optional<QString> filePath, std::optional<QString> legacyJSON,
                      platform::UserDefaults* defaults, platform::LaunchArguments arguments,
                      platform::Clock& clock = platform::Clock::system());
    ~CanvasLayoutStore();
    CanvasLayoutStore(const CanvasLayoutStore&) = delete;
    CanvasLayoutStore& operator=(const CanvasLayoutStore&) = delete;

    // Observed: the centres by photo id; whether the first load has been applied (for good).
    const SpatialCenters& centers() const { return m_centers.get(); }
    bool isLoaded() const { return m_isLoaded.get(); }

    const std::optional<QString>& filePath() const { return m_filePath; }
    bool readsStandardDefaults() const { return m_readsStandardDefaults; }

    // Loads the table once; concurrent callers share one load and all return after it was applied.
    QCoro::Task<void> loadIfNeeded();

    // Gives the photos on show that have no centre the one the canvas layout gives them.
    // Nothing before the table has loaded.
    void seedMissingCenters(const std::vector<photo::PhotoAsset>& photos);
    // The same for the browser's shared list, but a list of asyncSeedPhotoCount photos or more is
    // laid out off the main thread: its centres land a little later, and never over a centre
    // that was merged meanwhile. The canvas shows the same places before they land.
    void seedMissingCentersSoon(std::shared_ptr<const std::vector<photo::PhotoAsset>> photos);
    static constexpr std::size_t asyncSeedPhotoCount = 2000;

    // Merges centres (the given ones win) and schedules a write when anything changed. Centres
    // merged before the table has loaded are kept and laid over it once it has.
    void mergeCenters(const SpatialCenters& updates);

    // Hands a waiting write to the writer at once and blocks until the file is written.
    void flushPendingWrites();
    // Blocks until the writes already handed to the writer are on disk; a waiting one still waits.
    void waitForWrites() { m_writer.waitForIdle(); }

private:
    void startLoad();
    void applyLoad(SpatialCenters loaded);
    void scheduleWrite();
    void setCenters(SpatialCenters centers);
    QCoro::Task<void> seedOffMainThread(std::shared_ptr<const std::vector<photo::PhotoAsset>> photos);

    std::optional<QString> m_filePath;
    std::optional<QString> m_legacyJSON;
    bool m_readsStandardDefaults = false;
    platform::UserDefaults& m_defaults;
    platform::Observable<SpatialCenters> m_centers;
    platform::Observable<bool> m_isLoaded{false};
    bool m_isLoading = false;
    std::vector<imaging::OneShot<bool>> m_loadWaiters;
    SpatialCenters m_mergedBeforeLoad;
    std::uint64_t m_revision = 0; // of scheduled writes
    std::uint64_t m_centersGeneration = 0; // of the table, one more each time it is replaced
    std::shared_ptr<const std::vector<photo::PhotoAsset>> m_seeding; // the list seeded off the main thread
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
    CanvasLayoutFileWriter m_writer;
    // After everything its write reads: it flushes when the store goes.
    platform::SettledWrite<std::uint64_t> m_pendingWrite;
    QMetaObject::Connection m_quitConnection;
};

} // namespace borealith::browser
