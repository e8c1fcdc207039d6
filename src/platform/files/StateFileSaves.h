#pragma once

// The files the app keeps its state in (settings, framed records, library indexes, drafts, the
// canvas layout) are saved through saveStateFile: written atomically, and a save that fails is
// told to whoever listens, so the window can say that changes are not being kept instead of
// losing them without a word. A later save of the same file that works is told too.

#include <QByteArray>
#include <QString>

#include <functional>

namespace borealith::platform::files {

enum class StateFile { settings, framedRecords, libraryIndex, drafts, canvasLayout };

struct StateFileSave {
    StateFile file = StateFile::settings;
    QString path;
    // 0 when saved; else the system's error number (ENOSPC for a full disk).
    int error = 0;
};

// Writes `bytes` to `path` atomically (AtomicWrite.h). False, with `error` set, when it failed.
bool saveStateFile(StateFile file, const QString& path, const QByteArray& bytes, QString* error = nullptr);

// Listeners hear every failed save, and the first good save of a file after one failed. They are
// called on the thread that saved.
class StateFileSaveReports {
public:
    using Listener = std::function<void(const StateFileSave&)>;

    static StateFileSaveReports& shared();

    int listen(Listener listener);
    void stopListening(int id);
    void report(const StateFileSave& save);
};

} // namespace borealith::platform::files
