// The performance-run fixtures: the count argument, the files drawn and reused, their records.
#include "perf/PerfFixturePhotos.h"

#include "imaging/PhotoThumbnailCache.h"
#include "support/TempFolder.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <set>

using namespace borealith;
using borealith::testing::TempFolder;

namespace {

// An unreadable file and an empty one both come back as an empty array. A test that compares two
// results must therefore first check that one of them holds bytes, or two failed reads would count
// as equal.
QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The hour has to lie between 0 and 23, as QTime is invalid outside that range. A later time is
// reached by adding seconds to utc(0), as the metadata test does for index 33.
QDateTime utc(int hour)
{
    return QDateTime(QDate(2026, 1, 1), QTime(hour, 0), QTimeZone::utc());
}

// The count is the argument straight after the first flag, and the flag's case matters. The whole
// argument must be a positive integer, with a leading plus allowed but no space, fraction or
// trailing letters. Anything above 20000 becomes 20000, even a number of 23 digits that no 64-bit
// integer holds. A bad value after the first flag gives no count, although a later flag has a good
// one.
TEST(PerfFixtureCount, ReadsTheNumberAfterTheFirstFlag)
{
    const QString flag = QStringLiteral("-BorealithPerfFixtureCount");
    const struct {
        QStringList arguments;
        std::optional<int> expected;
    } cases[] = {
        {{"app", flag, "500"}, 500},
        {{"app", flag, "+12", "-BorealithPerfColdCache"}, 12},
        {{"app", flag, "1"}, 1},
        {{"app", flag, "0"}, std::nullopt},
        {{"app", flag, "-5"}, std::nullopt},
        {{"app", flag, "-0"}, std::nullopt},
        {{"app", flag, "abc"}, std::nullopt},
        {{"app", flag, "12abc"}, std::nullopt},
        {{"app", flag, " 12"}, std::nullopt},
        {{"app", flag, "1.5"}, std::nullopt},
        {{"app", flag, "+"}, std::nullopt},
        {{"app", flag, ""}, std::nullopt},
        {{"app", flag}, std::nullopt},
        {{"app", flag, "-BorealithPerfColdCache"}, std::nullopt},
        {{"app"}, std::nullopt},
        {{"app", "-borealithperffixturecount", "5"}, std::nullopt},
        {{"app", flag, "20000"}, 20000},
        {{"app", flag, "50000"}, 20000},
        {{"app", flag, "99999999999999999999999"}, 20000},
        {{"app", flag, "7", flag, "9"}, 7},
        {{"app", flag, "x", flag, "9"}, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(perf::perfFixtureCount(c.arguments), c.expected) << c.arguments.join(' ').toStdString();
}

// The expected rows follow separate cycles. Sizes repeat every ten indexes, so 31 has the size of
// 1. The camera changes with odd and even, and the aperture is 5.6 at multiples of three. ISO is
// 100 plus 50 times the index modulo 32: index 31 gives 1650 and index 32 starts again at 100.
TEST(PerfFixtureRecords, SizeAndMetadataFollowTheIndex)
{
    const struct {
        int index;
        QSize size;
        const char* camera;
        qint64 iso;
        double aperture;
    } cases[] = {
        {0, {2400, 1600}, "Fujifilm X-T5", 100, 5.6},   {1, {1600, 2400}, "Sony ILCE-7M4", 150, 2.8},
        {2, {2400, 1800}, "Fujifilm X-T5", 200, 2.8},   {3, {1800, 2400}, "Sony ILCE-7M4", 250, 5.6},
        {4, {2400, 1350}, "Fujifilm X-T5", 300, 2.8},   {5, {2400, 2400}, "Sony ILCE-7M4", 350, 2.8},
        {6, {2400, 1920}, "Fujifilm X-T5", 400, 5.6},   {7, {1350, 2400}, "Sony ILCE-7M4", 450, 2.8},
        {8, {2400, 1600}, "Fujifilm X-T5", 500, 2.8},   {9, {2400, 1028}, "Sony ILCE-7M4", 550, 5.6},
        {31, {1600, 2400}, "Sony ILCE-7M4", 1650, 2.8}, {32, {2400, 1800}, "Fujifilm X-T5", 100, 2.8},
        {33, {1800, 2400}, "Sony ILCE-7M4", 150, 5.6},
    };
    for (const auto& c : cases) {
        // Puts the index into the message of a failing check, which would otherwise show only the
        // two values.
        SCOPED_TRACE(c.index);
        EXPECT_EQ(perf::perfFixtureSize(c.index), c.size);
        const auto metadata = perf::perfFixtureMetadata(c.index);
        EXPECT_EQ(metadata.camera, QString::fromUtf8(c.camera));
        EXPECT_EQ(metadata.iso, c.iso);
        EXPECT_EQ(metadata.aperture, c.aperture);
        // The record has to state the same size as perfFixtureSize, since the pictures are drawn
        // from the one and laid out from the other.
        EXPECT_EQ(QSize(int(metadata.pixelWidth), int(metadata.pixelHeight)), c.size);
    }
    // Capture times move on by one hour per index and do not wrap at midnight: index 33 is 09:00
    // on 2 January.
    EXPECT_EQ(perf::perfFixtureMetadata(33).captureDate->toQDateTime(), utc(0).addSecs(33 * 3600));
}

TEST(PerfFixturePhotos, ThreeFixturesAreRealJPEGsWithTheirRecords)
{
    // These tests write, age and delete files below the cache folder, so the run needs an
    // XDG_CACHE_HOME of its own. The two assertions stop this test before it draws anything if the
    // variable is unset or points to the user's real cache.
    const QString cacheHome = qEnvironmentVariable("XDG_CACHE_HOME");
    ASSERT_FALSE(cacheHome.isEmpty());
    ASSERT_NE(QDir::cleanPath(cacheHome), QDir::cleanPath(QDir::homePath() + "/.cache"));
    const QString folder = perf::perfFixtureDirectory(3);
    // The folder name ends in the count, so sets of different sizes lie side by side. Each test in
    // this file that needs a folder takes a count of its own, and thus does not meet the files of
    // another.
    EXPECT_EQ(folder, QDir::cleanPath(cacheHome) + "/Borealith/PerfFixture-v1-3");

    const auto photos = perf::makePerfFixturePhotos(3);
    ASSERT_EQ(photos.size(), 3u);
    // File names count from one with five digits while indexes count from zero, so index 0 is
    // perf-00001.jpg.
    const struct {
        const char* filename;
        QSize size;
        const char* camera;
        const char* cameraCode;
        const char* lens;
        qint64 iso;
        double aperture;
        const char* shutter;
        double focalLength;
    } expected[] = {
        {"perf-00001.jpg", {2400, 1600}, "Fujifilm X-T5", "X-T5", "XF23mmF2 R WR", 100, 5.6, "1/500", 23},
        {"perf-00002.jpg", {1600, 2400}, "Sony ILCE-7M4", "ILCE-7M4", "FE 35mm F1.4 GM", 150, 2.8, "1/125", 35},
        {"perf-00003.jpg", {2400, 1800}, "Fujifilm X-T5", "X-T5", "XF23mmF2 R WR", 200, 2.8, "1/500", 23},
    };
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const auto& photo = photos[std::size_t(i)];
        const auto& e = expected[i];
        EXPECT_FALSE(photo.id.isNull());
        EXPECT_EQ(photo.filename, QString::fromUtf8(e.filename));
        EXPECT_EQ(photo.filePath(), folder + "/" + e.filename);
        EXPECT_EQ(photo.format, photo::PhotoFormat::jpeg);
        EXPECT_EQ(photo.decodeState, photo::RawDecodeState::standardImage);
        EXPECT_EQ(photo.metadataLoadState, photo::PhotoMetadataLoadState::loaded);
        // One check covers all four fields: it fails as soon as any of them is set.
        EXPECT_FALSE(photo.sourceModifiedAt || photo.photoLibraryIdentifier || photo.isFavorite || photo.hasFrame);

        // The checks above look only at the record. Here the file on disk must itself be
        // recognised as a JPEG and report the expected size.
        QImageReader reader(photo.filePath());
        EXPECT_EQ(reader.format(), QByteArray("jpeg"));
        EXPECT_EQ(reader.size(), e.size);

        const auto& m = photo.metadata;
        EXPECT_EQ(m.camera, QString::fromUtf8(e.camera));
        EXPECT_EQ(m.cameraCode, QString::fromUtf8(e.cameraCode));
        EXPECT_EQ(m.lens, QString::fromUtf8(e.lens));
        EXPECT_EQ(m.iso, e.iso);
        EXPECT_EQ(m.aperture, e.aperture);
        EXPECT_EQ(m.shutter, QString::fromUtf8(e.shutter));
        EXPECT_EQ(m.focalLength, e.focalLength);
        EXPECT_EQ(m.captureDate->toQDateTime(), utc(i));
        EXPECT_EQ(QSize(int(m.pixelWidth), int(m.pixelHeight)), e.size);
        EXPECT_TRUE(m.location.isEmpty());
        EXPECT_FALSE(m.coordinate || m.title);
    }

    // Ids are fresh on every launch.
    const auto again = perf::makePerfFixturePhotos(3);
    // A set drops duplicates, so six entries for two lists of three prove that no id repeats
    // within a list or between the two calls.
    std::set<QString> ids;
    for (const auto& list : {photos, again})
        for (const auto& photo : list) ids.insert(photo.id.toString());
    EXPECT_EQ(ids.size(), 6u);
}

TEST(PerfFixturePhotos, ExistingFilesAreReusedAndAMissingOneIsRedrawnIdentically)
{
    const auto first = perf::makePerfFixturePhotos(2);
    ASSERT_EQ(first.size(), 2u);
    const QString one = first[0].filePath();
    const QString two = first[1].filePath();
    // Kept for the comparison after the redraw. The check that follows rules out a failed read,
    // which would make that comparison meaningless.
    const QByteArray twoBytes = contents(two);
    ASSERT_FALSE(twoBytes.isEmpty());

    // Age both files, so any rewrite shows however fine the file system's clock is.
    const QDateTime old = QDateTime::currentDateTimeUtc().addDays(-3);
    for (const QString& path : {one, two}) {
        QFile file(path);
        // QFile sets a file time only on an open file. ReadWrite leaves the contents alone,
        // whereas WriteOnly by itself would truncate them.
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(old, QFileDevice::FileModificationTime));
    }
    // Makes a new QFileInfo for each question, because a kept one may answer from its cache. The
    // results are compared with the aged time exactly, so the file system must store milliseconds.
    auto modified = [](const QString& path) { return QFileInfo(path).fileTime(QFileDevice::FileModificationTime); };

    perf::makePerfFixturePhotos(2);
    EXPECT_EQ(modified(one), old);
    EXPECT_EQ(modified(two), old);

    // Only the second file goes. The next call has to draw that one again, byte for byte, and
    // leave the first with its old time.
    ASSERT_TRUE(QFile::remove(two));
    perf::makePerfFixturePhotos(2);
    EXPECT_EQ(modified(one), old);
    EXPECT_EQ(contents(two), twoBytes);

    // The same index draws the same pixels whatever the count or the folder.
    TempFolder temp;
    // Index 0 corresponds to perf-00001.jpg, the first file of the set, so the two must hold equal
    // bytes.
    perf::writePerfFixtureJPEG(0, temp.file("elsewhere.jpg"));
    EXPECT_EQ(contents(temp.file("elsewhere.jpg")), contents(one));
}

// A count of zero still makes the folder, which tells a finished empty set from one that was not
// made.
TEST(PerfFixturePhotos, CountZeroGivesNoPhotosButItsFolder)
{
    EXPECT_TRUE(perf::makePerfFixturePhotos(0).empty());
    QDir folder(perf::perfFixtureDirectory(0));
    EXPECT_TRUE(folder.exists());
    EXPECT_TRUE(folder.isEmpty());
}

TEST(PerfFixturePhotos, AFolderThatCannotBeMadeStillGivesEveryRecord)
{
    const QString blocked = perf::perfFixtureDirectory(1);
    // Only the parent is created, because the last part of the path must stay free for the
    // blocking file.
    QDir().mkpath(QFileInfo(blocked).path());
    // An ordinary file under the folder's name makes creating that folder impossible. It stays
    // behind after the test, so a new test in the same cache should not expect a usable folder for
    // count 1.
    QFile blocker(blocked);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    const auto photos = perf::makePerfFixturePhotos(1);
    ASSERT_EQ(photos.size(), 1u);
    EXPECT_EQ(photos[0].filename, QStringLiteral("perf-00001.jpg"));
    // The obstacle must survive: the records are still handed out, but the file in the way is
    // neither deleted nor replaced.
    EXPECT_TRUE(QFileInfo(blocked).isFile());
}

TEST(PerfFixturePhotos, TheThumbnailCacheFolderIsRemovedWithItsFiles)
{
    const QString thumbnails = imaging::PhotoThumbnailCache::defaultRootFolder();
    // The nested folder with a file in it shows that the removal is recursive, as a plain rmdir
    // fails on a folder that is not empty.
    ASSERT_TRUE(QDir().mkpath(thumbnails + "/nested"));
    QFile file(thumbnails + "/nested/a.jpg");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    // Serves as a control: clearing the thumbnails must not take the fixture sets with it.
    const QString fixtures = perf::perfFixtureDirectory(5);
    QDir().mkpath(fixtures);

    perf::removeThumbnailCacheDirectory();
    EXPECT_FALSE(QFileInfo::exists(thumbnails));
    EXPECT_TRUE(QFileInfo::exists(fixtures));
    perf::removeThumbnailCacheDirectory(); // already gone: nothing happens
    EXPECT_FALSE(QFileInfo::exists(thumbnails));
}

} // namespace

namespace {

TEST(PerfFixturePhotos, ASetAppearsOnlyWhenCompleteAndLeftoversOfAStoppedRunGo)
{
    const QString folder = perf::perfFixtureDirectory(4);
    // Imitates the working folder of a run that was stopped midway. Its ending is arbitrary, so
    // the cleanup has to go by the part of the name before it.
    const QString leftover = folder + ".partial-AbC123";
    ASSERT_TRUE(QDir().mkpath(leftover));
    QFile broken(leftover + "/perf-00001.jpg");
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a whole JPEG");
    broken.close();

    const auto photos = perf::makePerfFixturePhotos(4);
    ASSERT_EQ(photos.size(), 4u);
    EXPECT_FALSE(QFileInfo::exists(leftover));
    QDir parent(QFileInfo(folder).path());
    // Covers both the planted leftover and any working folder of this very call, which must be
    // gone once the set is in place.
    EXPECT_TRUE(parent.entryList({"PerfFixture-v1-4.partial-*"}, QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
    EXPECT_EQ(QDir(folder).entryList(QDir::Files).size(), 4);
    // The index comes from the distance between two addresses, which works because photo refers to
    // the element inside photos. Looping over copies would break it.
    for (const auto& photo : photos)
        EXPECT_EQ(QImageReader(photo.filePath()).size(), perf::perfFixtureSize(int(&photo - &photos[0])));
}

} // namespace
