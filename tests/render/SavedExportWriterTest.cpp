/*
 * Checks which targets writeSavedExport agrees to replace and what is on disk afterwards. The
 * rules hold a list of source photos and a predicate for library photos; a target that breaks them
 * raises ExportTargetRefusedError and keeps its bytes. The tests set up real files and links in a
 * temporary folder, attempt the write and read the folder back.
 */
#include "render/SavedExportWriter.h"

#include "render/ExportFileWriting.h"
#include "support/TempFolder.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <unistd.h>

namespace borealith::render {
namespace {

// A file that cannot be opened reads as empty, so comparing with non-empty bytes also proves that
// the file exists.
QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// ASSERT_TRUE needs a void function and, on failure, leaves this helper alone; the calling test is
// marked as failed but goes on.
void write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Hidden entries are listed as well, so a leftover temporary file whose name starts with a dot
// would show up. Sorting by name gives a fixed order to compare.
QStringList entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

// The source is reached through its own path, a hard link, a symbolic link and a path with a "./"
// in it. Comparing path strings would miss three of the four, and a write through any of them
// could cost the original.
TEST(SavedExportWriter, RefusesASourcePhotoUnderAnyName)
{
    testing::TempFolder folder;
    const QString source = folder.file("IMG_1.jpeg");
    write(source, "original");
    ASSERT_EQ(::link(QFile::encodeName(source).constData(), QFile::encodeName(folder.file("hard.jpeg")).constData()),
              0);
    ASSERT_EQ(::symlink(QFile::encodeName(source).constData(), QFile::encodeName(folder.file("soft.jpeg")).constData()),
              0);
    const RenderedExport output{"framed", "image/jpeg", "IMG_1_framed.jpeg"};
    for (const QString& target :
         {source, folder.file("hard.jpeg"), folder.file("soft.jpeg"), folder.file("./IMG_1.jpeg")})
        EXPECT_THROW(writeSavedExport(output, target, {{source}, {}}), ExportTargetRefusedError)
            << target.toStdString();
    EXPECT_EQ(contents(source), QByteArray("original"));

    // A new name next to the source is accepted, so the refusals above are not about the folder.
    writeSavedExport(output, folder.file("IMG_1_framed.jpeg"), {{source}, {}});
    EXPECT_EQ(contents(folder.file("IMG_1_framed.jpeg")), QByteArray("framed"));
}

// Framing b_nikon.jpg and saving it as a_sony.jpg of the same library folder: the other
// original stays, whatever the save panel answered.
TEST(SavedExportWriter, NeverReplacesAnotherPhotoOfTheLibraryOrAFileTheAppDidNotWrite)
{
    testing::TempFolder folder;
    write(folder.file("a_sony.jpg"), "sony original");
    write(folder.file("b_nikon.jpg"), "nikon original");
    write(folder.file("elsewhere.jpg"), "the user's own file");
    const ExportTargetRules rules{{folder.file("b_nikon.jpg")}, [&](const QString& path) {
                                      return path == folder.file("a_sony.jpg") || path == folder.file("b_nikon.jpg");
                                  }};
    const RenderedExport output{"framed nikon", "image/jpeg", "b_nikon_framed.jpeg"};
    struct Row {
        const char* name;
        ExportTargetRefusal refusal;
        QByteArray kept;
    };
    // The predicate knows a_sony.jpg, hence libraryPhoto. elsewhere.jpg is neither a source nor in
    // the library, but it already exists and was not written as an export, hence notAnExport.
    for (const Row& row : {Row{"a_sony.jpg", ExportTargetRefusal::libraryPhoto, "sony original"},
                           Row{"elsewhere.jpg", ExportTargetRefusal::notAnExport, "the user's own file"}}) {
        // Caught by hand instead of with EXPECT_THROW because the reason inside the error is
        // checked too.
        try {
            writeSavedExport(output, folder.file(row.name), rules);
            ADD_FAILURE() << row.name << " was replaced";
        } catch (const ExportTargetRefusedError& error) {
            EXPECT_EQ(error.which(), row.refusal) << row.name;
            EXPECT_FALSE(error.message().isEmpty());
        }
        EXPECT_EQ(contents(folder.file(row.name)), row.kept) << row.name;
    }
    // A refused write leaves no extra file behind.
    EXPECT_EQ(entries(folder.path()), QStringList({"a_sony.jpg", "b_nikon.jpg", "elsewhere.jpg"}));
}

// The first call creates the file through the writer itself, which is why the second may replace
// it, unlike a file made by other means. The listing shows that one file is left and no temporary
// beside it.
TEST(SavedExportWriter, ReplacesAnEarlierExportWholeAndLeavesNoTemporary)
{
    testing::TempFolder folder;
    const QString target = folder.file("b_nikon_framed.jpeg");
    writeSavedExport({"first", "image/jpeg", "b_nikon_framed.jpeg"}, target, {});
    writeSavedExport({"second", "image/jpeg", "b_nikon_framed.jpeg"}, target, {});
    EXPECT_EQ(contents(target), QByteArray("second"));
    EXPECT_EQ(entries(folder.path()), QStringList{"b_nikon_framed.jpeg"});
}

} // namespace
} // namespace borealith::render
