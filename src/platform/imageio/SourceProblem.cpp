#include "platform/imageio/SourceProblem.h"

#include "platform/files/RegularFile.h"
#include "platform/imageio/HeifReader_p.h"
#include "platform/imageio/ImageHeaderReader.h"
#include "platform/imageio/ImageSource.h"
#include "platform/imageio/RawFileNames.h"

namespace borealith::platform::ImageSource {

namespace {

// Whether the first bytes are those of a format a decoder of the app reads (RAW files are
// mostly TIFF inside, or ISO boxes as HEIF is).
bool isKnownFormat(const QByteArray& head)
{
    static const QByteArray signatures[] = {
        QByteArray("\xFF\xD8\xFF", 3),         QByteArray("\x89PNG\r\n\x1A\n", 8), QByteArray("II*\0", 4),
        QByteArray("MM\0*", 4),                QByteArray("IIRO", 4),              QByteArray("IIRS", 4),
        QByteArray("IIU\0", 4),                QByteArray("FUJIFILMCCD-RAW"),
    };
    for (const QByteArray& signature : signatures)
        if (head.startsWith(signature)) return true;
    return heif::looksLikeHeif(head);
}

} // namespace

SourceProblem diagnoseSourceProblem(const QString& path)
{
    const std::optional<files::RegularFile> file = files::RegularFile::open(path);
    if (!file) return SourceProblem::unreadable;
    if (file->size() > maximumSourceBytes) return SourceProblem::tooLarge;
    const QByteArray head = file->head(64);
    if (head.isEmpty()) return SourceProblem::damaged;
    const std::optional<ImageHeader> header =
        ImageHeaderReader::read(path, isRawFileName(path) ? HeaderKind::cameraRaw : HeaderKind::automatic);
    if (!header) return isKnownFormat(head) && !isRawFileName(path) ? SourceProblem::damaged : SourceProblem::unsupported;
    if (header->width * header->height > maximumSourcePixels) return SourceProblem::tooLarge;
    return SourceProblem::damaged; // it opens, and still did not decode
}

} // namespace borealith::platform::ImageSource
