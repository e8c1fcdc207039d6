/*
 * Encodes a rendered frame to file bytes and reads the metadata a source photo carries. The two
 * task methods wrap a static function in a job that owns its input and hand it to a pool; code
 * already on a worker calls encodeNow directly, as paintAndEncode does. sourceProperties decides
 * by policy and file path whether to read; its result travels in the request to encodeNow, which
 * combines it with the stamp. The encoder object holds no state, so concurrent calls share nothing
 * through it.
 */
#include "render/FrameImageEncoder.h"

#include "platform/imageio/ImageDestination.h"
#include "platform/tasks/AwaitJob.h"
#include "platform/tasks/BatchPool.h"
#include "render/FrameRenderError.h"

#include <QDateTime>

#include <cerrno>
#include <cstdlib>

namespace borealith::render {

namespace {

using platform::imageio::ImageFileType;

ImageFileType fileTypeOf(framemodel::ExportFormat format)
{
    switch (format) {
    case framemodel::ExportFormat::jpeg: return ImageFileType::jpeg;
    case framemodel::ExportFormat::heic: return ImageFileType::heic;
    case framemodel::ExportFormat::png: return ImageFileType::png;
    case framemodel::ExportFormat::tiff: return ImageFileType::tiff;
    }
    return ImageFileType::jpeg;
}

// A whole text in the C locale's number notation, without surrounding spaces.
std::optional<double> parseNumber(const QString& text)
{
    // strtod skips leading white space, so a piece such as " 250" has to be turned away before it.
    if (text.isEmpty() || text.front().isSpace() || text.back().isSpace()) return std::nullopt;
    const QByteArray latin = text.toLatin1();
    // Characters outside Latin-1 may be dropped or become '?'; the two checks catch either.
    if (latin.size() != text.size() || latin.contains('?')) return std::nullopt;
    char* end = nullptr;
    // strtod leaves errno alone on success, so an old ERANGE would reject a good number.
    errno = 0;
    const double value = std::strtod(latin.constData(), &end);
    if (end != latin.constData() + latin.size() || errno == ERANGE) return std::nullopt;
    return value;
}

} // namespace

std::optional<double> exifExposureTime(const std::optional<QString>& shutter)
{
    if (!shutter) return std::nullopt;
    QString text = shutter->toLower();
    // "sec" goes before the single "s", or "ec" would stay behind and fail the parse. "1/250 sec"
    // ends as "1/250", then 1 / 250 = 0.004.
    text.remove(QStringLiteral("sec"));
    text.remove(QLatin1Char('s'));
    text = text.trimmed();
    if (text.isEmpty()) return std::nullopt;
    if (text.contains(QLatin1Char('/'))) {
        QList<double> numbers;
        for (const QString& piece : text.split(QLatin1Char('/'), Qt::SkipEmptyParts))
            if (auto number = parseNumber(piece)) numbers.append(*number);
        // Pieces that don't parse were left out, so "1/250 m" arrives with one number and gives
        // none; "1/0" is stopped by the zero test.
        if (numbers.size() != 2 || numbers[1] == 0) return std::nullopt;
        return numbers[0] / numbers[1];
    }
    return parseNumber(text);
}

QString exifDateText(const platform::Date& date)
{
    return date.toQDateTime().toLocalTime().toString(QStringLiteral("yyyy:MM:dd HH:mm:ss"));
}

FrameImageEncoder& FrameImageEncoder::shared()
{
    static FrameImageEncoder* encoder = new FrameImageEncoder; // lives for the whole process
    return *encoder;
}

std::optional<platform::imageio::MetadataStamp> FrameImageEncoder::destinationStamp(const FrameEncodingRequest& request)
{
    if (request.metadataPolicy == framemodel::MetadataExportPolicy::removeAll) return std::nullopt;
    const framemodel::ResolvedFrameMetadata& m = request.metadata;
    platform::imageio::MetadataStamp stamp;
    stamp.pixelSize = request.outputSize();
    stamp.make = m.overriddenMaker;
    stamp.model = m.overriddenCameraModel;
    stamp.software = QStringLiteral("Borealith");
    // An empty lens leaves lensModel unset instead of stamping an empty text.
    if (!m.lens.isEmpty()) stamp.lensModel = m.lens;
    stamp.isoSpeed = m.iso;
    stamp.fNumber = m.aperture;
    stamp.focalLength = m.focalLength;
    stamp.exposureTime = exifExposureTime(m.shutter);
    if (m.captureDate) stamp.dateTimeOriginal = exifDateText(*m.captureDate);
    return stamp;
}

QByteArray FrameImageEncoder::encodeNow(const FrameEncodingRequest& request)
{
    platform::imageio::ImageDestinationRequest destination;
    destination.image = request.outputImage;
    destination.rows = request.outputRows;
    destination.type = fileTypeOf(request.format);
    destination.quality = request.quality;
    // No stamp means removeAll: the metadata stays unset even if the request carries source
    // properties. With a stamp but no readable source, build gets the stamp alone.
    if (auto stamp = destinationStamp(request)) {
        std::optional<platform::imageio::SourceMetadataSnapshot> source;
        if (request.sourceProperties) source = request.sourceProperties->values;
        destination.metadata = platform::imageio::DestinationMetadata::build(
            source, request.metadataPolicy == framemodel::MetadataExportPolicy::removeLocation, *stamp);
    }
    // paintAndEncode catches FrameRenderError to tell a cancel or a failed photo from a plain
    // encode failure, so the library's error has to be translated here.
    try {
        return platform::imageio::encodeImage(destination);
    } catch (const platform::imageio::ImageDestinationError& error) {
        throw FrameRenderError(FrameRenderError::Case::encodeFailed, QString::fromUtf8(error.what()));
    }
}

std::optional<FrameSourceProperties> FrameImageEncoder::readSourcePropertiesNow(const FrameSourceMetadata& source)
{
    std::optional<platform::imageio::SourceMetadataSnapshot> snapshot = std::holds_alternative<FrameSourceFile>(source)
        ? platform::imageio::SourceMetadataSnapshot::readFile(std::get<FrameSourceFile>(source).path)
        : platform::imageio::SourceMetadataSnapshot::readData(std::get<QByteArray>(source));
    if (!snapshot) return std::nullopt;
    return FrameSourceProperties{*snapshot};
}

QCoro::Task<QByteArray> FrameImageEncoder::encode(FrameEncodingRequest request, platform::CancellationToken token)
{
    // encode isn't a coroutine itself, so its parameters end when it returns the task; the job
    // therefore owns the request.
    auto job = [request = std::move(request)] { return encodeNow(request); };
    return platform::awaitJob(platform::BatchPool::shared(), job, token);
}

QCoro::Task<std::optional<FrameSourceProperties>> FrameImageEncoder::readSourceProperties(FrameSourceMetadata source)
{
    // No token goes along: a cancelled export still waits for this read to finish.
    auto job = [source = std::move(source)] { return readSourcePropertiesNow(source); };
    return platform::awaitJob(platform::SerialExecutor::sharedPool(), job);
}

QCoro::Task<std::optional<FrameSourceProperties>> sourceProperties(photo::PhotoAsset photo,
                                                                   framemodel::MetadataExportPolicy policy)
{
    if (policy == framemodel::MetadataExportPolicy::removeAll || photo.filePath().isEmpty()) {
        // Without a file, the original bytes would come from the image loader; until it offers
        // them the export carries only its own stamp.
        co_return std::nullopt;
    }
    auto read = FrameImageEncoder::shared().readSourceProperties(FrameSourceFile{photo.filePath()});
    auto properties = co_await read;
    co_return properties;
}

} // namespace borealith::render
