/*
 * Checks which existing files an export may overwrite when the user picks the target.
 * refusalToReplace gives no value when writing is allowed, otherwise the reason against it, judged
 * from the file on disk and from rules that name the source photos and recognise library files.
 * alternativeExportPath then offers a free name in the same folder, and refusalMessage puts a
 * reason into words.
 */
#include "render/ExportTarget.h"

#include "render/ExportFileWriting.h"
#include "support/TempFolder.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <unistd.h>

namespace borealith::render {
namespace {

using testing::TempFolder;

void touch(const QString& path, const QByteArray& bytes = "photo")
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

TEST(ExportTarget, OnlyAnEarlierExportOutsideTheLibraryMayBeReplaced)
{
    TempFolder folder;
    const QString source = folder.file("b_nikon.jpg");
    touch(source);
    touch(folder.file("a_sony.jpg"));
    touch(folder.file("notes.jpeg"), "not a photo of ours");
    // Made by the export writer instead of touch: this file may be replaced, while the touched
    // "notes.jpeg" is refused despite its image extension.
    ASSERT_EQ(writeNewFileAtomically(folder.file("earlier_framed.jpeg"), "export"), NewFileResult::created);
    ASSERT_TRUE(QDir().mkpath(folder.file("lib")));
    // Also made by the export writer, but it lies in the library, and that alone must be enough to
    // refuse it.
    ASSERT_EQ(writeNewFileAtomically(folder.file("lib/indexed_framed.jpeg"), "export"), NewFileResult::created);
    ASSERT_TRUE(QDir().mkpath(folder.file("a folder.jpeg")));
    ASSERT_EQ(::symlink(QFile::encodeName(folder.file("earlier_framed.jpeg")).constData(),
                        QFile::encodeName(folder.file("link.jpeg")).constData()),
              0);
    // This link must be refused as the source photo itself, so the comparison has to see through
    // links. The link above leads to a replaceable export and is still refused, because it is not
    // an export file of its own.
    ASSERT_EQ(::symlink(QFile::encodeName(source).constData(), QFile::encodeName(folder.file("to-source.jpeg")).constData()),
              0);

    ExportTargetRules rules;
    rules.sourcePaths = {source};
    const QString library = folder.file("lib");
    // Captures the folder and the library path by reference, so both must outlive the rules. The
    // added '/' keeps a sibling such as "library" from matching "lib".
    rules.isLibraryFile = [&](const QString& path) {
        return path == folder.file("a_sony.jpg") || path.startsWith(library + '/');
    };
    struct Row {
        QString name;
        std::optional<ExportTargetRefusal> expected;
    };
    // "new.jpeg" does not exist, so there is nothing to protect. A directory with an image's name
    // counts as not an export.
    const std::vector<Row> rows = {
        {"new.jpeg", std::nullopt},
        {"earlier_framed.jpeg", std::nullopt},
        {"b_nikon.jpg", ExportTargetRefusal::sourcePhoto},
        {"to-source.jpeg", ExportTargetRefusal::sourcePhoto},
        {"a_sony.jpg", ExportTargetRefusal::libraryPhoto},
        {"lib/indexed_framed.jpeg", ExportTargetRefusal::libraryPhoto},
        {"notes.jpeg", ExportTargetRefusal::notAnExport},
        {"a folder.jpeg", ExportTargetRefusal::notAnExport},
        {"link.jpeg", ExportTargetRefusal::notAnExport},
    };
    for (const Row& row : rows)
        EXPECT_EQ(refusalToReplace(folder.file(row.name), rules), row.expected) << row.name.toStdString();
}

TEST(ExportTarget, TheNameOfferedInsteadIsTheFirstFreeOneBesideIt)
{
    TempFolder folder;
    touch(folder.file("a_sony.jpg"));
    // With "-2" taken as well, the offer has to move on to "-3".
    touch(folder.file("a_sony-2.jpg"));
    EXPECT_EQ(alternativeExportPath(folder.file("a_sony.jpg")), folder.file("a_sony-3.jpg"));
}

TEST(ExportTarget, EveryRefusalHasItsOwnReason)
{
    const QString source = refusalMessage(ExportTargetRefusal::sourcePhoto);
    const QString library = refusalMessage(ExportTargetRefusal::libraryPhoto);
    const QString other = refusalMessage(ExportTargetRefusal::notAnExport);
    EXPECT_FALSE(source.isEmpty());
    EXPECT_NE(source, library);
    EXPECT_NE(library, other);
}

} // namespace
} // namespace borealith::render
