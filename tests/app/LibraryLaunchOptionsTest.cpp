// What UI-test and performance launch arguments make of the library store's start-up.
#include "app/LibraryLaunchOptions.h"

#include "imaging/PhotoThumbnailCache.h"
#include "library/store/PhotoDirectoryList.h"
#include "platform/defaults/UserDefaults.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

using borealith::app::libraryStoreOptions;
using borealith::library::PhotoDirectory;
using borealith::library::PhotoLibraryStore;
using borealith::platform::LaunchArguments;
using borealith::platform::UserDefaults;

namespace {

// Creates the parent folders first, because QFile::open does not make them. One byte is enough
// content, as the tests only look at whether the file exists.
void writeFile(const QString& path)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write("x");
}

// Builds an asset from the path text alone; nothing here touches the disk, so the path need not
// exist. The id is random, so two calls with one path give two different photos.
borealith::photo::PhotoAsset photo(const QString& path)
{
    borealith::photo::PhotoAsset p;
    p.id = QUuid::createUuid();
    p.filename = QFileInfo(path).fileName();
    p.fileURL = QUrl::fromLocalFile(path);
    return p;
}

TEST(LibraryLaunchOptions, EachArgumentAsksForItsStartUp)
{
    // In the two photo counts, nullopt means the options carry no such library at all, which is
    // not the same as an empty one.
    struct Case {
        QStringList arguments;
        bool forgetFavorites;
        std::optional<size_t> fixturePhotos;
        std::optional<size_t> perfPhotos;
    };
    const Case cases[] = {
        {{"app"}, false, std::nullopt, std::nullopt},
        {{"app", "-BorealithResetFavorites"}, true, std::nullopt, std::nullopt},
        {{"app", "-BorealithUITestFixtureLibrary"}, false, 19, std::nullopt},
        {{"app", "-BorealithPerfFixtureCount", "1"}, false, std::nullopt, 1},
        // The fixture library wins over a performance run.
        {{"app", "-BorealithUITestFixtureLibrary", "-BorealithPerfFixtureCount", "1"}, false, 19, std::nullopt},
        {{"app", "-BorealithPerfFixtureCount", "0"}, false, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const auto options = libraryStoreOptions(LaunchArguments(c.arguments));
        EXPECT_EQ(options.forgetFavorites, c.forgetFavorites);
        // Wrapping the size keeps a missing library (nullopt) apart from an empty one (0). For a
        // count of "0" the perf fixture has to be missing, so an empty vector there would fail.
        EXPECT_EQ(options.fixtureLibrary ? std::optional(options.fixtureLibrary->size()) : std::nullopt,
                  c.fixturePhotos);
        EXPECT_EQ(options.perfFixture ? std::optional(options.perfFixture->size()) : std::nullopt, c.perfPhotos);
        EXPECT_EQ(options.clock, nullptr);
    }
}

TEST(LibraryLaunchOptions, APerfFixtureCountReplacesTheLibraryWithFixtures)
{
    const QString thumbnails = borealith::imaging::PhotoThumbnailCache::defaultRootFolder();
    writeFile(thumbnails + "/old.jpg");
    auto defaults = UserDefaults::inMemory();
    PhotoDirectory stored{QUuid::createUuid(), "X", "/x", {}, 1};
    defaults->setData("photoDirectories", borealith::library::encodePhotoDirectories({stored}));

    // Without a count the cold-cache flag does nothing.
    {
        // Lives in its own block so that this store is gone before the next one starts on the same
        // defaults.
        PhotoLibraryStore store({photo("/p/a.jpg")}, *defaults, {},
                                libraryStoreOptions(LaunchArguments({"tests", "-BorealithPerfColdCache"})));
        EXPECT_TRUE(QFileInfo::exists(thumbnails + "/old.jpg"));
        EXPECT_EQ(store.directories().size(), 1u);
        EXPECT_EQ(store.photos().size(), 1u);
    }

    // Gets the same defaults and the same kind of photo as the store above, so the differences
    // below come from the launch arguments alone.
    PhotoLibraryStore store(
        {photo("/p/a.jpg")}, *defaults, {},
        libraryStoreOptions(LaunchArguments({"tests", "-BorealithPerfFixtureCount", "2", "-BorealithPerfColdCache"})));
    // The whole cache folder has to go, not just old.jpg.
    EXPECT_FALSE(QFileInfo::exists(thumbnails));
    EXPECT_TRUE(store.directories().empty());
    EXPECT_EQ(store.folderName(), QStringLiteral("Perf Fixture"));
    ASSERT_EQ(store.photos().size(), 2u);
    for (const auto& fixture : store.photos()) {
        EXPECT_TRUE(QFileInfo(fixture.filePath()).isFile());
        EXPECT_FALSE(fixture.isFavorite);
        // Looks each fixture up by its id; if two shared an id, one of them would get the other
        // back and compare unequal.
        EXPECT_EQ(store.photo(fixture.id), fixture);
    }
    // File names count from 1 with five digits, so index 1 holds number 2.
    EXPECT_EQ(store.photos()[1].filename, QStringLiteral("perf-00002.jpg"));
}

} // namespace
