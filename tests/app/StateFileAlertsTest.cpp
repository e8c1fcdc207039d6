// A full disk at each of the app's state writes: the file that was there stays whole, and the
// window tells the user, once, in their language. A damaged settings file is told the same way.
#include "app/StateFileAlerts.h"

#include "browser/spatial/CanvasLayoutFile.h"
#include "framemodel/StudioDraftStore.h"
#include "library/FramedStateStore.h"
#include "library/PhotoIndexStore.h"
#include "platform/defaults/UserDefaults.h"
#include "platform/files/FileIO.h"
#include "platform/files/WriteFaults.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDir>

#include <functional>
#include <thread>

using namespace borealith;
using platform::files::StateFile;

namespace {

// The folder identity and revision are fixed, so receipts differ by path alone: photo-1.jpg and
// photo-2.jpg are two keys in one folder.
library::FramedReceipt receiptFor(const QString& relativePath)
{
    library::FramedAssetKey key;
    key.directoryIdentity = QStringLiteral("1B4E28BA-2FA1-11D2-883F-0016D3CCA427");
    key.relativePath = relativePath;
    key.sourceRevision = QStringLiteral("r1");
    return {key, platform::Date{100}, std::nullopt};
}

// Size and date are fixed while the id is random, so even two records for one path are not equal.
library::PhotoIndexRecord indexRecord(const QString& relativePath)
{
    library::PhotoIndexRecord record;
    record.fingerprint = {relativePath, 1234, platform::Date{7.1e8}};
    record.asset.id = QUuid::createUuid();
    record.asset.filename = relativePath;
    return record;
}

// The time is what tells two drafts apart; version 2 of the drafts row becomes a draft updated at
// second 2.
framemodel::StudioDraft draftAt(double seconds)
{
    framemodel::StudioDraft draft;
    draft.editorModeRawValue = QStringLiteral("frame");
    draft.updatedAt = platform::Date{seconds};
    return draft;
}

// One state write of the app: `save(n)` saves the n-th version of its file.
struct StateWrite {
    const char* name;
    StateFile file;
    // Used twice: joined to the folder to find the file, and given to WriteFaultScope to name the
    // file whose writes fail.
    QString path; // relative to the test's folder
    // Has to finish its write before it returns, because the test reads the file straight
    // afterwards and ends the fault scope by block.
    std::function<void(const QString& folder, int version)> save;
    QString whatWasLost; // in English
};

// Members are destroyed in reverse order, so alerts goes first, while the window and language its
// callbacks read through this still exist. Keep alerts declared last.
class StateFileAlertsTest : public ::testing::Test {
protected:
    borealith::testing::TempFolder folder;
    QWidget window;
    l10n::AppLanguage language = l10n::AppLanguage::english;
    std::unique_ptr<app::StateFileAlerts> alerts;

    void SetUp() override
    {
        window.resize(800, 600);
        window.show();
        app::StateFileAlerts::Options options;
        // Both callbacks look at the fixture when they are called; they do not hold a copy made in
        // SetUp.
        options.language = [this] { return language; };
        options.window = [this] { return &window; };
        alerts = std::make_unique<app::StateFileAlerts>(std::move(options));
    }

    // The alert once the window has heard of the save; none when nothing is told.
    QMessageBox* alertShown()
    {
        // The second round picks up whatever handlers in the first one may have queued.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        return alerts->openAlert();
    }
    // Clicks the alert's only button, as a user would. The next queued alert may open at once, so
    // the last check asks only that this one is no longer the open alert, not that none is. A
    // failed ASSERT leaves this helper but not the calling test.
    void dismiss(QMessageBox* alert)
    {
        ASSERT_EQ(alert->buttons().size(), 1);
        alert->buttons().front()->click();
        EXPECT_NE(alerts->openAlert(), alert);
    }
};

} // namespace

TEST_F(StateFileAlertsTest, AFullDiskAtEveryStateWriteKeepsTheOldFileAndIsTold)
{
    const StateWrite writes[] = {
        {"settings", StateFile::settings, "defaults.json",
         [](const QString& at, int version) {
             // The defaults object is a temporary, and the file is read right after this call, so
             // the write must be on disk once the temporary is gone.
             platform::UserDefaults::atPath(at + "/defaults.json")->setInteger("version", version);
         },
         "Settings, folders and recipes could not be saved."},
        {"framed records", StateFile::framedRecords, "FramedReceipts/receipts-v1.json",
         [](const QString& at, int version) {
             library::FramedStateStore store(at + "/FramedReceipts/receipts-v1.json");
             // Each version commits another path, so a save that succeeds changes the file's
             // content.
             store.commitNow(receiptFor(QStringLiteral("photo-%1.jpg").arg(version)));
         },
         "The record of framed photos could not be saved."},
        {"library index", StateFile::libraryIndex, "PhotoIndexes/1B4E28BA-2FA1-11D2-883F-0016D3CCA427.json",
         [](const QString& at, int version) {
             library::PhotoIndexStore store(at + "/PhotoIndexes");
             // The folder's UUID stays the same for all versions, which keeps them writing one
             // index file, named after the UUID in capitals.
             store.saveRecordsNow({indexRecord(QStringLiteral("photo-%1.jpg").arg(version))},
                                  QUuid::fromString(QStringLiteral("1b4e28ba-2fa1-11d2-883f-0016d3cca427")),
                                  at + "/Photos", quint64(version));
         },
         "The library index could not be saved."},
        {"drafts", StateFile::drafts, "defaults.drafts/1B4E28BA-2FA1-11D2-883F-0016D3CCA427.json",
         [](const QString& at, int version) {
             // The defaults live in memory, so the draft file is the only thing this row leaves in
             // the folder.
             auto defaults = platform::UserDefaults::inMemory();
             framemodel::StudioDraftStore drafts(*defaults, at + "/defaults.drafts");
             drafts.save(draftAt(version), QUuid::fromString(QStringLiteral("1b4e28ba-2fa1-11d2-883f-0016d3cca427")));
             // Drafts are written in the background. Without this wait the test could read the
             // file too early, or the fault scope could end before the write it is meant to hit.
             drafts.waitForWrites();
         },
         "A framing draft could not be saved."},
        {"canvas layout", StateFile::canvasLayout, "CanvasLayout/centers.json",
         [](const QString& at, int version) {
             // The random id and the version both go into the entry, so no two versions write the
             // same bytes.
             browser::writeCanvasEntries({{QUuid::createUuid(), {double(version), 0}}},
                                         at + "/CanvasLayout/centers.json");
         },
         "The canvas layout could not be saved."},
    };
    // Each row takes four versions through one file: 1 saves normally, 2 fails and is told, 3
    // fails silently, 4 saves again. The rows share one alerts object, so each has to end with no
    // alert open.
    for (const StateWrite& write : writes) {
        SCOPED_TRACE(write.name);
        const QString path = folder.file(write.path);
        write.save(folder.path(), 1);
        const auto saved = platform::files::readFile(path);
        // Guards the comparison below: if version 1 had written nothing, "unchanged" after the
        // failure would prove nothing.
        ASSERT_TRUE(saved && !saved->isEmpty());
        ASSERT_EQ(alertShown(), nullptr);

        {
            // Holds until the end of this block, so versions 2 and 3 meet the full disk and
            // version 4 does not.
            platform::files::WriteFaultScope fullDisk({platform::files::WriteStep::write, ENOSPC, write.path});
            try {
                write.save(folder.path(), 2);
            } catch (const std::exception&) {
                // The stores that report by throwing do; the alert is what the user sees.
            }
            EXPECT_EQ(platform::files::readFile(path), saved) << "the old file stays whole";
            QMessageBox* alert = alertShown();
            ASSERT_NE(alert, nullptr);
            EXPECT_TRUE(alert->isVisible());
            EXPECT_EQ(alert->parentWidget(), &window);
            EXPECT_EQ(alert->text(), QStringLiteral("Changes Could Not Be Saved"));
            EXPECT_EQ(alert->informativeText(),
                      write.whatWasLost +
                          QStringLiteral("\n\nThe disk is full. Once space is freed, the next change is saved again."));
            // Dismissed before version 3 is saved. Otherwise this alert would still be the open
            // one, and the check for no alert could not hold.
            dismiss(alert);

            // Told once while it keeps failing.
            try {
                write.save(folder.path(), 3);
            } catch (const std::exception&) {}
            EXPECT_EQ(alertShown(), nullptr);
        }
        write.save(folder.path(), 4);
        // Version 4 differs from version 1 in content, so unequal bytes show that the write really
        // went through.
        EXPECT_NE(platform::files::readFile(path), saved) << "saved again once there is room";
        EXPECT_EQ(alertShown(), nullptr);
    }
}

// Once a file was saved again, a new failure is news again; alerts queue while one is open.
TEST_F(StateFileAlertsTest, ANewFailureAfterARecoveryIsToldAgainAndAlertsQueue)
{
    const QString path = folder.file("defaults.json");
    auto defaults = platform::UserDefaults::atPath(path);
    {
        // One scope covers both saves below, which go to two different state files, so two
        // failures are waiting when the window first hears of them.
        platform::files::WriteFaultScope fault({platform::files::WriteStep::sync, ENOSPC, QString()});
        defaults->setBool("a", true);
        // Waits inside the scope, so that the settings write meets the fault and its failure comes
        // before that of the framed records. The order of the two alerts below depends on it.
        defaults->waitForWrites();
        platform::files::saveStateFile(StateFile::framedRecords, folder.file("receipts-v1.json"), "{}");
    }
    QMessageBox* first = alertShown();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(
        first->informativeText().startsWith(QStringLiteral("Settings, folders and recipes could not be saved.")));
    dismiss(first);
    // Only now does the second failure show; while the first alert was open it had to wait.
    QMessageBox* second = alertShown();
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(
        second->informativeText().startsWith(QStringLiteral("The record of framed photos could not be saved.")));
    dismiss(second);

    // The recovery: the value changes from true to false with no fault set, so there is something
    // to write and it succeeds. Without this save the next failure would count as the same trouble
    // and stay silent.
    defaults->setBool("a", false);
    defaults->waitForWrites();
    {
        // Another step and another error than before: a read-only file system at the rename. It
        // leads to a different detail text, which names the folder.
        platform::files::WriteFaultScope fault({platform::files::WriteStep::rename, EROFS, QString()});
        defaults->setBool("a", true);
        defaults->waitForWrites();
    }
    QMessageBox* again = alertShown();
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(
        again->informativeText().endsWith(QStringLiteral("The folder “%1” cannot be written to.").arg(folder.path())));
    dismiss(again);
}

TEST_F(StateFileAlertsTest, TheTextsAreTheUsersLanguage)
{
    // The save is made up by hand and the text functions are static, so this test opens no alert
    // and writes no file.
    platform::files::StateFileSave save{StateFile::drafts, folder.file("x.json"), ENOSPC};
    const auto english = app::StateFileAlerts::failedSaveTexts(save, l10n::AppLanguage::english);
    const auto chinese = app::StateFileAlerts::failedSaveTexts(save, l10n::AppLanguage::simplifiedChinese);
    EXPECT_EQ(english.text, QStringLiteral("A framing draft could not be saved."));
    EXPECT_EQ(chinese.title, QStringLiteral("无法保存更改"));
    EXPECT_EQ(chinese.text, QStringLiteral("边框草稿未能保存。"));
    EXPECT_EQ(chinese.detail, QStringLiteral("磁盘已满。释放空间后，下一次更改会再次保存。"));

    // An input/output error is neither a full disk nor a read-only folder; its detail has to name
    // the file.
    save.error = EIO;
    EXPECT_TRUE(app::StateFileAlerts::failedSaveTexts(save, l10n::AppLanguage::english).detail.contains(save.path));
}

// The damaged file is told on the window once, with where it went and what was kept.
TEST_F(StateFileAlertsTest, ADamagedSettingsFileIsToldOnceWithWhereItWent)
{
    const QString path = folder.file("defaults.json");
    // The text breaks off inside the value of language. Only keepLastFrame is complete, which is
    // why the alert below counts 1 setting kept.
    ASSERT_TRUE(platform::files::writeAtomically(path, "{\n  \"keepLastFrame\": false,\n  \"language\": \"e"));
    auto defaults = platform::UserDefaults::atPath(path);
    const auto damaged = defaults->takeDamagedFile();
    // Checks both optionals, the damage and the path it was moved to, because the lines below
    // dereference them.
    ASSERT_TRUE(damaged && damaged->keptAsidePath);

    // Told twice before any event is processed. A second alert waiting in the queue would show up
    // after the dismissal and fail the last check.
    alerts->tellDamagedSettings(*damaged);
    alerts->tellDamagedSettings(*damaged);
    QMessageBox* alert = alertShown();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->text(), QStringLiteral("The Settings File Was Damaged"));
    EXPECT_EQ(
        alert->informativeText(),
        QStringLiteral("Borealith could not read its settings file in full and moved it, unchanged, to “%1”.\n\n"
                       "Settings kept because they could still be read: 1. The others are back to their defaults.")
            .arg(*damaged->keptAsidePath));
    dismiss(alert);
    EXPECT_EQ(alertShown(), nullptr) << "told once";

    // With no path the file could not be moved aside, which selects the other wording; the 3 lands
    // in the detail.
    const auto chinese =
        app::StateFileAlerts::damagedSettingsTexts({std::nullopt, 3}, l10n::AppLanguage::simplifiedChinese);
    EXPECT_EQ(chinese.text, QStringLiteral("Borealith 无法读取设置文件，也无法将其移开。"));
    EXPECT_EQ(chinese.detail, QStringLiteral("仍可读取的 3 项设置已保留，其余设置恢复为默认值。"));
}

// A damaged record of framed photos, found by the exports' store on its own thread, is told on the
// window once, with where it went and how many records were kept; recording goes on.
TEST_F(StateFileAlertsTest, ADamagedRecordOfFramedPhotosIsToldOnce)
{
    const QString path = folder.file("FramedReceipts/receipts-v1.json");
    // Cut off inside a key of the first receipt, so no record is complete and the count below is
    // 0.
    ASSERT_TRUE(platform::files::writeAtomically(path, "{\"receipts\":[{\"committedAt\":1,\"ke"));
    library::FramedStateStore store(path);
    std::thread worker([&] { store.commitNow(receiptFor(QStringLiteral("new.jpg"))); });
    // Joined before the events are processed, so the worker has already reported the damage when
    // alertShown looks for it.
    worker.join();
    QMessageBox* alert = alertShown();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->text(), QStringLiteral("The Record of Framed Photos Was Damaged"));
    // The name set aside has an ending after "damaged-" that the test cannot know, so it is found
    // by pattern.
    const QStringList aside = QDir(folder.file("FramedReceipts")).entryList({"receipts-v1.json.damaged-*"});
    ASSERT_EQ(aside.size(), 1);
    EXPECT_EQ(alert->informativeText(),
              QStringLiteral("Borealith could not read its record of framed photos in full and moved it, unchanged, to "
                             "“%1”.\n\nRecords kept because they could still be read: 0. New exports are recorded as "
                             "usual.")
                  .arg(folder.file("FramedReceipts/" + aside.front())));
    dismiss(alert);
    // None of the old records were kept, so the one receipt is new.jpg: the commit that found the
    // damage still went through.
    EXPECT_EQ(store.receiptsNow().size(), 1u);

    // Damaged again later: told once per run.
    ASSERT_TRUE(platform::files::writeAtomically(path, "garbage"));
    // A second store object, so the damaged file is read anew and not answered from what the first
    // store holds.
    library::FramedStateStore again(path);
    again.commitNow(receiptFor(QStringLiteral("other.jpg")));
    EXPECT_EQ(alertShown(), nullptr);

    const auto chinese = app::StateFileAlerts::damagedFileTexts({StateFile::framedRecords, path, std::nullopt, 0},
                                                                l10n::AppLanguage::simplifiedChinese);
    EXPECT_EQ(chinese.title, QStringLiteral("已加边框照片的记录已损坏"));
    EXPECT_EQ(chinese.text, QStringLiteral("Borealith 无法读取已加边框照片的记录，也无法将其移开。"));
}

// Saves on worker threads reach the window too.
TEST_F(StateFileAlertsTest, AFailureOnAWorkerThreadReachesTheWindow)
{
    // Set on the test's thread and met on the worker's, so a fault is not bound to the thread that
    // sets it. The join below keeps the write inside this scope.
    platform::files::WriteFaultScope fault({platform::files::WriteStep::write, ENOSPC, QString()});
    std::thread worker(
        [&] { platform::files::saveStateFile(StateFile::libraryIndex, folder.file("PhotoIndexes/a.json"), "{}"); });
    worker.join();
    QMessageBox* alert = alertShown();
    ASSERT_NE(alert, nullptr);
    EXPECT_TRUE(alert->informativeText().startsWith(QStringLiteral("The library index could not be saved.")));
}
