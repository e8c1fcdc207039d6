/*
 * Runs the whole contact-sheet export, from loading frames to files on disk, with fake panels
 * answering in place of dialogs. A test sets the answers, runs the export and compares the outcome
 * with what the panels recorded and what lies in a temporary folder. Loading starts before a
 * dialog is shown, and the number of photos decides which one: 36 still fit on one page and go
 * through the save dialog, 37 make two pages and go into a chosen folder.
 */
#include "contactsheet/ContactSheetExport.h"
#include "platform/tasks/CancellationError.h"

#include "ContactSheetExportFakes.h"
#include "ContactSheetFixtures.h"
#include "support/AwaitTask.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include <QCoroTimer>

namespace {

using namespace borealith::contactsheet;
using borealith::l10n::AppLanguage;
using borealith::platform::CancellationToken;
using borealith::testing::awaitTask;
using borealith::testing::FakeExportPanels;
using borealith::testing::sheetPhoto;
using borealith::testing::TempFolder;

// Inputs and records of one export. Use a new one for each export, since asked and the panels'
// lists only grow.
struct ExportRun {
    ContactSheetExportRequest request;
    FakeExportPanels panels;
    std::vector<std::pair<qint64, int>> asked; // sheet index, pixel size
    CancellationToken token;
    std::function<void(qint64)> onLoad;

    explicit ExportRun(int photoCount, qint64 longEdge = 1000)
    {
        for (int i = 0; i < photoCount; ++i)
            request.photos.push_back(sheetPhoto(QStringLiteral("IMG_%1.jpg").arg(i + 1)));
        request.configuration.longEdge = longEdge;
    }

    ContactSheetExportOutcome run()
    {
        // The coroutine reaches this through the closure, so the closure has to outlive its tasks;
        // images is a local that stays until awaitTask() returns.
        ContactSheetExportImages images = [this](qint64 index, int size,
                                                 CancellationToken) -> QCoro::Task<std::optional<QImage>> {
            // Recorded before onLoad runs, so the load that cancels is counted too.
            asked.emplace_back(index, size);
            if (onLoad) onLoad(index);
            // There is no co_await in here: a load runs to its end once started, which keeps the
            // order and number in asked predictable.
            QImage image(size, size * 2 / 3, QImage::Format_RGB32);
            image.fill(Qt::darkCyan);
            co_return image;
        };
        return awaitTask(runContactSheetExport(request, images, panels, AppLanguage::simplifiedChinese, token),
                         std::chrono::seconds(60));
    }
};

// Asks the reader for the size alone, without decoding the pixels; a file that cannot be read
// gives an invalid size, which fails the comparison.
QSize imageSize(const QString& path)
{
    return QImageReader(path).size();
}

TEST(ContactSheetExport, OnePageGoesThroughTheSaveDialogAsContactSheetJpg)
{
    TempFolder folder;
    // 36 frames just fill one page. The page is 4:5, so a long edge of 4500 gives 3600 x 4500.
    ExportRun run(36, 4500);
    run.panels.saveAnswer = folder.file(QStringLiteral("roll.jpg"));
    const ContactSheetExportOutcome outcome = run.run();

    EXPECT_TRUE(outcome.written);
    EXPECT_EQ(outcome.notice, QString::fromUtf8("已导出到 roll.jpg"));
    EXPECT_EQ(run.panels.proposedNames, QStringList{"contact-sheet.jpg"});
    EXPECT_TRUE(run.panels.folderTitles.isEmpty());
    EXPECT_EQ(imageSize(folder.file("roll.jpg")), QSize(3600, 4500));
    // Shown when the user asks, from the notice.
    EXPECT_TRUE(run.panels.revealed.isEmpty());
    EXPECT_EQ(outcome.revealPaths, QList<QString>{folder.file("roll.jpg")});
    ASSERT_EQ(run.asked.size(), 36u);
    EXPECT_EQ(run.asked.front(), std::make_pair(qint64(0), 607)) << "frame images at the frame size, never full";
}

// The page is waited for: its frames load several at once, as many as may decode and as many
// again queued behind them, within the memory a machine's decodes in flight may take.
TEST(ContactSheetExport, FramesLoadSeveralAtOnceWithinTheDecodeBudget)
{
    // The pairs fit cores - 1 held between 2 and 8: 1 core gives 2, 8 cores give 7, 64 give 8.
    for (const auto& [cores, decodes] : std::vector<std::pair<int, int>>{{1, 2}, {2, 2}, {4, 3}, {8, 7}, {64, 8}})
        EXPECT_EQ(exportDecodesInFlight(cores), decodes) << cores << " cores";

    TempFolder folder;
    ExportRun run(36);
    run.panels.saveAnswer = folder.file(QStringLiteral("roll.jpg"));
    int inFlight = 0;
    int mostInFlight = 0;
    ContactSheetExportImages images = [&](qint64, int size, CancellationToken) -> QCoro::Task<std::optional<QImage>> {
        mostInFlight = std::max(mostInFlight, ++inFlight);
        // The pause lets other loads start meanwhile; without it the count would never pass 1.
        co_await QCoro::sleepFor(std::chrono::milliseconds(2));
        --inFlight;
        co_return QImage(size, size * 2 / 3, QImage::Format_RGB32);
    };
    const ContactSheetExportOutcome outcome =
        awaitTask(runContactSheetExport(run.request, images, run.panels, AppLanguage::english, run.token),
                  std::chrono::seconds(60));
    EXPECT_TRUE(outcome.written);
    // With 3 decodes the peak is 2 * 3 + 1 = 7. The 36 frames are enough even for 8 decodes, where
    // it is 17.
    EXPECT_EQ(mostInFlight, 2 * exportDecodesInFlight() + 1);
}

TEST(ContactSheetExport, SeveralPagesGoIntoAFolderUnderFreeNames)
{
    TempFolder folder;
    // The name for page 1 is taken, so that page gets -2 added while page 2 keeps its plain name.
    // The file is closed before the export so that its bytes are on disk by then.
    QFile taken(folder.file("contact-sheet-1.jpg"));
    ASSERT_TRUE(taken.open(QIODevice::WriteOnly));
    taken.write("someone else's");
    taken.close();

    ExportRun run(37);
    run.panels.folderAnswer = folder.path();
    const ContactSheetExportOutcome outcome = run.run();

    EXPECT_TRUE(outcome.written);
    EXPECT_TRUE(run.panels.proposedNames.isEmpty());
    EXPECT_EQ(run.panels.folderTitles, QStringList{QString::fromUtf8("选择批量导出目录")});
    const QList<QString> expected{folder.file("contact-sheet-1-2.jpg"), folder.file("contact-sheet-2.jpg")};
    EXPECT_EQ(outcome.revealPaths, expected);
    EXPECT_EQ(outcome.notice, QString::fromUtf8("已导出 2 张到 ") + QFileInfo(folder.path()).fileName());
    for (const QString& path : expected) EXPECT_EQ(imageSize(path), QSize(800, 1000)) << path.toStdString();
    QFile kept(folder.file("contact-sheet-1.jpg"));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "someone else's");
    // The second page starts at photo 37.
    ASSERT_EQ(run.asked.size(), 37u);
    EXPECT_EQ(run.asked.back().first, 36);
}

TEST(ContactSheetExport, DismissedDialogsWriteNothingAndShowNothing)
{
    // 3 photos lead to the save dialog and 40 to the folder dialog. Neither answer is set, which
    // stands for a dismissed dialog.
    for (int photos : {3, 40}) {
        TempFolder folder;
        ExportRun run(photos);
        const ContactSheetExportOutcome outcome = run.run();
        EXPECT_FALSE(outcome.written) << photos;
        EXPECT_FALSE(outcome.notice) << photos;
        EXPECT_TRUE(run.panels.revealed.isEmpty());
        EXPECT_EQ(run.panels.proposedNames.size() + run.panels.folderTitles.size(), 1);
    }
}

TEST(ContactSheetExport, FailedWritesBecomeNotices)
{
    TempFolder folder;
    {
        // The last block below uses this file again, so the blocks share one folder and must keep
        // their order.
        ASSERT_FALSE(borealith::testing::notAFolder(folder.file("not-a-folder")).isEmpty());
        ExportRun run(2);
        run.panels.saveAnswer = folder.file("not-a-folder/sheet.jpg");
        const ContactSheetExportOutcome outcome = run.run();
        EXPECT_FALSE(outcome.written);
        ASSERT_TRUE(outcome.notice);
        EXPECT_EQ(outcome.notice, QString::fromUtf8("无法写入“sheet.jpg”：目录已不存在。"));
        EXPECT_TRUE(outcome.revealPaths.isEmpty());
    }
    {
        // A source photo is never the target of a save.
        const QString source = folder.file("IMG_1.jpg");
        QFile original(source);
        ASSERT_TRUE(original.open(QIODevice::WriteOnly));
        original.write("original");
        original.close();
        ExportRun run(1);
        // The photo's own path is chosen as the target, so the save is refused although the folder
        // itself can be written to.
        run.request.photos[0].fileURL = QUrl::fromLocalFile(source);
        run.panels.saveAnswer = source;
        const ContactSheetExportOutcome outcome = run.run();
        EXPECT_EQ(outcome.notice, QString::fromUtf8("不能用导出副本覆盖原始照片。"));
        ASSERT_TRUE(original.open(QIODevice::ReadOnly));
        EXPECT_EQ(original.readAll(), "original");
    }
    {
        ExportRun run(40);
        // There are two pages, but the failure on page 1 ends the export: only that page is named
        // and no path is reported.
        run.panels.folderAnswer = folder.file("not-a-folder");
        const ContactSheetExportOutcome outcome = run.run();
        EXPECT_FALSE(outcome.written);
        EXPECT_EQ(outcome.notice, QString::fromUtf8("无法写入“contact-sheet-1.jpg”：目录已不存在。"));
        EXPECT_TRUE(outcome.revealPaths.isEmpty());
    }
}

// One page through the save dialog, two into a folder, through a writer that succeeds, fails on
// the second page or fails on the first: the notice tells what is on disk and no more.
TEST(ContactSheetExport, EveryOutcomeReportsWhatWasWritten)
{
    struct Case {
        const char* name;
        int photos;
        std::optional<int> failAt;
        QStringList files;
        const char* notice; // "%1": the folder's name
        bool written;
    };
    const Case cases[] = {
        {"one page", 2, std::nullopt, {"roll.jpg"}, "已导出到 roll.jpg", true},
        {"one page, first fails", 2, 1, {}, "无法写入“roll.jpg”：磁盘空间不足。", false},
        {"two pages", 37, std::nullopt, {"contact-sheet-1.jpg", "contact-sheet-2.jpg"}, "已导出 2 张到 %1", true},
        {"two pages, second fails", 37, 2, {"contact-sheet-1.jpg"},
         "已导出 1 张（共 2 张）到 %1。无法写入“contact-sheet-2.jpg”：磁盘空间不足。", false},
        {"two pages, first fails", 37, 1, {}, "无法写入“contact-sheet-1.jpg”：磁盘空间不足。", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        ExportRun run(c.photos);
        run.panels.files.failAt = c.failAt;
        // Both answers are set in every case; the number of photos decides which one is used.
        run.panels.saveAnswer = folder.file("roll.jpg");
        run.panels.folderAnswer = folder.path();
        const ContactSheetExportOutcome outcome = run.run();
        // Sorted by name, because the lists are compared in order and c.files is written in that
        // order.
        const QStringList onDisk = QDir(folder.path()).entryList(QDir::Files, QDir::Name);
        EXPECT_EQ(onDisk, c.files);
        // A partial export does not count as written: when the second page fails this is false,
        // though the first page is on disk and in revealPaths.
        EXPECT_EQ(outcome.written, c.written);
        // Notices without %1 come back from arg() unchanged, with only a warning logged by Qt.
        EXPECT_EQ(outcome.notice, QString::fromUtf8(c.notice).arg(QFileInfo(folder.path()).fileName()));
        QList<QString> paths;
        for (const QString& name : c.files) paths.append(folder.file(name));
        EXPECT_EQ(outcome.revealPaths, paths);
    }
}

TEST(ContactSheetExport, CancellingEndsQuietlyBeforeAnyDialog)
{
    ExportRun run(37);
    // No load may start after the one for index 5, so indexes 0 to 5 make the 6 expected below.
    // The token is cancelled in the middle of page 1, before a dialog is due.
    run.onLoad = [&](qint64 index) {
        if (index == 5) run.token.cancel();
    };
    const ContactSheetExportOutcome outcome = run.run();
    EXPECT_FALSE(outcome.written);
    EXPECT_FALSE(outcome.notice);
    EXPECT_EQ(run.asked.size(), 6u);
    EXPECT_TRUE(run.panels.proposedNames.isEmpty());
    EXPECT_TRUE(run.panels.folderTitles.isEmpty());
}

} // namespace
