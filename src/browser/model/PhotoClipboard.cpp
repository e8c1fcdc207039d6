/*
 * Gathers what a copy should hold, then hands it to the system clipboard. copyPhotosToClipboard
 * awaits photoClipboardContent, which collects file URLs and may await a decoded image, and
 * mimeData then packs both into one object. The clipboard is replaced after the gathering has
 * finished.
 */
#include "browser/model/PhotoClipboard.h"

#include "imaging/PhotoImageLoader.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace borealith::browser {

namespace {

constexpr int kClipboardImageEdge = 3000;

} // namespace

QMimeData* PhotoClipboardContent::mimeData() const
{
    auto* data = new QMimeData;
    if (!files.isEmpty()) {
        data->setUrls(files);
        QByteArray copied = "copy";
        for (const QUrl& file : files) copied += '\n' + file.toEncoded();
        data->setData(QStringLiteral("x-special/gnome-copied-files"), copied);
    }
    if (image) data->setImageData(*image);
    return data;
}

ClipboardImageFetch standardClipboardImageFetch()
{
    return [](photo::PhotoAsset photo) {
        return imaging::PhotoImageLoader::shared().image(std::move(photo), kClipboardImageEdge,
                                                         imaging::PhotoResourceKind::exportImage,
                                                         imaging::PhotoImageLoadPriority::userInitiated, false);
    };
}

QCoro::Task<PhotoClipboardContent> photoClipboardContent(std::vector<photo::PhotoAsset> photos,
                                                         ClipboardImageFetch fetch)
{
    PhotoClipboardContent content;
    for (const photo::PhotoAsset& photo : photos)
        if (photo.fileURL) content.files.append(*photo.fileURL);
    // Counts the photos passed in, not the files found: two photos of which one has a file get no
    // image.
    if (photos.size() == 1 && photos.front().fileURL && fetch) {
        auto decode = fetch(photos.front());
        std::optional<QImage> image = co_await std::move(decode);
        // A failed or null decode is dropped, and the file is still copied.
        if (image && !image->isNull()) content.image = std::move(image);
    }
    co_return content;
}

QCoro::Task<void> copyPhotosToClipboard(std::vector<photo::PhotoAsset> photos, ClipboardImageFetch fetch)
{
    auto gathering = photoClipboardContent(std::move(photos), std::move(fetch));
    const PhotoClipboardContent content = co_await std::move(gathering);
    if (content.isEmpty()) co_return;
    // The clipboard takes ownership of the new QMimeData, so it is not deleted here.
    QGuiApplication::clipboard()->setMimeData(content.mimeData());
}

void copyTextToClipboard(const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
}

} // namespace borealith::browser
