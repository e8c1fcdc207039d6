/*
 * Runs the share folder writer on a real scratch directory and checks what appears on disk and
 * what goes. The fixture's writer has its root inside the scratch folder and a clock frozen at
 * kNow, so a test ages an entry by back-dating it, not by waiting. Symbolic links into a second
 * temporary folder show whether a removal reaches past the root: the file kept there has to
 * survive. Preparing a share is an awaitable task, which awaitTask runs to its result or its
 * exception.
 */
#include "render/ShareFileWriter.h"

#include "support/AwaitTask.h"
#include "support/TempFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

namespace borealith::render {
namespace {

using testing::TempFolder;

const QDateTime kNow = QDateTime::fromSecsSinceEpoch(1'700'000'000, Qt::UTC);

// Uses lutimes because it stamps a link itself; utimes would follow old-link and age the folder it
// points at.
void setModified(const QString& path, qint64 secondsAgo)
{
    const qint64 when = kNow.toSecsSinceEpoch() - secondsAgo;
    struct timeval times[2] = {{time_t(when), 0}, {time_t(when), 0}};
    ASSERT_EQ(::lutimes(QFile::encodeName(path).constData(), times), 0);
}

void writeFile(const QString& path, const QByteArray& bytes = "x")
{
    // The QFile closes at the end of the function, so the bytes are on disk before the caller goes
    // on.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

class ShareFileWriterTest : public ::testing::Test {
protected:
    QString root() const { return scratch.file("BorealithShare"); }
    // Declared before writer, because members are built in this order and root() already reads
    // scratch while writer is initialised.
    TempFolder scratch;
    ShareFileWriter writer{root(), [] { return kNow; }};
};

TEST_F(ShareFileWriterTest, SessionFoldersArePrivateAndNew)
{
    const QString first = writer.makeSessionDirectory();
    const QString second = writer.makeSessionDirectory();
    EXPECT_NE(first, second);
    EXPECT_EQ(QFileInfo(first).absolutePath(), root());
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(root()).constData(), &info), 0);
    // The mask drops the file type bits from st_mode and leaves the permissions: everything for
    // the owner, nothing for group and others.
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    EXPECT_TRUE(QDir(first).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
    EXPECT_EQ(QFileInfo(first).fileName(), QFileInfo(first).fileName().toUpper());
}

TEST_F(ShareFileWriterTest, PurgeRemovesOnlyStaleRealFolders)
{
    writer.makeSessionDirectory(); // creates the root
    TempFolder outside;
    writeFile(outside.file("precious.jpeg"), "keep");
    const QString stale = root() + "/STALE";
    const QString recent = root() + "/RECENT";
    QDir().mkpath(stale + "/inner");
    writeFile(stale + "/inner/a.jpeg");
    // A link inside a stale folder is removed as a link; what it points at stays.
    ASSERT_EQ(::symlink(QFile::encodeName(outside.path()).constData(), QFile::encodeName(stale + "/link").constData()),
              0);
    QDir().mkpath(recent);
    writeFile(root() + "/old-file.jpeg");
    ASSERT_EQ(
        ::symlink(QFile::encodeName(outside.path()).constData(), QFile::encodeName(root() + "/old-link").constData()),
        0);
    // Times are set after the folders are filled, since adding an entry to a folder renews its
    // modification time. The stale folder is two days old and the recent one an hour, so the age
    // limit has to lie between them.
    setModified(stale, 2 * 86400);
    setModified(recent, 3600);
    setModified(root() + "/old-file.jpeg", 5 * 86400);
    setModified(root() + "/old-link", 5 * 86400);

    // No separate purge call exists here: making a new session folder is what clears the stale
    // ones.
    const QString session = writer.makeSessionDirectory();
    EXPECT_FALSE(QFileInfo::exists(stale));
    EXPECT_TRUE(QFileInfo::exists(recent));
    EXPECT_TRUE(QFileInfo::exists(root() + "/old-file.jpeg"));
    // isSymLink looks at the link, whereas exists would follow it and report on the folder
    // outside.
    EXPECT_TRUE(QFileInfo(root() + "/old-link").isSymLink());
    EXPECT_TRUE(QFileInfo::exists(session));
    EXPECT_TRUE(QFileInfo::exists(outside.file("precious.jpeg")));
}

TEST_F(ShareFileWriterTest, RemovingASessionNeverFollowsLinksOrLeavesTheRoot)
{
    TempFolder outside;
    writeFile(outside.file("precious.jpeg"), "keep");
    const QString session = writer.makeSessionDirectory();
    writeFile(session + "/a.jpeg");
    ASSERT_EQ(
        ::symlink(QFile::encodeName(outside.path()).constData(), QFile::encodeName(session + "/link").constData()), 0);
    // LINKED lies directly under the root like a genuine session, so its path alone does not give
    // it away; being a link does.
    const QString linkedSession = root() + "/LINKED";
    ASSERT_EQ(::symlink(QFile::encodeName(outside.path()).constData(), QFile::encodeName(linkedSession).constData()),
              0);

    // Only the third call may delete anything: the first path is a link, the second a real folder
    // outside the root.
    writer.removeSessionDirectory(linkedSession);
    writer.removeSessionDirectory(outside.path());
    writer.removeSessionDirectory(session);
    EXPECT_FALSE(QFileInfo::exists(session));
    EXPECT_TRUE(QFileInfo(linkedSession).isSymLink());
    EXPECT_TRUE(QFileInfo::exists(outside.file("precious.jpeg")));
}

TEST_F(ShareFileWriterTest, PreparingAShareWritesAlikeNamesApart)
{
    // Both exports ask for the same name. The first keeps it and the second gets -2 before the
    // extension, in the order of the list.
    const QList<RenderedExport> exports = {{"1", "image/jpeg", "IMG_1_framed.jpeg"},
                                           {"2", "image/jpeg", "IMG_1_framed.jpeg"}};
    const SharePayload payload = borealith::testing::awaitTask(writer.prepareShare(exports));
    ASSERT_EQ(payload.urls.size(), 2);
    EXPECT_EQ(QFileInfo(payload.urls[0]).fileName(), QStringLiteral("IMG_1_framed.jpeg"));
    EXPECT_EQ(QFileInfo(payload.urls[1]).fileName(), QStringLiteral("IMG_1_framed-2.jpeg"));
    EXPECT_EQ(QFileInfo(payload.urls[1]).absolutePath(), payload.cleanupDirectory);
    EXPECT_FALSE(payload.id.isNull());
}

TEST_F(ShareFileWriterTest, ACancelledPreparationLeavesNoFolder)
{
    platform::CancellationToken token;
    token.cancel();
    EXPECT_THROW(borealith::testing::awaitTask(writer.prepareShare({{"1", "image/png", "a.png"}}, token)),
                 platform::CancellationError);
    // Holds whether or not the root was created, as listing a missing folder also gives no
    // entries.
    EXPECT_TRUE(QDir(root()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
}

} // namespace
} // namespace borealith::render
