/*
 * Answers a session from maps and values that a test fills beforehand, and records each request in
 * public lists and counters for the test to read afterwards. Delayed previews and renders wait on
 * the shared TestClock, so they stay pending until the test advances it and runs the event loop.
 * Export files are the exception to the pretence: they pass through the standard writer into real
 * folders. Records pile up for the length of a test, so one that builds several sessions clears
 * those it counts.
 */
#pragma once

// Stand-ins for everything a framing session works with: a library that is a table of photos,
// a renderer that answers with small named files (and fails or waits on request), panels that
// answer as a test tells them, a test clock, and the real preferences and recipe store over
// in-memory defaults. FramingTest builds a session over them.

#include "appcore/AppPreferences.h"
#include "framemodel/FrameRecipeStore.h"
#include "framing/FramingSession.h"
#include "platform/defaults/UserDefaults.h"
#include "platform/tasks/Sleep.h"
#include "support/TestClock.h"
#include "render/ExportFileNaming.h"
#include "render/ExportFileWriter.h"
#include "render/ExportWriteFailure.h"
#include "render/FrameRenderError.h"
#include "render/ShareFileWriter.h"
#include "support/RunCounter.h"
#include "support/TempFolder.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

namespace borealith::framing::testing {

// Each call makes a new random id, so two photos with the same filename stay distinct. The path
// need not exist, as the fake renderer never opens it. The default size is 24 megapixels; a test
// passes 0 by 0 for a size not known yet.
inline photo::PhotoAsset makePhoto(const QString& filename, int width = 6000, int height = 4000)
{
    photo::PhotoAsset photo;
    photo.id = QUuid::createUuid();
    photo.filename = filename;
    photo.fileURL = QUrl::fromLocalFile(QStringLiteral("/photos/") + filename);
    photo.format = photo::PhotoFormat::jpeg;
    photo.metadata.pixelWidth = width;
    photo.metadata.pixelHeight = height;
    return photo;
}

class FakeLibrary final : public FramingLibrary {
public:
    // Adding a photo whose id is already present replaces the earlier entry.
    void add(const photo::PhotoAsset& photo) { photos[photo.id] = photo; }

    std::optional<photo::PhotoAsset> photo(const QUuid& id) const override
    {
        auto it = photos.find(id);
        // Hands out a copy, so a photo already fetched does not change when the table does. An
        // unknown id gives nullopt.
        return it == photos.end() ? std::nullopt : std::optional(it->second);
    }
    QCoro::Task<void> loadMetadata(QUuid id) override
    {
        // Only notes the request: the stored photo keeps the metadata it was added with. Nothing
        // here suspends, so the task does not wait for the clock.
        metadataLoads.append(id);
        co_return;
    }
    QCoro::Task<void> markFramed(photo::PhotoAsset photo) override
    {
        // Ids are kept in the order of marking, repeats included, so a test can compare the list
        // with the order of the batch.
        framed.append(photo.id);
        co_return;
    }

    std::map<QUuid, photo::PhotoAsset> photos;
    QList<QUuid> metadataLoads;
    QList<QUuid> framed;
};

// Renders every output as a file whose bytes name the photo, the card and the settings used.
class FakeRenderer final : public FramingRenderer {
public:
    // Keeps a reference, so the clock has to outlive the renderer.
    explicit FakeRenderer(borealith::testing::TestClock& clock) : m_clock(clock) {}

    struct Call {
        QUuid photoID;
        framemodel::FrameConfiguration configuration;
        framemodel::ExportConfiguration exportSettings;
    };

    QCoro::Task<std::optional<QImage>> previewImage(photo::PhotoAsset photo, int pixelSize,
                                                    platform::CancellationToken token) override
    {
        // Noted before the wait, so a preview that is still pending or gets cancelled counts as
        // requested.
        previewRequests.append({photo.id, pixelSize});
        if (auto delay = previewDelays.find(photo.id); delay != previewDelays.end()) {
            try {
                auto wait = platform::sleep(platform::seconds(delay->second), token, m_clock);
                co_await std::move(wait);
            } catch (const platform::CancellationError&) {
                // A cancelled preview answers with nothing instead of throwing, unlike the renders
                // below. Without a delay the token is not looked at.
                co_return std::nullopt;
            }
        }
        auto it = previews.find(photo.id);
        co_return it == previews.end() ? std::nullopt : std::optional(it->second);
    }

    QCoro::Task<render::RenderedExport> renderFramed(photo::PhotoAsset photo,
                                                     framemodel::FrameConfiguration configuration,
                                                     framemodel::ExportConfiguration exportSettings,
                                                     platform::CancellationToken token,
                                                     std::shared_ptr<render::ExportFootprint> footprint) override
    {
        // Told before check() starts its wait, so the batch can use the figure while the render is
        // still pending. With 40 reckoned for a photo, 30 of them for its decoded source, a value
        // of 5 here leaves 40 - 30 + 5 = 15. Without a footprint or an entry nothing is told.
        if (const auto loaded = loadedSources.find(photo.id); footprint && loaded != loadedSources.end())
            footprint->sourceLoaded(loaded->second);
        auto checked = check(photo, configuration, exportSettings, token);
        // Rethrows what check() threw, so a failed or cancelled render makes no file.
        co_await std::move(checked);
        co_return file(render::framedExportFilename(photo.filename, photo.id, exportSettings.format), photo, 0);
    }

    QCoro::Task<QList<render::RenderedExport>> renderSequence(photo::PhotoAsset photo,
                                                              framemodel::FrameConfiguration configuration,
                                                              framemodel::SequenceConfiguration sequence,
                                                              framemodel::ExportConfiguration exportSettings,
                                                              platform::CancellationToken token) override
    {
        // One check covers the whole sequence: one entry in `calls` and one delay, however many
        // cards follow.
        auto checked = check(photo, configuration, exportSettings, token);
        co_await std::move(checked);
        QList<render::RenderedExport> cards;
        // Cards count from 0, so three cards of a.jpg hold the bytes a.jpg#0, a.jpg#1 and a.jpg#2.
        for (int card = 0; card < sequence.cardCount(); ++card)
            cards.append(
                file(render::sequenceCardFilename(photo.filename, photo.id, card, exportSettings.format), photo, card));
        co_return cards;
    }

    QCoro::Task<render::RenderedExport> renderMagazine(photo::PhotoAsset photo,
                                                       framemodel::MagazineConfiguration magazine,
                                                       framemodel::FrameConfiguration configuration,
                                                       framemodel::ExportConfiguration exportSettings,
                                                       platform::CancellationToken token) override
    {
        // A magazine render is noted here and again in `calls`, which also holds the other kinds
        // of render; the indexes of the two lists agree only while no other kind has run.
        magazines.push_back(magazine);
        auto checked = check(photo, configuration, exportSettings, token);
        co_await std::move(checked);
        co_return file(render::magazineExportFilename(photo.filename, photo.id, exportSettings.format), photo, 0);
    }

    std::optional<qint64> nativeResolutionLongEdge(const QImage&, const photo::PhotoAsset&,
                                                   const framemodel::FrameConfiguration&, QSizeF) override
    {
        // The arguments are ignored; the count lets a test see how often a session measures.
        ++nativeMeasurements;
        return nativeLongEdge;
    }

    int photosInFlight() const override { return inFlight; }

    std::map<QUuid, QImage> previews;
    std::map<QUuid, double> previewDelays; // seconds on the test clock before a preview answers
    QList<std::pair<QUuid, int>> previewRequests;
    QSet<QUuid> failing; // photos whose render fails with renderFailed
    std::map<QUuid, double> renderDelays; // seconds on the test clock before a render answers
    std::map<QUuid, qint64> loadedSources; // what a photo says it holds of its own as its render starts
    // One entry for each render started, in order, including those that are waiting, failed or
    // cancelled. Its size while renders are delayed is therefore the number started so far.
    std::vector<Call> calls;
    std::vector<framemodel::MagazineConfiguration> magazines;
    std::optional<qint64> nativeLongEdge;
    int nativeMeasurements = 0;
    // One photo at a time unless a test raises it before the export starts.
    int inFlight = 1;

private:
    // The references stay valid across the wait because each caller keeps the objects in its own
    // coroutine frame and awaits this task to its end.
    QCoro::Task<void> check(const photo::PhotoAsset& photo, const framemodel::FrameConfiguration& configuration,
                            const framemodel::ExportConfiguration& exportSettings, platform::CancellationToken token)
    {
        // Comes before the wait, since tests count renders that have started but not finished.
        calls.push_back({photo.id, configuration, exportSettings});
        if (auto delay = renderDelays.find(photo.id); delay != renderDelays.end()) {
            auto wait = platform::sleep(platform::seconds(delay->second), token, m_clock);
            // A cancel during the wait throws from here and passes through to whoever awaits the
            // render.
            co_await std::move(wait);
        }
        // Needed for renders without a delay, where nothing else looks at the token. It also puts
        // cancelling first: a cancelled photo listed in `failing` reports the cancel.
        token.throwIfCancelled();
        if (failing.contains(photo.id)) throw render::FrameRenderError(render::FrameRenderError::Case::renderFailed);
    }

    static render::RenderedExport file(const QString& name, const photo::PhotoAsset& photo, int card)
    {
        // The type is image/jpeg whatever format was asked for; only the name follows the format.
        return render::RenderedExport{(photo.filename + QStringLiteral("#%1").arg(card)).toUtf8(),
                                      QStringLiteral("image/jpeg"), name};
    }

    borealith::testing::TestClock& m_clock;
};

class FakeFolderChooser final : public render::BatchExportDirectoryChooser {
public:
    std::optional<QString> chooseDirectory(const QString& title, const QString& confirmLabel) override
    {
        requests.append({title, confirmLabel});
        return answer;
    }
    // Unset by default, so the chooser answers with no folder until a test gives one.
    std::optional<QString> answer;
    QList<std::pair<QString, QString>> requests;
};

class FakeSavePanel final : public ExportSavePanel {
public:
    std::optional<QString> chooseSaveFile(const QString& filename, const QString& contentType,
                                          const render::ExportTargetRules&) override
    {
        requests.append({filename, contentType});
        // Returned as it stands, without applying the target rules to it.
        return answer;
    }
    std::optional<QString> answer;
    QList<std::pair<QString, QString>> requests;
};

class FakeSharePicker final : public render::SharePicker {
public:
    bool show(std::shared_ptr<render::ShareSession> session) override
    {
        // Holds a share of the ownership, so a session shown here lives at least as long as this
        // picker.
        shown.append(session);
        return true;
    }
    QList<std::shared_ptr<render::ShareSession>> shown;
};

class FakeRevealer final : public FileRevealer {
public:
    QString reveal(const QString& path) override
    {
        revealed.append(path);
        return {};
    }
    QStringList revealed;
};

// Writes as the app does, until the write numbered `failAt` (from 1, counting every file asked
// for), which fails with `reason` and writes nothing; every later write fails too, as on a
// full disk.
class FakeExportWriter final : public render::ExportFileWriter {
public:
    QCoro::Task<QString> writeIntoFolder(render::RenderedExport output, QString folder,
                                         platform::CancellationToken token) override
    {
        // Has to run before the next line moves `output` away along with its filename. Being
        // inside a coroutine, the failure is thrown when the task is awaited.
        failIfDue(output.filename);
        auto write = render::ExportFileWriter::standard().writeIntoFolder(std::move(output), std::move(folder), token);
        QString path = co_await std::move(write);
        // Reached only after the write succeeded, so `written` lists finished files, while
        // `attempts` also counts failed ones.
        written.append(path);
        co_return path;
    }
    void writeChosenFile(const render::RenderedExport& output, const QString& target,
                         const render::ExportTargetRules& rules) override
    {
        // Thrown straight to the caller here, and named after the chosen target, not after the
        // output's own filename.
        failIfDue(QFileInfo(target).fileName());
        render::ExportFileWriter::standard().writeChosenFile(output, target, rules);
        written.append(target);
    }

    std::optional<int> failAt;
    render::ExportWriteFailure::Reason reason = render::ExportWriteFailure::Reason::noSpace;
    QStringList written;
    int attempts = 0;

private:
    void failIfDue(const QString& filename)
    {
        ++attempts;
        // With failAt at 2, the first write goes through and the second, third and later ones
        // throw. Writes into a folder and to a chosen file share the one count.
        if (failAt && attempts >= *failAt) throw render::ExportWriteFailure(filename, reason);
    }
};

using borealith::testing::RunCounter;

class FramingTest : public ::testing::Test {
protected:
    FramingTest()
    {
        for (const char* name : {"a.jpg", "b.jpg", "c.jpg"}) {
            photos.push_back(makePhoto(QString::fromLatin1(name)));
            library.add(photos.back());
        }
    }

    // The copied settings are cleared through the class, not through a session, so they would
    // otherwise carry over into the next test.
    ~FramingTest() override { FramingSession::clearCopiedSettings(); }

    std::shared_ptr<FramingSession> makeSession(QList<QUuid> targets, QUuid current)
    {
        // The session works with the fixture's own members, so a test can change an answer or a
        // delay after the session has been made.
        return FramingSession::create({library, preferences, recipes},
                                      {renderer, {folderChooser, savePanel, sharePicker, revealer}, shareWriter, clock, writer},
                                      std::move(targets), current);
    }
    std::shared_ptr<FramingSession> makeSession() { return makeSession({}, photos[0].id); }
    std::shared_ptr<FramingSession> makeBatchSession() { return makeSession(ids(), photos[0].id); }

    // Follows the order of `photos`: a, b, c. The library's map is sorted by random ids and cannot
    // give this order.
    QList<QUuid> ids() const
    {
        QList<QUuid> list;
        for (const auto& photo : photos) list.append(photo.id);
        return list;
    }

    // Runs the event loop until `done` holds, for at most five seconds; returns whether it holds.
    template <class Done>
    bool waitUntil(Done done)
    {
        // Measures real time, not the test clock, which stands still here: a render with a delay
        // finishes only if `done` or the test itself advances the clock.
        QElapsedTimer timer;
        timer.start();
        while (!done() && timer.elapsed() < 5000) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        // Asked once more, so a condition met in the last round still counts.
        return done();
    }
    void waitForExport(FramingSession& session)
    {
        // A failed ASSERT returns from this helper only; the calling test runs on.
        ASSERT_TRUE(waitUntil([&] { return !session.isExporting(); }));
    }

    void processEvents()
    {
        // Several rounds, because handling one event may post another that a single pass would
        // leave waiting.
        for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    }

    std::vector<photo::PhotoAsset> photos;
    // Declaration order matters from here on: the clock comes before the recipes and renderer that
    // refer to it, `defaults` before the preferences and recipes built on it, and `scratch` before
    // the share writer placed inside it. Members are destroyed in reverse, so each user goes
    // before what it uses.
    borealith::testing::TestClock clock;
    std::unique_ptr<platform::UserDefaults> defaults = platform::UserDefaults::inMemory();
    appcore::AppPreferences preferences{*defaults, {QStringLiteral("zh-Hans")}};
    // Recipe dates come from the test clock, so they move only when a test advances it.
    framemodel::FrameRecipeStore recipes{*defaults, [this] { return clock.date(); }};
    FakeLibrary library;
    FakeRenderer renderer{clock};
    FakeFolderChooser folderChooser;
    FakeSavePanel savePanel;
    FakeSharePicker sharePicker;
    FakeRevealer revealer;
    FakeExportWriter writer;
    borealith::testing::TempFolder scratch;
    render::ShareFileWriter shareWriter{scratch.file(QStringLiteral("share"))};
};

} // namespace borealith::framing::testing
