#pragma once

// Copying photos and their texts to the clipboard. Copying photos puts every photo's file on the
// clipboard (as file URIs that file managers and editors paste), and an image as well only when a
// single photo is copied: a selection of a hundred photos must not become gigabytes of decoded
// pixels. The image is decoded off the main thread at most 3000 pixels on its long edge.

#include "photo/PhotoAsset.h"

#include <QImage>
#include <QList>
#include <QString>
#include <QUrl>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>
#include <vector>

class QMimeData;

namespace borealith::browser {

struct PhotoClipboardContent {
    QList<QUrl> files; // in photo order
    std::optional<QImage> image; // only for a single photo

    bool isEmpty() const { return files.isEmpty() && !image; }
    // "text/uri-list", the file manager's list of copied files, and the image when there is one.
    QMimeData* mimeData() const;
};

// Decodes a photo for the clipboard; the standard one goes through the export-image broker.
using ClipboardImageFetch = std::function<QCoro::Task<std::optional<QImage>>(photo::PhotoAsset)>;
ClipboardImageFetch standardClipboardImageFetch();

QCoro::Task<PhotoClipboardContent> photoClipboardContent(std::vector<photo::PhotoAsset> photos,
                                                         ClipboardImageFetch fetch);

// Puts the photos on the clipboard; leaves it untouched when there is nothing to put there.
QCoro::Task<void> copyPhotosToClipboard(std::vector<photo::PhotoAsset> photos,
                                        ClipboardImageFetch fetch = standardClipboardImageFetch());

// Replaces the clipboard with plain text (a file's path, the shooting parameters).
void copyTextToClipboard(const QString& text);

} // namespace borealith::browser
