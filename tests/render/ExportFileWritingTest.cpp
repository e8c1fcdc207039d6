/*
 * Runs the export writers against real temporary folders and checks that a file already there is
 * not replaced. uniqueExportPath picks a free name, writeNewFileAtomically creates a file or
 * reports that the name exists, and writeExportWithoutReplacing gives the caller the path it
 * really wrote. The helpers set up taken names and read back what the files hold afterwards.
 */
#include "render/ExportFileWriting.h"

#include "support/TempFolder.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <unistd.h>

namespace borealith::render {
namespace {

using testing::TempFolder;

// Returns void because ASSERT_TRUE needs that; a failure there leaves this helper but not the
// calling test. The file closes on return, so its bytes can be read straight after.
void touch(const QString& path, const QByteArray& bytes = "old")
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A file that can't be opened reads as empty, so the tests compare against contents that are not
// empty.
QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(UniqueExportPath, TakenNamesGetTheFirstFreeNumber)
{
    struct Row {
        QStringList existing;
        QString filename;
        QString expected;
    };
    // The number goes before the last extension and starts at 2. The lowest gap wins, not the
    // number after the highest: with "a.jpeg" and "a-3.jpeg" taken, the answer is "a-2.jpeg".
    const QList<Row> rows = {
        {{}, "IMG_0007_framed.jpeg", "IMG_0007_framed.jpeg"},
        {{"IMG_0007_framed.jpeg"}, "IMG_0007_framed.jpeg", "IMG_0007_framed-2.jpeg"},
        {{"IMG_0007_framed.jpeg", "IMG_0007_framed-2.jpeg"}, "IMG_0007_framed.jpeg", "IMG_0007_framed-3.jpeg"},
        {{"a.jpeg", "a-3.jpeg"}, "a.jpeg", "a-2.jpeg"},
        {{"archive.tar_framed.png"}, "archive.tar_framed.png", "archive.tar_framed-2.png"},
        {{"noext"}, "noext", "noext-2"},
    };
    for (const Row& row : rows) {
        TempFolder folder;
        for (const QString& name : row.existing) touch(folder.file(name));
        EXPECT_EQ(uniqueExportPath(row.filename, folder.path()), folder.file(row.expected))
            << row.filename.toStdString();
    }
}

TEST(UniqueExportPath, AllNumbersTakenGivesTheUuidForm)
{
    TempFolder folder;
    touch(folder.file("x.png"));
    // Fills 2 to 999, which uses up the counter and forces the fallback name.
    for (int n = 2; n <= 999; ++n) touch(folder.file(QStringLiteral("x-%1.png").arg(n)));
    const QString name = QFileInfo(uniqueExportPath("x.png", folder.path())).fileName();
    EXPECT_TRUE(name.endsWith("-x.png"));
    // 36 characters of UUID without braces, then the 6 of "-x.png".
    EXPECT_EQ(name.size(), 36 + 6);
    EXPECT_EQ(name.left(36), name.left(36).toUpper());
}

TEST(UniqueExportPath, ADanglingSymbolicLinkCountsAsTaken)
{
    TempFolder folder;
    // QFile::exists follows links and reports false for this one, so a test for free names built
    // on it alone would hand out "p.jpeg".
    ASSERT_EQ(::symlink("/nonexistent/target", QFile::encodeName(folder.file("p.jpeg")).constData()), 0);
    EXPECT_EQ(uniqueExportPath("p.jpeg", folder.path()), folder.file("p-2.jpeg"));
}

TEST(WriteNewFileAtomically, NeverReplacesAndLeavesNoTemporaryFiles)
{
    TempFolder folder;
    const QString path = folder.file("photo_framed.jpeg");
    touch(path, "original");
    EXPECT_EQ(writeNewFileAtomically(path, "new"), NewFileResult::exists);
    EXPECT_EQ(contents(path), QByteArray("original"));
    EXPECT_EQ(writeNewFileAtomically(folder.file("other.jpeg"), "new"), NewFileResult::created);
    EXPECT_EQ(contents(folder.file("other.jpeg")), QByteArray("new"));
    // Without the Hidden flag, a leftover whose name starts with a dot would not be listed and the
    // check would pass anyway.
    const QStringList all = QDir(folder.path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
    EXPECT_EQ(all, QStringList({"other.jpeg", "photo_framed.jpeg"}));
}

TEST(WriteExportWithoutReplacing, TakesTheNextNameAndFailsInAMissingFolder)
{
    TempFolder folder;
    touch(folder.file("a.png"), "source");
    const QString written = writeExportWithoutReplacing("a.png", folder.path(), "export");
    EXPECT_EQ(written, folder.file("a-2.png"));
    EXPECT_EQ(contents(folder.file("a.png")), QByteArray("source"));
    EXPECT_THROW(writeExportWithoutReplacing("a.png", folder.file("missing"), "x"), std::runtime_error);
}

} // namespace
} // namespace borealith::render
