#pragma once

// Turns an upright rendered bitmap into the bytes of a JPEG, HEIC, PNG or TIFF file, with the
// metadata an export carries written the way each format needs it.

#include "platform/imageio/ImageDestinationMetadata.h"

#include <QByteArray>
#include <QImage>

#include <stdexcept>

namespace borealith::platform::imageio {

enum class ImageFileType { jpeg, heic, png, tiff };

class ImageDestinationError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct ImageDestinationRequest {
    QImage image; // any format; alpha is dropped (rendered opaque)
    ImageFileType type = ImageFileType::jpeg;
    double quality = 0.92; // 0...1; used by JPEG and HEIC
    std::optional<DestinationMetadata> metadata; // none: the file carries no EXIF and no IPTC
};

// Encodes one image; throws ImageDestinationError when the image is empty or the codec fails.
// Safe to call from any thread; the encoder actor calls it one request at a time.
QByteArray encodeImage(const ImageDestinationRequest& request);

} // namespace borealith::platform::imageio
