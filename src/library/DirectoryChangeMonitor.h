#pragma once

// While a library folder is open the library store keeps one change monitor on it. A monitor
// has no start or stop: it watches from its creation and stops for good when destroyed.

#include "platform/fswatch/RecursiveDirectoryWatcher.h"

#include <QString>

#include <functional>
#include <memory>

namespace borealith::library {

class DirectoryChangeMonitoring {
public:
    virtual ~DirectoryChangeMonitoring() = default;
};

// Watches a folder and everything below it; calls `onChange` (not on the main thread) once,
// 0.8 s after the last batch of each burst of changes. It never fails: a folder that cannot be
// watched gives a monitor that never calls. Destroying it, even from inside onChange, returns
// only when no onChange runs or will start.
class DirectoryChangeMonitor final : public DirectoryChangeMonitoring {
public:
    DirectoryChangeMonitor(const QString& path, std::function<void()> onChange);
    DirectoryChangeMonitor(const QString& path, std::function<void()> onChange,
                           platform::RecursiveDirectoryWatcher::Timing timing);

    bool isWatching() const { return m_watcher.isWatching(); }

private:
    platform::RecursiveDirectoryWatcher m_watcher;
};

// Watches nothing and never calls; for factories where no watching is wanted.
class NoopDirectoryChangeMonitor final : public DirectoryChangeMonitoring {};

using DirectoryChangeMonitorFactory =
    std::function<std::unique_ptr<DirectoryChangeMonitoring>(const QString& path, std::function<void()> onChange)>;

// The application's factory: a DirectoryChangeMonitor for each folder.
DirectoryChangeMonitorFactory defaultDirectoryChangeMonitorFactory();

} // namespace borealith::library
