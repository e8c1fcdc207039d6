#pragma once

// What the metadata reader needs of a HEIF file, read with libheif without decoding: the
// primary image's size and its Exif and XMP blocks.

#include <QByteArray>
#include <QString>

#include <optional>

namespace borealith::platform::heif {

struct HeifContents {
    qint64 width = 0; // with the file's rotation and mirroring already applied
    qint64 height = 0;
    QByteArray exif; // a TIFF-headed Exif block, empty when none
    QByteArray xmp; // an XMP packet, empty when none
};

// True when the leading bytes name a HEIF file libheif can read.
bool looksLikeHeif(const QByteArray& leadingBytes);

std::optional<HeifContents> readFile(const QString& path);
std::optional<HeifContents> readBytes(const QByteArray& bytes);

} // namespace borealith::platform::heif
