/*
 * Checks the cleanup of temporary files left behind by an export that was killed. A file goes when
 * its name matches the exact pattern, it is a regular file and it is older than a cutoff. The
 * sweep runs as part of writing an export into the same folder, and can also be called directly
 * with a cutoff of its own. The tests back-date files and then compare the complete folder
 * listing, so a wrongly deleted file shows up as well as a missed one.
 */
#include "render/ExportTemporary.h"

#include "render/ExportFileWriting.h"
#include "support/TempFolder.h"

#include <QDateTime>
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace borealith::render {
namespace {

using testing::TempFolder;

// Sets the modification time into the past by the given seconds, since the sweep judges age by
// that time.
void touch(const QString& path, qint64 ageSeconds)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("partial export");
    ASSERT_TRUE(file.flush()); // a later flush would date the file now
    ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(-ageSeconds), QFileDevice::FileModificationTime));
}

// Hidden is needed for the names that start with a dot, and System for the FIFO, which QDir
// otherwise leaves out.
QStringList entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

TEST(ExportTemporary, NamesAreMatchedExactly)
{
    struct Row {
        QByteArray name;
        bool ours;
    };
    // After the prefix, which is matched with its case, come exactly six letters or digits: three,
    // seven, a hyphen among them or an added extension all fail.
    const std::vector<Row> rows = {
        {".borealith-export-a1B2c3", true},  {".borealith-export-abc", false},
        {".borealith-export-a1B2c3d", false}, {".borealith-export-a1B2c3.jpg", false},
        {".borealith-export-a1-2c3", false},  {"borealith-export-a1B2c3", false},
        {".Borealith-export-a1B2c3", false},
    };
    for (const Row& row : rows) EXPECT_EQ(isExportTemporaryName(row.name), row.ours) << row.name.constData();
}

// What a kill in the middle of an export leaves: the next export there removes it, and only it.
TEST(ExportTemporary, AnExportRemovesOnlyItsOwnStaleTemporariesFromTheFolder)
{
    TempFolder folder;
    // A minute beyond the limit, so the time the test takes to run can't change the outcome.
    const qint64 old = kStaleExportTemporaryAgeSeconds + 60;
    touch(folder.file(".borealith-export-Ab12Cd"), old);
    touch(folder.file(".borealith-export-NEWONE"), 5); // an export still writing
    touch(folder.file(".borealith-export-Ab12Cd.jpg"), old);
    touch(folder.file("photo.jpg"), old);
    touch(folder.file("elsewhere.txt"), old);
    // The link, the folder and the FIFO have names that match the pattern, yet all three must
    // stay. The link leads to an old regular file, so a check that followed it would take it for a
    // stale temporary.
    ASSERT_EQ(::symlink(QFile::encodeName(folder.file("elsewhere.txt")).constData(),
                        QFile::encodeName(folder.file(".borealith-export-LinkXX")).constData()),
              0);
    ASSERT_EQ(::mkdir(QFile::encodeName(folder.file(".borealith-export-Folder")).constData(), 0700), 0);
    ASSERT_EQ(::mkfifo(QFile::encodeName(folder.file(".borealith-export-FifoXX")).constData(), 0600), 0);

    // Nothing calls the sweep here; the write itself has to trigger it.
    writeExportWithoutReplacing("b_nikon_framed.jpeg", folder.path(), "export");

    EXPECT_EQ(entries(folder.path()),
              QStringList({".borealith-export-Ab12Cd.jpg", ".borealith-export-FifoXX", ".borealith-export-Folder",
                           ".borealith-export-LinkXX", ".borealith-export-NEWONE", "b_nikon_framed.jpeg",
                           "elsewhere.txt", "photo.jpg"}));
    EXPECT_TRUE(QFile::exists(folder.file("elsewhere.txt"))); // the link's target stays
}

TEST(ExportTemporary, TheCutoffDecidesWhatIsStale)
{
    TempFolder folder;
    touch(folder.file(".borealith-export-OLDold"), 3600);
    touch(folder.file(".borealith-export-NEWnew"), 10);
    // The cutoff is a point in time in epoch seconds, not an age. Ten minutes ago falls between
    // the two files, which are an hour and ten seconds old, so one goes; a cutoff in the future
    // takes the other. A missing folder counts as 0 removed.
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    EXPECT_EQ(removeStaleExportTemporaries(folder.path(), now - 600), 1);
    EXPECT_EQ(entries(folder.path()), QStringList{".borealith-export-NEWnew"});
    EXPECT_EQ(removeStaleExportTemporaries(folder.path(), now + 60), 1);
    EXPECT_TRUE(entries(folder.path()).isEmpty());
    EXPECT_EQ(removeStaleExportTemporaries(folder.file("missing"), now), 0);
}

} // namespace
} // namespace borealith::render
