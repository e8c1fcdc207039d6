/*
 * Drives an index store that keeps one JSON file per folder id, covering saving, loading,
 * statistics and removal against real files in a temporary folder. The fixture wraps the
 * asynchronous calls so that a test waits for them and sees their exceptions. Several tests save
 * an index, alter its bytes behind the store, and then check what the store reads or counts. A
 * save carries a generation, and one lower than the highest the store has seen for the folder is
 * refused.
 */
#include "library/PhotoIndexStore.h"

#include "support/AwaitTask.h"
#include "support/TempFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <limits>

using namespace borealith::library;
using namespace borealith::photo;
using borealith::testing::awaitTask;
using borealith::testing::TempFolder;
namespace json = borealith::platform::json;

namespace {

const QUuid kFolderID = QUuid::fromString(QStringLiteral("1b4e28ba-2fa1-11d2-883f-0016d3cca427"));

// The asset id is random, so two calls with the same path give unequal records. The URL points
// outside the folder under test, so a loaded record with the right URL must have had it rebuilt
// from the relative path.
PhotoIndexRecord record(const QString& relativePath)
{
    PhotoIndexRecord r;
    r.fingerprint = {relativePath, 1234, borealith::platform::Date{7.1e8 + 0.25}};
    r.asset.id = QUuid::createUuid();
    r.asset.filename = relativePath.section(QLatin1Char('/'), -1);
    r.asset.fileURL = QUrl::fromLocalFile(QStringLiteral("/elsewhere/") + relativePath);
    r.asset.format = PhotoFormats::fromFileName(relativePath);
    r.asset.metadata.camera = QStringLiteral("SONY ILCE-7M4");
    r.asset.metadata.pixelWidth = 6000;
    r.asset.metadata.pixelHeight = 4000;
    r.asset.metadataLoadState = PhotoMetadataLoadState::loaded;
    return r;
}

class PhotoIndexStoreTest : public ::testing::Test {
protected:
    // Must stay first: members are initialised in declaration order, and root, folder and store
    // are built from it. It also outlives them, as destruction runs backwards.
    TempFolder scratch;
    QString root = scratch.file(QStringLiteral("Borealith/PhotoIndexes"));
    QString folder = scratch.file(QStringLiteral("Photos"));
    PhotoIndexStore store{root};

    void save(std::vector<PhotoIndexRecord> records, quint64 generation)
    {
        awaitTask(store.saveRecords(std::move(records), kFolderID, folder, generation));
    }
    std::vector<PhotoIndexRecord> load(const QString& at) { return awaitTask(store.loadRecords(kFolderID, at)); }
    QByteArray fileBytes()
    {
        QFile file(store.indexFilePath(kFolderID));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // A failed ASSERT leaves this helper but not the calling test. Making the root first lets a
    // test write here before any save.
    void writeFile(const QString& name, const QByteArray& bytes)
    {
        QDir().mkpath(root);
        QFile file(root + QLatin1Char('/') + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
};

} // namespace

TEST_F(PhotoIndexStoreTest, SavedRecordsLoadBackWithRebuiltUrls)
{
    EXPECT_TRUE(load(folder).empty());
    save({record(QStringLiteral("IMG_1.JPG")), record(QStringLiteral("sub/IMG_2.ARW"))}, 1);

    const QByteArray bytes = fileBytes();
    EXPECT_FALSE(bytes.contains("fileURL"));
    const json::Json document = json::parse(bytes);
    EXPECT_EQ(bytes, json::dumpBytes(document)); // the layout of a sorted-key dump
    EXPECT_EQ(document["version"], 3);
    EXPECT_EQ(document["directoryPath"], folder.toStdString());
    EXPECT_TRUE(document["updatedAt"].is_number());
    EXPECT_TRUE(QFileInfo(store.indexFilePath(kFolderID)).fileName().startsWith(QStringLiteral("1B4E28BA-2FA1")));

    // The path is spelled differently from the saved one but names the same folder, so the two
    // cannot be compared as the plain text given.
    const auto loaded = load(folder + QStringLiteral("/./"));
    ASSERT_EQ(loaded.size(), 2u);
    EXPECT_EQ(loaded[1].asset.fileURL, QUrl::fromLocalFile(folder + QStringLiteral("/sub/IMG_2.ARW")));
    // The id is random and the URL was rebuilt, so both are copied from the loaded record; the
    // comparison then covers the other fields.
    PhotoIndexRecord expected = record(QStringLiteral("sub/IMG_2.ARW"));
    expected.asset.id = loaded[1].asset.id;
    expected.asset.fileURL = loaded[1].asset.fileURL;
    EXPECT_EQ(loaded[1], expected);
}

TEST_F(PhotoIndexStoreTest, ALargeIndexIsWrittenInOneSortedKeyLayoutAndLoadsBackInOrder)
{
    // Large enough to be written in several slices at once; every field of a photo filled, with
    // the texts that the store shares between photos both repeated and distinct.
    std::vector<PhotoIndexRecord> records;
    for (int i = 0; i < 2600; ++i) {
        PhotoIndexRecord r = record(QStringLiteral("IMG_%1.JPG").arg(i));
        PhotoMetadata& m = r.asset.metadata;
        // At multiples of 7 the camera is unique, such as Camera 14, and otherwise shared; lens
        // and shutter do the same with 5 and 3. A mistake in sharing would give a photo another
        // one's text.
        m.camera = i % 7 ? QStringLiteral("FUJIFILM X-T5") : QStringLiteral("Camera %1").arg(i);
        m.cameraCode = QStringLiteral("X-T5");
        m.lens = i % 5 ? QStringLiteral("XF35mmF1.4 R") : QStringLiteral("Lens %1").arg(i);
        m.iso = 100 + i;
        m.aperture = 2.8;
        m.shutter = i % 3 ? QStringLiteral("1/250") : QStringLiteral("%1s").arg(i);
        m.focalLength = 35.5;
        m.captureDate = borealith::platform::Date{7.3e8 + i};
        m.location = QStringLiteral("Kyoto");
        m.coordinate = PhotoCoordinate{35.0 + i * 1e-4, 135.75};
        m.title = QStringLiteral("Title %1").arg(i);
        r.asset.photoLibraryIdentifier = QStringLiteral("library-%1").arg(i);
        r.asset.isFavorite = i % 2;
        r.asset.hasFrame = i % 3 == 0;
        r.asset.decodeState = RawDecodeState::embeddedPreview;
        r.asset.sourceModifiedAt = borealith::platform::Date{7.2e8 + i};
        records.push_back(r);
    }
    save(records, 1);

    const QByteArray bytes = fileBytes();
    // Dumping the parsed document again must give the same bytes, so the joins between slices may
    // leave no gap, doubled comma or different key order.
    EXPECT_EQ(bytes, json::dumpBytes(json::parse(bytes)));
    EXPECT_FALSE(bytes.contains("fileURL"));
    const auto loaded = load(folder);
    ASSERT_EQ(loaded.size(), records.size());
    for (std::size_t i = 0; i < records.size(); ++i) {
        PhotoIndexRecord expected = records[i];
        expected.asset.fileURL = QUrl::fromLocalFile(folder + QLatin1Char('/') + expected.fingerprint.relativePath);
        ASSERT_EQ(loaded[i], expected) << i;
    }
}

TEST_F(PhotoIndexStoreTest, StatisticsFollowIndexFilesReplacedBehindTheStore)
{
    save({record(QStringLiteral("a.jpg")), record(QStringLiteral("b.jpg"))}, 1);
    EXPECT_EQ(awaitTask(store.storageStats()).indexedPhotoCount, 2);
    EXPECT_EQ(awaitTask(store.storageStats()).indexedPhotoCount, 2); // counted from what it knows

    // Another copy of the app (or a restored backup) writes the same file: counted again.
    json::Json document = json::parse(fileBytes());
    // A repeated record counts again: the total is the number of records, not of distinct paths,
    // so 2 becomes 3.
    document["records"].push_back(document["records"][0]);
    const QString name = QFileInfo(store.indexFilePath(kFolderID)).fileName();
    writeFile(name, json::dumpBytes(document));
    EXPECT_EQ(awaitTask(store.storageStats()).indexedPhotoCount, 3);

    save({record(QStringLiteral("a.jpg"))}, 2);
    EXPECT_EQ(awaitTask(store.storageStats()).indexedPhotoCount, 1);
    awaitTask(store.removeIndex(kFolderID));
    EXPECT_EQ(awaitTask(store.storageStats()).indexedPhotoCount, 0);
}

TEST_F(PhotoIndexStoreTest, UnusableIndexesReadAsEmptyAndStayOnDisk)
{
    save({record(QStringLiteral("a.jpg"))}, 1);
    EXPECT_TRUE(load(scratch.file(QStringLiteral("Moved"))).empty()); // same id, another place

    const QString name = QFileInfo(store.indexFilePath(kFolderID)).fileName();
    json::Json document = json::parse(fileBytes());
    // The edited copies start from the valid document and break one thing, so the empty result has
    // a single cause.
    const std::vector<QByteArray> broken = {
        "not json",
        QByteArray::fromStdString([&] {
            auto d = document;
            d["version"] = 2;
            return d.dump();
        }()),
        QByteArray::fromStdString([&] {
            auto d = document;
            d["records"][0]["asset"].erase("isFavorite");
            return d.dump();
        }()),
        QByteArray::fromStdString([&] {
            auto d = document;
            d["records"] = json::Json::object();
            return d.dump();
        }()),
        QByteArray::fromStdString([&] {
            auto d = document;
            d.erase("directoryPath");
            return d.dump();
        }()),
        QByteArray::fromStdString(json::Json::array({document}).dump()),
        fileBytes().left(fileBytes().size() / 2), // cut off mid-record
        fileBytes().chopped(1),
    };
    for (const QByteArray& bytes : broken) {
        writeFile(name, bytes);
        EXPECT_TRUE(load(folder).empty());
        EXPECT_EQ(fileBytes(), bytes);
    }
}

TEST_F(PhotoIndexStoreTest, RecordsThatLeaveTheFolderAreRefused)
{
    save({record(QStringLiteral("a.jpg"))}, 1);
    json::Json document = json::parse(fileBytes());
    const json::Json good = document["records"][0];
    // The third path begins inside the folder and climbs out through its second step up, so
    // looking for a leading .. is not enough. The empty path and the dot name the folder itself. A
    // refused path drops its own record, and a.jpg still loads.
    for (const char* bad : {"/etc/passwd", "../outside.jpg", "sub/../../outside.jpg", "", "."}) {
        json::Json escaping = good;
        escaping["fingerprint"]["relativePath"] = bad;
        document["records"].push_back(escaping);
    }
    writeFile(QFileInfo(store.indexFilePath(kFolderID)).fileName(), QByteArray::fromStdString(document.dump()));
    const auto loaded = load(folder);
    ASSERT_EQ(loaded.size(), 1u);
    EXPECT_EQ(loaded[0].fingerprint.relativePath, QStringLiteral("a.jpg"));
}

TEST_F(PhotoIndexStoreTest, GenerationGuard)
{
    // Turns the outcome into a bool. Another exception type passes through and fails the test, so
    // false stands for a stale operation.
    auto saveAt = [&](quint64 generation) {
        try {
            save({record(QStringLiteral("g.jpg"))}, generation);
            return true;
        } catch (const PhotoIndexStoreError& error) {
            EXPECT_EQ(error.which(), PhotoIndexStoreError::Case::staleOperation);
            return false;
        }
    };
    // Noting 5 sets the floor without writing a file: 4 is refused, 5 itself is accepted.
    awaitTask(store.noteGeneration(5, kFolderID));
    EXPECT_FALSE(saveAt(4));
    EXPECT_FALSE(QFile::exists(store.indexFilePath(kFolderID)));
    EXPECT_TRUE(saveAt(5));
    EXPECT_TRUE(saveAt(6));
    const QByteArray afterSix = fileBytes();
    EXPECT_FALSE(saveAt(5));
    EXPECT_EQ(fileBytes(), afterSix);
    EXPECT_TRUE(saveAt(9));
    // A lower note does not bring the floor down from 9, so 8 stays refused.
    awaitTask(store.noteGeneration(7, kFolderID));
    EXPECT_FALSE(saveAt(8));
    EXPECT_TRUE(saveAt(std::numeric_limits<quint64>::max()));

    PhotoIndexStore fresh{root}; // a new process accepts any first save
    // The floor lives in the store object and not in the file: 0 is accepted here although the
    // other store reached the highest value.
    EXPECT_NO_THROW(awaitTask(fresh.saveRecords({}, kFolderID, folder, 0)));
}

TEST_F(PhotoIndexStoreTest, NonFiniteNumbersFailTheSaveAndKeepTheOldFile)
{
    save({record(QStringLiteral("a.jpg"))}, 1);
    const QByteArray before = fileBytes();
    PhotoIndexRecord bad = record(QStringLiteral("b.jpg"));
    bad.asset.metadata.aperture = std::numeric_limits<double>::quiet_NaN();
    // Generation 2 is newer than 1, so staleness is not the cause. Encoding has to fail before the
    // old file is touched, or the last good index would be lost.
    EXPECT_THROW(save({bad}, 2), json::EncodingError);
    EXPECT_EQ(fileBytes(), before);
}

TEST_F(PhotoIndexStoreTest, RemovalAndStatistics)
{
    EXPECT_EQ(awaitTask(store.storageStats()), PhotoIndexStorageStats{});
    EXPECT_NO_THROW(awaitTask(store.removeAllIndexes())); // no root yet
    save({record(QStringLiteral("a.jpg")), record(QStringLiteral("b.jpg"))}, 1);
    writeFile(QStringLiteral("damaged.json"), "{oops");
    // Well-formed JSON whose second record does not decode: counted as a file, adding no photos.
    json::Json document = json::parse(fileBytes());
    document["records"][1]["asset"].erase("isFavorite");
    const QByteArray undecodable = json::dumpBytes(document);
    writeFile(QStringLiteral("undecodable.json"), undecodable);
    writeFile(QStringLiteral("notes.txt"), "keep");
    writeFile(QStringLiteral(".hidden.json"), "{}");
    writeFile(QStringLiteral("UPPER.JSON"), "{}");

    const PhotoIndexStorageStats stats = awaitTask(store.storageStats());
    // The saved index, damaged.json and undecodable.json. The text file, the dot file and the
    // upper-case suffix are neither counted here nor removed below.
    EXPECT_EQ(stats.indexFileCount, 3);
    EXPECT_EQ(stats.indexedPhotoCount, 2);
    // The 5 is the length of the text {oops; files that cannot be decoded still take up space and
    // count in the bytes.
    EXPECT_EQ(stats.bytes, fileBytes().size() + 5 + undecodable.size());

    awaitTask(store.removeAllIndexes());
    // Hidden has to be asked for, or the listing would leave out .hidden.json and give 2.
    EXPECT_EQ(QDir(root).entryList(QDir::Files | QDir::Hidden).size(), 3);
    EXPECT_TRUE(QFile::exists(root + QStringLiteral("/.hidden.json")));
    EXPECT_TRUE(QFile::exists(root + QStringLiteral("/UPPER.JSON")));

    save({record(QStringLiteral("a.jpg"))}, 2);
    awaitTask(store.removeIndex(kFolderID));
    EXPECT_FALSE(QFile::exists(store.indexFilePath(kFolderID)));
    EXPECT_NO_THROW(awaitTask(store.removeIndex(kFolderID)));
}
