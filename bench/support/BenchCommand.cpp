#include "BenchCommand.h"

#include <QFile>

namespace borealith::bench {

std::vector<BenchCommand>& registeredCommands()
{
    static std::vector<BenchCommand> commands;
    return commands;
}

qint64 peakResidentBytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:")) return line.mid(6).trimmed().split(' ').value(0).toLongLong() * 1024;
    }
    return 0;
}

} // namespace borealith::bench
