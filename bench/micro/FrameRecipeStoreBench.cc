// What one studio-draft save costs the main thread, with the drafts in files of their own: the
// store alone (in memory and through files), and the framing session's whole save (the draft and
// the last used frame and sequence in the defaults file). The files themselves are written on the
// store's strand: "write" measures a save together with waiting for its file.

#include "appcore/AppPreferences.h"
#include "framemodel/FrameRecipeStore.h"
#include "framing/FramingSession.h"
#include "platform/tasks/Clock.h"
#include "render/ExportFileWriter.h"
#include "render/ShareFileWriter.h"

#include <benchmark/benchmark.h>

#include <QFileInfo>
#include <QTemporaryDir>

using namespace borealith;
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

// `count` drafts already on disk when the store opens, as a long-used app has them.
void writeDraftFiles(const QString& folder, int count)
{
    StudioDraftStore store(*UserDefaults::inMemory(), folder);
    for (int i = 0; i < count; ++i) store.save(draftAt(i), QUuid::createUuid());
    store.waitForWrites();
}

void BM_SaveStudioDraftInMemory(benchmark::State& state)
{
    auto defaults = UserDefaults::inMemory();
    double seconds = 1000;
    FrameRecipeStore store(*defaults, [&] { return Date{++seconds}; });
    for (int i = 0; i < FrameRecipeStore::kMaximumStudioDrafts; ++i)
        store.saveStudioDraft(draftAt(++seconds), QUuid::createUuid());
    for (auto _ : state) store.saveStudioDraft(draftAt(++seconds), QUuid::createUuid());
}
BENCHMARK(BM_SaveStudioDraftInMemory)->Unit(benchmark::kMillisecond);

// Main-thread time of a save with drafts on disk; the file writes are waited for outside the timing.
void BM_SaveStudioDraftToFile(benchmark::State& state)
{
    QTemporaryDir folder;
    auto defaults = UserDefaults::atPath(folder.filePath(QStringLiteral("defaults.json")));
    writeDraftFiles(StudioDraftStore::folderFor(*defaults), int(state.range(0)));
    double seconds = 1e6;
    FrameRecipeStore store(*defaults);
    store.saveStudioDraft(draftAt(++seconds), QUuid::createUuid()); // opens the store and trims it
    store.draftStore().waitForWrites();
    for (auto _ : state) {
        store.saveStudioDraft(draftAt(++seconds), QUuid::createUuid());
        state.PauseTiming();
        store.draftStore().waitForWrites();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SaveStudioDraftToFile)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

// A save together with its file write, for the disk's share.
void BM_WriteStudioDraftToFile(benchmark::State& state)
{
    QTemporaryDir folder;
    auto defaults = UserDefaults::atPath(folder.filePath(QStringLiteral("defaults.json")));
    double seconds = 1e6;
    FrameRecipeStore store(*defaults);
    for (auto _ : state) {
        store.saveStudioDraft(draftAt(++seconds), QUuid::createUuid());
        store.draftStore().waitForWrites();
    }
}
BENCHMARK(BM_WriteStudioDraftToFile)->Unit(benchmark::kMillisecond);

// The framing session's save after an edit: its draft, and the changed last frame in the defaults.
class NoLibrary final : public framing::FramingLibrary {
public:
    std::optional<photo::PhotoAsset> photo(const QUuid&) const override { return std::nullopt; }
    QCoro::Task<void> loadMetadata(QUuid) override { co_return; }
    QCoro::Task<void> markFramed(photo::PhotoAsset) override { co_return; }
};

class NoPanels final : public render::BatchExportDirectoryChooser,
                       public framing::ExportSavePanel,
                       public render::SharePicker,
                       public framing::FileRevealer {
public:
    std::optional<QString> chooseDirectory(const QString&, const QString&) override { return std::nullopt; }
    std::optional<QString> chooseSaveFile(const QString&, const QString&, const render::ExportTargetRules&) override
    {
        return std::nullopt;
    }
    bool show(std::shared_ptr<render::ShareSession>) override { return false; }
    QString reveal(const QString&) override { return {}; }
};

void BM_SessionSaveDraftAfterAnEdit(benchmark::State& state)
{
    QTemporaryDir folder;
    auto defaults = UserDefaults::atPath(folder.filePath(QStringLiteral("defaults.json")));
    writeDraftFiles(StudioDraftStore::folderFor(*defaults), int(state.range(0)));
    appcore::AppPreferences preferences(*defaults);
    FrameRecipeStore recipes(*defaults);
    for (int i = 0; i < 12; ++i) recipes.saveRecipe(QStringLiteral("recipe %1").arg(i), {}, {}, {});
    NoLibrary library;
    NoPanels panels;
    auto session = framing::FramingSession::create({library, preferences, recipes},
                                                   {framing::StandardFramingRenderer::shared(),
                                                    {panels, panels, panels, panels},
                                                    render::ShareFileWriter::shared(),
                                                    platform::Clock::system(),
                                                    render::ExportFileWriter::standard()},
                                                   {}, QUuid::createUuid());
    double padding = 0;
    for (auto _ : state) {
        session->editConfiguration(
            [&](FrameConfiguration& c) { c.optionsByPreset[c.preset].paddingBottom = ++padding; });
        session->saveDraft();
        state.PauseTiming();
        recipes.draftStore().waitForWrites();
        state.ResumeTiming();
    }
    state.counters["defaultsBytes"] = double(QFileInfo(defaults->filePath()).size());
}
BENCHMARK(BM_SessionSaveDraftAfterAnEdit)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_DecodeFrameConfiguration(benchmark::State& state)
{
    const QByteArray bytes = json::dumpBytes(json::Json(FrameConfiguration{}));
    for (auto _ : state) benchmark::DoNotOptimize(json::parse(bytes).get<FrameConfiguration>());
    state.counters["bytes"] = double(bytes.size());
}
BENCHMARK(BM_DecodeFrameConfiguration)->Unit(benchmark::kMicrosecond);

} // namespace
