#include "library/FramedStateStore.h"

#include "support/AwaitTask.h"
#include "support/TempFolder.h"

#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace borealith::library;
using borealith::platform::Date;
using borealith::testing::awaitTask;
using borealith::testing::TempFolder;
namespace json = borealith::platform::json;

namespace {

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

class FramedStateStoreTest : public ::testing::Test {
protected:
    TempFolder scratch;
    QString path = scratch.file(QStringLiteral("Borealith/FramedReceipts/receipts-v1.json"));
    FramedStateStore store{path};

    QByteArray fileBytes()
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    void writeFile(const QByteArray& bytes)
    {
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
    EXPECT_EQ(FramedAssetKey{}.stableKey(), QStringLiteral("mac::"));
    EXPECT_EQ(base64URLEncoded(QString()), QString());
}

TEST(FramedReceiptTest, RelativePathsNormalise)
{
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

    const auto again = awaitTask(store.commit(receipt(macKey(QStringLiteral("a/b/d.jpg"), QStringLiteral("r1")), 200)));
    EXPECT_EQ(again.kind, FramedStateCommitResult::Kind::alreadyCommitted);
    EXPECT_EQ(again.receipt->committedAt, Date{100});
    EXPECT_EQ(fileBytes(), bytes);
    EXPECT_EQ(QFileInfo(path).lastModified(), written);

    const json::Json document = json::parse(bytes);
    EXPECT_EQ(document["version"], 1);
    EXPECT_FALSE(document["receipts"][0].contains("outputFingerprint"));
    EXPECT_EQ(document["receipts"][0]["key"]["relativePath"], "a/b/d.jpg");
}

TEST_F(FramedStateStoreTest, ANewRevisionReplacesTheOldOne)
{
    awaitTask(store.commit(receipt(macKey(QStringLiteral("x.jpg"), QStringLiteral("r1")), 1)));
    awaitTask(store.commit(receipt(macKey(QStringLiteral("y.jpg"), QStringLiteral("r1")), 2)));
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

TEST_F(FramedStateStoreTest, UnreadableFilesAreNeverOverwritten)
{
    const std::vector<std::pair<QByteArray, FramedStateStoreError>> damaged = {
        {R"({"version":2,"receipts":[]})", FramedStateStoreError::unsupportedSchema(2)},
        {"not json", FramedStateStoreError::malformedSnapshot()},
        {R"({"version":1})", FramedStateStoreError::malformedSnapshot()},
        {R"({"version":1,"receipts":[{"key":{"platform":"android","sourceRevision":"r"},"committedAt":1}]})",
         FramedStateStoreError::malformedSnapshot()},
        {R"({"version":1,"receipts":[{"key":{"platform":"mac","sourceRevision":"r"}}]})",
         FramedStateStoreError::malformedSnapshot()},
    };
    for (const auto& [bytes, expected] : damaged) {
        SCOPED_TRACE(bytes.toStdString());
        writeFile(bytes);
        FramedStateStore damagedStore{path};
        for (int attempt = 0; attempt < 2; ++attempt) { // retried at every use
            try {
                awaitTask(damagedStore.commit(receipt(macKey(QStringLiteral("n.jpg"), QStringLiteral("r")), 1)));
                ADD_FAILURE() << "commit succeeded over a damaged file";
            } catch (const FramedStateStoreError& error) {
                EXPECT_EQ(error, expected);
            }
            EXPECT_EQ(fileBytes(), bytes);
        }
        EXPECT_THROW(awaitTask(damagedStore.loadReceipts()), FramedStateStoreError);
    }
}

TEST_F(FramedStateStoreTest, AReadableFileAfterAFailedLoadIsPickedUp)
{
    writeFile("garbage");
    EXPECT_THROW(awaitTask(store.loadIfNeeded()), FramedStateStoreError);
    writeFile(QByteArray::fromStdString(
        json::Json{{"version", 1}, {"receipts", {receipt(macKey(QStringLiteral("a.jpg"), QStringLiteral("r")), 1)}}}
            .dump()));
    EXPECT_EQ(awaitTask(store.loadReceipts()).size(), 1u);
}

TEST(FramedStateStoreDefaults, LivesUnderApplicationSupport)
{
    EXPECT_TRUE(
        FramedStateStore::defaultFilePath().endsWith(QStringLiteral("/Borealith/FramedReceipts/receipts-v1.json")));
}
