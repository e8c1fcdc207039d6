/*
 * A background thread samples the kernel's memory figures about every two seconds, reduces them to
 * a level and calls the registered handlers when that level rises. The first addHandler() starts
 * the thread and the destructor stops it; simulate() delivers on its caller's thread instead.
 * m_lock guards the handlers, the id counter and the stop flag, and is let go while files are read
 * and handlers run. A figure that cannot be read stays unset and never raises the level.
 */
#include "platform/memorypressure/MemoryPressureSource.h"

#include <QFile>

#include <chrono>
#include <vector>

namespace borealith::platform {

namespace {

constexpr auto pollInterval = std::chrono::seconds(2);

// Reads at most 64 KiB; a file that cannot be opened gives an empty array, in which the parsers
// below find no value.
QByteArray readSmallFile(const QByteArray& path)
{
    QFile file(QString::fromLocal8Bit(path));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.read(64 * 1024);
}

// "/sys/fs/cgroup/<path>" of this process's cgroup v2, or empty.
QByteArray cgroupFolder()
{
    const QByteArray text = readSmallFile("/proc/self/cgroup");
    for (const QByteArray& line : text.split('\n')) {
        // "0::/app.slice/x" becomes "/sys/fs/cgroup/app.slice/x".
        if (line.startsWith("0::")) return "/sys/fs/cgroup" + line.mid(3).trimmed();
    }
    return {};
}

} // namespace

MemoryPressureSource::~MemoryPressureSource()
{
    {
        // Set under the lock so poll() cannot miss the wake-up between testing the flag and going
        // to sleep. The lock must be free again before join(), as poll() needs it to finish.
        std::lock_guard lock(m_lock);
        m_stopping = true;
    }
    m_wake.notify_all();
    if (m_thread.joinable()) m_thread.join();
}

MemoryPressureSource& MemoryPressureSource::shared()
{
    static MemoryPressureSource source;
    return source;
}

int MemoryPressureSource::addHandler(Handler handler)
{
    std::lock_guard lock(m_lock);
    const int id = m_nextId++;
    m_handlers.emplace(id, std::move(handler));
    // Not joinable means not started yet; the thread then keeps running even when the last handler
    // is removed.
    if (!m_thread.joinable()) m_thread = std::thread([this] { poll(); });
    return id;
}

void MemoryPressureSource::removeHandler(int id)
{
    std::lock_guard lock(m_lock);
    m_handlers.erase(id);
}

void MemoryPressureSource::simulate(MemoryPressureLevel level)
{
    deliver(level);
}

void MemoryPressureSource::deliver(MemoryPressureLevel level)
{
    if (level == MemoryPressureLevel::normal) return;
    std::vector<Handler> handlers;
    {
        // Handlers run from copies, outside the lock, so they may add or remove handlers
        // themselves. One removed meanwhile still gets this event.
        std::lock_guard lock(m_lock);
        for (const auto& [id, handler] : m_handlers) handlers.push_back(handler);
    }
    for (const Handler& handler : handlers) handler(level);
}

void MemoryPressureSource::poll()
{
    // A baseline: the cgroup event counters are cumulative, and only growth after this reading
    // counts.
    Readings previous = read();
    MemoryPressureLevel reported = MemoryPressureLevel::normal;
    std::unique_lock lock(m_lock);
    // False on a timeout, which means another sample is due; true once stopping, which ends the
    // thread.
    while (!m_wake.wait_for(lock, pollInterval, [this] { return m_stopping; })) {
        // deliver() takes m_lock itself, and the mutex is not recursive.
        lock.unlock();
        const Readings now = read();
        const MemoryPressureLevel level = levelOf(now, previous);
        previous = now;
        // One event per rise; staying at a level is not news, falling back re-arms it.
        if (level > reported) deliver(level);
        // Warning, critical, warning, critical gives three events: the drop is silent, but the
        // second critical is a rise again.
        reported = level;
        lock.lock();
    }
}

// Reads both "high 3" (3) and "MemTotal: 16 kB" (16384, in bytes). None when the key is absent or
// its number does not parse.
std::optional<std::int64_t> MemoryPressureSource::keyedValue(const QByteArray& text, const QByteArray& key)
{
    for (const QByteArray& line : text.split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() >= 2 && (fields[0] == key || fields[0] == key + ':')) {
            bool ok = false;
            const qint64 value = fields[1].toLongLong(&ok);
            if (!ok) return std::nullopt;
            return fields.size() >= 3 && fields[2] == "kB" ? value * 1024 : value;
        }
    }
    return std::nullopt;
}

// From "some avg10=1.25 avg60=0.80", `line` "some" gives 1.25, the share of time in percent over
// ten seconds.
std::optional<double> MemoryPressureSource::pressureAverage10(const QByteArray& text, const QByteArray& line)
{
    for (const QByteArray& row : text.split('\n')) {
        if (!row.startsWith(line + ' ')) continue;
        for (const QByteArray& field : row.split(' ')) {
            if (!field.startsWith("avg10=")) continue;
            bool ok = false;
            const double value = field.mid(6).toDouble(&ok);
            if (ok) return value;
        }
    }
    return std::nullopt;
}

MemoryPressureSource::Readings MemoryPressureSource::read()
{
    Readings readings;
    const QByteArray folder = cgroupFolder();
    if (!folder.isEmpty()) {
        const QByteArray events = readSmallFile(folder + "/memory.events");
        readings.cgroupHighEvents = keyedValue(events, "high");
        const auto max = keyedValue(events, "max");
        const auto oom = keyedValue(events, "oom");
        // Summed so that growth in either counter shows; one that is absent counts as 0.
        if (max || oom) readings.cgroupMaxEvents = max.value_or(0) + oom.value_or(0);
        bool ok = false;
        const qint64 current = readSmallFile(folder + "/memory.current").trimmed().toLongLong(&ok);
        if (ok) readings.cgroupCurrent = current;
        const qint64 limit = readSmallFile(folder + "/memory.max").trimmed().toLongLong(&ok);
        // Without a limit the file holds the word "max", which fails to parse and leaves the limit
        // unset.
        if (ok && limit > 0) readings.cgroupLimit = limit;
    }
    const QByteArray pressure = readSmallFile("/proc/pressure/memory");
    readings.someAverage10 = pressureAverage10(pressure, "some");
    readings.fullAverage10 = pressureAverage10(pressure, "full");
    const QByteArray meminfo = readSmallFile("/proc/meminfo");
    readings.memAvailable = keyedValue(meminfo, "MemAvailable");
    readings.memTotal = keyedValue(meminfo, "MemTotal");
    return readings;
}

// The checks can only raise the level, so the most severe one wins whatever their order. With 900
// of 1000 bytes used the ratio 0.90 gives warning; if only 4 % of the system's memory is available
// too, the result is critical.
MemoryPressureLevel MemoryPressureSource::levelOf(const Readings& now, const Readings& previous)
{
    MemoryPressureLevel level = MemoryPressureLevel::normal;
    const auto raise = [&](MemoryPressureLevel to) { level = std::max(level, to); };
    // Needs both readings, so a counter that has just appeared is not taken for growth.
    const auto grew = [](const auto& a, const auto& b) { return a && b && *a > *b; };

    if (grew(now.cgroupMaxEvents, previous.cgroupMaxEvents)) raise(MemoryPressureLevel::critical);
    if (grew(now.cgroupHighEvents, previous.cgroupHighEvents)) raise(MemoryPressureLevel::warning);
    if (now.cgroupCurrent && now.cgroupLimit) {
        const double used = double(*now.cgroupCurrent) / double(*now.cgroupLimit);
        if (used >= 0.95)
            raise(MemoryPressureLevel::critical);
        else if (used >= 0.85)
            raise(MemoryPressureLevel::warning);
    }
    if (now.fullAverage10 && *now.fullAverage10 >= 10.0) raise(MemoryPressureLevel::critical);
    if (now.someAverage10 && *now.someAverage10 >= 20.0) raise(MemoryPressureLevel::warning);
    if (now.memAvailable && now.memTotal && *now.memTotal > 0) {
        const double available = double(*now.memAvailable) / double(*now.memTotal);
        if (available <= 0.05)
            raise(MemoryPressureLevel::critical);
        else if (available <= 0.10)
            raise(MemoryPressureLevel::warning);
    }
    return level;
}

} // namespace borealith::platform
