/*
 * Merges the user's overrides with a photo's metadata and formats the result as text. Number
 * overrides pass through strict parsers that return nothing for unusable text, and the merge then
 * keeps the photo's own value. Formatting works on the merged values alone and leaves out whatever
 * is absent.
 */
#include "framemodel/ResolvedFrameMetadata.h"

#include "framemodel/TrimmedText.h"
#include "photo/PhotoMetadata.h"

#include <QLocale>
#include <QStringList>

#include <charconv>
#include <cmath>

namespace borealith::framemodel {

namespace {

// ASCII only: QChar::isDigit would also accept the digits of other scripts, which the number
// parsers must not see.
bool isAsciiDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// [+-]? (digits [. digits?] | . digits) ([eE] [+-]? digits)?
bool isDecimalLiteral(const QString& text)
{
    qsizetype i = 0, n = text.size();
    if (i < n && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) ++i;
    qsizetype digits = 0;
    while (i < n && isAsciiDigit(text[i])) ++i, ++digits;
    if (i < n && text[i] == QLatin1Char('.')) {
        ++i;
        while (i < n && isAsciiDigit(text[i])) ++i, ++digits;
    }
    // One digit on either side of the point is enough: "2." and ".8" pass, while "." and "+" fail.
    if (digits == 0) return false;
    if (i < n && (text[i] == QLatin1Char('e') || text[i] == QLatin1Char('E'))) {
        ++i;
        if (i < n && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) ++i;
        qsizetype exponentDigits = 0;
        while (i < n && isAsciiDigit(text[i])) ++i, ++exponentDigits;
        // An exponent mark needs digits after it, so "1e" and "1e+" are refused.
        if (exponentDigits == 0) return false;
    }
    return i == n;
}

// The user's locale, no grouping change, at most one fraction digit: 50, 35.5, 2,8.
QString localizedNumber(double value)
{
    QLocale locale;
    QString text = locale.toString(value, 'f', 1);
    // Built from the locale so that the suffix matches what was just formatted: with a decimal
    // comma 50 gives "50,0" and is cut to "50", while "2,8" stays.
    QString zeroFraction = locale.decimalPoint() + locale.zeroDigit();
    if (text.endsWith(zeroFraction)) text.chop(zeroFraction.size());
    return text;
}

} // namespace

std::optional<qint64> parseIsoOverride(const QString& text)
{
    qsizetype start = (!text.isEmpty() && (text[0] == QLatin1Char('+') || text[0] == QLatin1Char('-'))) ? 1 : 0;
    // Covers both empty text and a lone sign.
    if (start == text.size()) return std::nullopt;
    for (qsizetype i = start; i < text.size(); ++i)
        if (!isAsciiDigit(text[i])) return std::nullopt;
    bool ok = false;
    qint64 value = text.toLongLong(&ok, 10);
    // "0" and "-5" get through the digit scan and are refused here, as is a number too large for
    // 64 bits.
    if (!ok || value <= 0) return std::nullopt;
    return value;
}

std::optional<double> parseDecimalOverride(const QString& text)
{
    if (!isDecimalLiteral(text)) return std::nullopt;
    // The literal check has left only ASCII characters, so the conversion loses nothing.
    QByteArray latin = text.toLatin1();
    const char* begin = latin.constData();
    const char* end = begin + latin.size();
    if (*begin == '+') ++begin; // from_chars takes no plus sign
    double value = 0;
    auto [ptr, error] = std::from_chars(begin, end, value);
    if (ptr != end || !std::isfinite(value)) return std::nullopt;
    // For a literal such as "1e999" from_chars consumes the whole text but leaves the value at 0,
    // so without this test it would be read as zero.
    if (error == std::errc::result_out_of_range) return std::nullopt;
    return value;
}

QString ResolvedFrameMetadata::cameraText() const
{
    QStringList parts;
    if (!maker.isEmpty()) parts << maker;
    if (!cameraModel.isEmpty()) parts << cameraModel;
    return parts.join(QLatin1Char(' '));
}

// An absent value takes its separator with it: ISO 200 and shutter 1/250 alone give "ISO 200 ·
// 1/250".
QString ResolvedFrameMetadata::exposureText() const
{
    QStringList parts;
    if (iso) parts << QStringLiteral("ISO ") + QString::number(*iso);
    if (focalLength) parts << localizedNumber(*focalLength) + QStringLiteral(" mm");
    if (aperture) parts << QStringLiteral("ƒ/") + localizedNumber(*aperture);
    if (shutter) parts << *shutter;
    if (parts.isEmpty()) return QStringLiteral("暂无曝光数据");
    return parts.join(QStringLiteral(" · "));
}

ResolvedFrameMetadata resolveFrameMetadata(const FrameMetadataOverrides& o, const photo::PhotoMetadata& m)
{
    ResolvedFrameMetadata r;
    auto [photoMaker, photoModel] = m.cameraMakerAndModel();
    r.maker = trimmedText(o.maker, photoMaker);
    r.cameraModel = trimmedText(o.cameraModel, photoModel);
    r.lens = trimmedText(o.lens, m.displayLens());
    auto iso = parseIsoOverride(o.iso);
    r.iso = iso ? iso : m.iso;
    auto aperture = parseDecimalOverride(o.aperture);
    r.aperture = aperture ? aperture : m.aperture;
    QString shutter = trimmedText(o.shutter, m.shutter.value_or(QString()));
    // Stays absent when neither source has text, which keeps the rule that a present shutter is
    // not empty.
    if (!shutter.isEmpty()) r.shutter = shutter;
    auto focalLength = parseDecimalOverride(o.focalLength);
    r.focalLength = focalLength ? focalLength : m.focalLength;
    r.captureDate = o.usesCustomCaptureDate ? std::optional(o.captureDate) : m.captureDate;
    r.location = trimmedText(o.location, m.location);
    // Read from the override alone, so callers can tell a maker the user typed from one the photo
    // supplied.
    QString maker = o.maker.trimmed();
    if (!maker.isEmpty()) r.overriddenMaker = maker;
    QString model = o.cameraModel.trimmed();
    if (!model.isEmpty()) r.overriddenCameraModel = model;
    return r;
}

} // namespace borealith::framemodel
