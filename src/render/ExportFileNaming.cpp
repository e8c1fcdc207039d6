/*
 * Builds export names from a stem, a suffix and the format's extension. The three filename
 * functions take their stem from stemOf, which turns to the photo's UUID when the source name
 * yields nothing. The disk is not consulted, so two photos with equal stems get equal names;
 * uniqueExportPath settles such clashes at writing time.
 */
#include "render/ExportFileNaming.h"

namespace borealith::render {

namespace {
QString stemOf(const QString& filename, const QUuid& photoID)
{
    return exportFileStem(filename, fallbackExportStem(photoID));
}
} // namespace

QString exportFileStem(const QString& filename, const QString& fallback)
{
    if (filename.isEmpty()) return fallback;
    // The name is one path component: only what follows its last "/" counts.
    QString path = filename;
    while (path.endsWith(QLatin1Char('/'))) path.chop(1);
    // With trailing slashes gone this is the final component: "trip/a.b.jpg" ends as "a.b", while
    // "///" leaves an empty string and so the fallback.
    QString last = path.section(QLatin1Char('/'), -1);
    const qsizetype dot = last.lastIndexOf(QLatin1Char('.'));
    // A leading dot starts a hidden name, not an extension.
    if (dot > 0) last.truncate(dot);
    return last.isEmpty() ? fallback : last;
}

QString fallbackExportStem(const QUuid& photoID)
{
    return QStringLiteral("photo-") + photoID.toString(QUuid::WithoutBraces).toUpper();
}

QString framedExportFilename(const QString& filename, const QUuid& photoID, framemodel::ExportFormat format)
{
    return stemOf(filename, photoID) + QStringLiteral("_framed.") + framemodel::fileExtension(format);
}

QString magazineExportFilename(const QString& filename, const QUuid& photoID, framemodel::ExportFormat format)
{
    return stemOf(filename, photoID) + QStringLiteral("_magazine.") + framemodel::fileExtension(format);
}

QString sequenceCardFilename(const QString& filename, const QUuid& photoID, int cardIndex,
                             framemodel::ExportFormat format)
{
    // Two digits is a minimum width: index 8 gives "_09." and index 99 gives "_100.".
    return stemOf(filename, photoID) + QStringLiteral("_%1.").arg(cardIndex + 1, 2, 10, QLatin1Char('0')) +
        framemodel::fileExtension(format);
}

QString exportContentType(framemodel::ExportFormat format)
{
    switch (format) {
    case framemodel::ExportFormat::jpeg: return QStringLiteral("image/jpeg");
    case framemodel::ExportFormat::heic: return QStringLiteral("image/heic");
    case framemodel::ExportFormat::png: return QStringLiteral("image/png");
    case framemodel::ExportFormat::tiff: return QStringLiteral("image/tiff");
    }
    // Reached only by a value outside the four enumerators.
    return QStringLiteral("application/octet-stream");
}

} // namespace borealith::render
