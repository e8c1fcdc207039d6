#include "library/store/FolderWalk.h"

#include "LockedFolders.h"
#include "support/TempFolder.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace borealith::library;

namespace {

void touch(const QString& path)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("x");
}

bool acceptsPhotos(const QString& extension)
{
    return extension == QLatin1String("jpg") || extension == QLatin1String("arw");
}

QStringList paths(const FolderWalkResult& result)
{
    QStringList list;
    for (const auto& entry : result.files) list << entry.relativePath;
    list.sort();
    return list;
}

TEST(FolderWalk, ListsSupportedRegularFilesAtAnyDepthAndSkipsTheRest)
{
    borealith::testing::TempFolder temp;
    QString root = temp.path();
    touch(root + "/a.JPG");
    touch(root + "/sub/deeper/b.arw");
    touch(root + "/notes.txt");
    touch(root + "/.hidden.jpg");
    touch(root + "/.cache/c.jpg");
    touch(root + "/noextension");
    ASSERT_EQ(::symlink((root + "/a.JPG").toUtf8().constData(), (root + "/link.jpg").toUtf8().constData()), 0);
    // A link back to the root would loop forever if links were followed.
    ASSERT_EQ(::symlink(root.toUtf8().constData(), (root + "/sub/loop").toUtf8().constData()), 0);

    FolderWalkResult result = walkFolder(root, acceptsPhotos, nullptr);
    EXPECT_EQ(result.status, FolderWalkResult::Status::complete);
    EXPECT_EQ(paths(result), (QStringList{"a.JPG", "sub/deeper/b.arw"}));
    EXPECT_EQ(result.files.front().fileSize, 1);
    EXPECT_EQ(result.unnamedFiles, 0);
}

TEST(FolderWalk, CountsThePhotosItCannotNameInsteadOfDroppingThemSilently)
{
    borealith::testing::TempFolder temp;
    const QByteArray root = QFile::encodeName(temp.path());
    touch(temp.path() + "/good.jpg");
    // Latin-1 and cut-off UTF-8 names, a folder so named with two photos and a note inside.
    for (const QByteArray& name :
         {QByteArray("/caf\xe9.jpg"), QByteArray("/\xe6\x97.JPG"), QByteArray("/d\xe9j\xe0/a.jpg"),
          QByteArray("/d\xe9j\xe0/b.arw"), QByteArray("/d\xe9j\xe0/notes.txt"), QByteArray("/skip\xff.txt")}) {
        const QByteArray path = root + name;
        ::mkdir(path.left(path.lastIndexOf('/')).constData(), 0700);
        FILE* file = std::fopen(path.constData(), "w");
        ASSERT_NE(file, nullptr) << path.constData();
        std::fclose(file);
    }
    const FolderWalkResult result = walkFolder(temp.path(), acceptsPhotos, nullptr);
    EXPECT_EQ(result.status, FolderWalkResult::Status::complete);
    EXPECT_EQ(paths(result), QStringList{"good.jpg"});
    EXPECT_EQ(result.unnamedFiles, 4);
    EXPECT_TRUE(result.unreadableFolders.empty());
}

TEST(FolderWalk, AMissingRootFailsInsteadOfLookingEmpty)
{
    borealith::testing::TempFolder temp;
    auto result = walkFolder(temp.path() + "/gone", acceptsPhotos, nullptr);
    EXPECT_EQ(result.status, FolderWalkResult::Status::rootUnreadable);
}

TEST(FolderWalk, CancellationFailsTheWalk)
{
    borealith::testing::TempFolder temp;
    touch(temp.path() + "/a.jpg");
    auto result = walkFolder(temp.path(), acceptsPhotos, [] { return true; });
    EXPECT_EQ(result.status, FolderWalkResult::Status::cancelled);
    EXPECT_TRUE(result.files.empty());
}

TEST(FolderWalk, ReportsUnreadableSubfolders)
{
    borealith::testing::TempFolder temp;
    touch(temp.path() + "/locked/a.jpg");
    touch(temp.path() + "/deeper/locked/c.jpg");
    touch(temp.path() + "/b.jpg");
    auto result = walkFolder(temp.path(), acceptsPhotos, nullptr, {}, borealith::testing::openRefusingLockedFolders);
    EXPECT_EQ(paths(result), QStringList{"b.jpg"});
    std::sort(result.unreadableFolders.begin(), result.unreadableFolders.end());
    EXPECT_EQ(result.unreadableFolders, (std::vector<QString>{"deeper/locked", "locked"}));

    // And as the system refuses them, where the test is not run as root.
    if (::geteuid() != 0) {
        ::chmod((temp.path() + "/locked").toUtf8().constData(), 0);
        auto refused = walkFolder(temp.path(), acceptsPhotos, nullptr);
        ::chmod((temp.path() + "/locked").toUtf8().constData(), 0755);
        EXPECT_EQ(refused.unreadableFolders, std::vector<QString>{QStringLiteral("locked")});
    }
}

// A folder nested far deeper than any library: the walk enters it down to its limit, keeps one
// folder open per level (so neither its stack nor its descriptors run out), lists the photos
// above the limit and counts the folder it did not enter.
TEST(FolderWalk, StopsAtTheDepthLimitAndCountsWhatItLeftOut)
{
    borealith::testing::TempFolder temp;
    const FolderWalkLimits limits; // the app's own
    const int levels = limits.maximumDepth + 40;
    int fd = ::open(QFile::encodeName(temp.path()).constData(), O_RDONLY | O_DIRECTORY);
    ASSERT_GE(fd, 0);
    for (int level = 1; level <= levels; ++level) {
        ASSERT_EQ(::mkdirat(fd, "d", 0700), 0) << level;
        const int child = ::openat(fd, "d", O_RDONLY | O_DIRECTORY);
        ::close(fd);
        ASSERT_GE(child, 0) << level;
        fd = child;
        // A photo at the deepest level walked and one right below it.
        if (level == limits.maximumDepth || level == limits.maximumDepth + 1) {
            const int photo = ::openat(fd, "p.jpg", O_WRONLY | O_CREAT, 0600);
            ASSERT_GE(photo, 0);
            ::close(photo);
        }
    }
    ::close(fd);

    const FolderWalkResult result = walkFolder(temp.path(), acceptsPhotos, nullptr);
    EXPECT_EQ(result.status, FolderWalkResult::Status::complete);
    ASSERT_EQ(result.files.size(), 1u);
    EXPECT_EQ(result.files.front().relativePath.count(QStringLiteral("d/")), limits.maximumDepth);
    EXPECT_EQ(result.tooDeepFolders, 1);
    EXPECT_TRUE(result.unreadableFolders.empty());

    // Cancelling deep down ends the walk at once.
    int polls = 0;
    const FolderWalkResult cancelled = walkFolder(temp.path(), acceptsPhotos, [&] { return ++polls > 30; });
    EXPECT_EQ(cancelled.status, FolderWalkResult::Status::cancelled);
}

// A sparse 20 GB "JPEG" costs no disk space and is never handed to a reader: it is counted.
TEST(FolderWalk, LeavesOutFilesLargerThanAnyPhotoAndCountsThem)
{
    borealith::testing::TempFolder temp;
    touch(temp.path() + "/small.jpg");
    QFile huge(temp.path() + "/huge.jpg");
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
    ASSERT_TRUE(huge.resize(qint64(20) << 30));
    huge.close();
    const FolderWalkResult result = walkFolder(temp.path(), acceptsPhotos, nullptr);
    EXPECT_EQ(paths(result), QStringList{"small.jpg"});
    EXPECT_EQ(result.oversizedFiles, 1);
}

} // namespace
