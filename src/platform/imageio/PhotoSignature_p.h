#pragma once

// Which of the photo formats vips opens for us a file is, from its first bytes. vips would
// otherwise ask every loader it has, and some read a file to its end looking for a line break
// (a large file of zeros named .jpg kept a core busy for over a minute) or hand the bytes to
// parsers of documents: a file without one of these signatures is not given to vips at all.

#include <QByteArray>

#include <optional>

namespace borealith::platform::imageio {

enum class PhotoSignature { jpeg, png, tiff, heif };

// How many leading bytes the check reads.
inline constexpr qsizetype photoSignatureBytes = 64;

std::optional<PhotoSignature> photoSignature(const QByteArray& leadingBytes);

} // namespace borealith::platform::imageio
