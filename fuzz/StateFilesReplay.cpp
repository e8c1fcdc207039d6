// Replays the state files' fuzz target (StateFileReaders.h) where libFuzzer is not at hand: over
// every file of a corpus folder, then over a fixed number of inputs made from that corpus by a
// fixed-seed mutator (cuts, flipped bits, stray brackets, deep nesting, runs of zeros, splices),
// so the test suite runs the same inputs on every machine. A crash or an undeclared exception
// fails the run.
//
//   state-files-replay CORPUS [--generated N] [--seed S]
//   state-files-replay --write-seeds DIR      the app's own writing of each store, as seeds

#include "StateFileReaders.h"

#include "appcore/AppPreferences.h"
#include "browser/spatial/CanvasLayoutFile.h"
#include "framemodel/FrameRecipeStore.h"
#include "library/FramedStateStore.h"
#include "library/PhotoIndexStore.h"
#include "perf/PerfReport.h"
#include "platform/defaults/UserDefaults.h"
#include "platform/files/FileIO.h"
#include "platform/json/Json.h"
#include "render/RenderPlan.h"
#include "updates/ReleaseManifest.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <cstdio>
#include <random>
#include <vector>

namespace {

using namespace borealith;

// One change of the kind damage and hostile writers make.
class Mutator {
public:
    // The seed fixes the whole run: with the same corpus, the same seed gives the same inputs in
    // the same order.
    explicit Mutator(quint64 seed) : m_random(seed) {}

    QByteArray mutate(const std::vector<QByteArray>& corpus)
    {
        // Starts from one corpus entry and applies one to four changes, each to the result of the
        // one before. The corpus must not be empty, as pick would then index past its end; main
        // checks this first.
        QByteArray bytes = pick(corpus);
        for (int changes = below(4) + 1; changes > 0; --changes) bytes = change(bytes, corpus);
        return bytes;
    }

private:
    // Takes a plain remainder because std::uniform_int_distribution may give different numbers in
    // different standard libraries, while the mt19937_64 sequence is fixed by the standard. A
    // bound below 1 counts as 1, which gives 0 and avoids dividing by zero.
    int below(int bound) { return int(m_random() % quint64(std::max(bound, 1))); }
    const QByteArray& pick(const std::vector<QByteArray>& corpus) { return corpus[std::size_t(below(int(corpus.size())))]; }

    QByteArray change(QByteArray bytes, const std::vector<QByteArray>& corpus)
    {
        static const char* const tokens[] = {"[", "]", "{", "}", "\"", ",", ":", "\\", "1e400", "-0", "NaN", "null",
                                             "true", "\"\\u0000\"", "\"\\ud800\"", "18446744073709551616", "-1",
                                             "0.5", "\"receipts\"", "\"records\"", "\"version\":", "\xff\xfe"};
        // Runs from 0 to the size inclusive, so an insertion can also land after the last byte.
        const int at = below(int(bytes.size()) + 1);
        switch (below(9)) {
        case 0: bytes.truncate(at); break;
        case 1:
            // The remainder brings a position at the end back to the first byte: in 3 bytes, at 3
            // flips a bit of byte 0. Empty input is skipped, as there is no byte to flip and the
            // remainder would divide by zero.
            if (!bytes.isEmpty()) bytes[at % bytes.size()] = char(bytes[at % bytes.size()] ^ (1 << below(8)));
            break;
        // A count that runs past the end removes only what is there.
        case 2: bytes.remove(at, below(64) + 1); break;
        // Repeats up to 256 bytes in place: "abcd" with at 1 and length 2 becomes "abcbcd".
        case 3: bytes.insert(at, bytes.mid(at, below(256) + 1)); break;
        case 4: {
            // Left uninitialized because the loop writes every byte.
            QByteArray noise(below(16) + 1, Qt::Uninitialized);
            for (char& byte : noise) byte = char(m_random());
            bytes.insert(at, noise);
            break;
        }
        case 5: bytes.insert(at, tokens[below(int(std::size(tokens)))]); break;
        case 6: {
            // Depths just around 256 and far above it, for readers that limit nesting or recurse.
            static const int depths[] = {255, 256, 257, 1000, 60'000};
            const int depth = depths[below(int(std::size(depths)))];
            // Opening and closing marks balance, so valid JSON stays valid and only gets deeper:
            // depth 2 around 7 gives [[7]] or {"a":{"a":7}}.
            if (below(2) == 0)
                bytes = QByteArray(depth, '[') + bytes + QByteArray(depth, ']');
            else
                bytes = QByteArray("{\"a\":").repeated(depth) + bytes + QByteArray(depth, '}');
            break;
        }
        case 7: bytes.append(QByteArray(below(4096) + 1, '\0')); break;
        // Joins the head of this input to the tail of a corpus entry, each cut at its own place:
        // "abcd" cut at 2 and "wxyz" from 3 give "abz".
        case 8: {
            const QByteArray& other = pick(corpus);
            bytes = bytes.left(at) + other.mid(below(int(other.size()) + 1));
            break;
        }
        }
        return bytes;
    }

    std::mt19937_64 m_random;
};

std::vector<QByteArray> readCorpus(const QString& folder)
{
    std::vector<QByteArray> corpus;
    const QDir dir(folder);
    // Sorted by name because entries are picked by index: another order would give other inputs
    // for the same seed. Files that cannot be read are left out, and a missing folder gives an
    // empty corpus.
    for (const QString& name : dir.entryList(QDir::Files, QDir::Name))
        if (auto bytes = platform::files::readFile(dir.filePath(name))) corpus.push_back(*bytes);
    return corpus;
}

// Each store written by the app itself, as the corpus the mutations start from.
void writeSeeds(const QString& folder)
{
    QDir().mkpath(folder);
    // The same id as kID in StateFileReaders, under which the readers ask the stores for their
    // data.
    const QUuid id = QUuid::fromString(QStringLiteral("{1B4E28BA-2FA1-11D2-883F-0016D3CCA427}"));
    QTemporaryDir scratch;
    // A file that cannot be read simply yields no seed.
    const auto copy = [&](const QString& from, const QString& name) {
        if (auto bytes = platform::files::readFile(from)) platform::files::writeAtomically(folder + "/" + name, *bytes);
    };
    {
        auto defaults = platform::UserDefaults::atPath(scratch.filePath("defaults.json"));
        appcore::AppPreferences preferences(*defaults, QStringList{QStringLiteral("en")});
        preferences.keepLastFrame.set(true);
        framemodel::FrameRecipeStore recipes(*defaults, &platform::Date::now, scratch.filePath("drafts"));
        recipes.saveRecipe(QStringLiteral("Night"), framemodel::FrameConfiguration{}, framemodel::ExportConfiguration{},
                           framemodel::SequenceConfiguration{});
        recipes.saveLastFrameConfiguration(framemodel::FrameConfiguration{});
        framemodel::StudioDraft draft;
        draft.editorModeRawValue = QStringLiteral("frame");
        draft.updatedAt = platform::Date{7.5e8};
        recipes.saveStudioDraft(draft, id);
        // Both stores must finish writing before the copies below read their files from disk.
        recipes.draftStore().waitForWrites();
        defaults->setStringList(QStringLiteral("favoritePhotoKeys"), {QStringLiteral("file:/photos/a.jpg")});
        defaults->waitForWrites();
    }
    copy(scratch.filePath("defaults.json"), "defaults.json");
    copy(scratch.filePath("drafts/" + platform::json::uuidString(id) + ".json"), "draft.json");

    library::FramedAssetKey key;
    key.directoryIdentity = platform::json::uuidString(id);
    key.relativePath = QStringLiteral("a.jpg");
    key.sourceRevision = QStringLiteral("r1");
    library::FramedStateStore(scratch.filePath("receipts.json")).commitNow({key, platform::Date{7.5e8}, std::nullopt});
    copy(scratch.filePath("receipts.json"), "receipts.json");

    library::PhotoIndexRecord record;
    record.fingerprint = {QStringLiteral("a.jpg"), 1234, platform::Date{7.1e8}};
    record.asset.id = id;
    record.asset.filename = QStringLiteral("a.jpg");
    library::PhotoIndexStore(scratch.filePath("indexes")).saveRecordsNow({record}, id, QStringLiteral("/photos"), 1);
    copy(scratch.filePath("indexes/" + platform::json::uuidString(id) + ".json"), "index.json");

    browser::writeCanvasEntries({{id, {120.5, -40}}}, folder + "/canvas.json");
    platform::files::writeAtomically(folder + "/render-plan.json",
                                     platform::json::dumpBytes(platform::json::Json(render::RenderPlan{})));
    platform::files::writeAtomically(folder + "/perf-report.json",
                                     perf::PerfProbe::encodeReport(perf::PerfProbe::defaultReport({})));
    // These two come from the source tree, not from the app's own writing, so the tree must still
    // be at the path compiled in.
    copy(QStringLiteral(BOREALITH_SOURCE_DIR "/resources/UpdateManifest.json"), "update-manifest.json");
    copy(QStringLiteral(BOREALITH_SOURCE_DIR "/resources/SampleCollections/manifest.json"), "sample-manifest.json");
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments().mid(1);
    if (arguments.size() == 2 && arguments[0] == QLatin1String("--write-seeds")) {
        writeSeeds(arguments[1]);
        return 0;
    }
    if (arguments.isEmpty()) {
        std::fprintf(stderr, "usage: state-files-replay CORPUS [--generated N] [--seed S]\n");
        return 2;
    }
    int generated = 0;
    quint64 seed = 79;
    // Flags follow the corpus folder in pairs, so the walk starts at 1 and moves by 2: in "CORPUS
    // --generated 500", i is 1 and the count is read from index 2.
    for (qsizetype i = 1; i + 1 < arguments.size(); i += 2) {
        if (arguments[i] == QLatin1String("--generated")) generated = arguments[i + 1].toInt();
        if (arguments[i] == QLatin1String("--seed")) seed = arguments[i + 1].toULongLong();
    }
    const std::vector<QByteArray> corpus = readCorpus(arguments[0]);
    // Stops here because the mutator needs an entry to start from, and because a mistyped folder
    // would otherwise pass without reading anything.
    if (corpus.empty()) {
        std::fprintf(stderr, "no corpus in %s\n", qPrintable(arguments[0]));
        return 2;
    }
    fuzz::StateFileReaders readers;
    // The unchanged files go first, so a failure on a known input shows before any generated one.
    for (const QByteArray& input : corpus) readers.readAll(input);
    Mutator mutator(seed);
    // Each input is made from the corpus, not from earlier results, so a run with a larger count
    // begins with the same inputs as a shorter one.
    for (int i = 0; i < generated; ++i) readers.readAll(mutator.mutate(corpus));
    std::printf("%zu corpus inputs and %d generated inputs (seed %llu) read\n", corpus.size(), generated,
                static_cast<unsigned long long>(seed));
    return 0;
}
