/*
 * Lets tests run a PhotoLibraryStore without its real services. StoreHarness owns the fakes
 * through shared pointers and hands the same objects to every store it makes, so a test can set a
 * failure flag before a call and read counters or contents after it. A test may also take the
 * service bundle, replace single entries and build the store itself. Store tasks are driven to
 * their end with run, and work left in the event queue with drainEvents.
 */
#pragma once

// Fakes of the library store's collaborators: an in-memory index store with the generation
// guard, receipts keyed by plain text, a folder monitor fired by hand, and a metadata reader
// that counts its reads. The folders themselves are real temporary folders.

#include "library/PhotoLibraryStore.h"
#include "platform/observation/ObservationTracking.h"
#include "platform/tasks/Sleep.h"
#include "support/TestClock.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include <qcoro/qcorotask.h>

#include <algorithm>
#include <atomic>
#include <deque>
#include <map>
#include <thread>
#include <mutex>

namespace borealith::testing {

using namespace borealith::library;
using namespace borealith::photo;

// The maps carry no lock, so a test must not inspect them while another thread calls the store.
class FakeIndexStore : public IndexStorage {
public:
    std::map<QUuid, std::pair<QString, std::vector<PhotoIndexRecord>>> files;
    // The highest generation noted or tried for each id. Removing an index leaves it in place, so
    // a late save from before the removal is still stale.
    std::map<QUuid, quint64> latest;
    // Counts completed saves only, not stale or failing ones.
    int saves = 0;
    bool failSaves = false;
    bool failRemovals = false;
    bool failRoot = false;
    QString root = QStringLiteral("/tmp/index-root");

    QCoro::Task<std::vector<PhotoIndexRecord>> loadRecords(QUuid id, QString path) override
    {
        auto it = files.find(id);
        // The path must match as well as the id: an index saved for another location loads as
        // empty, just like a missing one.
        if (it == files.end() || it->second.first != path) co_return {};
        auto records = it->second.second;
        // Works on a copy and rebuilds each URL from the folder and the relative path, so "/p" and
        // "a.jpg" give "/p/a.jpg" whatever URL was saved.
        for (auto& record : records)
            record.asset.fileURL = QUrl::fromLocalFile(path + "/" + record.fingerprint.relativePath);
        co_return records;
    }
    QCoro::Task<void> noteGeneration(quint64 generation, QUuid id) override
    {
        // An unknown id starts at 0, and the value never goes down: 5 followed by 3 stays 5.
        latest[id] = std::max(latest[id], generation);
        co_return;
    }
    QCoro::Task<SaveResult> saveRecords(std::shared_ptr<const std::vector<PhotoIndexRecord>> records, QUuid id,
                                        QString path, quint64 generation) override
    {
        // An equal generation passes: with 5 noted, a save at 4 is stale and one at 5 is written.
        if (latest.count(id) && generation < latest[id]) co_return SaveResult::staleOperation;
        // Raised before the failure check, so even a save that throws makes older ones stale.
        latest[id] = generation;
        if (failSaves) throw std::runtime_error("disk full");
        ++saves;
        files[id] = {path, *records};
        co_return SaveResult::saved;
    }
    QCoro::Task<void> removeIndex(QUuid id) override
    {
        // Thrown before erasing, so a failed removal leaves the index as it was.
        if (failRemovals) throw std::runtime_error("busy");
        files.erase(id);
        co_return;
    }
    QCoro::Task<void> removeAllIndexes() override
    {
        if (failRemovals) throw std::runtime_error("busy");
        files.clear();
        co_return;
    }
    QCoro::Task<PhotoIndexStorageStats> storageStats() override
    {
        PhotoIndexStorageStats figures;
        for (const auto& [id, entry] : files) {
            ++figures.indexFileCount;
            figures.indexedPhotoCount += qint64(entry.second.size());
        }
        co_return figures;
    }
    QCoro::Task<QString> ensureRootDirectory() override
    {
        if (failRoot) throw std::runtime_error("read-only volume");
        co_return root;
    }
};

class FakeReceipts : public FramedReceipts {
public:
    QSet<QString> keys;
    bool fail = false;
    QString receiptKey(const FramedIdentity& id) const override
    {
        // Absent parts become empty text, so an identity with only a revision "r1" gives "||r1".
        // Tests that fill `keys` by hand must use this form.
        return id.directoryIdentity.value_or(QString()) + "|" + id.relativePath.value_or(QString()) + "|" +
            id.sourceRevision;
    }
    QCoro::Task<std::optional<QSet<QString>>> receiptKeys() override
    {
        // Unreadable receipts are reported as no value, which differs from an empty set, meaning
        // that none exist.
        if (fail) co_return std::nullopt;
        co_return keys;
    }
    QCoro::Task<void> commit(FramedIdentity identity, platform::Date) override
    {
        if (fail) throw std::runtime_error("unreadable receipts");
        keys.insert(receiptKey(identity));
        co_return;
    }
};

class FakeThumbnails : public ThumbnailCacheMaintenance {
public:
    // Starts above zero so that the reset in removeAll shows.
    imaging::PhotoThumbnailCacheStats figures{3, 300};
    bool fail = false;
    QCoro::Task<void> removeAll() override
    {
        if (fail) throw std::runtime_error("locked");
        figures = {};
        co_return;
    }
    // Each measurement takes the next delay, if any, on `clock`: the figures are read at the
    // start, as a slow disk walk would, and arrive when the test moves the clock.
    platform::Clock* clock = nullptr;
    // Used up from the front, one per measurement; once empty, or without a clock, measurements
    // return at once.
    std::deque<double> measureSeconds;
    QCoro::Task<imaging::PhotoThumbnailCacheStats> diskStats() override
    {
        // Copied before the wait: if removeAll runs meanwhile, this measurement still returns the
        // old figures, which lets a test produce an outdated result.
        const imaging::PhotoThumbnailCacheStats measured = figures;
        if (clock && !measureSeconds.empty()) {
            const double seconds = measureSeconds.front();
            measureSeconds.pop_front();
            auto waiting = platform::sleep(platform::seconds(seconds), {}, *clock);
            co_await std::move(waiting);
        }
        co_return measured;
    }
};

// The camera a fake read names: the file's first line when it is text. A real photo's first
// bytes (a JPEG's JFIF header) are no text, and name no camera, as with the app's own reader.
inline QString cameraLine(const QByteArray& line)
{
    const QString text = QString::fromUtf8(line).trimmed();
    // The line break must be trimmed first, as it isn't printable. Invalid UTF-8 decodes to the
    // replacement character, which has to be excluded by itself. An empty line passes and gives an
    // empty camera name.
    const bool readable = std::all_of(text.begin(), text.end(), [](QChar c) {
        return c.isPrint() && c != QChar::ReplacementCharacter;
    });
    return readable ? text : QString::fromUtf16(MetadataPlaceholder::cameraNotRead);
}

// Counts reads; the photo's camera text is the file's first line.
struct ReadLog {
    std::atomic<bool> hold{false}; // reads wait while set
    std::mutex mutex;
    // Repeated reads of a file are kept, so count() gives reads, not distinct files.
    QStringList paths;
    void add(const QString& path)
    {
        std::lock_guard lock(mutex);
        paths << path;
    }
    int count()
    {
        std::lock_guard lock(mutex);
        return int(paths.size());
    }
    void clear()
    {
        std::lock_guard lock(mutex);
        paths.clear();
    }
};

struct MonitorLog {
    // Entries stay after their monitor is gone, and fire() needs at least one.
    std::vector<std::pair<QString, std::function<void()>>> started;
    // Monitors whose handle is still held.
    int live = 0;
    // Fires the newest monitor's callback as the watcher thread would.
    void fire() { started.back().second(); }
};

// Stores receive the address of `clock`, so declare the harness before the store and let it
// outlive it.
struct StoreHarness {
    borealith::testing::TestClock clock;
    std::unique_ptr<platform::UserDefaults> defaults = platform::UserDefaults::inMemory();
    std::shared_ptr<FakeIndexStore> index = std::make_shared<FakeIndexStore>();
    std::shared_ptr<FakeReceipts> receipts = std::make_shared<FakeReceipts>();
    std::shared_ptr<FakeThumbnails> thumbnails = std::make_shared<FakeThumbnails>();
    std::shared_ptr<ReadLog> reads = std::make_shared<ReadLog>();
    std::shared_ptr<MonitorLog> monitors = std::make_shared<MonitorLog>();
    PhotoLibraryStoreOptions startup; // the clock is set by options()

    PhotoLibraryStoreOptions options()
    {
        PhotoLibraryStoreOptions o = startup;
        o.clock = &clock;
        return o;
    }

    LibraryServices services()
    {
        LibraryServices s;
        s.indexStore = index;
        s.framedStateStore = receipts;
        s.thumbnailCache = thumbnails;
        // The callbacks capture shared pointers and not the harness, so a read still running on
        // another thread keeps its log alive.
        auto log = reads;
        s.readAsset = [log](const QString& path) {
            while (log->hold) std::this_thread::sleep_for(std::chrono::milliseconds(1));
            // Logged after the hold ends, so count() leaves out reads that are still waiting.
            log->add(path);
            PhotoAsset photo;
            // A new id at every read: reading the same file twice gives two different ids.
            photo.id = QUuid::createUuid();
            photo.filename = QFileInfo(path).fileName();
            photo.fileURL = QUrl::fromLocalFile(path);
            photo.format = PhotoFormats::fromFileName(path);
            photo.metadataLoadState = PhotoMetadataLoadState::loaded;
            photo.sourceModifiedAt = platform::Date::fromQDateTime(QFileInfo(path).lastModified());
            QFile file(path);
            // A file that can't be opened still gives a photo, with the camera left at its
            // default.
            if (file.open(QIODevice::ReadOnly)) photo.metadata.camera = cameraLine(file.readLine());
            return photo;
        };
        auto monitorLog = monitors;
        s.directoryChangeMonitorFactory = [monitorLog](const QString& path, std::function<void()> onChange) {
            monitorLog->started.emplace_back(path, std::move(onChange));
            ++monitorLog->live;
            // A shared pointer runs its custom deleter even when it holds null, so `live` drops
            // when the last owner lets the handle go.
            return std::shared_ptr<void>(nullptr, [monitorLog](void*) { --monitorLog->live; });
        };
        s.createBookmark = [](const QString& path) { return QByteArray("bookmark:") + path.toUtf8(); };
        s.resolveBookmark = [](const QByteArray& data) -> std::optional<ResolvedBookmark> {
            if (!data.startsWith("bookmark:")) return std::nullopt;
            // Skips the 9 characters of "bookmark:", turning "bookmark:/p" back into "/p".
            return ResolvedBookmark{QString::fromUtf8(data.mid(9)), false};
        };
        s.localize = [](const QString& key) { return key; };
        s.planImport = [](const QStringList& paths, const borealith::platform::CancellationToken&) {
            ImportPlan plan;
            for (const auto& path : paths) {
                if (QFileInfo(path).isDir()) {
                    QStringList photoFiles;
                    QDirIterator walk(path, QDir::Files, QDirIterator::Subdirectories);
                    // The iterator promises no order, so tests shouldn't rely on the order of
                    // these files.
                    while (walk.hasNext())
                        if (const QString file = walk.next(); PhotoFormats::isSupportedFileName(file))
                            photoFiles << QFileInfo(file).canonicalFilePath();
                    // Folders are added even without photos, and nested ones are not merged. A
                    // path that doesn't exist matches neither branch and is dropped.
                    plan.folders.push_back({QFileInfo(path).canonicalFilePath(), photoFiles});
                } else if (QFileInfo(path).isFile() && PhotoFormats::isSupportedFileName(path)) {
                    plan.looseFiles << QFileInfo(path).canonicalFilePath();
                }
            }
            plan.distinctFileCount = plan.looseFiles.size();
            return plan;
        };
        return s;
    }

    // Each store shares this harness's fakes and defaults, so a second one finds what the first
    // one saved.
    std::unique_ptr<PhotoLibraryStore> make(std::vector<PhotoAsset> photos = {})
    {
        return std::make_unique<PhotoLibraryStore>(std::move(photos), *defaults, services(), options());
    }
};

// Creates missing parent folders and replaces the content of an existing file.
inline void writeFile(const QString& path, const QByteArray& content = "Camera\n")
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(content);
}

inline void writePhotos(const QString& folder, int count, const char* pattern = "IMG_%d.jpg",
                        const QByteArray& content = "Camera\n")
{
    // Numbering starts at 1: a count of 3 writes IMG_1.jpg to IMG_3.jpg. The pattern must take
    // exactly one int.
    for (int i = 1; i <= count; ++i) writeFile(folder + "/" + QString::asprintf(pattern, i), content);
}

template <class T>
T run(QCoro::Task<T>&& task)
{
    // Spins an event loop until the task ends, so other queued work on this thread may run
    // meanwhile. An exception from the task is thrown here.
    return QCoro::waitFor(std::move(task));
}

inline void run(QCoro::Task<void>&& task)
{
    QCoro::waitFor(std::move(task));
}

// Lets queued main-thread work (monitor hops, scheduled rescans) run.
inline void drainEvents()
{
    // Repeated because an event handled in one pass may queue another. It doesn't wait for timers
    // that are not yet due.
    for (int i = 0; i < 20; ++i) QCoreApplication::processEvents(QEventLoop::AllEvents);
}

// Records a value each time an observed property changes.
template <class T>
class ChangeRecorder {
public:
    // The first read only registers what to observe, so `values` stays empty until something
    // changes.
    ChangeRecorder(std::function<T()> read) : m_read(std::move(read)) { arm(); }
    std::vector<T> values;

private:
    // Observes the properties read by `m_read` until the next change, then records and arms again.
    // The callbacks capture `this`, so the recorder must not be moved or copied while armed.
    void arm()
    {
        m_tracking = platform::withObservationTracking([this] { m_read(); },
                                                       [this] {
                                                           // Read untracked, so that recording adds no
                                                           // observation of its own; the call to arm() below
                                                           // makes the tracked read.
                                                           platform::withoutObservationTracking(
                                                               [this] { values.push_back(m_read()); });
                                                           arm();
                                                       });
    }
    std::function<T()> m_read;
    std::shared_ptr<platform::ObservationTracking> m_tracking;
};

} // namespace borealith::testing
