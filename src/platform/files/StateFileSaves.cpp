/*
 * Saves state files and passes the outcome to registered listeners. Both save functions write
 * through writeFileAtomically and then call report(), which decides whether the result is news;
 * damaged files are moved aside first and then go through reportDamage(). Listeners and the set of
 * failing paths sit in one process-wide record behind a mutex, and the callbacks run after that
 * mutex is released.
 */
#include "platform/files/StateFileSaves.h"

#include "platform/files/AtomicWrite.h"
#include "platform/files/FileIO.h"

#include <QDateTime>
#include <QSet>

#include <map>
#include <mutex>
#include <vector>

namespace borealith::platform::files {

namespace {

struct Listeners {
    std::mutex mutex;
    std::map<int, StateFileSaveReports::Listener> byID;
    std::map<int, StateFileSaveReports::DamageListener> damageByID;
    // Shared by both maps, so an id belongs to one listener only and stopListening() can erase it
    // from both.
    int nextID = 1;
    QSet<QString> failingPaths;
};

Listeners& listeners()
{
    // Never deleted, so saves made while static objects are being destroyed still find it.
    static Listeners* all = new Listeners;
    return *all;
}

} // namespace

bool saveStateFile(StateFile file, const QString& path, const QByteArray& bytes, QString* error)
{
    const AtomicWriteResult result = writeFileAtomically(path, bytes);
    if (!result && error) *error = result.message();
    StateFileSaveReports::shared().report({file, path, result.error});
    return bool(result);
}

StateFileSave saveStateFileTelling(StateFile file, const QString& path, const QByteArray& bytes)
{
    const StateFileSave save{file, path, writeFileAtomically(path, bytes).error};
    StateFileSaveReports::shared().report(save);
    return save;
}

std::optional<QString> moveDamagedStateFileAside(const QString& path)
{
    // The stamp counts whole seconds; a second file moved within the same second gets moveAside's
    // "-2".
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    return moveAside(path, QStringLiteral(".damaged-") + stamp);
}

std::optional<QString> keepDamagedStateFileAside(StateFile file, const QString& path, qint64 keptEntries)
{
    std::optional<QString> aside = moveDamagedStateFileAside(path);
    // Told even when the move failed, with `aside` then empty. `damagedFiles` keeps its default of
    // 1.
    StateFileSaveReports::shared().reportDamage({file, path, aside, keptEntries});
    return aside;
}

StateFileSaveReports& StateFileSaveReports::shared()
{
    static StateFileSaveReports reports;
    return reports;
}

int StateFileSaveReports::listen(Listener listener)
{
    Listeners& all = listeners();
    std::lock_guard lock(all.mutex);
    const int id = all.nextID++;
    all.byID.emplace(id, std::move(listener));
    return id;
}

int StateFileSaveReports::listenForDamage(DamageListener listener)
{
    Listeners& all = listeners();
    std::lock_guard lock(all.mutex);
    const int id = all.nextID++;
    all.damageByID.emplace(id, std::move(listener));
    return id;
}

void StateFileSaveReports::stopListening(int id)
{
    Listeners& all = listeners();
    std::lock_guard lock(all.mutex);
    all.byID.erase(id);
    all.damageByID.erase(id);
}

// Outcomes good, ENOSPC, ENOSPC, good, good for one path give three calls: both failures and the
// first good save after them.
void StateFileSaveReports::report(const StateFileSave& save)
{
    Listeners& all = listeners();
    std::vector<Listener> toCall;
    {
        std::lock_guard lock(all.mutex);
        // Good saves are news only after a failure of the same file.
        if (save.error == 0 && !all.failingPaths.remove(save.path)) return;
        if (save.error != 0) all.failingPaths.insert(save.path);
        // Copied so the calls below run unlocked: a listener may then save, listen or stop
        // listening without deadlock. One removed after this copy can still be called once more.
        for (const auto& [id, listener] : all.byID) toCall.push_back(listener);
    }
    for (const Listener& listener : toCall) listener(save);
}

void StateFileSaveReports::reportDamage(const DamagedStateFile& damaged)
{
    Listeners& all = listeners();
    std::vector<DamageListener> toCall;
    {
        std::lock_guard lock(all.mutex);
        for (const auto& [id, listener] : all.damageByID) toCall.push_back(listener);
    }
    for (const DamageListener& listener : toCall) listener(damaged);
}

} // namespace borealith::platform::files
