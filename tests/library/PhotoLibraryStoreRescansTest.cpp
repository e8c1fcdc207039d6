// Change-driven rescans: one rescan per burst, at most one follow-up, changes during a scan
// picked up at its end, stale notifications ignored.
#include "LibraryStoreFakes.h"
#include "support/TempFolder.h"

#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace borealith::testing;

namespace {

class RescanTest : public ::testing::Test {
protected:
    StoreHarness harness;
    TempFolder temp;
    std::unique_ptr<PhotoLibraryStore> store = harness.make();
    QString folder() const { return temp.path() + "/Shoot"; }

    QUuid add()
    {
        writePhotos(folder(), 6);
        run(store->addDirectory(folder()));
        harness.reads->clear();
        return store->directories().front().id;
    }

    // Lets the monitor's hop and the rescan it schedules run to their end. The hop is a call
    // queued to the application: a call queued after it runs after it.
    void settle()
    {
        const auto hopped = std::make_shared<bool>(false);
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [hopped] { *hopped = true; }, Qt::QueuedConnection);
        // The checks after it tell whether it settled in time.
        static_cast<void>(QTest::qWaitFor([&] { return *hopped; }, 5000));
        static_cast<void>(
            QTest::qWaitFor([&] { return !store->isImporting() && !store->operations().hasPendingRescan(); }, 5000));
    }
};

TEST_F(RescanTest, ACopiedFileCausesOneRescanThatReadsOnlyIt)
{
    add();
    ASSERT_EQ(harness.monitors->live, 1);
    writeFile(folder() + "/IMG_7.jpg");
    harness.monitors->fire();
    settle();
    EXPECT_EQ(harness.reads->count(), 1);
    EXPECT_EQ(store->photos().size(), 7u);
    EXPECT_EQ(store->directories().front().photoCount, 7);
}

TEST_F(RescanTest, ChangesDuringARescanCostExactlyOneMoreRescan)
{
    add();
    writeFile(folder() + "/IMG_7.jpg");
    harness.monitors->fire();
    // Let the rescan start, then report ten changes while it runs.
    static_cast<void>(QTest::qWaitFor([&] { return store->isImporting(); }, 5000));
    ASSERT_TRUE(store->isImporting());
    for (int i = 8; i <= 17; ++i) writeFile(folder() + QString("/IMG_%1.jpg").arg(i));
    for (int i = 0; i < 10; ++i) harness.monitors->fire();
    settle();
    EXPECT_EQ(store->photos().size(), 17u);
    EXPECT_EQ(harness.reads->count(), 11);
    EXPECT_FALSE(store->operations().hasPendingRescan());
}

TEST_F(RescanTest, AChangeDuringTheFirstScanLeadsToOneRescanAtItsEnd)
{
    writePhotos(folder(), 6);
    harness.reads->hold = true;
    auto adding = store->addDirectory(folder());
    // The monitor was started before the scan: report a change while it runs.
    ASSERT_EQ(harness.monitors->started.size(), 1u);
    ASSERT_TRUE(store->isImporting());
    writeFile(folder() + "/late.jpg");
    harness.monitors->fire();
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    EXPECT_FALSE(store->operations().hasPendingRescan()); // no second operation during the scan
    harness.reads->hold = false;
    run(std::move(adding));
    settle();
    EXPECT_EQ(store->photos().size(), 7u);
}

TEST_F(RescanTest, ChangesForAFolderNoLongerShownAreIgnored)
{
    QUuid first = add();
    auto staleNotify = harness.monitors->started.back().second;
    writePhotos(temp.path() + "/Other", 2);
    run(store->addDirectory(temp.path() + "/Other"));
    harness.reads->clear();
    writeFile(folder() + "/IMG_9.jpg");
    staleNotify();
    settle();
    EXPECT_EQ(harness.reads->count(), 0);
    EXPECT_NE(store->selectedDirectoryID(), first);
    EXPECT_EQ(harness.monitors->live, 1); // the first folder's monitor was released
}

TEST_F(RescanTest, RemovingTheShownFolderStopsItsMonitorAndEmptiesTheGrid)
{
    QUuid id = add();
    store->removeDirectory(id);
    EXPECT_EQ(harness.monitors->live, 0);
    EXPECT_TRUE(store->photos().empty());
    EXPECT_EQ(store->folderName(), QStringLiteral("图库"));
    EXPECT_TRUE(store->directories().empty());
    drainEvents();
    EXPECT_TRUE(harness.index->files.empty());
}

TEST_F(RescanTest, AChangeDuringALooseFileImportStillLeadsToARescan)
{
    add();
    writeFile(temp.path() + "/loose/a.jpg");
    borealith::platform::CancellationToken token;
    harness.reads->hold = true;
    auto importing = store->importItems({temp.path() + "/loose/a.jpg"}, token);
    ASSERT_TRUE(store->isImporting());
    writeFile(folder() + "/IMG_8.jpg");
    harness.monitors->fire();
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5); // the monitor's hop
    token.cancel(); // the import ends quietly and the folder stays shown
    harness.reads->hold = false;
    run(std::move(importing));
    settle();
    EXPECT_FALSE(store->importError());
    EXPECT_EQ(store->photos().size(), 7u);
    EXPECT_TRUE(harness.reads->paths.contains(folder() + "/IMG_8.jpg"));
}

} // namespace
