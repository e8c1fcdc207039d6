/*
 * Holds the list of subcommands and reads this process's memory figures from the kernel's status
 * text.
 */
#include "BenchCommand.h"

#include <QFile>

namespace borealith::bench {

std::vector<BenchCommand>& registeredCommands()
{
    // Built on the first call, because registrations in other files run during static
    // initialisation, in no fixed order between files.
    static std::vector<BenchCommand> commands;
    return commands;
}

namespace {
qint64 statusBytes(const QByteArray& field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        // The kernel reports kB: "VmRSS: 2048 kB" gives 2097152 bytes.
        if (line.startsWith(field))
            return line.mid(field.size()).trimmed().split(' ').value(0).toLongLong() * 1024;
    }
    return 0;
}
} // namespace

qint64 peakResidentBytes()
{
    return statusBytes("VmHWM:");
}

qint64 residentBytes()
{
    return statusBytes("VmRSS:");
}

} // namespace borealith::bench
