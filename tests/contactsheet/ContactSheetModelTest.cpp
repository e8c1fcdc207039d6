/*
 * Drives a contact-sheet window's model through loading, preview, editing and export, with a
 * drawn-picture loader, a hand-moved clock and fake dialogs from the harness. Most tests open a
 * roll, let the thumbnails load, advance the clock past the preview's wait and then act on the
 * model. Work finishes on the event loop, so results are awaited with spinUntil, while checks that
 * nothing happened first give pending work a chance to run. A roll of 37 is used often because it
 * needs a second page at six frames per strip.
 */
#include "contactsheet/ContactSheetModel.h"
#include "contactsheet/ContactSheetSettingsStore.h"

#include "ContactSheetModelHarness.h"
#include "imaging/AsyncTestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QImageReader>

namespace {

using namespace borealith::contactsheet;
using borealith::platform::seconds;
using borealith::testing::ContactSheetModelHarness;
using borealith::testing::filenames;
using borealith::testing::sheetPhoto;
using borealith::testing::spinUntil;
using borealith::testing::TempFolder;

// Loads the photos and lets the preview's wait run out.
void loadAndPreview(ContactSheetModelHarness& h)
{
    // A failed ASSERT here leaves only this helper, and the calling test goes on. Loading comes
    // first because the clock moves only by hand, and time advanced before the preview's wait has
    // begun would not count towards it.
    ASSERT_TRUE(spinUntil([&] { return !h.model->isLoading(); }));
    h.clock.advance(seconds(ContactSheetModel::kPreviewDelay));
    // This tells only that a first preview exists. After an edit the old pages are still there, so
    // a test of a later preview has to wait for something else, such as a new page count.
    ASSERT_TRUE(spinUntil([&] { return !h.model->previews().empty(); }));
}

TEST(ContactSheetModel, LoadsTheFoundPhotosInSheetOrderWithOneThumbnailEach)
{
    ContactSheetModelHarness h;
    // The photos are given out of order. The expected sheet has c.jpg first for its earlier date,
    // and then the two photos of equal date by name.
    auto photos = std::vector{sheetPhoto("b-gone.jpg", "Leica M11", 20), sheetPhoto("a-tall.jpg", "Leica M11", 20),
                              sheetPhoto("c.jpg", "", 10)};
    QList<QUuid> ids{QUuid::createUuid()}; // not in the library: skipped
    for (const auto& photo : photos) ids.append(photo.id);
    h.open(photos, ids);
    EXPECT_TRUE(h.model->isLoading());

    loadAndPreview(h);
    EXPECT_EQ(filenames(h.model->photos()), (std::vector<QString>{"c.jpg", "a-tall.jpg", "b-gone.jpg"}));
    ASSERT_EQ(h.model->thumbnails().size(), 3u);
    EXPECT_TRUE(h.model->thumbnails()[0]);
    EXPECT_LT(h.model->thumbnails()[1]->width(), h.model->thumbnails()[1]->height());
    // The loader draws a tall picture with the asked size as its height, so the height shows which
    // size the model requested for six frames per strip.
    EXPECT_EQ(h.model->thumbnails()[1]->height(), 607) << "the size the frames of an export at 4500 need";
    EXPECT_FALSE(h.model->thumbnails()[2]) << "a photo whose file has gone has no thumbnail";
    EXPECT_EQ(h.model->defaults().maker, "Leica");
    EXPECT_TRUE(h.model->canExport());
    ASSERT_EQ(h.model->previews().size(), 1u);
    EXPECT_EQ(h.model->previews()[0].size(), QSize(1280, 1600));

    // A second window on the same photos reads their thumbnails from the cache.
    const int decodes = *h.decodes;
    // open() replaces the library before it replaces the model, so the old model has to go first
    // or it would outlive the library it was given.
    h.model.reset();
    h.open(photos, ids);
    ASSERT_TRUE(spinUntil([&] { return !h.model->isLoading(); }));
    // The fake decoder returns before counting for a "gone" name, so the count covers just the
    // photos that have a picture.
    EXPECT_EQ(*h.decodes, decodes) << "thumbnails come from the cache";
}

TEST(ContactSheetModel, NoPhotoFoundLeavesNothingToExportAndNoPreview)
{
    ContactSheetModelHarness h;
    h.open({}, QList<QUuid>{QUuid::createUuid()});
    ASSERT_TRUE(spinUntil([&] { return !h.model->isLoading(); }));
    // One second is well beyond the preview's wait, and the drain lets a preview that had been
    // started by mistake show itself.
    h.clock.advance(seconds(1));
    borealith::testing::drain();
    EXPECT_TRUE(h.model->photos().empty());
    EXPECT_TRUE(h.model->previews().empty());
    EXPECT_FALSE(h.model->canExport());
    h.model->startExport();
    EXPECT_FALSE(h.model->isExporting());
    // A sheet without photos still counts one page, although it has no preview and cannot be
    // exported.
    EXPECT_EQ(h.model->pageCount(), 1);
}

TEST(ContactSheetModel, PreviewWaitsForTheLastOfQuickEditsAndReplacesPagesOnlyWhenAllAreReady)
{
    ContactSheetModelHarness h;
    h.open(ContactSheetModelHarness::roll(37));
    loadAndPreview(h);
    ASSERT_EQ(h.model->previews().size(), 2u);
    const QImage before = h.model->previews()[0];

    // Each clock step is shorter than the wait, but two steps together reach it. After the second
    // step the first edit is 0.2 s old and would have been previewed had the second edit not
    // restarted the wait.
    h.model->editConfiguration([](ContactSheetConfiguration& c) { c.framesPerStrip = 4; });
    h.clock.advance(seconds(0.1));
    h.model->editConfiguration([](ContactSheetConfiguration& c) { c.paper = ContactSheetPaper::black; });
    h.clock.advance(seconds(0.1));
    borealith::testing::drain();
    EXPECT_EQ(h.model->previews().size(), 2u) << "the first edit's wait was cancelled";
    EXPECT_EQ(h.model->previews()[0], before);

    h.clock.advance(seconds(0.1));
    // Four frames per strip put 16 photos on a page, so 37 photos need three pages. Passing from
    // two straight to three shows that the set was replaced as a whole.
    ASSERT_TRUE(spinUntil([&] { return h.model->previews().size() == 3; }));
    EXPECT_EQ(h.model->previews()[0].pixelColor(1, 1), QColor(0x0B, 0x0B, 0x0B));
}

TEST(ContactSheetModel, PageNavigationStaysWithinThePages)
{
    ContactSheetModelHarness h;
    h.open(ContactSheetModelHarness::roll(37));
    loadAndPreview(h);
    EXPECT_EQ(h.model->pageCount(), 2);
    h.model->setPreviewPageIndex(3);
    EXPECT_EQ(h.model->shownPreviewPage(), 1);
    h.model->showNextPage();
    EXPECT_EQ(h.model->shownPreviewPage(), 1);
    // Going back starts from the page that is shown. Counting down from the requested index 3
    // would give 2, which would still show the last page.
    h.model->showPreviousPage();
    EXPECT_EQ(h.model->shownPreviewPage(), 0);
    h.model->showPreviousPage();
    EXPECT_EQ(h.model->previewPageIndex(), 0);

    // Seven frames per strip are kept as stored and counted as six.
    h.model->editConfiguration([](ContactSheetConfiguration& c) { c.framesPerStrip = 7; });
    EXPECT_EQ(h.model->configuration().framesPerStrip, 7);
    EXPECT_EQ(h.model->effectiveFramesPerStrip(), 6);
    EXPECT_EQ(h.model->sheetPages().size(), 2u);
}

TEST(ContactSheetModel, EveryEditIsRememberedWithoutTheTitle)
{
    ContactSheetModelHarness h;
    h.open(ContactSheetModelHarness::roll(2));
    h.model->editConfiguration([](ContactSheetConfiguration& c) {
        c.title = QStringLiteral("Roll 12");
        c.author = QStringLiteral("Ada");
    });
    // The title is left out of the stored settings but stays in the open window's own
    // configuration.
    const ContactSheetConfiguration stored = loadLastConfiguration(*h.defaults);
    EXPECT_EQ(stored.title, "");
    EXPECT_EQ(stored.author, "Ada");
    EXPECT_EQ(h.model->configuration().title, "Roll 12");

    h.model.reset();
    h.open(ContactSheetModelHarness::roll(2));
    EXPECT_EQ(h.model->configuration().author, "Ada") << "the next window starts with the remembered settings";
}

// The export works on the settings as they were when it started: edits made while it runs
// change neither its page count nor its later pages.
TEST(ContactSheetModel, ExportUsesTheSettingsOfItsStart)
{
    ContactSheetModelHarness h;
    TempFolder folder;
    h.panels.folderAnswer = folder.path();
    h.open(ContactSheetModelHarness::roll(37));
    loadAndPreview(h);
    // Taken after the preview has its thumbnails, so a later rise would mean that the export
    // decoded photos again.
    const int decodes = *h.decodes;

    h.model->startExport();
    EXPECT_TRUE(h.model->isExporting());
    EXPECT_FALSE(h.model->canExport());
    // Each of these edits would show in the files: black paper, three pages instead of two, and
    // pages 3000 high instead of 4500.
    h.model->editConfiguration([](ContactSheetConfiguration& c) {
        c.paper = ContactSheetPaper::black;
        c.framesPerStrip = 4;
        c.longEdge = 3000;
    });
    h.model->startExport(); // ignored while one runs
    ASSERT_TRUE(spinUntil([&] { return !h.model->isExporting(); }, 30000));

    EXPECT_EQ(h.panels.folderTitles.size(), 1);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), (QStringList{"contact-sheet-1.jpg", "contact-sheet-2.jpg"}));
    // The second page is the one to inspect, since it is drawn later and would be the first to
    // pick up an edit made during the run.
    const QImage second(folder.file("contact-sheet-2.jpg"));
    EXPECT_EQ(second.size(), QSize(3600, 4500));
    // JPEG is lossy, so the paper is tested by lightness and not by an exact white.
    EXPECT_GT(second.pixelColor(2, 2).lightness(), 240) << "white paper, as when the export started";
    // A successful export tells where the pages went, and closes the window once that is read.
    EXPECT_EQ(h.model->notice(), QString::fromUtf8("已导出 2 张到 ") + QFileInfo(folder.path()).fileName());
    EXPECT_EQ(h.closes, 0);
    h.model->revealExportedFiles();
    // One reveal call carries both paths in page order.
    EXPECT_EQ(h.panels.revealed, (QList<QList<QString>>{{folder.file("contact-sheet-1.jpg"),
                                                         folder.file("contact-sheet-2.jpg")}}));
    h.model->dismissNotice();
    EXPECT_EQ(h.closes, 1);
    EXPECT_FALSE(h.model->notice());
    EXPECT_EQ(*h.decodes, decodes) << "the frames are the thumbnails the preview loaded";
}

TEST(ContactSheetModel, AFailedExportLeavesANoticeAndTheWindowOpen)
{
    ContactSheetModelHarness h;
    TempFolder folder;
    h.panels.folderAnswer = borealith::testing::notAFolder(folder.file("not-a-folder"));
    h.open(ContactSheetModelHarness::roll(37));
    loadAndPreview(h);
    h.model->editConfiguration([](ContactSheetConfiguration& c) { c.title = QStringLiteral("Kept"); });

    h.model->startExport();
    ASSERT_TRUE(spinUntil([&] { return !h.model->isExporting(); }, 30000));
    // The very first page cannot be written, so the notice names page 1 and there are no paths to
    // reveal.
    EXPECT_EQ(h.model->notice(), QString::fromUtf8("无法写入“contact-sheet-1.jpg”：目录已不存在。"));
    EXPECT_TRUE(h.model->revealPaths().isEmpty());
    EXPECT_EQ(h.closes, 0);
    EXPECT_EQ(h.model->configuration().title, "Kept");
    h.model->dismissNotice();
    EXPECT_FALSE(h.model->notice());
    // After the notice is dismissed the model is ready for another attempt with the same photos
    // and settings.
    EXPECT_TRUE(h.model->canExport());
}

TEST(ContactSheetModel, ClosingTheWindowDuringAnExportStopsItBeforeAnyDialog)
{
    ContactSheetModelHarness h;
    TempFolder folder;
    h.panels.folderAnswer = folder.path();
    h.open(ContactSheetModelHarness::roll(37));
    loadAndPreview(h);
    h.model->startExport();
    // The event loop has not run since startExport(), so the cancellation arrives before the
    // export could reach the folder dialog.
    h.model->cancel();
    EXPECT_EQ(h.closes, 1);
    h.model.reset();
    // The condition is never true, so this just runs the event loop for its full limit. An export
    // that survived the model's destruction would get its chance to open a dialog or write a file.
    borealith::testing::spinUntil([] { return false; }, 500);
    EXPECT_TRUE(h.panels.folderTitles.isEmpty());
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
}

} // namespace
