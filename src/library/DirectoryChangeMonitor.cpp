/*
 * Hands the path and callback straight to a recursive watcher held as a member, so watching lasts
 * as long as the monitor, and supplies a factory that wraps this construction.
 */
#include "library/DirectoryChangeMonitor.h"

namespace borealith::library {

DirectoryChangeMonitor::DirectoryChangeMonitor(const QString& path, std::function<void()> onChange)
    : m_watcher(path, std::move(onChange))
{}

DirectoryChangeMonitor::DirectoryChangeMonitor(const QString& path, std::function<void()> onChange,
                                               platform::RecursiveDirectoryWatcher::Timing timing)
    : m_watcher(path, std::move(onChange), timing)
{}

DirectoryChangeMonitorFactory defaultDirectoryChangeMonitorFactory()
{
    // The caller owns the monitor returned by each call.
    return [](const QString& path, std::function<void()> onChange) -> std::unique_ptr<DirectoryChangeMonitoring> {
        return std::make_unique<DirectoryChangeMonitor>(path, std::move(onChange));
    };
}

} // namespace borealith::library
