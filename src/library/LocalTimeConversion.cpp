#include "library/LocalTimeConversion.h"

#include <QDateTime>

#include <array>
#include <chrono>

namespace borealith::library {

namespace {

using Clock = std::chrono::steady_clock;

// A change of the system's zone reaches a thread's conversions within this time.
constexpr Clock::duration kRemembered = std::chrono::seconds(1);
// A worker reads the photos of a folder in order: the ones in a row mostly share a few hours.
constexpr std::size_t kHours = 8;

std::optional<qint64> converted(const QDate& date, const QTime& time)
{
    const QDateTime local(date, time, Qt::LocalTime);
    if (!local.isValid()) return std::nullopt;
    return local.toMSecsSinceEpoch();
}

// The offset from UTC that local time keeps through `hour` (a local time written as UTC), or
// nothing when it differs at the hour's two ends or a time there is invalid. No zone changes
// its offset twice within an hour, so equal ends leave no change between them.
std::optional<qint64> steadyOffset(const QDateTime& hour)
{
    std::optional<qint64> offset;
    for (qint64 seconds : {0, 3599}) {
        const QDateTime written = hour.addSecs(seconds);
        const std::optional<qint64> instant = converted(written.date(), written.time());
        if (!instant) return std::nullopt;
        const qint64 sample = written.toMSecsSinceEpoch() - *instant;
        if (offset && *offset != sample) return std::nullopt;
        offset = sample;
    }
    return offset;
}

class HourOffsets {
public:
    std::optional<qint64> convert(const QDate& date, const QTime& time)
    {
        const QDateTime hour(date, QTime(time.hour(), 0), Qt::UTC);
        Entry& entry = entryFor(hour.toMSecsSinceEpoch());
        if (entry.sightings++ == 1) entry.offset = steadyOffset(hour);
        if (!entry.offset) return converted(date, time);
        return QDateTime(date, time, Qt::UTC).toMSecsSinceEpoch() - *entry.offset;
    }

private:
    struct Entry {
        qint64 hour = 0;
        Clock::time_point since;
        int sightings = 0; // the offset is looked for at the second
        std::optional<qint64> offset;
    };

    Entry& entryFor(qint64 hour)
    {
        const Clock::time_point now = Clock::now();
        for (Entry& entry : m_entries)
            if (entry.sightings > 0 && entry.hour == hour && now - entry.since < kRemembered) return entry;
        Entry& oldest = m_entries[m_next];
        m_next = (m_next + 1) % kHours;
        oldest = Entry{hour, now, 0, std::nullopt};
        return oldest;
    }

    std::array<Entry, kHours> m_entries{};
    std::size_t m_next = 0;
};

} // namespace

std::optional<qint64> localTimeToMSecsSinceEpoch(const QDate& date, const QTime& time)
{
    thread_local HourOffsets offsets;
    return offsets.convert(date, time);
}

} // namespace borealith::library
