#pragma once

// The pixel size of an image from its header alone (libvips' lazy header read, LibRaw's
// identify pass for camera RAW, libheif for HEIC), never from a decode.

#include <QByteArray>
#include <QString>

#include <optional>
#include <QtGlobal>

namespace borealith::platform {

// What LibRaw's identify pass tells of a camera RAW, for formats Exiv2 cannot parse.
struct RawShootingInfo {
    QString make;
    QString model;
    QString lens;
    double iso = 0; // 0 where unknown
    double aperture = 0;
    double shutter = 0; // seconds
    double focalLength = 0;
};

struct ImageHeader {
    qint64 width = 0;
    qint64 height = 0;
    // The orientation (1–8) to apply to width × height when the header reader knows it better
    // than the EXIF tag does (a RAW's own flip; 1 for HEIC, whose size is already as displayed).
    std::optional<int> orientation;
    std::optional<RawShootingInfo> shooting; // camera RAW only
};

enum class HeaderKind { automatic, cameraRaw, heif };

namespace ImageHeaderReader {

std::optional<ImageHeader> read(const QString& path, HeaderKind kind);
std::optional<ImageHeader> read(const QByteArray& bytes, HeaderKind kind);

} // namespace ImageHeaderReader

} // namespace borealith::platform
