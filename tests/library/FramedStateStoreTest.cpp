/*
 * Exercises the store that records framed exports as receipts in a JSON file. A receipt's key
 * names an asset and its revision; commit normalises the key and writes the file, and loadReceipts
 * gives the receipts back. The tests look at the result through the same store, through a second
 * store on the same file and through the raw bytes. Commits and loads are tasks, so they go
 * through awaitTask, which returns the result or throws the store's error.
 */
#include "library/FramedStateStore.h"

#include "platform/files/StateFileSaves.h"
#include "support/AwaitTask.h"
#include "support/TempFolder.h"

#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <functional>

using namespace borealith::library;
using borealith::platform::Date;
using borealith::testing::awaitTask;
using borealith::testing::TempFolder;
namespace json = borealith::platform::json;

namespace {

// Fixes the directory identity, so keys made here differ only in path and revision. The platform
// keeps its default, which is mac.
FramedAssetKey macKey(const QString& relativePath, const QString& revision)
{
    FramedAssetKey key;
    key.directoryIdentity = QStringLiteral("1B4E28BA-2FA1-11D2-883F-0016D3CCA427");
    key.relativePath = relativePath;
    key.sourceRevision = revision;
    return key;
}

FramedReceipt receipt(const FramedAssetKey& key, double at)
{
    return {key, Date{at}, std::nullopt};
}

// Gives each test its own folder and store. The members depend on their order: scratch must exist
// before path is built from it, and path before the store.
class FramedStateStoreTest : public ::testing::Test {
protected:
    TempFolder scratch;
    QString path = scratch.file(QStringLiteral("Borealith/FramedReceipts/receipts-v1.json"));
    FramedStateStore store{path};

    // Returns empty bytes when the file cannot be opened, so a missing file and an empty one look
    // alike.
    QByteArray fileBytes()
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    void writeFile(const QByteArray& bytes)
    {
        // The folder does not exist until something creates it, and a test may plant a file before
        // the first commit.
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
};

} // namespace

TEST(FramedReceiptTest, KeysEncodeEachPartUrlSafely)
{
    FramedAssetKey key;
    key.directoryIdentity = QStringLiteral("~~~");
    key.relativePath = QStringLiteral("???");
    key.sourceRevision = QStringLiteral("EEEE");
    EXPECT_EQ(key.stableKey(), QStringLiteral("mac:fn5-:Pz8_"));
    EXPECT_EQ(key.receiptKey(), QStringLiteral("mac:fn5-:Pz8_:RUVFRQ"));
    FramedAssetKey ios;
    ios.platform = FramedAssetKey::Platform::ios;
    ios.localIdentifier = QStringLiteral("A");
    EXPECT_EQ(ios.stableKey(), QStringLiteral("ios:QQ"));
    // Absent parts encode as nothing but keep their separators, so the number of fields stays the
    // same.
    EXPECT_EQ(FramedAssetKey{}.stableKey(), QStringLiteral("mac::"));
    EXPECT_EQ(base64URLEncoded(QString()), QString());
}

TEST(FramedReceiptTest, RelativePathsNormalise)
{
    // A ".." removes the part before it when there is one and otherwise stays: in "a/../../x" the
    // first takes away a, the second has nothing left to remove, and the result is "../x".
    const std::pair<const char*, const char*> cases[] = {
        {"a\\b/./c/../d.jpg", "a/b/d.jpg"},
        {"../x.jpg", "../x.jpg"},
        {"./.", ""},
        {"//a//b//", "a/b"},
        {"a/../../x", "../x"},
        {"../../y", "../../y"},
    };
    for (const auto& [input, expected] : cases)
        EXPECT_EQ(normalizedRelativePath(QString::fromLatin1(input)), QString::fromLatin1(expected)) << input;
}

TEST(FramedReceiptTest, NormalisingDropsTheOtherPlatformsFields)
{
    FramedAssetKey ios;
    ios.platform = FramedAssetKey::Platform::ios;
    ios.localIdentifier = QStringLiteral("X/L0/001");
    ios.directoryIdentity = QStringLiteral("dir");
    ios.relativePath = QStringLiteral("p");
    EXPECT_FALSE(ios.normalized().directoryIdentity || ios.normalized().relativePath);
    // The key text ignores the other platform's fields even before they are dropped, so
    // normalising does not change an asset's identity.
    EXPECT_EQ(ios.normalized().receiptKey(), ios.receiptKey());
    FramedAssetKey mac = macKey(QStringLiteral("a/./b.jpg"), QStringLiteral("r"));
    mac.localIdentifier = QStringLiteral("stray");
    EXPECT_FALSE(mac.normalized().localIdentifier);
    EXPECT_EQ(mac.normalized().relativePath, QStringLiteral("a/b.jpg"));
}

TEST_F(FramedStateStoreTest, CommittingTheSameRevisionTwiceWritesOnce)
{
    const FramedReceipt first = receipt(macKey(QStringLiteral("a\\b/./c/../d.jpg"), QStringLiteral("r1")), 100);
    const auto committed = awaitTask(store.commit(first));
    EXPECT_EQ(committed.kind, FramedStateCommitResult::Kind::committed);
    EXPECT_EQ(committed.receipt->key.relativePath, QStringLiteral("a/b/d.jpg"));
    const QDateTime written = QFileInfo(path).lastModified();
    const QByteArray bytes = fileBytes();

    // The path is now written in its normal form and the date is later, yet it is the same key.
    // The store must answer with the first receipt, dated 100.
    const auto again = awaitTask(store.commit(receipt(macKey(QStringLiteral("a/b/d.jpg"), QStringLiteral("r1")), 200)));
    EXPECT_EQ(again.kind, FramedStateCommitResult::Kind::alreadyCommitted);
    EXPECT_EQ(again.receipt->committedAt, Date{100});
    EXPECT_EQ(fileBytes(), bytes);
    // Equal bytes would not rule out a rewrite with the same content; the unchanged time does, as
    // far as its resolution goes.
    EXPECT_EQ(QFileInfo(path).lastModified(), written);

    const json::Json document = json::parse(bytes);
    EXPECT_EQ(document["version"], 1);
    // A missing optional value is left out of the JSON, not written as null.
    EXPECT_FALSE(document["receipts"][0].contains("outputFingerprint"));
    EXPECT_EQ(document["receipts"][0]["key"]["relativePath"], "a/b/d.jpg");
}

TEST_F(FramedStateStoreTest, ANewRevisionReplacesTheOldOne)
{
    awaitTask(store.commit(receipt(macKey(QStringLiteral("x.jpg"), QStringLiteral("r1")), 1)));
    awaitTask(store.commit(receipt(macKey(QStringLiteral("y.jpg"), QStringLiteral("r1")), 2)));
    // Same asset, new revision: this takes the place of the r1 receipt, so three commits leave two
    // receipts.
    awaitTask(store.commit(receipt(macKey(QStringLiteral("x.jpg"), QStringLiteral("r2")), 3)));
    const auto receipts = awaitTask(store.loadReceipts());
    ASSERT_EQ(receipts.size(), 2u);
    FramedStateStore reread{path};
    const auto fromFile = awaitTask(reread.loadReceipts());
    EXPECT_EQ(fromFile, receipts);
    const auto x = std::find_if(fromFile.begin(), fromFile.end(),
                                [](const auto& r) { return r.key.relativePath == QStringLiteral("x.jpg"); });
    ASSERT_NE(x, fromFile.end());
    EXPECT_EQ(x->key.sourceRevision, QStringLiteral("r2"));
}

TEST_F(FramedStateStoreTest, UnorderedFilesAreRewrittenInKeyOrder)
{
    const FramedReceipt b = receipt(macKey(QStringLiteral("b.jpg"), QStringLiteral("r")), 1);
    const FramedReceipt a = receipt(macKey(QStringLiteral("a.jpg"), QStringLiteral("r")), 2);
    // The receipts stand in the wrong order, beside a field the store does not know, which must
    // not stop it from loading. The inner braces become a JSON array because their elements are
    // objects, not pairs that start with a string.
    writeFile(QByteArray::fromStdString(json::Json{{"version", 1}, {"receipts", {b, a}}, {"extra", true}}.dump()));
    awaitTask(store.commit(receipt(macKey(QStringLiteral("c.jpg"), QStringLiteral("r")), 3)));
    const json::Json document = json::parse(fileBytes());
    QStringList order;
    for (const auto& r : document["receipts"]) order << r.get<FramedReceipt>().key.receiptKey();
    QStringList sorted = order;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(order, sorted);
    EXPECT_EQ(order.size(), 3);
}

// A file of another schema version is the version's that wrote it: never overwritten, refused at
// every use.
TEST_F(FramedStateStoreTest, AnotherSchemaVersionIsNeverOverwritten)
{
    const QByteArray bytes = R"({"version":2,"receipts":[]})";
    writeFile(bytes);
    for (int attempt = 0; attempt < 2; ++attempt) { // retried at every use
        try {
            awaitTask(store.commit(receipt(macKey(QStringLiteral("n.jpg"), QStringLiteral("r")), 1)));
            ADD_FAILURE() << "commit succeeded over another version's file";
        } catch (const FramedStateStoreError& error) {
            EXPECT_EQ(error, FramedStateStoreError::unsupportedSchema(2));
        }
        // Checked after each attempt, so the second refusal must leave the file alone as well.
        EXPECT_EQ(fileBytes(), bytes);
    }
    EXPECT_THROW(awaitTask(store.loadReceipts()), FramedStateStoreError);
    // Nothing was moved aside either: another version's file is not treated as damage.
    EXPECT_EQ(QDir(QFileInfo(path).absolutePath()).entryList(QDir::Files).size(), 1);
}

// A damaged file is moved aside as it was and told once; the receipts that still read are kept,
// and new exports are recorded beside them.
TEST_F(FramedStateStoreTest, ADamagedFileIsKeptAsideAndRecordingGoesOn)
{
    // Gives a receipt as compact JSON, so its exact text can be searched for in the whole file.
    const auto entry = [](const char* name) {
        return QByteArray::fromStdString(
            json::Json(receipt(macKey(QString::fromLatin1(name), QStringLiteral("r")), 1)).dump());
    };
    const QByteArray whole =
        "{\"receipts\":[" + entry("a.jpg") + "," + entry("b.jpg") + "," + entry("c.jpg") + "],\"version\":1}";
    QByteArray zeroed = whole;
    const qsizetype middle = whole.indexOf(entry("b.jpg"));
    // Blanks twenty bytes inside the middle receipt only, so those on both sides of it can still
    // be read.
    for (qsizetype i = middle + 10; i < middle + 30; ++i) zeroed[i] = '\0';
    struct Case {
        const char* name;
        std::function<void()> plant; // puts the damage at the file's place
        // How many receipts must survive the damage.
        qint64 kept;
    };
    // The lambdas capture by reference and run later, since path changes for each case. In "cut
    // short" the text ends twenty bytes into the third receipt, which leaves two whole ones.
    const std::vector<Case> cases = {
        {"not JSON", [&] { writeFile("not json"); }, 0},
        {"no receipts", [&] { writeFile(R"({"version":1})"); }, 0},
        {"cut short", [&] { writeFile(whole.left(whole.indexOf(entry("c.jpg")) + 20)); }, 2},
        {"zeroed in the middle", [&] { writeFile(zeroed); }, 2},
        {"one foreign receipt",
         [&] {
             // Only the receipt with the unknown platform is lost; its valid neighbour is kept.
             writeFile(
                 R"({"version":1,"receipts":[{"key":{"platform":"android","sourceRevision":"r"},"committedAt":1},)" +
                 entry("a.jpg") + "]}");
         },
         1},
        {"a folder", [&] { QDir().mkpath(path); }, 0},
        {"a link to another file",
         [&] {
             QDir().mkpath(QFileInfo(path).absolutePath());
             // The target is a complete file, yet nothing is kept from it: the store must not read
             // through a link. It lies in scratch, outside the case's own folder.
             QFile other(scratch.file("other.json"));
             ASSERT_TRUE(other.open(QIODevice::WriteOnly));
             other.write(whole);
             other.close();
             ASSERT_TRUE(QFile::link(other.fileName(), path));
         },
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        // Set before planting, because plant and fileBytes both work on path.
        path = folder.file(QStringLiteral("FramedReceipts/receipts-v1.json"));
        c.plant();
        const QFileInfo planted(path);
        // isFile follows links, so links are ruled out separately; otherwise the target's bytes
        // would be taken for the planted ones.
        const QByteArray plantedBytes = planted.isFile() && !planted.isSymLink() ? fileBytes() : QByteArray();
        std::vector<borealith::platform::files::DamagedStateFile> told;
        auto& reports = borealith::platform::files::StateFileSaveReports::shared();
        // Must be registered before the first load, which is when damage can be found and told.
        const int listener = reports.listenForDamage([&](const auto& damaged) { told.push_back(damaged); });

        FramedStateStore damagedStore{path};
        EXPECT_EQ(awaitTask(damagedStore.loadReceipts()).size(), std::size_t(c.kept));
        const auto committed =
            awaitTask(damagedStore.commit(receipt(macKey(QStringLiteral("n.jpg"), QStringLiteral("r")), 2)));
        EXPECT_EQ(committed.kind, FramedStateCommitResult::Kind::committed);
        // The listener writes to told, while the reports object is shared and outlives this round.
        // It is removed before the fatal checks, since a failing one would leave the test at once.
        reports.stopListening(listener);

        // One report for the load and the commit together.
        ASSERT_EQ(told.size(), 1u);
        EXPECT_EQ(told[0].file, borealith::platform::files::StateFile::framedRecords);
        EXPECT_EQ(told[0].keptEntries, c.kept);
        ASSERT_TRUE(told[0].keptAsidePath.has_value());
        EXPECT_TRUE(told[0].keptAsidePath->startsWith(path + QStringLiteral(".damaged-")));
        const QFileInfo aside(*told[0].keptAsidePath);
        // The planted thing is moved as it was: a folder stays a folder and a link stays a link.
        EXPECT_EQ(aside.isDir(), planted.isDir());
        EXPECT_EQ(aside.isSymLink(), planted.isSymLink());
        if (!plantedBytes.isEmpty()) {
            QFile kept(*told[0].keptAsidePath);
            ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
            EXPECT_EQ(kept.readAll(), plantedBytes) << "kept aside unchanged";
        }
        if (planted.isSymLink()) {
            QFile target(scratch.file("other.json"));
            ASSERT_TRUE(target.open(QIODevice::ReadOnly));
            EXPECT_EQ(target.readAll(), whole) << "the link's target untouched";
        }
        // The new file is the app's own, whole, with the kept receipts and the new one.
        EXPECT_FALSE(QFileInfo(path).isSymLink());
        FramedStateStore reread{path};
        // For "cut short" that is a.jpg, b.jpg and the new n.jpg: three.
        EXPECT_EQ(awaitTask(reread.loadReceipts()).size(), std::size_t(c.kept + 1));
    }
    path = scratch.file(QStringLiteral("Borealith/FramedReceipts/receipts-v1.json"));
}

TEST_F(FramedStateStoreTest, AReadableFileAfterAFailedLoadIsPickedUp)
{
    writeFile(R"({"version":2,"receipts":[]})");
    // A failed load must not count as loaded, or the same store would never look at the replaced
    // file.
    EXPECT_THROW(awaitTask(store.loadIfNeeded()), FramedStateStoreError);
    writeFile(QByteArray::fromStdString(
        json::Json{{"version", 1}, {"receipts", {receipt(macKey(QStringLiteral("a.jpg"), QStringLiteral("r")), 1)}}}
            .dump()));
    EXPECT_EQ(awaitTask(store.loadReceipts()).size(), 1u);
}

TEST(FramedStateStoreDefaults, LivesUnderApplicationSupport)
{
    // Only the end is compared, because the leading folders depend on the user and the platform.
    EXPECT_TRUE(
        FramedStateStore::defaultFilePath().endsWith(QStringLiteral("/Borealith/FramedReceipts/receipts-v1.json")));
}
