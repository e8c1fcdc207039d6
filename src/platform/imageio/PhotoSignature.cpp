#include "platform/imageio/PhotoSignature_p.h"

#include "platform/imageio/HeifReader_p.h"

namespace borealith::platform::imageio {

std::optional<PhotoSignature> photoSignature(const QByteArray& leadingBytes)
{
    if (leadingBytes.startsWith("\xFF\xD8\xFF")) return PhotoSignature::jpeg;
    if (leadingBytes.startsWith("\x89PNG\r\n\x1A\n")) return PhotoSignature::png;
    // Classic and big TIFF, either byte order (DNG and most camera RAW files are TIFF too).
    for (const char* tiff : {"II*\0", "MM\0*", "II+\0", "MM\0+"})
        if (leadingBytes.startsWith(QByteArray(tiff, 4))) return PhotoSignature::tiff;
    if (heif::looksLikeHeif(leadingBytes.left(photoSignatureBytes))) return PhotoSignature::heif;
    return std::nullopt;
}

} // namespace borealith::platform::imageio
