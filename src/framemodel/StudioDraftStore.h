#pragma once

// Where the studio drafts live: one file per photo, "<photo UUID>.json" holding the draft's JSON,
// in a folder beside the user-defaults file they belong to ("defaults.json" keeps its drafts in
// "defaults.drafts/"). Drafts are saved 0.3 s after every edit, so a save writes that one draft
// and nothing else; the 100 most recently updated drafts are kept.
//
// A save encodes the draft and updates the in-memory index on the calling (main) thread; the
// file is written atomically, and files of dropped drafts removed, in order on a strand of the
// store's own. Reads see every save at once. Destroying the store, and the application quitting,
// wait for the writes still queued.
//
// Drafts that older versions kept in user defaults under "studioDraftsByPhotoID" are moved into
// the folder once, the first time the store is used; the key is removed only after every draft
// was written. Defaults that live in memory keep their drafts in memory too.
//
// A draft file that is no draft (cut short, not JSON, of other types, or a link, FIFO or folder by
// a draft's name) is moved aside as it was when the folder is read, and told. One that names a
// value this version does not know is left as stored (it reads as no draft) until the photo's
// draft is saved again or the draft is among the oldest dropped.

#include "framemodel/StudioDraft.h"
#include "platform/defaults/UserDefaults.h"
#include "platform/tasks/SerialExecutor.h"

#include <QByteArray>
#include <QString>
#include <QUuid>

#include <functional>

#include <map>
#include <memory>
#include <optional>

class QObject;

namespace borealith::framemodel {

class StudioDraftStore {
public:
    static constexpr int kMaximumDrafts = 100;
    static inline const QString kLegacyDraftsKey = QStringLiteral("studioDraftsByPhotoID");

    // The folder for the drafts of `defaults`: beside its file, named after it with ".drafts";
    // empty for defaults kept in memory.
    static QString folderFor(const platform::UserDefaults& defaults);

    StudioDraftStore(platform::UserDefaults& defaults, QString folder);
    ~StudioDraftStore();
    StudioDraftStore(const StudioDraftStore&) = delete;
    StudioDraftStore& operator=(const StudioDraftStore&) = delete;

    // The photo's draft as stored (whatever its layout version), or none.
    std::optional<StudioDraft> draft(const QUuid& photoID) const;
    // Every draft that decodes, by photo id text.
    std::map<QString, StudioDraft> loadAll() const;
    // Stores the photo's draft and drops the oldest beyond 100. A draft holding a non-finite
    // number is not stored (the earlier one stays).
    void save(const StudioDraft& draft, const QUuid& photoID);

    // Runs `write` on the strand after the draft writes queued so far (at once for drafts kept in
    // memory). The recipe store leaves its own writes of values saved with every draft here.
    void writeBehind(std::function<void()> write);
    // Blocks until every queued write and removal has run.
    void waitForWrites() const;
    QString folder() const { return m_folder; }

private:
    struct Entry {
        double updatedAt = 0; // as stored; -infinity when unreadable, so such drafts go first
        QByteArray bytes; // the draft's JSON as stored
    };
    using Index = std::map<QUuid, Entry>;

    static Index indexOf(std::map<QUuid, QByteArray> files);
    // Takes over the strand's scan (or, in memory, the carried-over drafts) on first use.
    void ensureLoaded() const;
    void dropOldest();

    platform::UserDefaults& m_defaults;
    QString m_folder;
    mutable std::optional<Index> m_index;
    mutable std::shared_ptr<Index> m_scanned;
    std::unique_ptr<QObject> m_quitWatcher;
    std::unique_ptr<platform::SerialExecutor> m_writer; // last: destroyed (and drained) first
};

} // namespace borealith::framemodel
