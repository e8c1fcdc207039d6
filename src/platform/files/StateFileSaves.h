#pragma once

// The files the app keeps its state in (settings, framed records, library indexes, drafts, the
// canvas layout) are saved through saveStateFile: written atomically, and a save that fails is
// told to whoever listens, so the window can say that changes are not being kept instead of
// losing them without a word. A later save of the same file that works is told too, and so is a
// file found damaged and kept aside.

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

namespace borealith::platform::files {

enum class StateFile { settings, framedRecords, libraryIndex, drafts, canvasLayout };

struct StateFileSave {
    StateFile file = StateFile::settings;
    QString path;
    // 0 when saved; else the system's error number (ENOSPC for a full disk).
    int error = 0;
};

// A state file found damaged as it was read (cut short, zeroed, not what the app writes, or a
// link, FIFO or folder in its place): moved aside as it was, so nothing the user had is lost,
// while the app goes on with what could still be read.
struct DamagedStateFile {
    StateFile file = StateFile::settings;
    QString path;
    std::optional<QString> keptAsidePath; // none when it could not be moved
    qint64 keptEntries = 0; // the settings or records that could still be read
    // For a folder of files (the drafts): how many of its files were damaged, `path` then being
    // the folder and `keptAsidePath` where the first of them went.
    qint64 damagedFiles = 1;
};

// Writes `bytes` to `path` atomically (AtomicWrite.h). False, with `error` set, when it failed.
bool saveStateFile(StateFile file, const QString& path, const QByteArray& bytes, QString* error = nullptr);
// The same, giving the save as it is told (its error 0 when it worked).
StateFileSave saveStateFileTelling(StateFile file, const QString& path, const QByteArray& bytes);

// Moves whatever is at `path` aside as "<path>.damaged-<time>" and tells the listeners. The new
// name, or none when it could not be moved: the caller must then leave the file alone.
std::optional<QString> keepDamagedStateFileAside(StateFile file, const QString& path, qint64 keptEntries);
// The same move, told by the caller (who tells several files at once).
std::optional<QString> moveDamagedStateFileAside(const QString& path);

// Listeners hear every failed save, and the first good save of a file after one failed; damage
// listeners hear every damaged file. They are called on the thread that saved or read.
class StateFileSaveReports {
public:
    using Listener = std::function<void(const StateFileSave&)>;
    using DamageListener = std::function<void(const DamagedStateFile&)>;

    static StateFileSaveReports& shared();

    int listen(Listener listener);
    int listenForDamage(DamageListener listener);
    void stopListening(int id);
    void report(const StateFileSave& save);
    void reportDamage(const DamagedStateFile& damaged);
};

} // namespace borealith::platform::files
