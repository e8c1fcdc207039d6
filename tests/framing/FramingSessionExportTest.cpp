// The export flow: what is written where, under which names, with which notice, and how it ends
// when the user cancels or something fails.

#include "FramingFakes.h"

#include "platform/observation/ObservationToken.h"

#include <QDir>

namespace borealith::framing::testing {
namespace {

using framemodel::EditorMode;
using framemodel::FramePreset;

// The folder chooser answers with an existing Exports folder by default; the save panel gets its
// answer from the tests that need one. GoogleTest builds the fixture once per TEST_F and not once
// per loop round, so a test that loops has to empty the folder and the recorded lists itself.
class ExportTest : public FramingTest {
protected:
    ExportTest()
    {
        QDir().mkpath(folder());
        folderChooser.answer = folder();
    }

    QString folder() const { return scratch.file(QStringLiteral("Exports")); }
    // Sorted by name, so a comparison doesn't depend on the order in which files were written.
    // Subfolders are left out, and a folder that doesn't exist gives an empty list.
    QStringList written() const { return QDir(folder()).entryList(QDir::Files, QDir::Name); }

    // Records every progress value the session publishes.
    std::unique_ptr<platform::ObservationToken> watchProgress(FramingSession& session)
    {
        // The callback holds the session by reference, so the token must go before the session
        // does. Callers get this by declaring the token after the session, as locals are destroyed
        // in reverse order.
        return std::make_unique<platform::ObservationToken>(
            [this, &session] { progress.push_back(session.exportProgress()); });
    }

    std::vector<ExportProgress> progress;
};

TEST_F(ExportTest, ThreePhotosOfFourCardsEachGoIntoTheChosenFolder)
{
    // The outcome must be the same with renders one at a time and with three in flight: same
    // files, same order of marking, same forward progress.
    for (int inFlight : {1, 3}) {
        SCOPED_TRACE(inFlight);
        // Without this reset the second round would find the first round's twelve files, framed
        // photos and progress values, and could pass without exporting anything.
        QDir(folder()).removeRecursively();
        QDir().mkpath(folder());
        library.framed.clear();
        progress.clear();
        renderer.inFlight = inFlight;
        auto session = makeBatchSession();
        // Four cards for each of three photos make the twelve files below, numbered from _01 again
        // for each photo.
        session->editSequence([](auto& s) {
            s.outputMode = framemodel::SequenceOutputMode::sequence;
            s.pieceCount = framemodel::SequencePieceCount::four;
        });
        auto watch = watchProgress(*session);
        session->startExport(false);
        waitForExport(*session);
        // Runs what is still queued, so that the list of progress values is complete before it is
        // read.
        processEvents();

        EXPECT_EQ(written(),
                  QStringList({"a_01.jpeg", "a_02.jpeg", "a_03.jpeg", "a_04.jpeg", "b_01.jpeg", "b_02.jpeg",
                               "b_03.jpeg", "b_04.jpeg", "c_01.jpeg", "c_02.jpeg", "c_03.jpeg", "c_04.jpeg"}));
        // The notice counts files, not photos, and shows the folder's last name instead of its
        // path.
        EXPECT_EQ(session->notice(), QStringLiteral("已导出 12 张到 Exports"));
        EXPECT_EQ(session->revealURL(), folder());
        // Photos are marked in session order, also when three renders are in flight and could
        // finish in another order.
        EXPECT_EQ(library.framed, ids());
        // The chooser is shared by both rounds and keeps its earlier requests, hence the last one.
        EXPECT_EQ(folderChooser.requests.back(),
                  std::make_pair(QStringLiteral("选择批量导出目录"), QStringLiteral("导出")));
        // Progress only moves forward, ending idle.
        ASSERT_GE(progress.size(), 3u);
        // Index 0 holds a value recorded ahead of the export; the total of 12 is known before the
        // first file is done.
        EXPECT_EQ(progress[1], (ExportProgress{0, 12}));
        // Index 1 is the start and the last entry is the reset to idle, which falls back to the
        // default value, so both stay out of the comparison. In between, each value must be
        // strictly greater than the one before: a repeated value fails too.
        for (std::size_t i = 2; i + 1 < progress.size(); ++i) EXPECT_GT(progress[i].done, progress[i - 1].done);
        EXPECT_EQ(progress.back(), ExportProgress{});

        session->revealExportedFiles();
        EXPECT_EQ(revealer.revealed.back(), folder());
    }
}

// A session of one photo asks for a file instead of a folder. The session suggests a name and a
// type, and the name the user picks is the one that is written, reported and revealed.
TEST_F(ExportTest, OnePhotoGoesThroughTheSavePanel)
{
    auto session = makeSession();
    savePanel.answer = scratch.file(QStringLiteral("chosen.jpeg"));
    session->startExport(false);
    waitForExport(*session);
    // The whole list is compared, so a second request to the panel would fail here as well.
    EXPECT_EQ(savePanel.requests, (QList<std::pair<QString, QString>>{{"a_framed.jpeg", "image/jpeg"}}));
    EXPECT_TRUE(QFile::exists(*savePanel.answer));
    EXPECT_EQ(session->notice(), QStringLiteral("已导出到 chosen.jpeg"));
    EXPECT_EQ(session->revealURL(), *savePanel.answer);
    EXPECT_EQ(library.framed, QList<QUuid>{photos[0].id});
    EXPECT_TRUE(folderChooser.requests.isEmpty());
}

// Cancelling is no error: there is no notice, nothing to reveal, nothing marked as framed, and the
// progress returns to idle.
TEST_F(ExportTest, CancellingAPanelEndsQuietly)
{
    struct Case {
        const char* what;
        bool batch;
    };
    for (const Case c : {Case{"save panel", false}, Case{"folder panel", true}}) {
        SCOPED_TRACE(c.what);
        // An empty answer stands for the cancelled panel. Both are emptied, so neither kind of
        // session can fall back on the folder set by the fixture.
        savePanel.answer.reset();
        folderChooser.answer.reset();
        auto session = c.batch ? makeBatchSession() : makeSession();
        session->startExport(false);
        // The session counts as exporting as soon as startExport returns, before the panel's
        // answer has been handled.
        EXPECT_TRUE(session->isExporting());
        waitForExport(*session);
        EXPECT_EQ(session->notice(), std::nullopt);
        EXPECT_EQ(session->revealURL(), std::nullopt);
        EXPECT_EQ(session->exportProgress(), ExportProgress{});
        EXPECT_TRUE(library.framed.isEmpty());
        EXPECT_TRUE(written().isEmpty());
    }
}

// A cancel in the middle keeps what is already on disk and marked, but gives no notice, not even
// one about the file that was written.
TEST_F(ExportTest, CancellingARunningExportEndsItQuietly)
{
    // The delay runs on the fake clock, so the second photo's render stays pending until the test
    // moves the time.
    renderer.renderDelays[photos[1].id] = 5;
    auto session = makeBatchSession();
    session->startExport(false);
    // Fixes the moment of the cancel: the first photo is written and marked, the second is still
    // rendering. An ASSERT, because the checks below mean nothing at another moment.
    ASSERT_TRUE(waitUntil([&] { return library.framed.size() == 1; }));
    session->cancelExport();
    // Ten seconds are well past the five of the delay. A render that survived the cancel would
    // finish now and leave b_framed.jpeg in the folder.
    clock.advance(platform::seconds(10));
    waitForExport(*session);
    EXPECT_EQ(written(), QStringList({"a_framed.jpeg"}));
    EXPECT_EQ(library.framed, QList<QUuid>{photos[0].id});
    EXPECT_EQ(session->notice(), std::nullopt);
}

// The third photo must not be written even with three in flight, when its render may have been
// started alongside the failing one.
TEST_F(ExportTest, AFailureOnTheSecondPhotoKeepsTheFirstAndStops)
{
    for (int inFlight : {1, 3}) {
        SCOPED_TRACE(inFlight);
        QDir(folder()).removeRecursively();
        QDir().mkpath(folder());
        library.framed.clear();
        renderer.calls.clear();
        renderer.inFlight = inFlight;
        // The renderer fails here, not the writer, so the notice ends with a reason that names no
        // file.
        renderer.failing = {photos[1].id};
        auto session = makeBatchSession();
        session->startExport(false);
        waitForExport(*session);
        EXPECT_EQ(written(), QStringList({"a_framed.jpeg"}));
        EXPECT_EQ(library.framed, QList<QUuid>{photos[0].id});
        // With something on disk the notice gives the count written, the total and then the
        // reason. The folder can still be revealed, because it holds one new file.
        EXPECT_EQ(session->notice(), QStringLiteral("已导出 1 张（共 3 张）到 Exports。无法生成边框图像。"));
        EXPECT_EQ(session->revealURL(), folder());
    }
}

// Every way a session exports, through a writer that succeeds, fails on the second photo's
// first file, or fails on the very first file: the notice tells what is on disk and no more.
TEST_F(ExportTest, EveryExportPathReportsWhatItWrote)
{
    // The paths differ in the panel they ask, the names they write and the files per photo: frame
    // is the one that uses the save panel, and sequence the one with four files per photo.
    enum class Path { frame, batch, sequence, recipe, magazine };
    struct Case {
        const char* name;
        Path path;
        std::optional<int> failAt; // the write that fails, counting from 1
        QStringList files; // on disk afterwards
        QString notice;
        bool revealsFolder; // else the chosen file, or nothing when nothing was written
    };
    // Split off because it is also the result when the second photo fails: its first file is the
    // fifth write, after the four cards of the first photo.
    const QStringList sequenceA{"a_01.jpeg", "a_02.jpeg", "a_03.jpeg", "a_04.jpeg"};
    const QStringList sequenceAll = sequenceA +
        QStringList{"b_01.jpeg", "b_02.jpeg", "b_03.jpeg", "b_04.jpeg", "c_01.jpeg", "c_02.jpeg", "c_03.jpeg",
                    "c_04.jpeg"};
    const QStringList framedAll{"a_framed.jpeg", "b_framed.jpeg", "c_framed.jpeg"};
    const QStringList coversAll{"a_magazine.jpeg", "b_magazine.jpeg", "c_magazine.jpeg"};
    // The writer's own reason. The expected notices put the file name before it and a full stop
    // after it, and add the counts in front only when something was written.
    const QString full = QStringLiteral("磁盘空间不足");
    const Case cases[] = {
        {"frame", Path::frame, std::nullopt, {"chosen.jpeg"}, "已导出到 chosen.jpeg", false},
        {"frame, first fails", Path::frame, 1, {}, "无法写入“chosen.jpeg”：" + full + "。", false},
        {"batch", Path::batch, std::nullopt, framedAll, "已导出 3 张到 Exports", true},
        {"batch, second fails", Path::batch, 2, {"a_framed.jpeg"},
         "已导出 1 张（共 3 张）到 Exports。无法写入“b_framed.jpeg”：" + full + "。", true},
        {"batch, first fails", Path::batch, 1, {}, "无法写入“a_framed.jpeg”：" + full + "。", false},
        {"sequence", Path::sequence, std::nullopt, sequenceAll, "已导出 12 张到 Exports", true},
        {"sequence, second fails", Path::sequence, 5, sequenceA,
         "已导出 4 张（共 12 张）到 Exports。无法写入“b_01.jpeg”：" + full + "。", true},
        {"sequence, first fails", Path::sequence, 1, {}, "无法写入“a_01.jpeg”：" + full + "。", false},
        {"recipe", Path::recipe, std::nullopt, framedAll, "已导出 3 张到 Exports", true},
        {"recipe, second fails", Path::recipe, 2, {"a_framed.jpeg"},
         "已导出 1 张（共 3 张）到 Exports。无法写入“b_framed.jpeg”：" + full + "。", true},
        {"recipe, first fails", Path::recipe, 1, {}, "无法写入“a_framed.jpeg”：" + full + "。", false},
        {"magazine", Path::magazine, std::nullopt, coversAll, "已导出 3 张到 Exports", true},
        {"magazine, second fails", Path::magazine, 2, {"a_magazine.jpeg"},
         "已导出 1 张（共 3 张）到 Exports。无法写入“b_magazine.jpeg”：" + full + "。", true},
        {"magazine, first fails", Path::magazine, 1, {}, "无法写入“a_magazine.jpeg”：" + full + "。", false},
    };
    const QString chosen = scratch.file(QStringLiteral("chosen.jpeg"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QDir(folder()).removeRecursively();
        QDir().mkpath(folder());
        // The chosen file lies beside the Exports folder, so emptying the folder doesn't remove
        // it. Left over, it would make a failed frame export look written.
        QFile::remove(chosen);
        library.framed.clear();
        // A new writer starts counting its attempts again, so failAt refers to the writes of this
        // case alone.
        writer = FakeExportWriter();
        writer.failAt = c.failAt;
        savePanel.answer = chosen;

        auto session = c.path == Path::frame ? makeSession() : makeBatchSession();
        // Sessions start from the last frame used: each case sets the output it needs.
        session->setOutputsSequence(false);
        // Brings the session into the state of its path. The export call after the switch is the
        // same for all five.
        switch (c.path) {
        case Path::frame:
        case Path::batch: break;
        case Path::sequence:
            session->editSequence([](auto& s) {
                s.outputMode = framemodel::SequenceOutputMode::sequence;
                s.pieceCount = framemodel::SequencePieceCount::four;
            });
            break;
        case Path::recipe: {
            // As the recipe panel's "Apply and Export" does.
            session->applyPreset(FramePreset::film);
            // Saved while film is active; the switch to info afterwards makes sure that the film
            // found in the render calls came from applying the recipe.
            ASSERT_TRUE(session->saveRecipe(QStringLiteral("Warm")));
            session->applyPreset(FramePreset::info);
            session->applyRecipe(recipes.recipes().back());
            break;
        }
        case Path::magazine:
            session->selectItem(TemplateItem::magazine(framemodel::MagazineTemplate::sunday78));
            break;
        }
        session->startExport(false);
        waitForExport(*session);

        // The single file lies outside the folder that written() lists, so it is looked up by its
        // path and reduced to its name for the comparison.
        const QStringList onDisk = c.path == Path::frame ? (QFile::exists(chosen) ? QStringList{"chosen.jpeg"}
                                                                                  : QStringList{})
                                                         : written();
        EXPECT_EQ(onDisk, c.files);
        EXPECT_EQ(session->notice(), c.notice);
        // Three outcomes: the folder when a batch wrote at least one file, the chosen file when
        // the single export succeeded, and nothing when no file was written.
        const std::optional<QString> reveal =
            c.revealsFolder ? std::optional(folder()) : (c.files.isEmpty() ? std::nullopt : std::optional(chosen));
        EXPECT_EQ(session->revealURL(), reveal);
        // A photo counts as framed only once all of its files are written.
        const int photosWritten = int(c.files.size()) / session->cardsPerPhoto();
        // When the sequence fails at its fifth write, 4 files / 4 cards = 1, so just the first
        // photo is marked. With one file per photo the division changes nothing.
        EXPECT_EQ(library.framed, ids().mid(0, photosWritten));
        if (c.path == Path::recipe) {
            EXPECT_EQ(renderer.calls.back().configuration.preset, FramePreset::film);
        }
    }
}

// The first export's files are still in the folder, but the second wrote none of them, so its
// failure must also clear the URL left by the first.
TEST_F(ExportTest, AFailedExportDoesNotOfferTheFilesOfAnEarlierOne)
{
    auto session = makeBatchSession();
    session->startExport(false);
    waitForExport(*session);
    ASSERT_EQ(session->revealURL(), folder());
    // The attempts so far belong to the first export; the next one is the first write of the
    // second export.
    writer.failAt = writer.attempts + 1;
    session->startExport(false);
    waitForExport(*session);
    EXPECT_EQ(session->notice(), QStringLiteral("无法写入“a_framed.jpeg”：磁盘空间不足。"));
    EXPECT_EQ(session->revealURL(), std::nullopt);
}

// The flag decides whether the files are forgotten along with the notice. The second call shows
// that this works even when the notice is already gone.
TEST_F(ExportTest, DismissingTheNoticeKeepsOrForgetsItsFiles)
{
    auto session = makeBatchSession();
    session->startExport(false);
    waitForExport(*session);
    session->dismissNotice(false);
    EXPECT_EQ(session->notice(), std::nullopt);
    EXPECT_EQ(session->revealURL(), folder());
    session->dismissNotice(true);
    EXPECT_EQ(session->revealURL(), std::nullopt);
}

TEST_F(ExportTest, TheNoticeCountsWhatWasWrittenAndNothingWrittenIsAnError)
{
    auto session = makeBatchSession();
    // The photo leaves the library while the session still lists it. It is skipped instead of
    // stopping the export, and the notice then says 2 without naming a total of 3.
    library.photos.erase(photos[1].id);
    session->startExport(false);
    waitForExport(*session);
    EXPECT_EQ(written(), QStringList({"a_framed.jpeg", "c_framed.jpeg"}));
    EXPECT_EQ(session->notice(), QStringLiteral("已导出 2 张到 Exports"));

    // Now no photo can be read. An export that writes nothing must say so instead of reporting
    // zero files.
    library.photos.clear();
    session->startExport(false);
    waitForExport(*session);
    EXPECT_EQ(session->notice(), QStringLiteral("无法读取照片。请确认目录权限和 RAW 兼容性。"));
    // These are the two files of the first export.
    EXPECT_EQ(written().size(), 2);
}

// The first request wins, whatever the second asks for: one folder request, one render per photo
// and no share picker.
TEST_F(ExportTest, TwoRequestsInOneTurnStartOneExport)
{
    auto session = makeBatchSession();
    session->startExport(false);
    session->startExport(true);
    EXPECT_TRUE(session->isExporting());
    waitForExport(*session);
    EXPECT_EQ(folderChooser.requests.size(), 1);
    EXPECT_EQ(renderer.calls.size(), 3u);
    EXPECT_TRUE(sharePicker.shown.isEmpty());
}

TEST_F(ExportTest, ARequestWhileExportingIsIgnoredAndSavesNoDraft)
{
    // Holds the export at its first photo, so the second request arrives while it is running.
    renderer.renderDelays[photos[0].id] = 1;
    auto session = makeBatchSession();
    session->startExport(false);
    processEvents();
    // Taken after the start, so a draft written by the first request is already part of the
    // comparison.
    const auto draft = recipes.studioDraft(photos[0].id);
    session->applyPreset(FramePreset::film);
    session->startExport(false);
    // Checked before the clock moves: the preset change may still have a delayed save of its own
    // pending, and only a save made by the ignored request itself must show up here.
    EXPECT_EQ(recipes.studioDraft(photos[0].id), draft);
    clock.advance(platform::seconds(2));
    waitForExport(*session);
}

// Preset, file format and mode all change while the first photo is still rendering. The photos
// rendered later must not pick up any of it.
TEST_F(ExportTest, AnExportUsesTheSettingsOfItsStart)
{
    renderer.renderDelays[photos[0].id] = 1;
    auto session = makeBatchSession();
    session->editConfiguration([](auto& c) { c.metadataOverrides.lens = QStringLiteral("a's lens"); });
    session->startExport(false);
    processEvents();
    session->applyPreset(FramePreset::film);
    session->setExportSettings({framemodel::ExportFormat::png});
    session->setMode(EditorMode::magazine);
    clock.advance(platform::seconds(2));
    waitForExport(*session);

    ASSERT_EQ(renderer.calls.size(), 3u);
    // Covers all three photos, as the second and third could be set up after the changes.
    for (const auto& call : renderer.calls) {
        EXPECT_EQ(call.configuration.preset, FramePreset::info);
        EXPECT_EQ(call.exportSettings.format, framemodel::ExportFormat::jpeg);
        // Each photo with its own corrections: only the first photo has any.
        EXPECT_EQ(call.configuration.metadataOverrides.lens,
                  call.photoID == photos[0].id ? QStringLiteral("a's lens") : QString());
    }
    // The switch to magazine mode came too late to turn a remaining photo into a cover.
    EXPECT_TRUE(renderer.magazines.empty());
    EXPECT_EQ(written().size(), 3);
}

TEST_F(ExportTest, AMagazineCoverPerPhoto)
{
    auto session = makeBatchSession();
    session->selectItem(TemplateItem::magazine(framemodel::MagazineTemplate::sunday78));
    session->startExport(false);
    waitForExport(*session);
    EXPECT_EQ(written(), QStringList({"a_magazine.jpeg", "b_magazine.jpeg", "c_magazine.jpeg"}));
    ASSERT_EQ(renderer.magazines.size(), 3u);
    EXPECT_EQ(renderer.magazines.front().templ, framemodel::MagazineTemplate::sunday78);
}

// Sharing asks no panel and leaves neither notice nor URL, since the picker itself is the result.
// The photo still counts as framed.
TEST_F(ExportTest, SharingWritesIntoAShareFolderAndOpensThePicker)
{
    auto session = makeSession();
    session->startExport(true);
    waitForExport(*session);
    ASSERT_EQ(sharePicker.shown.size(), 1);
    // A copy, so the paths can still be read after the picker has closed.
    const render::SharePayload payload = sharePicker.shown.front()->payload();
    ASSERT_EQ(payload.urls.size(), 1);
    EXPECT_TRUE(payload.urls.front().endsWith(QStringLiteral("/a_framed.jpeg")));
    EXPECT_TRUE(payload.urls.front().startsWith(shareWriter.root()));
    EXPECT_EQ(library.framed, QList<QUuid>{photos[0].id});
    EXPECT_EQ(session->notice(), std::nullopt);
    EXPECT_EQ(session->revealURL(), std::nullopt);
    EXPECT_TRUE(savePanel.requests.isEmpty());

    // While that share is open, another one writes and marks, then reports that it cannot show.
    library.framed.clear();
    session->startExport(true);
    waitForExport(*session);
    EXPECT_EQ(library.framed, QList<QUuid>{photos[0].id});
    EXPECT_EQ(session->notice(), QStringLiteral("无法准备分享文件。"));
    // Closing the first picker removes the directory made for its files. The check waits, as the
    // removal need not be finished when the call returns.
    sharePicker.shown.front()->pickerClosedWithoutChoice();
    EXPECT_TRUE(waitUntil([&] { return !QDir(payload.cleanupDirectory).exists(); }));
}

} // namespace
} // namespace borealith::framing::testing
