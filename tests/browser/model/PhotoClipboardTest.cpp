// What copying photos puts on the clipboard: every file, and an image only for one photo.

#include "browser/model/PhotoClipboard.h"
#include "support/AwaitTask.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include <gtest/gtest.h>

namespace {

using namespace borealith;
using borealith::testing::awaitTask;

// Builds photos with or without a file and checks what is copied for them. The content is first
// put together from the photos and an image fetch, then turned into MIME data or placed on the
// clipboard. CountingFetch stands in for decoding and counts its calls, which shows when an image
// was asked for.
photo::PhotoAsset photo(int number, bool withFile = true)
{
    photo::PhotoAsset asset;
    asset.id = QUuid::createUuid();
    asset.filename = QString("P%1.jpg").arg(number);
    if (withFile) asset.fileURL = QUrl::fromLocalFile(QString("/photos/P%1.jpg").arg(number));
    return asset;
}

struct CountingFetch {
    int calls = 0;
    browser::ClipboardImageFetch fetch()
    {
        // The lambda holds a pointer to this object, so the CountingFetch must outlive the
        // copying; each test keeps it as a local and waits for the task.
        return [this](photo::PhotoAsset) -> QCoro::Task<std::optional<QImage>> {
            ++calls;
            QImage image(3000, 2000, QImage::Format_RGB32);
            image.fill(Qt::red);
            co_return image;
        };
    }
};

TEST(PhotoClipboard, ManyPhotosAreCopiedAsFilesOnly)
{
    CountingFetch decodes;
    // Photo 2 has no file and is left out, while the order of the others is kept.
    const auto content =
        awaitTask(browser::photoClipboardContent({photo(1), photo(2, false), photo(3)}, decodes.fetch()));
    EXPECT_EQ(content.files,
              (QList<QUrl>{QUrl::fromLocalFile("/photos/P1.jpg"), QUrl::fromLocalFile("/photos/P3.jpg")}));
    EXPECT_FALSE(content.image);
    EXPECT_EQ(decodes.calls, 0); // nothing decoded, however many photos
}

TEST(PhotoClipboard, OnePhotoAlsoCopiesItsImage)
{
    CountingFetch decodes;
    const auto content = awaitTask(browser::photoClipboardContent({photo(1)}, decodes.fetch()));
    EXPECT_EQ(content.files.size(), 1);
    ASSERT_TRUE(content.image);
    EXPECT_EQ(decodes.calls, 1);
    // mimeData() returns a new object that belongs to the caller, unlike the clipboard's own data
    // below.
    std::unique_ptr<QMimeData> data(content.mimeData());
    EXPECT_TRUE(data->hasUrls());
    EXPECT_TRUE(data->hasImage());
    // The format GNOME file managers read: the word "copy", then one file address per line, with
    // no line break at the end.
    EXPECT_EQ(data->data("x-special/gnome-copied-files"), QByteArray("copy\nfile:///photos/P1.jpg"));
}

TEST(PhotoClipboard, APhotoWithoutAFileLeavesTheClipboardAlone)
{
    QGuiApplication::clipboard()->setText("kept");
    CountingFetch decodes;
    awaitTask(browser::copyPhotosToClipboard({photo(1, false)}, decodes.fetch()));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "kept");
    EXPECT_EQ(decodes.calls, 0);

    awaitTask(browser::copyPhotosToClipboard({photo(4), photo(5)}, decodes.fetch()));
    EXPECT_EQ(QGuiApplication::clipboard()->mimeData()->urls().size(), 2);
}

} // namespace
