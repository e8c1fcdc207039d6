/*
 * Runs a PhotoImageLoader with real caches over image files made on disk, and checks what callers
 * receive, what gets stored and how often a file is decoded. The files are written once per suite;
 * each test then gets a loader, caches and a cache folder of its own. Most tests go through
 * load(), which starts a request and spins until its outcome is in, while the decoders are wrapped
 * so that decodesOf() can tell a cached answer from a fresh decode. Tests about slots build a
 * second loader whose decoders wait at a gate. Decodes run on worker threads, so a test has to
 * wait for them before the objects they use go away.
 */
#include "imaging/PhotoImageLoader.h"

#include "AsyncTestSupport.h"
#include "ImageFixtures.h"
#include "photo/PhotoAsset.h"
#include "platform/imageio/ImageSource.h"
#include "support/TempFolder.h"

#include <QPainter>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>

using namespace borealith::imaging;
using borealith::photo::PhotoAsset;
using borealith::platform::CancellationToken;
using borealith::platform::Date;
namespace fixtures = borealith::testing::fixtures;
using Kind = PhotoResourceKind;
using Priority = PhotoImageLoadPriority;

namespace {

// Base fixture, also inherited by the parameterized format test. GoogleTest calls the static
// set-up once for each suite, so the derived suite writes its own set of files into a new folder.
class PhotoImageLoaderTest : public ::testing::Test {
protected:
    // An ASSERT that fails here leaves the function at once, so the files after it are not
    // written. Order matters as well: several files are made from ones written earlier, such as
    // plain.tif from plain.png.
    static void SetUpTestSuite()
    {
        folder = std::make_unique<borealith::testing::TempFolder>();
        const QImage picture = fixtures::twoColourImage(600, 400);
        ASSERT_TRUE(fixtures::writeQt(picture, path("plain.jpg")));
        ASSERT_TRUE(fixtures::writeQt(picture, path("rotated.jpg")));
        // EXIF orientation 6 asks for a quarter turn clockwise when shown. The stored 600x400
        // pixels therefore stand for an upright 400x600 picture.
        ASSERT_TRUE(fixtures::setOrientation(path("rotated.jpg"), 6));
        ASSERT_TRUE(fixtures::writeQt(picture, path("plain.png")));
        ASSERT_TRUE(fixtures::vipsCopy(path("plain.png"), path("plain.tif")));
        ASSERT_TRUE(fixtures::vipsCopy(path("plain.png"), path("photo.heic")));
        ASSERT_TRUE(fixtures::writeBytes(path("raw.dng"), fixtures::dngFile(64, 48, 6)));
        ASSERT_TRUE(fixtures::writeQt(picture, path("plain.bmp"), "BMP"));
        QImage alpha(80, 40, QImage::Format_ARGB32);
        alpha.fill(Qt::transparent);
        // The painter is a temporary, destroyed at the end of this statement, so painting has
        // ended before the image is saved. Only columns 40 to 79 become green; the left half stays
        // transparent.
        QPainter(&alpha).fillRect(40, 0, 40, 40, Qt::green);
        ASSERT_TRUE(fixtures::writeQt(alpha, path("alpha.png")));
        const QByteArray jpeg = fixtures::readBytes(path("plain.jpg"));
        // Half of a valid JPEG keeps its header, so the file still looks like a picture until its
        // data runs out.
        ASSERT_TRUE(fixtures::writeBytes(path("truncated.jpg"), jpeg.left(jpeg.size() / 2)));
        ASSERT_TRUE(fixtures::writeBytes(path("huge.tif"), fixtures::hugeDeclaredTiff(60000, 60000)));
        QByteArray png = fixtures::readBytes(path("plain.png"));
        // indexOf gives the position of the chunk's type, whose data begins 4 bytes later.
        // Starting at +8 leaves the type and the first 4 data bytes intact and alters up to 32
        // bytes after them. XOR with a nonzero value changes each byte it touches, so the data no
        // longer matches the chunk's checksum.
        const int idat = png.indexOf("IDAT");
        for (int i = idat + 8; i < idat + 40 && i < png.size(); ++i) png[i] = char(png[i] ^ 0x5a);
        ASSERT_TRUE(fixtures::writeBytes(path("corrupt.png"), png));
        ASSERT_TRUE(fixtures::writeBytes(path("rejected.nef"), QByteArray(4096, 'x')));
        ASSERT_TRUE(fixtures::writeBytes(path("empty.jpg"), QByteArray()));
        const QByteArray striped = fixtures::stripedTiff(1200, 800);
        ASSERT_TRUE(fixtures::writeBytes(path("striped.tif"), striped));
        // The shortest possible cut: a single byte is missing at the end, and a decode must still
        // fail rather than give an almost complete picture.
        ASSERT_TRUE(fixtures::writeBytes(path("last-byte-missing.tif"), striped.left(striped.size() - 1)));
        // The bracketed part is libvips save options, not part of the name; the file written is
        // deflate.tif, which is read back below under that name.
        ASSERT_TRUE(fixtures::vipsCopy(path("striped.tif"), path("deflate.tif[tile,compression=deflate]")));
        ASSERT_TRUE(fixtures::writeBytes(path("bit-flipped.tif"),
                                         fixtures::withFlippedBits(fixtures::readBytes(path("deflate.tif")))));
        // Gives a JPEG with a colour profile by converting to the p3 profile built into libvips.
        // As above, [Q=90] is a save option and the file is profiled.jpg.
        ASSERT_TRUE(fixtures::run("vips", {"icc_transform", path("striped.tif"), path("profiled.jpg[Q=90]"), "p3"}));
        const QByteArray profiled = fixtures::readBytes(path("profiled.jpg"));
        // Cut a third short: rows of its picture are missing, not only its end marker.
        ASSERT_TRUE(fixtures::writeBytes(path("profiled-cut-short.jpg"), profiled.left(profiled.size() * 2 / 3)));
    }
    static void TearDownTestSuite() { folder.reset(); }
    // Decodes and disk writes still running must not outlive the loader and caches they use.
    void TearDown() override
    {
        // Decodes go first, because one that is just ending could still hand over a thumbnail to
        // be written. Waiting for the disk writes before that could miss the last of them.
        // GoogleTest runs this before the fixture's members are destroyed.
        EXPECT_TRUE(borealith::testing::spinUntil([&] { return loader.activeDecodeCount() == 0; }));
        borealith::testing::drain();
        thumbnails.waitForDiskWrites();
    }
    static QString path(const QString& name) { return folder->file(name); }
    static inline std::unique_ptr<borealith::testing::TempFolder> folder;

    // Counts decodes per file, around the real decoders.
    PhotoImageLoader::Decoders countingDecoders()
    {
        // Both standard decoders are wrapped, so a file given to the primary and then to the
        // fallback counts twice. The name is recorded before the decoder runs, so failed and
        // cancelled attempts count as well. The wrappers hold this, hence the fixture must outlive
        // each decode.
        const auto standard = PhotoImageLoader::Decoders::standard();
        const auto wrap = [this](PhotoImageLoader::Decoder decoder) {
            return [this, decoder](const QString& file, int size, const std::function<bool()>& cancelled) {
                {
                    // Decodes append from several threads at once. The inner scope drops the lock
                    // before decoding; held longer, it would let only one decode run at a time and
                    // hide what the tests on parallel work look for.
                    std::lock_guard lock(m_decodedLock);
                    m_decoded.append(file);
                }
                return decoder(file, size, cancelled);
            };
        };
        return {wrap(standard.primary), wrap(standard.fallback)};
    }
    int decodesOf(const QString& file)
    {
        // The same lock as in the wrappers, since a test may ask while decodes are still running,
        // as the prefetch test does.
        std::lock_guard lock(m_decodedLock);
        return int(m_decoded.count(file));
    }

    // Blocks the test until the request ends. An outcome without a value and a loader that
    // answered with nothing both come back as nullopt, so a test that must tell them apart uses
    // capture() directly. Caching is on unless the caller turns it off.
    std::optional<QImage> load(const PhotoAsset& photo, int size, Kind kind, bool usesCache = true,
                               CancellationToken token = {})
    {
        auto outcome =
            borealith::testing::capture(loader.image(photo, size, kind, Priority::userInitiated, usesCache, token));
        EXPECT_TRUE(borealith::testing::spinUntil([&] { return outcome->done; }));
        return outcome->value ? *outcome->value : std::nullopt;
    }

    // Order of declaration matters here. Each cache is built from the ledger and other members
    // above it, and the loader from both caches. Destruction runs backwards, so the loader goes
    // first, while the caches, the lock and the list its decoders write to still exist.
    borealith::testing::TempFolder cacheFolder;
    CacheCostLedger thumbnailLedger{QStringLiteral("Thumbnails-test")};
    PhotoThumbnailCache thumbnails{thumbnailLedger, cacheFolder.file("Thumbnails")};
    borealith::platform::MemoryPressureSource pressure;
    CacheCostLedger previewLedger{QStringLiteral("previews-test")};
    PhotoPreviewCache previews{previewLedger, 6, PhotoPreviewCache::defaultCostLimit, pressure};
    std::mutex m_decodedLock;
    QStringList m_decoded;
    PhotoImageLoader loader{thumbnails, previews, borealith::platform::Clock::system(), countingDecoders()};
};

// Each call makes a new id, so two calls for one file describe two photos. Tests that expect a
// cache hit or a shared decode keep one PhotoAsset and pass it twice. With nullopt the
// modification date stays unset.
PhotoAsset photoOf(const QString& file, std::optional<double> modified = 1718000000.0)
{
    PhotoAsset photo;
    photo.id = QUuid::createUuid();
    photo.fileURL = QUrl::fromLocalFile(file);
    if (modified) photo.sourceModifiedAt = Date::fromUnixSeconds(*modified);
    return photo;
}

struct FormatCase {
    const char* file;
    QSize expectedSize;
};

class PhotoImageLoaderFormatTest : public PhotoImageLoaderTest, public ::testing::WithParamInterface<FormatCase> {};

TEST_P(PhotoImageLoaderFormatTest, ThumbnailsOfEveryFormatAreUprightAndBounded)
{
    // The cache is off, so the picture checked is the decoded one and not a stored copy.
    const std::optional<QImage> image = load(photoOf(path(GetParam().file)), 128, Kind::thumbnail, false);
    ASSERT_TRUE(image) << GetParam().file;
    EXPECT_EQ(image->size(), GetParam().expectedSize) << GetParam().file;
}

// Expected sizes fit the longer side into 128 and keep the proportions: 600x400 gives 128 by 400 *
// 128 / 600 = 85.3, so 85. The rotated file has the sides swapped, 85x128. Smaller pictures are
// not enlarged: alpha.png stays 80x40, and raw.dng, stored as 64x48, comes out turned as 48x64.
INSTANTIATE_TEST_SUITE_P(Formats, PhotoImageLoaderFormatTest,
                         ::testing::Values(FormatCase{"plain.jpg", {128, 85}}, FormatCase{"rotated.jpg", {85, 128}},
                                           FormatCase{"plain.png", {128, 85}}, FormatCase{"plain.tif", {128, 85}},
                                           FormatCase{"photo.heic", {128, 85}}, FormatCase{"raw.dng", {48, 64}},
                                           FormatCase{"plain.bmp", {128, 85}}, FormatCase{"alpha.png", {80, 40}}));

TEST_F(PhotoImageLoaderTest, NothingForABadSizeOrAPhotoWithoutFile)
{
    EXPECT_FALSE(load(photoOf(path("plain.jpg")), 0, Kind::thumbnail));
    EXPECT_FALSE(load(photoOf(path("plain.jpg")), -5, Kind::preview));
    PhotoAsset noFile;
    noFile.id = QUuid::createUuid();
    EXPECT_FALSE(load(noFile, 256, Kind::thumbnail));
    // Refused requests must end before any decoder is called, so the list is empty rather than
    // holding a failed attempt.
    EXPECT_TRUE(m_decoded.isEmpty());
    EXPECT_EQ(thumbnails.ledger().state().count, 0);
}

TEST_F(PhotoImageLoaderTest, EqualRequestsShareOneDecode)
{
    // Both requests are made before the test waits for either, and with the cache off. A count of
    // one decode therefore means the second joined the first, not that it found a stored
    // thumbnail.
    const PhotoAsset photo = photoOf(path("plain.jpg"));
    auto first = borealith::testing::capture(loader.image(photo, 256, Kind::thumbnail, Priority::utility, false));
    auto second = borealith::testing::capture(loader.image(photo, 256, Kind::thumbnail, Priority::utility, false));
    ASSERT_TRUE(borealith::testing::spinUntil([&] { return first->done && second->done; }));
    EXPECT_TRUE(*first->value && *second->value);
    EXPECT_EQ(decodesOf(path("plain.jpg")), 1);
}

TEST_F(PhotoImageLoaderTest, CachedThumbnailsComeFromMemoryThenFromTheirFile)
{
    const PhotoAsset photo = photoOf(path("alpha.png"));
    const std::optional<QImage> decoded = load(photo, 64, Kind::thumbnail);
    ASSERT_TRUE(decoded);
    EXPECT_FALSE(decoded->hasAlphaChannel()); // flattened before it is cached
    EXPECT_EQ(load(photo, 64, Kind::thumbnail), decoded);
    EXPECT_EQ(decodesOf(path("alpha.png")), 1);

    // Without this wait the purge could come before the file is written; the next load would then
    // decode the source again and the count below would be 2.
    thumbnails.waitForDiskWrites();
    thumbnails.purgeMemory(); // as after a restart
    const QString cacheKey = PhotoResourceKey::cacheKey(photo, 64, Kind::thumbnail);
    const std::optional<QImage> fromFile = load(photo, 64, Kind::thumbnail);
    ASSERT_TRUE(fromFile);
    EXPECT_EQ(decodesOf(path("alpha.png")), 1);
    // The stored thumbnail is read through the same wrapped decoders, under its own path. One
    // decode there and still one of the source show which file answered.
    EXPECT_EQ(decodesOf(*thumbnails.diskPath(cacheKey)), 1);
    EXPECT_EQ(fromFile->size(), decoded->size());
    // At size 64 the 80x40 picture becomes 64x32, so column 5 lies in the half that was
    // transparent and shows the flattened background. The limit of 8, over red and green together,
    // leaves room for small differences from writing and reading the file.
    const QColor before = decoded->pixelColor(5, 20);
    const QColor after = fromFile->pixelColor(5, 20);
    EXPECT_LE(std::abs(before.red() - after.red()) + std::abs(before.green() - after.green()), 8);
}

TEST_F(PhotoImageLoaderTest, OnlyCachingRequestsAndPreviewsAreStored)
{
    const PhotoAsset photo = photoOf(path("plain.png"));
    EXPECT_TRUE(load(photo, 100, Kind::thumbnail, false));
    EXPECT_EQ(thumbnails.ledger().state().count, 0);
    EXPECT_TRUE(load(photo, 100, Kind::exportImage));
    // Size 101 differs from the export load's 100 on purpose. The state found below under an
    // exportImage key for 101 can then only come from this metadata load, which shows that it goes
    // through the export broker.
    EXPECT_TRUE(load(photo, 101, Kind::metadata));
    EXPECT_EQ(previews.count(), 0);
    EXPECT_TRUE(loader.exportImageBroker().state(PhotoResourceKey::pixels(photo, 101, Kind::exportImage)));

    EXPECT_TRUE(load(photo, 300, Kind::preview));
    EXPECT_TRUE(previews.image(PhotoResourceKey::cacheKey(photo, 300, Kind::preview)));
    // The test does not install the handler itself; it has to be in place by the time a preview
    // has been loaded.
    EXPECT_TRUE(previews.hasMemoryPressureHandler());
    const int decodes = decodesOf(path("plain.png"));
    EXPECT_TRUE(load(photo, 300, Kind::preview));
    EXPECT_EQ(decodesOf(path("plain.png")), decodes);
}

TEST_F(PhotoImageLoaderTest, ANewRecordedDateMeansNewKeys)
{
    EXPECT_TRUE(load(photoOf(path("plain.jpg"), 100.0), 90, Kind::thumbnail));
    EXPECT_TRUE(load(photoOf(path("plain.jpg"), 200.0), 90, Kind::thumbnail));
    EXPECT_EQ(decodesOf(path("plain.jpg")), 2);
}

TEST_F(PhotoImageLoaderTest, BadFilesGiveNothingAndAreNotRetriedAtOnce)
{
    for (const char* name : {"truncated.jpg", "corrupt.png", "huge.tif", "rejected.nef", "empty.jpg", "missing.jpg"}) {
        // One asset serves both loads, because the refusal belongs to a key and a second photoOf()
        // would make another photo. missing.jpg is not written by the set-up, so it stands for a
        // file that is gone.
        const PhotoAsset photo = photoOf(path(name));
        EXPECT_FALSE(load(photo, 256, Kind::thumbnail)) << name;
        // Compared with a count taken here and not with a fixed number, since a bad file may pass
        // through one decoder or both.
        const int decodes = decodesOf(path(name));
        EXPECT_FALSE(load(photo, 256, Kind::thumbnail)) << name;
        EXPECT_EQ(decodesOf(path(name)), decodes) << name; // the negative cache answered
    }
}

// Thumbnails and previews of damaged files decoded side by side, each at its own size so none
// shares a decode: every one fails, whichever worker thread decodes it.
TEST_F(PhotoImageLoaderTest, DamagedFilesFailOnEveryPathWhileOthersDecode)
{
    std::vector<std::shared_ptr<borealith::testing::Outcome<std::optional<QImage>>>> damaged, whole;
    for (const char* name : {"last-byte-missing.tif", "bit-flipped.tif", "profiled-cut-short.jpg"}) {
        const PhotoAsset photo = photoOf(path(name));
        // Eight sizes, 200 to 480, with previews one pixel larger than thumbnails. Three files
        // with two kinds each make 48 damaged loads, and the three whole files bring the total to
        // 51.
        for (int size = 200; size < 520; size += 40) {
            damaged.push_back(borealith::testing::capture(
                loader.image(photo, size, Kind::thumbnail, Priority::userInitiated, false)));
            damaged.push_back(borealith::testing::capture(
                loader.image(photo, size + 1, Kind::preview, Priority::userInitiated, false)));
        }
    }
    // These are the undamaged sources of the three files above. Their success shows that the
    // others fail because of the damage and not because of their format or the load.
    for (const char* name : {"striped.tif", "deflate.tif", "profiled.jpg"})
        whole.push_back(borealith::testing::capture(
            loader.image(photoOf(path(name)), 300, Kind::preview, Priority::userInitiated, false)));
    const auto allDone = [](const auto& outcomes) {
        return std::all_of(outcomes.begin(), outcomes.end(), [](const auto& outcome) { return outcome->done; });
    };
    // Fifty-one decodes through two slots: a generous wait for sanitized and loaded machines.
    ASSERT_TRUE(borealith::testing::spinUntil([&] { return allDone(damaged) && allDone(whole); }, 120000));
    for (const auto& outcome : damaged) EXPECT_FALSE(outcome->value && *outcome->value);
    for (const auto& outcome : whole) EXPECT_TRUE(outcome->value && *outcome->value);
}

TEST_F(PhotoImageLoaderTest, ACancelledCallerGetsNothingAndTheSlotIsFreed)
{
    CancellationToken token;
    auto outcome = borealith::testing::capture(
        loader.image(photoOf(path("plain.tif")), 256, Kind::preview, Priority::userInitiated, false, token));
    token.cancel();
    ASSERT_TRUE(borealith::testing::spinUntil([&] { return outcome->done; }));
    EXPECT_FALSE(*outcome->value);
    // Another file is used, so this load depends on the slot alone and not on any state kept for
    // the cancelled one.
    EXPECT_TRUE(load(photoOf(path("plain.png")), 256, Kind::preview)); // the one preview slot is free again
}

TEST_F(PhotoImageLoaderTest, ABatchDecodesUnderItsOwnSlotsBeyondTheKindsTwo)
{
    // Decodes wait at a gate, so the slots they hold can be counted.
    auto open = std::make_shared<std::atomic<bool>>(false);
    // The gate is a shared pointer copied into the decoder, so a worker that is still waiting
    // keeps it alive whatever happens to the test's locals.
    const auto standard = PhotoImageLoader::Decoders::standard();
    const auto gated = [open, standard](const QString& file, int size, const std::function<bool()>& cancelled) {
        while (!open->load()) QThread::msleep(1);
        return standard.primary(file, size, cancelled);
    };
    PhotoImageLoader gatedLoader{
        thumbnails, previews, borealith::platform::Clock::system(), {gated, standard.fallback}};
    auto batch = std::make_shared<ImageIODecodeLimiter>(3);

    std::vector<std::shared_ptr<borealith::testing::Outcome<std::optional<QImage>>>> outcomes;
    // Different dates and ids keep the four requests apart; equal ones would share a decode and
    // take a single slot. With three batch slots, three decode and one queues, which is more than
    // the two a thumbnail load gets without a batch.
    for (int i = 0; i < 4; ++i)
        outcomes.push_back(borealith::testing::capture(gatedLoader.image(
            photoOf(path("plain.jpg"), 2000.0 + i), 64, Kind::thumbnail, Priority::userInitiated, true, {}, batch)));
    EXPECT_TRUE(borealith::testing::spinUntil([&] { return batch->activeDecodes() == 3; }));
    EXPECT_EQ(batch->queuedCount(), 1);

    open->store(true);
    ASSERT_TRUE(borealith::testing::spinUntil([&] {
        return std::all_of(outcomes.begin(), outcomes.end(), [](const auto& outcome) { return outcome->done; });
    }));
    for (const auto& outcome : outcomes) EXPECT_TRUE(outcome->value && *outcome->value);
    // Read without waiting: a slot has to be back by the time the caller has its result.
    EXPECT_EQ(batch->activeDecodes(), 0);
    // TearDown watches only the fixture's loader, so this one must be idle before it goes out of
    // scope.
    EXPECT_TRUE(borealith::testing::spinUntil([&] { return gatedLoader.activeDecodeCount() == 0; }));
}

TEST_F(PhotoImageLoaderTest, ALoaderGoneWhileItsDecodesRunLeavesThemToEndOnLiveSlots)
{
    auto open = std::make_shared<std::atomic<bool>>(false);
    auto finished = std::make_shared<std::atomic<int>>(0);
    const auto standard = PhotoImageLoader::Decoders::standard();
    const auto gated = [open, finished, standard](const QString& file, int size,
                                                  const std::function<bool()>& cancelled) {
        while (!open->load()) QThread::msleep(1);
        auto image = standard.primary(file, size, cancelled);
        // Counted after the decoder returns, so the number stands for decodes that ran to their
        // end, not for ones that started.
        ++*finished;
        return image;
    };
    // Held by pointer so that the test can destroy the loader while its decodes wait at the gate.
    auto gatedLoader = std::make_unique<PhotoImageLoader>(thumbnails, previews, borealith::platform::Clock::system(),
                                                          PhotoImageLoader::Decoders{gated, standard.fallback});
    auto batch = std::make_shared<ImageIODecodeLimiter>(1);

    // Two decodes hold the kind's two slots, a third waits for one; a fourth holds a batch slot.
    std::vector<std::shared_ptr<borealith::testing::Outcome<std::optional<QImage>>>> outcomes;
    for (int i = 0; i < 3; ++i)
        outcomes.push_back(borealith::testing::capture(gatedLoader->image(
            photoOf(path("plain.jpg"), 3000.0 + i), 64, Kind::thumbnail, Priority::userInitiated, false)));
    outcomes.push_back(borealith::testing::capture(gatedLoader->image(
        photoOf(path("plain.jpg"), 3100.0), 64, Kind::thumbnail, Priority::userInitiated, false, {}, batch)));
    // The count of 4 includes the load still waiting for a slot, so only three of them are inside
    // a decoder.
    ASSERT_TRUE(borealith::testing::spinUntil([&] { return gatedLoader->activeDecodeCount() == 4; }));
    ASSERT_EQ(batch->activeDecodes(), 1);

    // The loader must go before the gate opens; the other way round, the decodes could end while
    // it still exists and the test would show nothing.
    gatedLoader.reset();
    open->store(true);
    ASSERT_TRUE(borealith::testing::spinUntil([&] {
        return std::all_of(outcomes.begin(), outcomes.end(), [](const auto& outcome) { return outcome->done; });
    }));
    for (const auto& outcome : outcomes) EXPECT_FALSE(*outcome->value);
    // The decodes on the pool end, give their slots back and touch nothing of the loader.
    EXPECT_TRUE(borealith::testing::spinUntil([&] { return *finished == 3 && batch->activeDecodes() == 0; }));
    borealith::testing::drain();
    // Checked again after draining: the third load, which had no slot, must not start a decode
    // later.
    EXPECT_EQ(*finished, 3);
}

TEST_F(PhotoImageLoaderTest, SourceDataIsTheFileReadIntoMemory)
{
    auto bytes = borealith::testing::capture(loader.sourceData(photoOf(path("plain.jpg"))));
    ASSERT_TRUE(borealith::testing::spinUntil([&] { return bytes->done; }));
    ASSERT_TRUE(*bytes->value);
    // The bytes are compared with the file itself, so nothing may be decoded or encoded again on
    // the way.
    EXPECT_EQ((*bytes->value)->data, fixtures::readBytes(path("plain.jpg")));
    EXPECT_FALSE((*bytes->value)->orientation);

    auto missing = borealith::testing::capture(loader.sourceData(photoOf(path("missing.jpg"))));
    ASSERT_TRUE(borealith::testing::spinUntil([&] { return missing->done; }));
    EXPECT_FALSE(*missing->value);
}

TEST_F(PhotoImageLoaderTest, PrefetchStartsAtMostTwelveLoads)
{
    QList<PhotoAsset> photos;
    // Each photo has its own date and id, so no two loads share a decode and the twelve tasks must
    // give twelve decodes. Equal photos would be joined and the count would stay lower.
    for (int i = 0; i < 15; ++i) photos.append(photoOf(path("plain.jpg"), 1000.0 + i));
    auto tasks = loader.prefetch(photos, 32, Kind::thumbnail, Priority::utility, false, {});
    EXPECT_EQ(tasks.size(), 12u);
    ASSERT_TRUE(borealith::testing::spinUntil([&] { return decodesOf(path("plain.jpg")) == 12; }));
}

} // namespace
