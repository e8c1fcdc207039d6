/*
 * Runs the maintenance actions of the library page against the real library store, with index
 * files and thumbnails on disk. A button opens a confirmation, the confirmed action works in the
 * background, the store then holds an outcome message, and the window shows that message as an
 * alert. The fixture's helpers walk this path and wait for observed state, not for a fixed time.
 * An alert has to be dismissed before the next action, because the message it shows stays in the
 * store until then.
 */
#include "SettingsFixture.h"

#include "support/AwaitObserved.h"

#include "imaging/PhotoThumbnailCache.h"
#include "library/PhotoIndexStore.h"
#include "support/PhotoFixtures.h"
#include "support/TempFolder.h"

#include <QDir>
#include <QFileInfo>

using namespace borealith;
using namespace borealith::testing;
using settings::SettingsDestination;

namespace {

// SetUp leaves the window closed, unlike the export page's fixture. A test can therefore add a
// folder, change the language or delete the index folder first, and then call openLibraryPage().
class LibraryPage : public SettingsFixture {
protected:
    TempFolder photos;

    void SetUp() override
    {
        // The index store and thumbnail cache are shared by the whole test run: start empty.
        awaitTask(library.clearIndexFiles(), kLoadedMachineLimit);
        awaitTask(library.clearThumbnailCache(), kLoadedMachineLimit);
        // A message left from earlier work would satisfy awaitOutcomeAlert() at once, before the
        // action under test had finished.
        library.clearStorageActionMessage();
    }

    void openLibraryPage()
    {
        open();
        window->select(SettingsDestination::library);
        settle();
    }

    // A real folder of three photos, added to the library (indexed on disk).
    void addFolder()
    {
        for (const char* name : {"a.jpg", "b.jpg", "c.jpg"})
            ASSERT_TRUE(writePhotoFixture(photos.file(name), FixtureFormat::jpeg));
        // Adding a folder is a task that has to finish before the photos can be counted. The three
        // photos written above are what later checks count on, such as "3 张" and indexedPhotoCount
        // == 3.
        awaitTask(library.addDirectory(photos.path()), kLoadedMachineLimit);
        ASSERT_EQ(library.photos().size(), 3u);
    }

    QString text(const char* name) const { return find<QLabel>(name)->text(); }

    // The background work of a maintenance action (file removal, re-indexing) is waited for, not
    // timed: this only bounds a task that never ends.
    static constexpr std::chrono::minutes kLoadedMachineLimit{2};

    // Waits for the outcome of a confirmed action: the library reports it and the window shows it.
    void awaitOutcomeAlert(const char* button)
    {
        // There are two stages: the store sets its message first, then settle() lets the window
        // notice it and open the alert. Looking for the alert straight away could be too early.
        ASSERT_TRUE(awaitObserved([&] { return library.storageActionMessage().has_value(); })) << button;
        settle();
        ASSERT_NE(window->openStorageAlert(), nullptr) << button;
    }

    // Presses `button`, answers the confirmation with `confirm` and waits for the outcome alert.
    void runAction(const char* button, bool confirm)
    {
        auto* pressed = find<QAbstractButton>(button);
        ASSERT_NE(pressed, nullptr) << button;
        ASSERT_TRUE(pressed->isEnabled()) << button;
        QTest::mouseClick(pressed, Qt::LeftButton);
        // The confirmation is read right after the click, so it must be open by the time the click
        // returns and must not block in an event loop of its own; otherwise nothing here could
        // press its buttons.
        QMessageBox* dialog = window->openConfirmation();
        ASSERT_NE(dialog, nullptr) << button;
        QTest::mouseClick(dialog->findChild<QAbstractButton*>(confirm ? "maintenance-confirm" : "maintenance-cancel"),
                          Qt::LeftButton);
        if (confirm) awaitOutcomeAlert(button);
        settle();
    }

    void dismissAlert()
    {
        QMessageBox* alert = window->openStorageAlert();
        ASSERT_NE(alert, nullptr);
        QTest::mouseClick(alert->findChild<QAbstractButton*>("storage-alert-ok"), Qt::LeftButton);
        settle();
        // OK has to clear the store's message as well as close the alert. If the message stayed,
        // the wait for the next action's outcome would end on the old one.
        EXPECT_FALSE(library.storageActionMessage().has_value());
        EXPECT_EQ(window->openStorageAlert(), nullptr);
    }
};

} // namespace

TEST_F(LibraryPage, EachMaintenanceActionOnARealFolderAsksFirstAndReportsItsOutcome)
{
    addFolder();
    // Puts one thumbnail into the shared cache so that there is something to count and clear. The
    // write is queued, so the next line waits until the file is on disk before the page opens.
    imaging::PhotoThumbnailCache::shared().enqueueDiskWrite(QImage(32, 32, QImage::Format_RGB32), "thumb-a");
    imaging::PhotoThumbnailCache::shared().waitForDiskWrites();
    openLibraryPage();
    // Waits for the store's own figures first; the settle() after it lets the labels catch up with
    // them.
    ASSERT_TRUE(awaitObserved([&] {
        return library.thumbnailCacheStats().fileCount == 1 && library.indexStorageStats().indexFileCount == 1;
    }));
    settle();
    EXPECT_EQ(text("indexed-photo-count"), "3 张");
    // Photos and index files are counted apart: the three photos share one index file. The text
    // after the dot is not fixed here, so only the start of the label is compared.
    EXPECT_TRUE(text("index-file-count").startsWith("1 个 · ")) << text("index-file-count").toStdString();
    EXPECT_TRUE(text("thumbnail-cache-size").startsWith("1 项 · "));

    // Cancelling changes nothing and shows no alert.
    runAction("clear-index-files", false);
    EXPECT_EQ(window->openStorageAlert(), nullptr);
    EXPECT_EQ(library.indexStorageStats().indexFileCount, 1);

    struct Step {
        const char* button;
        QString title;
        QString message;
        std::function<bool()> figuresShowOutcome; // the storage figures refreshed after the action
    };
    // The order matters. Rebuilding comes first, while the folder is still indexed with its three
    // photos, and clearing the index comes last, because it takes those figures to zero and leaves
    // its own button disabled.
    const std::vector<Step> steps = {
        {"rebuild-directory-index", "重建当前目录索引？", "当前目录索引已重建。", // the same photos again
         [&] { return library.indexStorageStats().indexedPhotoCount == 3; }},
        {"clear-thumbnail-cache", "清除缩略图缓存？", "缩略图缓存已清除。",
         [&] { return library.thumbnailCacheStats().fileCount == 0; }},
        {"clear-index-files", "清除全部索引文件？", "索引文件已清除；下次打开目录时将自动重建。",
         [&] {
             // Both counts come from one copy of the figures, so they describe the same moment.
             const library::PhotoIndexStorageStats stats = library.indexStorageStats();
             return stats.indexFileCount == 0 && stats.indexedPhotoCount == 0;
         }},
    };
    for (const Step& step : steps) {
        auto* pressed = find<QAbstractButton>(step.button);
        QTest::mouseClick(pressed, Qt::LeftButton);
        ASSERT_NE(window->openConfirmation(), nullptr);
        EXPECT_EQ(window->openConfirmation()->text(), step.title);
        QTest::mouseClick(window->openConfirmation()->findChild<QAbstractButton*>("maintenance-confirm"),
                          Qt::LeftButton);
        awaitOutcomeAlert(step.button);
        // The alert's main text is the same for each action; the informative text carries the
        // outcome.
        EXPECT_EQ(window->openStorageAlert()->text(), "存储管理");
        EXPECT_EQ(window->openStorageAlert()->informativeText(), step.message);
        dismissAlert();
        // The figures are state of their own beside the message, so they get their own wait after
        // the alert is gone.
        ASSERT_TRUE(awaitObserved(step.figuresShowOutcome)) << step.button;
    }
    settle();
    EXPECT_EQ(text("indexed-photo-count"), "0 张");
    EXPECT_FALSE(find<QAbstractButton>("clear-index-files")->isEnabled()) << "no index files left";
    EXPECT_FALSE(find<QAbstractButton>("clear-thumbnail-cache")->isEnabled()) << "the cache is empty";
    // Looks into the cache folder itself, so a counter that was merely reset to zero would not
    // pass.
    EXPECT_EQ(QDir(imaging::PhotoThumbnailCache::shared().rootFolder()).entryList(QDir::Files).size(), 0);
}

TEST_F(LibraryPage, ButtonsWaitForSomethingToActOn)
{
    openLibraryPage();
    // With empty storage and no folder, the buttons that need something to work on are disabled.
    // Revealing stays enabled, since that action can create the folder it shows.
    EXPECT_FALSE(find<QAbstractButton>("rebuild-directory-index")->isEnabled()) << "no folder selected";
    EXPECT_FALSE(find<QAbstractButton>("clear-index-files")->isEnabled());
    EXPECT_FALSE(find<QAbstractButton>("clear-thumbnail-cache")->isEnabled());
    EXPECT_TRUE(find<QAbstractButton>("reveal-index-storage")->isEnabled());
    EXPECT_TRUE(text("index-file-count").startsWith("0 个 · 0")) << text("index-file-count").toStdString();

    // The page is already open here, so the rebuild button has to become enabled on the live page,
    // without a reopening.
    addFolder();
    settle();
    EXPECT_TRUE(find<QAbstractButton>("rebuild-directory-index")->isEnabled());
}

TEST_F(LibraryPage, AnOutcomeWithoutAFolderIsReportedAndTheAlertTranslated)
{
    preferences->language.set(l10n::AppLanguage::english);
    openLibraryPage();
    // Asks the window directly, because the button for this action is disabled while no folder is
    // selected. The confirmed action then ends with a message about the missing folder, which
    // takes the same path to the alert as a success.
    window->confirmMaintenance(settings::MaintenanceAction::rebuildCurrentDirectoryIndex);
    QTest::mouseClick(window->openConfirmation()->findChild<QAbstractButton*>("maintenance-confirm"), Qt::LeftButton);
    awaitOutcomeAlert("rebuild-directory-index");
    EXPECT_EQ(window->openStorageAlert()->text(), "Storage");
    EXPECT_EQ(window->openStorageAlert()->informativeText(), "Select a folder in the library first.");
    dismissAlert();
}

TEST_F(LibraryPage, RevealCreatesTheIndexFolderFirst)
{
    const QString root = library::PhotoIndexStore::shared().rootPath();
    // The folder is removed before the page opens, so its presence at the end means it was made
    // again on the way.
    QDir(root).removeRecursively();
    openLibraryPage();
    QTest::mouseClick(find<QAbstractButton>("reveal-index-storage"), Qt::LeftButton);
    // The fixture replaces the file manager with a callback that collects the paths in `revealed`.
    // The call may come after the click has returned, so it is waited for, up to five seconds.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !revealed.isEmpty(); }, 5000));
    // Canonical paths compare equal even if one of them runs through a symbolic link. For a path
    // that does not exist the result is empty, so two missing folders would compare equal too; the
    // isDir() check below rules that out.
    EXPECT_EQ(QFileInfo(revealed.front()).canonicalFilePath(), QFileInfo(root).canonicalFilePath());
    EXPECT_TRUE(QFileInfo(root).isDir());
}

TEST_F(LibraryPage, RawPreferencesAndTheFormatList)
{
    openLibraryPage();
    EXPECT_EQ(text("raw-format-list"),
              "ARW · CR2 · CR3 · DNG · NEF · NRW · RAF · ORF · RW2 · PEF · RWL · 3FR · IIQ · SR2 · SRW");
    struct Case {
        const char* name;
        std::function<bool()> read;
    };
    const std::vector<Case> cases = {
        {"prefer-system-raw-decode", [&] { return preferences->preferSystemRAWDecode(); }},
        {"unknown-raw-shows-preview", [&] { return preferences->unknownRAWShowsPreview(); }},
    };
    for (const Case& c : cases) {
        auto* toggle = find<QAbstractButton>(c.name);
        ASSERT_NE(toggle, nullptr) << c.name;
        EXPECT_EQ(toggle->isChecked(), c.read()) << c.name;
        QTest::mouseClick(toggle, Qt::LeftButton);
        EXPECT_EQ(toggle->isChecked(), c.read()) << c.name;
        // Switch and preference agreeing before and after the click would also hold if neither
        // moved. Both preferences start on, so requiring "off" here shows that the click had an
        // effect.
        EXPECT_FALSE(c.read()) << c.name;
    }
}
