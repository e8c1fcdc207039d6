// The framed identity of a photo, its revision, and how receipts mark photos as framed.
#include "LibraryStoreFakes.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

using namespace borealith::testing;

namespace {

// Fixes the pixel size and load state, so revisions built from these photos differ just by format
// and modification time. No file is created at the path. Passing nullopt leaves sourceModifiedAt
// unset, and every call makes a new id, even for the same path.
PhotoAsset filePhoto(const QString& path, std::optional<double> modifiedAt = 1700000000.0)
{
    PhotoAsset p;
    p.id = QUuid::createUuid();
    p.filename = QFileInfo(path).fileName();
    p.fileURL = QUrl::fromLocalFile(path);
    p.format = PhotoFormats::fromFileName(path);
    p.metadata.pixelWidth = 6000;
    p.metadata.pixelHeight = 4000;
    if (modifiedAt) p.sourceModifiedAt = borealith::platform::Date::fromUnixSeconds(*modifiedAt);
    p.metadataLoadState = PhotoMetadataLoadState::loaded;
    return p;
}

class MarksTest : public ::testing::Test {
protected:
    StoreHarness harness;
    TempFolder temp;
};

} // namespace

TEST_F(MarksTest, TheRevisionWritesTheModificationTimeAsItsShortestDecimal)
{
    struct Case {
        std::optional<double> seconds;
        const char* file;
        const char* revision;
    };
    // A revision is time, width, height and format joined by colons. A whole number of seconds
    // keeps its ".0", and a missing time is written as 0.0. Doubles near 1.7 billion lie about
    // 0.00000024 apart, so 1700000000.123456789 needs no more than seven decimals to read back as
    // the same value.
    const Case cases[] = {
        {std::nullopt, "/p/a.jpg", "0.0:6000:4000:JPEG"},
        {1700000000.0, "/p/a.jpg", "1700000000.0:6000:4000:JPEG"},
        {1784368920.0, "/p/a.ARW", "1784368920.0:6000:4000:ARW"},
        {1700000000.25, "/p/a.jpg", "1700000000.25:6000:4000:JPEG"},
        {1700000000.123456789, "/p/a.jpg", "1700000000.1234567:6000:4000:JPEG"},
        {0.5, "/p/a.jpg", "0.5:6000:4000:JPEG"},
        {1e16, "/p/a.jpg", "1e+16:6000:4000:JPEG"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.revision);
        const QString revision = sourceRevision(filePhoto(QString::fromLatin1(test.file), test.seconds));
        EXPECT_EQ(revision, QString::fromLatin1(test.revision));
        if (test.seconds) { // the text reads back as the same time
            EXPECT_EQ(revision.section(QLatin1Char(':'), 0, 0).toDouble(), *test.seconds);
        }
    }
}

TEST_F(MarksTest, TheFramedIdentityFollowsTheFolderItIsShownIn)
{
    const QString root = temp.path() + "/Roll";
    writePhotos(root + "/sub", 1);
    auto store = harness.make();
    run(store->addDirectory(root));
    ASSERT_EQ(store->directories().size(), 1u);
    const QUuid folderID = store->directories().front().id;
    // QUuid writes lower-case hex digits, while the key holds the id in upper case and without
    // braces.
    const QString folderText = folderID.toString(QUuid::WithoutBraces).toUpper();

    // This photo keeps its file URL next to the library identifier, so the checks at the end also
    // show that the identifier takes precedence over the path.
    PhotoAsset fromLibrary = filePhoto("/anywhere/x.jpg");
    fromLibrary.photoLibraryIdentifier = QStringLiteral("ABC/L0/001");
    PhotoAsset withoutFile = filePhoto("/p/x.jpg");
    withoutFile.fileURL.reset();

    struct Case {
        const char* name;
        PhotoAsset photo;
        std::optional<QUuid> folder;
        std::optional<QString> directoryIdentity; // none: no key, or a photo-library key
        QString relativePath;
    };
    // A known folder id becomes the directory identity. Without one, or with an id the store does
    // not know, the parent directory's path takes its place. A photo outside the given folder
    // still gets that folder's id, but its relative path shrinks to the bare file name.
    const Case cases[] = {
        {"inside the given folder", filePhoto(root + "/sub/IMG_1.jpg"), folderID, folderText, "sub/IMG_1.jpg"},
        {"no folder given", filePhoto(root + "/sub/IMG_1.jpg"), std::nullopt, root + "/sub", "IMG_1.jpg"},
        {"an unknown folder id", filePhoto(root + "/sub/IMG_1.jpg"), QUuid::createUuid(), root + "/sub", "IMG_1.jpg"},
        {"outside the given folder", filePhoto(temp.path() + "/other/b.jpg"), folderID, folderText, "b.jpg"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const auto key = store->framedAssetKey(test.photo, test.folder);
        ASSERT_TRUE(key);
        EXPECT_FALSE(key->fromPhotoLibrary);
        EXPECT_EQ(key->directoryIdentity, test.directoryIdentity);
        EXPECT_EQ(key->relativePath, test.relativePath);
        EXPECT_EQ(key->sourceRevision, sourceRevision(test.photo));
    }

    const auto libraryKey = store->framedAssetKey(fromLibrary, folderID);
    ASSERT_TRUE(libraryKey);
    EXPECT_TRUE(libraryKey->fromPhotoLibrary);
    EXPECT_EQ(libraryKey->localIdentifier, QStringLiteral("ABC/L0/001"));
    EXPECT_FALSE(libraryKey->directoryIdentity);
    // With neither a file URL nor a library identifier there is nothing to identify the photo by,
    // so no key is made.
    EXPECT_FALSE(store->framedAssetKey(withoutFile, folderID));
}

TEST_F(MarksTest, ReceiptsDecideWhichPhotosAreFramed)
{
    auto store = harness.make();
    const PhotoAsset exported = filePhoto("/p/exported.jpg");
    PhotoAsset markedWithoutReceipt = filePhoto("/p/stale.jpg");
    markedWithoutReceipt.hasFrame = true;
    PhotoAsset withoutKey = filePhoto("/p/nokey.jpg");
    withoutKey.fileURL.reset();
    withoutKey.hasFrame = true;

    // No receipts at all: the list comes back as it went in, marks included.
    auto unchanged = run(store->applyFramedState({exported, markedWithoutReceipt, withoutKey}, std::nullopt));
    EXPECT_EQ(unchanged, (std::vector<PhotoAsset>{exported, markedWithoutReceipt, withoutKey}));

    // The receipt is put straight into the fake under the key the store itself computes. The
    // folder argument must match the one given to applyFramedState below, because it changes the
    // directory identity and so the key.
    harness.receipts->keys.insert(harness.receipts->receiptKey(*store->framedAssetKey(exported, std::nullopt)));
    // The copy keeps the id and path of the exported photo. Its time moves from 1700000000.0 to
    // 1700000100.0, which changes the revision, so the old receipt no longer covers it.
    PhotoAsset rewritten = exported; // the same file, written again since
    rewritten.sourceModifiedAt = borealith::platform::Date::fromUnixSeconds(1700000100.0);
    PhotoAsset resized = exported;
    // The revision now contains 3000:4000 in place of 6000:4000, which is enough to lose the mark
    // although path and time are equal.
    resized.metadata.pixelWidth = 3000;

    const auto marked =
        run(store->applyFramedState({exported, markedWithoutReceipt, withoutKey, rewritten, resized}, std::nullopt));
    ASSERT_EQ(marked.size(), 5u);
    EXPECT_TRUE(marked[0].hasFrame);
    EXPECT_FALSE(marked[1].hasFrame); // marked before, but no receipt
    EXPECT_TRUE(marked[2].hasFrame); // no key: its mark is left alone
    EXPECT_FALSE(marked[3].hasFrame);
    EXPECT_FALSE(marked[4].hasFrame);
}

// The receipt store calls back while it commits: the photo can leave the shown list meanwhile.
TEST_F(MarksTest, APhotoThatLeavesDuringTheCommitIsNotMarkedButItsReceiptStays)
{
    // Runs a callback at the start of the commit and then records the receipt through the base
    // class. This places a change of the shown list between the start of markFramed and the moment
    // it would set the mark.
    class LeavingReceipts : public FakeReceipts {
    public:
        std::function<void()> during;
        QCoro::Task<void> commit(FramedIdentity identity, borealith::platform::Date at) override
        {
            if (during) during();
            auto committing = FakeReceipts::commit(std::move(identity), at);
            co_await std::move(committing);
        }
    };
    auto receipts = std::make_shared<LeavingReceipts>();
    auto services = harness.services();
    services.framedStateStore = receipts;
    const PhotoAsset shown = filePhoto("/p/a.jpg");
    PhotoLibraryStore store({shown}, *harness.defaults, services, harness.options());
    // Set after the store is built, because the callback refers to it.
    receipts->during = [&] { store.showEmptyLibrary(); };

    // False here means that no shown photo was marked. It is not a storage failure, so no message
    // is left.
    EXPECT_FALSE(run(store.markFramed(shown.id)));
    EXPECT_EQ(receipts->keys.size(), 1);
    EXPECT_FALSE(store.storageActionMessage());
    // The copy passed in has no mark of its own, so the mark in the result can come from nothing
    // but the kept receipt.
    const auto again = run(store.applyFramedState({shown}, std::nullopt));
    EXPECT_TRUE(again.front().hasFrame);
}
