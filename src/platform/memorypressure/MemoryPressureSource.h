#pragma once

// The system's memory pressure as warning and critical events: cgroup v2 `memory.events` and
// the memory limit of the app's cgroup, the kernel's pressure stall information, else the share
// of available memory. Polled on a thread of its own once somebody listens; `simulate()`
// delivers an event at once for tests.

#include <QByteArray>

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <thread>

namespace borealith::platform {

enum class MemoryPressureLevel { normal, warning, critical };

class MemoryPressureSource {
public:
    using Handler = std::function<void(MemoryPressureLevel)>;

    // What one poll reads; every field is absent when its file is not readable.
    struct Readings {
        std::optional<std::int64_t> cgroupHighEvents; // memory.events "high"
        std::optional<std::int64_t> cgroupMaxEvents; // memory.events "max" plus "oom"
        std::optional<std::int64_t> cgroupCurrent; // memory.current
        std::optional<std::int64_t> cgroupLimit; // memory.max (absent when "max")
        std::optional<double> someAverage10; // /proc/pressure/memory "some avg10"
        std::optional<double> fullAverage10; // /proc/pressure/memory "full avg10"
        std::optional<std::int64_t> memAvailable; // /proc/meminfo, bytes
        std::optional<std::int64_t> memTotal;
    };

    MemoryPressureSource() = default;
    ~MemoryPressureSource();
    MemoryPressureSource(const MemoryPressureSource&) = delete;
    MemoryPressureSource& operator=(const MemoryPressureSource&) = delete;

    // The process-wide source.
    static MemoryPressureSource& shared();

    // Calls `handler` on the polling thread for every warning or critical event from now on and
    // starts polling; returns an id for removeHandler().
    int addHandler(Handler handler);
    void removeHandler(int id);

    // Delivers `level` to every handler now, on the calling thread.
    void simulate(MemoryPressureLevel level);

    // The level that one poll's readings show; `previous` is the poll before (event counters
    // count as pressure only when they grew).
    static MemoryPressureLevel levelOf(const Readings& now, const Readings& previous);
    static Readings read();
    // Parsers of the kernel's files, for tests.
    static std::optional<std::int64_t> keyedValue(const QByteArray& text, const QByteArray& key);
    static std::optional<double> pressureAverage10(const QByteArray& text, const QByteArray& line);

private:
    void deliver(MemoryPressureLevel level);
    void poll();

    std::mutex m_lock;
    std::condition_variable m_wake;
    std::map<int, Handler> m_handlers;
    int m_nextId = 1;
    bool m_stopping = false;
    std::thread m_thread;
};

} // namespace borealith::platform
