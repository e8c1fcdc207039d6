#pragma once

// Turns the system's memory-pressure events into clean-up: for every warning or critical event
// it announces the pressure on the main thread (AppNotifications::memoryPressure; the tile
// renderers drop the images they do not show) and then empties the memory of the thumbnail and
// preview caches in the background. Their files on disk stay. One per process, started by the
// first main window to appear:
//
//   MemoryPressureBroadcaster::shared().start();

#include <functional>

namespace borealith::platform {
class MemoryPressureSource;
}

namespace borealith::shell {

class MemoryPressureBroadcaster {
public:
    // `purgeCaches` runs off the main thread after each announcement.
    MemoryPressureBroadcaster(platform::MemoryPressureSource& source, std::function<void()> purgeCaches);
    ~MemoryPressureBroadcaster();
    MemoryPressureBroadcaster(const MemoryPressureBroadcaster&) = delete;
    MemoryPressureBroadcaster& operator=(const MemoryPressureBroadcaster&) = delete;

    // The process's broadcaster over the system's source and the shared caches.
    static MemoryPressureBroadcaster& shared();

    // Starts listening; later calls do nothing.
    void start();
    bool isStarted() const { return m_handlerID != 0; }

    // One event, on the main thread: announce, then purge.
    void handleEvent();

private:
    platform::MemoryPressureSource& m_source;
    std::function<void()> m_purgeCaches;
    int m_handlerID = 0;
};

} // namespace borealith::shell
