#pragma once

// Watches a folder and every folder below it with inotify, and calls `onChange` on its own
// thread once per burst of changes (see ChangeCoalescer). New subfolders are watched as they
// appear; a kernel queue overflow or a watch refused for lack of watches counts as a change.
// Hidden subfolders are not watched (the library never reads them).
//
// Destruction stops the watch: it waits for a running onChange to return, and no onChange
// starts after it has returned. Destroying the watcher from inside onChange is allowed.

#include <QString>

#include <chrono>
#include <functional>
#include <memory>

namespace borealith::platform {

class RecursiveDirectoryWatcher {
public:
    struct Timing {
        std::chrono::milliseconds latency{500};
        std::chrono::milliseconds quietPeriod{800};
    };

    RecursiveDirectoryWatcher(const QString& path, std::function<void()> onChange);
    RecursiveDirectoryWatcher(const QString& path, std::function<void()> onChange, Timing timing);
    ~RecursiveDirectoryWatcher();

    RecursiveDirectoryWatcher(const RecursiveDirectoryWatcher&) = delete;
    RecursiveDirectoryWatcher& operator=(const RecursiveDirectoryWatcher&) = delete;

    // False when the folder could not be watched at all; onChange is then never called.
    bool isWatching() const;
    // The number of folders watched now (for tests).
    int watchedFolderCount() const;
    // Whether a change was seen that is not reported yet (for tests: with none pending and no
    // new change on disk, no call comes).
    bool hasPendingChange() const;

private:
    struct State;
    std::shared_ptr<State> m_state;
};

} // namespace borealith::platform
