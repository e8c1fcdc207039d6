// What one studio-draft save costs with the store full (100 drafts): read, decode, sort, encode
// and write the whole map, in memory and through the defaults file.

#include "framemodel/FrameRecipeStore.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

using namespace borealith::framemodel;
using borealith::platform::Date;
using borealith::platform::UserDefaults;
namespace json = borealith::platform::json;

namespace {

StudioDraft draftAt(double seconds)
{
    StudioDraft draft;
    draft.editorModeRawValue = QStringLiteral("frame");
    draft.updatedAt = Date{seconds};
    return draft;
}

void fill(FrameRecipeStore& store, int count)
{
    for (int i = 0; i < count; ++i) store.saveStudioDraft(draftAt(i), QUuid::createUuid());
}

void saveDraftWhenFull(benchmark::State& state, UserDefaults& defaults)
{
    double seconds = 1000;
    FrameRecipeStore store(defaults, [&] { return Date{++seconds}; });
    fill(store, FrameRecipeStore::kMaximumStudioDrafts);
    for (auto _ : state) store.saveStudioDraft(draftAt(++seconds), QUuid::createUuid());
    state.counters["storedBytes"] = double(defaults.dataValue(FrameRecipeStore::kStudioDraftsKey)->size());
}

void BM_SaveStudioDraftInMemory(benchmark::State& state)
{
    auto defaults = UserDefaults::inMemory();
    saveDraftWhenFull(state, *defaults);
}
BENCHMARK(BM_SaveStudioDraftInMemory)->Unit(benchmark::kMillisecond);

void BM_SaveStudioDraftToFile(benchmark::State& state)
{
    QTemporaryDir folder;
    auto defaults = UserDefaults::atPath(folder.filePath(QStringLiteral("defaults.json")));
    saveDraftWhenFull(state, *defaults);
}
BENCHMARK(BM_SaveStudioDraftToFile)->Unit(benchmark::kMillisecond);

void BM_DecodeFrameConfiguration(benchmark::State& state)
{
    const QByteArray bytes = json::dumpBytes(json::Json(FrameConfiguration{}));
    for (auto _ : state) benchmark::DoNotOptimize(json::parse(bytes).get<FrameConfiguration>());
    state.counters["bytes"] = double(bytes.size());
}
BENCHMARK(BM_DecodeFrameConfiguration)->Unit(benchmark::kMicrosecond);

} // namespace
