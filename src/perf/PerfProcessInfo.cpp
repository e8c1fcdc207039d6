#include "perf/PerfProcessInfo.h"

#include <QFile>
#include <QTimeZone>

#include <time.h>
#include <unistd.h>

#include <optional>

namespace borealith::perf {

namespace {

QByteArray readProcFile(const char* path)
{
    // /proc files report a size of 0: read until the end instead of by size.
    QFile file(QString::fromLatin1(path));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

// The value of a "Name:   1234 kB" line of /proc/self/status, in bytes.
std::optional<qint64> statusKilobytes(const QByteArray& status, const QByteArray& name)
{
    for (const QByteArray& line : status.split('\n')) {
        if (!line.startsWith(name + ':')) continue;
        const QList<QByteArray> parts = line.mid(name.size() + 1).simplified().split(' ');
        bool ok = false;
        const qint64 kilobytes = parts.value(0).toLongLong(&ok);
        if (ok) return kilobytes * 1024;
    }
    return std::nullopt;
}

// Seconds since the epoch at which the machine booted ("btime" of /proc/stat).
std::optional<qint64> bootTime()
{
    for (const QByteArray& line : readProcFile("/proc/stat").split('\n')) {
        if (!line.startsWith("btime ")) continue;
        bool ok = false;
        const qint64 seconds = line.mid(6).trimmed().toLongLong(&ok);
        if (ok) return seconds;
    }
    return std::nullopt;
}

// Clock ticks from boot to this process's start (field 22 of /proc/self/stat). The command name
// in field 2 may hold spaces and parentheses, so fields are counted after its last ')'.
std::optional<qint64> startTicks()
{
    const QByteArray stat = readProcFile("/proc/self/stat");
    const qsizetype close = stat.lastIndexOf(')');
    if (close < 0) return std::nullopt;
    const QList<QByteArray> fields = stat.mid(close + 2).split(' ');
    // fields[0] is field 3 (state), so field 22 is fields[19].
    if (fields.size() < 20) return std::nullopt;
    bool ok = false;
    const qint64 ticks = fields[19].toLongLong(&ok);
    return ok ? std::optional(ticks) : std::nullopt;
}

} // namespace

QDateTime processStartTime()
{
    const auto boot = bootTime();
    const auto ticks = startTicks();
    const long ticksPerSecond = sysconf(_SC_CLK_TCK);
    if (!boot || !ticks || ticksPerSecond <= 0) return QDateTime::currentDateTimeUtc();
    const qint64 milliseconds = *boot * 1000 + *ticks * 1000 / ticksPerSecond;
    return QDateTime::fromMSecsSinceEpoch(milliseconds, QTimeZone::utc());
}

qint64 memoryFootprint()
{
    const QByteArray status = readProcFile("/proc/self/status");
    const auto anonymous = statusKilobytes(status, "RssAnon");
    if (!anonymous) return 0;
    return *anonymous + statusKilobytes(status, "VmSwap").value_or(0);
}

double threadProcessorSeconds()
{
    timespec used{};
    if (clock_gettime(CLOCK_THREAD_CPUTIME_ID, &used) != 0) return 0;
    return double(used.tv_sec) + double(used.tv_nsec) / 1e9;
}

} // namespace borealith::perf
