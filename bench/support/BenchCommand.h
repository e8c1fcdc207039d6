#pragma once

#include <QStringList>

#include <functional>
#include <vector>

namespace borealith::bench {

// One subcommand of borealith-bench. Each subcommand file registers itself with
// BOREALITH_BENCH_COMMAND so main.cpp needs no edit when one is added.
struct BenchCommand {
    const char* name;
    const char* usage;
    std::function<int(const QStringList& arguments)> run;
};

std::vector<BenchCommand>& registeredCommands();

struct BenchRegistration {
    BenchRegistration(BenchCommand command) { registeredCommands().push_back(std::move(command)); }
};

// Peak resident set size of this process in bytes (from /proc/self/status VmHWM).
qint64 peakResidentBytes();
// Resident set size of this process now, in bytes (VmRSS).
qint64 residentBytes();

} // namespace borealith::bench

#define BOREALITH_BENCH_COMMAND(identifier, ...) \
    static ::borealith::bench::BenchRegistration identifier##Registration({__VA_ARGS__})
