#pragma once

// Turns an upright rendered bitmap into the bytes of a JPEG, HEIC, PNG or TIFF file, with the
// metadata an export carries written the way each format needs it.

#include "platform/imageio/ImageDestinationMetadata.h"
#include "platform/imageio/ImageRowSource.h"

#include <QByteArray>
#include <QImage>

#include <memory>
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
    // Without an image, its rows as the encoder asks for them: JPEG, PNG and TIFF are written a
    // band at a time and never hold the whole image (HEIC collects every row first). The same
    // pixels give the same bytes either way.
    std::shared_ptr<ImageRowSource> rows = nullptr;
};

// Encodes one image; throws ImageDestinationError when the image is empty, the rows cannot be
// made or the codec fails. Safe to call from any thread, several at once.
QByteArray encodeImage(const ImageDestinationRequest& request);

} // namespace borealith::platform::imageio
