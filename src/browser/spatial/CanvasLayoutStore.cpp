/*
 * Keeps the table of centres on the main thread and sends slow work elsewhere: the load to the
 * writer's queue, a large seeding to the shared pool. Both come back in a coroutine that checks
 * the store is still alive before touching it. A change reaches setCenters, which advances the
 * generation, and then scheduleWrite, which advances the revision; after the delay the table goes
 * to the writer. Until the load has been applied, merged centres wait aside and seeding does
 * nothing.
 */
#include "browser/spatial/CanvasLayoutStore.h"

#include "browser/spatial/CanvasLayout.h"
#include "browser/spatial/CanvasLayoutFile.h"
#include "platform/defaults/UserDefaults.h"
#include "platform/files/AppPaths.h"
#include "platform/json/Json.h"
#include "platform/tasks/AwaitJob.h"
#include "platform/tasks/Detach.h"
#include "platform/tasks/MainThread.h"
#include "platform/tasks/SerialExecutor.h"

#include <QCoreApplication>

namespace borealith::browser {

namespace {

std::optional<QString> defaultFilePath(const platform::LaunchArguments& arguments)
{
    if (arguments.contains(QString::fromLatin1(platform::launch::uiTestFixtureLibrary))) {
        // The app's private temporary folder: never a guessable name in the shared /tmp.
        return platform::AppPaths::privateTemporary() + QStringLiteral("/BorealithUITestFixtureLibrary-") +
            QString::number(QCoreApplication::applicationPid()) + QLatin1Char('/') + CanvasLayoutFile::fileName;
    }
    const QString support = platform::AppPaths::applicationSupport();
    if (support.isEmpty()) return std::nullopt;
    return support + QLatin1Char('/') + CanvasLayoutFile::fileName;
}

// `filePath` has to be the path the caller gave, not the resolved one: m_filePath is normally
// filled in by defaultFilePath, and testing that would turn the legacy copy off.
bool usesStandardDefaults(const std::optional<QString>& filePath, const std::optional<QString>& legacyJSON,
                          const platform::LaunchArguments& arguments)
{
    return !filePath && !legacyJSON && !arguments.contains(QString::fromLatin1(platform::launch::uiTestFixtureLibrary));
}

// The centres the canvas layout gives the photos that have none in `centers`.
SpatialCenters missingCenters(const std::vector<photo::PhotoAsset>& photos, const SpatialCenters& centers)
{
    std::vector<QUuid> ids;
    std::vector<double> ratios;
    ids.reserve(photos.size());
    ratios.reserve(photos.size());
    SpatialCenters stored;
    for (const photo::PhotoAsset& photo : photos) {
        ids.push_back(photo.id);
        const auto& metadata = photo.metadata;
        // A photo without a positive height cannot be divided out and counts as 1.5, the ratio of
        // 3000 × 2000 pixels.
        ratios.push_back(metadata.pixelHeight > 0 ? double(metadata.pixelWidth) / double(metadata.pixelHeight) : 1.5);
        // Only centres of listed photos are copied, which lets the two sizes be compared below
        // even when the table holds many other photos.
        if (const auto center = centers.constFind(photo.id); center != centers.constEnd())
            stored.insert(photo.id, *center);
    }

    SpatialCenters seeded;
    if (stored.size() == qsizetype(ids.size())) return seeded;
    for (const SpatialPhotoPlacement& placement : canvasLayout(ids, ratios, stored)) {
        // The layout returns the stored photos too; their centres must not be replaced by computed
        // ones.
        if (stored.contains(placement.photoID)) continue;
        const QPointF middle = placement.frame.center();
        seeded.insert(placement.photoID, storableCenter(middle.x(), middle.y()));
    }
    return seeded;
}

struct Seeding {
    SpatialCenters seeded;
    SpatialCenters merged; // the table the seeding started from, with the seeded centres
};

} // namespace

CanvasLayoutStore& CanvasLayoutStore::shared()
{
    static CanvasLayoutStore store({}, {}, nullptr, platform::LaunchArguments::current());
    return store;
}

CanvasLayoutStore::CanvasLayoutStore(std::optional<QString> filePath, std::optional<QString> legacyJSON,
                                     platform::UserDefaults* defaults, platform::LaunchArguments arguments,
                                     platform::Clock& clock)
    : m_filePath(filePath ? filePath : defaultFilePath(arguments)),
      m_legacyJSON(std::move(legacyJSON)),
      m_readsStandardDefaults(usesStandardDefaults(filePath, m_legacyJSON, arguments)),
      m_defaults(defaults ? *defaults : platform::UserDefaults::standard()),
      m_writer(m_filePath, m_readsStandardDefaults, m_defaults),
      m_pendingWrite(
          platform::seconds(writeDelaySeconds),
          [this](std::uint64_t revision) {
              // The table is read when the delay ends, not when the write was scheduled. An
              // overtaken revision is dropped, as the newer one brings its own write.
              if (revision == m_revision && m_isLoaded.peek()) m_writer.enqueueWrite(m_centers.peek(), revision);
          },
          clock)
{
    if (auto* app = QCoreApplication::instance())
        m_quitConnection = QObject::connect(app, &QCoreApplication::aboutToQuit, app, [this] { flushPendingWrites(); });
}

CanvasLayoutStore::~CanvasLayoutStore()
{
    // The connection's context is the application, which can outlive the store; left connected,
    // quitting would call into a destroyed object.
    QObject::disconnect(m_quitConnection);
    *m_alive = false;
}

QCoro::Task<void> CanvasLayoutStore::loadIfNeeded()
{
    platform::assertMainThread();
    if (m_isLoaded.peek()) co_return;
    imaging::OneShot<bool> applied;
    // Registered before the load starts, so applyLoad finds this waiter in the list.
    m_loadWaiters.push_back(applied);
    if (!m_isLoading) startLoad();
    co_await applied;
}

void CanvasLayoutStore::startLoad()
{
    m_isLoading = true;
    // One flag fills two fields: the legacy copy may be removed only where it may also be read.
    const CanvasLayoutLoad load{m_filePath, m_legacyJSON, m_readsStandardDefaults, m_readsStandardDefaults,
                                &m_defaults};
    // On the writer's queue: the migration write inside the load never overlaps a later write.
    platform::detach([](CanvasLayoutStore* self, std::weak_ptr<bool> alive,
                        CanvasLayoutLoad load) -> QCoro::Task<void> {
        auto job = [load] {
            try {
                return loadCanvasCenters(load);
            } catch (...) {
                return SpatialCenters(); // an unreadable layout is an empty one
            }
        };
        SpatialCenters loaded = co_await platform::awaitJob(self->m_writer.queue(), job);
        const auto lifetime = alive.lock();
        // The destructor clears the flag first while the pointer lives on until the members go, so
        // both are tested.
        if (!lifetime || !*lifetime) co_return;
        self->applyLoad(std::move(loaded));
    }(this, m_alive, load));
}

void CanvasLayoutStore::applyLoad(SpatialCenters loaded)
{
    m_isLoading = false;
    if (!m_isLoaded.peek()) {
        setCenters(std::move(loaded));
        // Set before the merge: until then mergeCenters would only put the centres back into
        // m_mergedBeforeLoad.
        m_isLoaded.set(true);
        // Drags made while the file was loading are newer than the file: lay them over it.
        mergeCenters(std::exchange(m_mergedBeforeLoad, {}));
    }
    // The list is emptied before the first waiter resolves, so code resumed here cannot change the
    // vector being walked.
    for (imaging::OneShot<bool>& waiter : std::exchange(m_loadWaiters, {})) waiter.resolve(true);
}

void CanvasLayoutStore::seedMissingCenters(const std::vector<photo::PhotoAsset>& photos)
{
    if (!m_isLoaded.peek() || photos.empty()) return;
    mergeCenters(missingCenters(photos, m_centers.peek()));
}

void CanvasLayoutStore::seedMissingCentersSoon(std::shared_ptr<const std::vector<photo::PhotoAsset>> photos)
{
    if (!m_isLoaded.peek() || !photos || photos->empty()) return;
    if (photos->size() < asyncSeedPhotoCount) {
        seedMissingCenters(*photos);
        return;
    }
    // Compares the pointer, not the photos: an equal list in another vector starts a seeding of
    // its own.
    if (m_seeding == photos) return; // under way
    m_seeding = photos;
    platform::detach(seedOffMainThread(std::move(photos)));
}

QCoro::Task<void> CanvasLayoutStore::seedOffMainThread(std::shared_ptr<const std::vector<photo::PhotoAsset>> photos)
{
    const std::weak_ptr<bool> alive = m_alive;
    // Taken along with the copy of the table below, before the wait, so an unchanged generation
    // proves that `merged` is built on the current table.
    const std::uint64_t generation = m_centersGeneration;
    // The table with the new centres is made there too: copying a large one takes the main
    // thread as long as the layout.
    auto job = [photos, centers = m_centers.peek()] {
        Seeding seeding{missingCenters(*photos, centers), centers};
        seeding.merged.insert(seeding.seeded);
        return seeding;
    };
    Seeding seeding = co_await platform::awaitJob(platform::SerialExecutor::sharedPool(), job);
    const auto lifetime = alive.lock();
    if (!lifetime || !*lifetime) co_return;
    // A newer list may have taken this place meanwhile; its mark has to stay.
    if (m_seeding == photos) m_seeding.reset();
    if (seeding.seeded.isEmpty()) co_return;
    if (generation == m_centersGeneration) {
        setCenters(std::move(seeding.merged));
        scheduleWrite();
        co_return;
    }
    // The table changed meanwhile (a drag, another seeding): only the centres still missing.
    SpatialCenters missing;
    const SpatialCenters& now = m_centers.peek();
    for (auto it = seeding.seeded.cbegin(); it != seeding.seeded.cend(); ++it)
        if (!now.contains(it.key())) missing.insert(it.key(), it.value());
    // In mergeCenters the given centres win, so without the filter above a seeded place would
    // overwrite one the user dragged the photo to meanwhile.
    mergeCenters(missing);
}

void CanvasLayoutStore::mergeCenters(const SpatialCenters& updates)
{
    if (updates.isEmpty()) return;
    if (!m_isLoaded.peek()) {
        m_mergedBeforeLoad.insert(updates);
        return;
    }
    SpatialCenters merged = m_centers.peek();
    merged.insert(updates);
    // Equal centres advance neither counter, so they cause no write and a running seeding can
    // still use its merged table.
    if (merged == m_centers.peek()) return;
    setCenters(std::move(merged));
    scheduleWrite();
}

void CanvasLayoutStore::setCenters(SpatialCenters centers)
{
    ++m_centersGeneration;
    m_centers.set(std::move(centers));
}

void CanvasLayoutStore::scheduleWrite()
{
    ++m_revision;
    m_pendingWrite.schedule(m_revision);
}

void CanvasLayoutStore::flushPendingWrites()
{
    // The waiting write has to be handed over first; the other way round, the queue could be idle
    // before that write reached it.
    m_pendingWrite.flush();
    m_writer.waitForIdle();
}

} // namespace borealith::browser
