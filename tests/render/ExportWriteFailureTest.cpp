// A failed write told in words a user understands, from what the system said and, where that
// says nothing we know, from the state of the target's folder.

#include "render/ExportFileWriter.h"
#include "render/ExportWriteFailure.h"

#include "support/AwaitTask.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>

namespace borealith::render {
namespace {

using Reason = ExportWriteFailure::Reason;
using l10n::AppLanguage;

// The wording of strerror differs between systems and locales, so the tests ask for it at run time
// instead of spelling it out. The text is copied at once because a later strerror call may
// overwrite the buffer.
QString systemText(int code)
{
    return QString::fromLocal8Bit(std::strerror(code));
}

TEST(ExportWriteFailure, TheSystemsWordsBecomeAReason)
{
    testing::TempFolder folder;
    const QString target = folder.file(QStringLiteral("a.jpeg"));
    // Several codes share a reason, such as EACCES and EPERM. EIO has no reason of its own and
    // stays other. The folder exists and ten bytes should fit, so the expected reasons have to
    // come from the words and not from the folder's state.
    const struct {
        int code;
        Reason reason;
    } cases[] = {
        {ENOSPC, Reason::noSpace},           {EDQUOT, Reason::quotaExceeded},
        {EROFS, Reason::readOnlyDisk},       {EACCES, Reason::folderNotWritable},
        {EPERM, Reason::folderNotWritable},  {ETXTBSY, Reason::fileInUse},
        {EBUSY, Reason::fileInUse},          {EIO, Reason::other},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        // As the writers report it: the bare text, or after words of Qt's own.
        for (const QString& said : {systemText(c.code), QStringLiteral("Could not open: ") + systemText(c.code)})
            EXPECT_EQ(ExportWriteFailure::classify(QStringLiteral("a.jpeg"), target, said, 10).reason(), c.reason);
    }
}

// The last argument to classify is the number of bytes to be written. The largest qint64 is more
// than any disk has free, which brings out the lack of space without filling one. In the last case
// the message shows the folder's path without the "/" it was typed with.
TEST(ExportWriteFailure, TheFolderTellsWhatTheWordsDoNot)
{
    testing::TempFolder folder;
    // Gone, or a file where the folder was.
    EXPECT_EQ(ExportWriteFailure::classify("a.jpeg", folder.file("gone/a.jpeg"), systemText(ENOENT), 10).reason(),
              Reason::folderMissing);
    // With no words from the system at all, the missing folder has to be found by looking at the
    // disk.
    EXPECT_EQ(ExportWriteFailure::classify("a.jpeg", folder.file("gone/a.jpeg"), QString(), 10).reason(),
              Reason::folderMissing);
    // More than the disk holds.
    EXPECT_EQ(ExportWriteFailure::classify("a.jpeg", folder.file("a.jpeg"), QString(),
                                           std::numeric_limits<qint64>::max())
                  .reason(),
              Reason::noSpace);
    // Nothing to tell.
    EXPECT_EQ(ExportWriteFailure::classify("a.jpeg", folder.file("a.jpeg"), QStringLiteral("odd"), 10).reason(),
              Reason::other);
    // A path without a file's name (a folder's, typed with its "/") is named by the whole path.
    EXPECT_EQ(ExportWriteFailure::classify(QString(), folder.file("gone") + "/", systemText(ENOENT), 10)
                  .message(AppLanguage::english),
              QStringLiteral("Could not write “%1”: the folder no longer exists.").arg(folder.file("gone")));
}

TEST(ExportWriteFailure, TheMessageNamesTheFileAndTheReason)
{
    // The third value of a failure holds the system's own words. It is needed just for other,
    // where the message ends with it; the remaining reasons have a sentence of their own in the
    // chosen language. The curly quotes and the Chinese text are UTF-8, hence fromUtf8 in the
    // comparison.
    const struct {
        ExportWriteFailure failure;
        AppLanguage language;
        const char* message;
    } cases[] = {
        {{"a.jpeg", Reason::noSpace}, AppLanguage::simplifiedChinese, "无法写入“a.jpeg”：磁盘空间不足。"},
        {{"a.jpeg", Reason::noSpace}, AppLanguage::english, "Could not write “a.jpeg”: the disk is full."},
        {{"b.png", Reason::folderNotWritable}, AppLanguage::english,
         "Could not write “b.png”: the folder is not writable."},
        {{"c.tiff", Reason::fileInUse}, AppLanguage::english,
         "Could not write “c.tiff”: the file is in use by another program."},
        {{"d.heic", Reason::other, "Input/output error"}, AppLanguage::english,
         "Could not write “d.heic”: Input/output error."},
    };
    for (const auto& c : cases) EXPECT_EQ(c.failure.message(c.language), QString::fromUtf8(c.message));
}

// Goes through the real writer, so it covers the path from a failed system call to the typed error
// that callers catch, for both ways of saving: into a folder under the export's own name, and to a
// path the user chose.
TEST(ExportFileWriter, AWriteThatFailsSaysWhyAndLeavesNothing)
{
    testing::TempFolder folder;
    // The rendered bytes, their content type and the name to save under.
    const RenderedExport output{QByteArray("jpeg"), QStringLiteral("image/jpeg"), QStringLiteral("a.jpeg")};
    const QString gone = folder.file(QStringLiteral("gone"));
    try {
        // The write runs as a task, and its error reaches the catch below through awaitTask. The
        // chosen-file variant further down is called directly and throws from the call itself.
        testing::awaitTask(ExportFileWriter::standard().writeIntoFolder(output, gone, {}));
        // Reached when nothing was thrown; without it a write that wrongly succeeds would pass
        // unnoticed.
        FAIL() << "written into a folder that is not there";
    } catch (const ExportWriteFailure& failure) {
        EXPECT_EQ(failure.fileName(), QStringLiteral("a.jpeg"));
        EXPECT_EQ(failure.reason(), Reason::folderMissing);
    }
    // A file where the chosen folder should be.
    QFile blocker(folder.file(QStringLiteral("file")));
    // Opening for writing creates an empty regular file, and nothing can exist below it, so
    // "file/b.jpeg" can't be written. It is reported as a missing folder, the same as one that is
    // gone.
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    try {
        ExportFileWriter::standard().writeChosenFile(output, blocker.fileName() + QStringLiteral("/b.jpeg"), {});
        FAIL() << "saved into a folder that is a file";
    } catch (const ExportWriteFailure& failure) {
        // The name comes from the chosen path, not from the export, which is still called
        // "a.jpeg".
        EXPECT_EQ(failure.fileName(), QStringLiteral("b.jpeg"));
        EXPECT_EQ(failure.reason(), Reason::folderMissing);
    }
    // A failed write must not create the missing folder on its way.
    EXPECT_FALSE(QDir(gone).exists());

    // The same export succeeds in a folder that exists, which shows that the failures above came
    // from the target and not from the data.
    const QString written = testing::awaitTask(ExportFileWriter::standard().writeIntoFolder(output, folder.path(), {}));
    EXPECT_EQ(written, folder.file(QStringLiteral("a.jpeg")));
}

} // namespace
} // namespace borealith::render
