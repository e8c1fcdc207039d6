// Costs of the shared mechanisms every subsystem leans on: observed reads and writes, string
// lookups, hops through a serial executor.
#include "l10n/AppL10n.h"
#include "platform/observation/Observable.h"
#include "platform/observation/ObservationTracking.h"
#include "platform/tasks/SerialExecutor.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <atomic>

using namespace borealith;

static void ObservableReadUntracked(benchmark::State& state)
{
    platform::Observable<int> value{1};
    // DoNotOptimize makes the result count as used; without it the compiler could drop the read
    // and time an empty loop.
    for (auto _ : state) benchmark::DoNotOptimize(value.get());
}
BENCHMARK(ObservableReadUntracked);

// A body reading 64 fields, as a view controller's token does per re-run.
static void ObservationTrackingOf64Reads(benchmark::State& state)
{
    std::vector<platform::Observable<int>> fields(64);
    for (auto _ : state) {
        // Tracking is set up anew and its result destroyed in each iteration, so the time covers
        // both along with the 64 reads.
        auto tracking = platform::withObservationTracking(
            [&] {
                for (const auto& field : fields) benchmark::DoNotOptimize(field.get());
            },
            [] {});
        benchmark::DoNotOptimize(tracking);
    }
}
BENCHMARK(ObservationTrackingOf64Reads);

static void ObservableSetUnchangedList(benchmark::State& state)
{
    platform::Observable<std::vector<int>> list{std::vector<int>(1000, 7)};
    // A separate vector with equal contents, so comparing the two finds no early difference to
    // stop at.
    const std::vector<int> same(1000, 7);
    for (auto _ : state) benchmark::DoNotOptimize(list.set(same));
}
BENCHMARK(ObservableSetUnchangedList);

static void L10nLookupWithEnglishFallback(benchmark::State& state)
{
    // Built once outside the loop, so that the timing covers the lookup alone.
    const QString key = QStringLiteral("没有这个键");
    for (auto _ : state) benchmark::DoNotOptimize(l10n::AppL10n::string(key, l10n::AppLanguage::japanese));
}
BENCHMARK(L10nLookupWithEnglishFallback);

static void SerialExecutorPostThroughput(benchmark::State& state)
{
    platform::SerialExecutor executor;
    std::atomic<int> counter = 0;
    for (auto _ : state) {
        for (int i = 0; i < 1000; ++i) executor.post([&] { ++counter; });
        // Waiting in each iteration counts the running of the tasks as well as their posting, and
        // keeps the queue from growing past 1000. It also leaves no task holding a reference to
        // counter when the function returns.
        executor.waitForIdle();
    }
    // Each iteration posts 1000 tasks, so the reported rate is tasks per second.
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(SerialExecutorPostThroughput);
