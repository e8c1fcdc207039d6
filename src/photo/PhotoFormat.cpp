/*
 * Classifies files by extension and converts formats to and from their raw values. The platform's
 * RAW extension list decides what is RAW: the RAW formats are those enum cases whose lower-cased
 * raw value is in that list, and both the extension lookup and the label list are built on them.
 * The derived sets are computed once, on first use.
 */
#include "photo/PhotoFormat.h"

#include "platform/imageio/RawFileNames.h"

#include <QFileInfo>
#include <QStringList>

namespace borealith::photo::PhotoFormats {

namespace json = platform::json;

PhotoFormat fromFileExtension(const QString& extension)
{
    const QString lower = extension.toLower();
    // These formats are matched by hand because an extension can differ from the raw value: "jpg"
    // would never equal "jpeg".
    if (lower == u"jpg" || lower == u"jpeg") return PhotoFormat::jpeg;
    if (lower == u"heic" || lower == u"heif") return PhotoFormat::heic;
    if (lower == u"tif" || lower == u"tiff") return PhotoFormat::tiff;
    if (lower == u"png") return PhotoFormat::png;
    if (!rawExtensions().contains(lower)) return PhotoFormat::unknown;
    // Comparing raw values rather than enumerator names lets "3fr" match "3FR" and return threeFR.
    // A RAW extension that no format carries falls through to unknown.
    for (PhotoFormat format : rawFormats())
        if (rawValue(format).toLower() == lower) return format;
    return PhotoFormat::unknown;
}

PhotoFormat fromFileName(const QString& fileName)
{
    // suffix() takes what follows the last dot, so "IMG.1.CR3" is looked up as "CR3".
    return fromFileExtension(QFileInfo(fileName).suffix());
}

std::optional<PhotoFormat> fromRawValue(const QString& rawValue)
{
    return json::enumFromRaw<PhotoFormat>(rawValue);
}

QString rawValue(PhotoFormat format)
{
    const std::string_view raw = json::rawValue(format);
    return QString::fromLatin1(raw.data(), qsizetype(raw.size()));
}

const QSet<QString>& rawExtensions()
{
    return platform::rawFileExtensions();
}

const QSet<QString>& supportedExtensions()
{
    static const QSet<QString> extensions = [] {
        QSet<QString> all = rawExtensions();
        for (const char* ext : {"jpg", "jpeg", "heic", "heif", "png", "tif", "tiff"})
            all.insert(QString::fromLatin1(ext));
        return all;
    }();
    return extensions;
}

bool isSupportedFileName(const QString& fileName)
{
    const QString suffix = QFileInfo(fileName).suffix();
    return !suffix.isEmpty() && supportedExtensions().contains(suffix.toLower());
}

bool isRaw(PhotoFormat format)
{
    return rawExtensions().contains(rawValue(format).toLower());
}

const std::vector<PhotoFormat>& rawFormats()
{
    static const std::vector<PhotoFormat> formats = [] {
        std::vector<PhotoFormat> raw;
        // isRaw must not be made to use rawFormats, because that would re-enter this static's
        // initializer while it is still running.
        for (PhotoFormat format : json::allCases<PhotoFormat>())
            if (isRaw(format)) raw.push_back(format);
        return raw;
    }();
    return formats;
}

QString rawFormatList()
{
    QStringList labels;
    for (PhotoFormat format : rawFormats()) labels << rawValue(format);
    return labels.join(QStringLiteral(" · "));
}

} // namespace borealith::photo::PhotoFormats
