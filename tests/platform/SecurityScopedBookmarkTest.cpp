#include "platform/access/SecurityScopedBookmark.h"

#include "support/TempFolder.h"

#include <QDir>

#include <gtest/gtest.h>

using namespace borealith::platform;
using borealith::testing::TempFolder;

TEST(SecurityScopedBookmarkTest, ResolvesTheSameFolderAndNoticesAReplacement)
{
    TempFolder scratch;
    const QString folder = scratch.file(QStringLiteral("Photos"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QByteArray bookmark = SecurityScopedBookmark::create(folder);
    ASSERT_FALSE(bookmark.isEmpty());

    auto resolved = SecurityScopedBookmark::resolve(bookmark);
    ASSERT_TRUE(resolved);
    EXPECT_EQ(resolved->path, folder);
    EXPECT_FALSE(resolved->isStale);

    // Moving the folder away (rather than deleting it) keeps its inode in use, so the new
    // folder at the same path is certain to get another one.
    ASSERT_TRUE(QDir().rename(folder, scratch.file(QStringLiteral("Photos-moved"))));
    EXPECT_FALSE(SecurityScopedBookmark::resolve(bookmark)); // not connected
    ASSERT_TRUE(QDir().mkpath(folder));
    resolved = SecurityScopedBookmark::resolve(bookmark);
    ASSERT_TRUE(resolved);
    EXPECT_TRUE(resolved->isStale);
}

TEST(SecurityScopedBookmarkTest, ForeignBytesAreNoBookmark)
{
    EXPECT_TRUE(SecurityScopedBookmark::create(QStringLiteral("/no/such/place")).isEmpty());
    for (const char* bytes : {"", "garbage", "{}", R"({"kind":"other","path":"/","device":1,"inode":2})"})
        EXPECT_FALSE(SecurityScopedBookmark::resolve(QByteArray(bytes))) << bytes;
}
