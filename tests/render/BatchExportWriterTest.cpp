/*
 * Runs batch exports into temporary folders and compares the returned paths and the folder's
 * content with what was asked for, covering name clashes, an empty batch, a cancel part way and a
 * missing folder. The choice of folder is tested apart from the writing, through a chooser with a
 * fixed answer. Failures in both parts arrive as BatchExportError, while a cancel during writing
 * arrives as CancellationError.
 */
#include "render/BatchExportWriter.h"

#include "render/BatchExportDirectoryChooser.h"
#include "render/BatchExportError.h"
#include "support/AwaitTask.h"
#include "support/TempFolder.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace borealith::render {
namespace {

using testing::awaitTask;
using testing::TempFolder;

RenderedExport item(const QString& name, const QByteArray& data = "bytes")
{
    return {data, QStringLiteral("image/jpeg"), name};
}

QStringList filesIn(const QString& folder)
{
    // Hidden and system entries are listed too, so a leftover working file with a dotted name
    // would show up in the comparisons.
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

TEST(BatchExportWriter, WritesInOrderWithoutReplacing)
{
    TempFolder folder;
    QFile existing(folder.file("IMG_1_framed.jpeg"));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.write("keep me");
    existing.close();

    // The first name is taken by the file on disk and the third by the item before it in the same
    // batch; both get -2 before the extension, and the result keeps the order of the items.
    const QList<QString> written = awaitTask(writeBatchExports(
        {item("IMG_1_framed.jpeg", "one"), item("IMG_2_framed.jpeg"), item("IMG_2_framed.jpeg")}, folder.path()));
    EXPECT_EQ(written,
              QList<QString>({folder.file("IMG_1_framed-2.jpeg"), folder.file("IMG_2_framed.jpeg"),
                              folder.file("IMG_2_framed-2.jpeg")}));
    ASSERT_TRUE(existing.open(QIODevice::ReadOnly));
    EXPECT_EQ(existing.readAll(), QByteArray("keep me"));
}

TEST(BatchExportWriter, AnEmptyBatchWritesNothing)
{
    TempFolder folder;
    EXPECT_TRUE(awaitTask(writeBatchExports({}, folder.path())).isEmpty());
    EXPECT_TRUE(filesIn(folder.path()).isEmpty());
}

TEST(BatchExportWriter, CancellingAfterThreeOfFiveLeavesExactlyThree)
{
    TempFolder folder;
    platform::CancellationToken token;
    QList<RenderedExport> exports;
    for (int i = 1; i <= 5; ++i) exports.append(item(QStringLiteral("IMG_%1_framed.jpeg").arg(i)));
    // The lambda holds a copy of the token, and cancelling the copy must reach the one passed to
    // write.
    auto progress = [token](qsizetype written) {
        if (written == 3) token.cancel();
    };
    EXPECT_THROW(awaitTask(BatchExportWriter::shared().write(exports, folder.path(), token, progress)),
                 platform::CancellationError);
    // Cancelling does not remove what was already written, and the fourth file is not started.
    EXPECT_EQ(filesIn(folder.path()), QStringList({"IMG_1_framed.jpeg", "IMG_2_framed.jpeg", "IMG_3_framed.jpeg"}));
}

TEST(BatchExportWriter, AFailedWriteBecomesWriteFailed)
{
    TempFolder folder;
    try {
        // The folder does not exist, and the writer must report that instead of creating it.
        awaitTask(writeBatchExports({item("a.jpeg")}, folder.file("no/such/folder")));
        FAIL() << "expected writeFailed";
    } catch (const BatchExportError& error) {
        EXPECT_EQ(error.which(), BatchExportError::Case::writeFailed);
        EXPECT_EQ(error.message(), QStringLiteral("无法将全部带边框副本写入所选目录。"));
    }
}

// Stands in for the dialog: returns a fixed answer and records the texts it was given, title
// first.
class AnsweringChooser : public BatchExportDirectoryChooser {
public:
    explicit AnsweringChooser(std::optional<QString> answer) : m_answer(std::move(answer)) {}
    std::optional<QString> chooseDirectory(const QString& title, const QString& confirm) override
    {
        asked = {title, confirm};
        return m_answer;
    }
    QStringList asked;

private:
    std::optional<QString> m_answer;
};

TEST(ChooseBatchExportDirectory, ReturnsTheChoiceOrThrowsCancelled)
{
    AnsweringChooser chosen(QStringLiteral("/tmp/out"));
    EXPECT_EQ(chooseBatchExportDirectory(chosen), QStringLiteral("/tmp/out"));
    EXPECT_EQ(chosen.asked, QStringList({"选择批量导出目录", "导出"}));
    // Both an absent answer and a default-constructed string count as dismissing the dialog.
    for (const std::optional<QString>& answer : {std::optional<QString>(), std::optional<QString>(QString())}) {
        AnsweringChooser dismissed(answer);
        try {
            chooseBatchExportDirectory(dismissed);
            // Reached only if no exception came; without it a silent return would pass.
            FAIL() << "expected cancelled";
        } catch (const BatchExportError& error) {
            EXPECT_EQ(error.which(), BatchExportError::Case::cancelled);
            EXPECT_EQ(error.message(), QStringLiteral("已取消批量导出。"));
        }
    }
}

} // namespace
} // namespace borealith::render
