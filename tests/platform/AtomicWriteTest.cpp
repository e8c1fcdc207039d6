// Replacing a file the app owns: a full disk at any step leaves the old file whole and is
// reported; a link, FIFO or folder at the path is never written through.
#include "platform/files/AtomicWrite.h"
#include "platform/files/FileIO.h"
#include "platform/files/StateFileSaves.h"
#include "platform/files/WriteFaults.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>
#include <unistd.h>

using namespace borealith::platform;
using borealith::testing::TempFolder;

namespace {

// An unreadable file gives a marker text, so a missing file can't pass for an empty one in a
// comparison.
QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// Hidden and system entries are included so that a leftover temporary file with a dot name, a FIFO
// or a broken link would show up too.
QStringList entriesOf(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace

TEST(AtomicWriteTest, AFailureAtAnyStepLeavesTheOldFileWholeAndNoTemporary)
{
    // One step made to fail, with the errno value that is injected there and must come back
    // unchanged in the result.
    struct Case {
        const char* name;
        files::WriteStep step;
        int error;
    };
    const Case cases[] = {
        {"no room for a new file", files::WriteStep::create, ENOSPC},
        {"disk full while writing", files::WriteStep::write, ENOSPC},
        {"quota reached while writing", files::WriteStep::write, EDQUOT},
        {"full disk found by the sync", files::WriteStep::sync, ENOSPC},
        {"input/output error at the sync", files::WriteStep::sync, EIO},
        {"full disk found at close", files::WriteStep::close, ENOSPC},
        {"read-only at the rename", files::WriteStep::rename, EROFS},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        TempFolder folder;
        const QString path = folder.file("state.json");
        // Old and new contents differ in both length and byte, 200 times 'o' against 4096 times
        // 'n', so a truncated, partly overwritten or mixed file can't compare equal to the old
        // one.
        const QByteArray old(200, 'o');
        ASSERT_TRUE(files::writeFileAtomically(path, old));

        // Set only after the old file is written, as that write must succeed. The scope ends with
        // each round of the loop, so the next round's first write runs without a fault.
        files::WriteFaultScope fault({test.step, test.error, QString()});
        const files::AtomicWriteResult result = files::writeFileAtomically(path, QByteArray(4096, 'n'));
        EXPECT_EQ(result.error, test.error);
        EXPECT_FALSE(result.message().isEmpty());
        EXPECT_EQ(contentOf(path), old);
        EXPECT_EQ(entriesOf(folder.path()), QStringList{"state.json"}) << "the temporary file is removed";
    }
}

// The folder's sync is the last step: the file is already replaced, and the failure still said.
TEST(AtomicWriteTest, AFailedFolderSyncIsReported)
{
    TempFolder folder;
    const QString path = folder.file("state.json");
    files::WriteFaultScope fault({files::WriteStep::syncFolder, EIO, QString()});
    // A reported error therefore doesn't prove that the old contents are still in place: here the
    // new ones can already be read.
    EXPECT_EQ(files::writeFileAtomically(path, "new").error, EIO);
    EXPECT_EQ(contentOf(path), "new");
}

TEST(AtomicWriteTest, FaultsApplyOnlyToTheFilesTheyName)
{
    TempFolder folder;
    // Part of the file's name is enough: "receipts" hits receipts-v1.json and spares
    // defaults.json, though both are written while the fault is set.
    files::WriteFaultScope fault({files::WriteStep::write, ENOSPC, QStringLiteral("receipts")});
    EXPECT_FALSE(files::writeFileAtomically(folder.file("receipts-v1.json"), "x"));
    EXPECT_TRUE(files::writeFileAtomically(folder.file("defaults.json"), "x"));
}

TEST(AtomicWriteTest, AReplacedFileKeepsItsPermissions)
{
    TempFolder folder;
    const QString path = folder.file("state.json");
    ASSERT_TRUE(files::writeFileAtomically(path, "old"));
    // The mode is changed after the first write, so the second one has to take it from the file on
    // disk. The rename puts a new file at the path, which would otherwise come with its own mode.
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0640), 0);
    ASSERT_TRUE(files::writeFileAtomically(path, "new"));
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &info), 0);
    // The mask drops the file type bits, which st_mode holds next to the permissions.
    EXPECT_EQ(info.st_mode & 0777, 0640u);
}

// A link at a state path (to a photo, a folder, a device, nowhere) is replaced by the file; what
// it pointed at is never written.
TEST(AtomicWriteTest, ALinkAtThePathIsReplacedAndItsTargetNeverWritten)
{
    TempFolder folder;
    const QString photo = folder.file("photo.jpg");
    ASSERT_TRUE(files::writeFileAtomically(photo, "JPEG bytes"));
    QDir().mkpath(folder.file("folder"));
    struct Case {
        const char* name;
        QString target;
    };
    // The device accepts any write and discards it, so a successful result alone would not tell
    // whether the link was followed. That is why the link itself is examined after each write.
    const Case cases[] = {
        {"a photo", photo},
        {"a folder", folder.file("folder")},
        {"a device", QStringLiteral("/dev/zero")},
        {"nothing", folder.file("missing")},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const QString link = folder.file("defaults.json");
        // From the second round on, the file written by the round before is at this path, and
        // QFile::link does not replace an existing entry.
        QFile::remove(link);
        ASSERT_TRUE(QFile::link(test.target, link));
        ASSERT_TRUE(files::writeFileAtomically(link, "{}"));
        EXPECT_FALSE(QFileInfo(link).isSymLink());
        EXPECT_EQ(contentOf(link), "{}");
        // Writing through the dangling link would have created this file.
        EXPECT_FALSE(QFileInfo::exists(folder.file("missing")));
        EXPECT_TRUE(QDir(folder.file("folder")).isEmpty());
    }
    // Checked after the loop, so it covers the rounds for the other targets as well.
    EXPECT_EQ(contentOf(photo), "JPEG bytes");
}

TEST(AtomicWriteTest, AFolderAtThePathIsLeftAloneAndTheWriteFails)
{
    TempFolder folder;
    const QString path = folder.file("defaults.json");
    // The child folder makes a removed or replaced folder noticeable, since a new empty one at the
    // same path would lack it.
    ASSERT_TRUE(QDir().mkpath(path + "/inside"));
    EXPECT_FALSE(files::writeFileAtomically(path, "{}"));
    EXPECT_TRUE(QFileInfo(path + "/inside").isDir());
    // The failed write must also clear away its temporary file, leaving the folder as the only
    // entry.
    EXPECT_EQ(entriesOf(folder.path()), QStringList{"defaults.json"});
}

// State files are read only when they are regular files in their own right.
TEST(AtomicWriteTest, StateFilesAreReadOnlyWhenRegularAndNotLinks)
{
    TempFolder folder;
    const QString regular = folder.file("index.json");
    ASSERT_TRUE(files::writeFileAtomically(regular, "[]"));
    const QString link = folder.file("link.json");
    ASSERT_TRUE(QFile::link(regular, link));
    const QString fifo = folder.file("fifo.json");
    // Nothing ever opens this FIFO for writing, so a plain blocking open for reading would hang
    // the test instead of failing it.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    QDir().mkpath(folder.file("folder.json"));

    EXPECT_EQ(files::readStateFile(regular, 100), QByteArray("[]"));
    EXPECT_FALSE(files::readStateFile(link, 100)) << "a link is not the app's own file";
    EXPECT_FALSE(files::readStateFile(fifo, 100)) << "and a FIFO never blocks";
    EXPECT_FALSE(files::readStateFile(folder.file("folder.json"), 100));
    // The file holds two bytes, "[]", so a bound of 1 refuses it entirely rather than returning
    // its first byte.
    EXPECT_FALSE(files::readStateFile(regular, 1)) << "nor a file over the bound";
}

TEST(AtomicWriteTest, MovingAsideNeverReplacesAFileKeptBefore)
{
    TempFolder folder;
    const QString path = folder.file("defaults.json");
    ASSERT_TRUE(files::writeFileAtomically(path, "first"));
    EXPECT_EQ(files::moveAside(path, ".damaged-1"), path + ".damaged-1");
    ASSERT_TRUE(files::writeFileAtomically(path, "second"));
    // The wanted name is taken by the first file, so a number is appended, and the returned path
    // is the only way for the caller to learn the name really used.
    EXPECT_EQ(files::moveAside(path, ".damaged-1"), path + ".damaged-1-2");
    EXPECT_EQ(contentOf(path + ".damaged-1"), "first");
    EXPECT_EQ(contentOf(path + ".damaged-1-2"), "second");
    EXPECT_FALSE(files::moveAside(path, ".damaged-1")) << "nothing left to move";
}

// Listeners hear each failed save of a state file, and the first good save after one.
TEST(AtomicWriteTest, StateFileSavesReportFailuresAndTheRecovery)
{
    TempFolder folder;
    const QString path = folder.file("receipts-v1.json");
    std::vector<files::StateFileSave> heard;
    auto& reports = files::StateFileSaveReports::shared();
    // The reports object is shared by the whole process and the listener refers to a local vector,
    // so it must be removed before this test returns.
    const int id = reports.listen([&](const files::StateFileSave& save) { heard.push_back(save); });

    EXPECT_TRUE(files::saveStateFile(files::StateFile::framedRecords, path, "1"));
    {
        files::WriteFaultScope fault({files::WriteStep::write, ENOSPC, QString()});
        QString error;
        EXPECT_FALSE(files::saveStateFile(files::StateFile::framedRecords, path, "22", &error));
        EXPECT_FALSE(error.isEmpty());
        EXPECT_FALSE(files::saveStateFile(files::StateFile::framedRecords, path, "33"));
    }
    EXPECT_TRUE(files::saveStateFile(files::StateFile::framedRecords, path, "4"));
    EXPECT_TRUE(files::saveStateFile(files::StateFile::framedRecords, path, "5"));
    // Done ahead of the first ASSERT below, which leaves the test when it fails and would keep a
    // listener registered that refers to a destroyed vector.
    reports.stopListening(id);

    // Five saves give three reports: "1" succeeds silently, "22" and "33" fail, "4" is the
    // recovery, and "5" follows a good save, so it is silent again.
    ASSERT_EQ(heard.size(), 3u);
    EXPECT_EQ(heard[0].error, ENOSPC);
    EXPECT_EQ(heard[0].file, files::StateFile::framedRecords);
    EXPECT_EQ(heard[0].path, path);
    EXPECT_EQ(heard[1].error, ENOSPC);
    EXPECT_EQ(heard[2].error, 0) << "the recovery";
}
