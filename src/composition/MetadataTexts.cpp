/*
 * Turns the photo's resolved metadata into the strings the templates print. Numbers pass through
 * formattedOneDecimal, units and prefixes are added only to non-empty values, and joined texts
 * skip empty parts, so an unknown value leaves no stray label or separator. metadataTokenValues
 * gathers the results for template expansion and applies the configuration's visibility switches.
 * An empty string stands for both unknown and hidden throughout.
 */
#include "composition/FrameCompositionView.h"

#include "framemodel/FrameDateFormat.h"

#include <QLocale>
#include <QTimeZone>

#include <cmath>
#include <cstdio>

namespace borealith::composition {

QString formattedOneDecimal(std::optional<double> value)
{
    if (!value || !std::isfinite(*value) || std::fabs(*value) > 1e15) return QString();
    // Round on the exact decimal value with ties to even, as the platform's number format does.
    char digits[64];
    // The 1e15 limit keeps the text to 19 characters at most, well within the buffer. strtod reads
    // back the decimal point snprintf wrote, as both follow the C locale.
    std::snprintf(digits, sizeof digits, "%.1f", *value);
    const double rounded = std::strtod(digits, nullptr);
    // Tested after rounding, so 1.96 becomes 2.0 and prints as "2", not "2.0".
    const bool whole = std::fmod(rounded, 1.0) == 0;
    return QLocale().toString(rounded, 'f', whole ? 0 : 1);
}

namespace {
// Cameras write 0 for an aperture or focal length they do not know (manual lenses), and an
// override can hold anything: a value no lens can have prints nothing instead of "F0".
std::optional<double> physical(std::optional<double> value)
{
    // Written as a negated comparison so that NaN is rejected as well; infinity passes here and is
    // dropped by formattedOneDecimal.
    if (!value || !(*value > 0)) return std::nullopt;
    return value;
}
} // namespace

// Resolved anew on each call, so the callers below hold a copy where they need several fields.
framemodel::ResolvedFrameMetadata FrameCompositionView::resolvedMetadata() const
{
    return configuration.resolvedMetadata(photo);
}

QString FrameCompositionView::isoText() const
{
    // QString::number ignores the locale, so 12800 prints without a group separator, unlike the
    // aperture and focal length.
    const auto iso = resolvedMetadata().iso;
    return iso && *iso > 0 ? QStringLiteral("ISO ") + QString::number(*iso) : QString();
}

QString FrameCompositionView::apertureValueText() const
{
    return formattedOneDecimal(physical(resolvedMetadata().aperture));
}

QString FrameCompositionView::focalLengthValueText() const
{
    return formattedOneDecimal(physical(resolvedMetadata().focalLength));
}

QString FrameCompositionView::focalLengthText() const
{
    const QString value = focalLengthValueText();
    return value.isEmpty() ? QString() : value + QStringLiteral(" mm");
}

namespace {
QString apertureItem(const QString& value)
{
    return value.isEmpty() ? QString() : QStringLiteral("F") + value;
}

// Filtering before the join prevents doubled or dangling separators: "ISO 200", "" and "F2.8"
// joined by " | " give "ISO 200 | F2.8".
QString joinedNonEmpty(const QStringList& parts, const QString& separator)
{
    QStringList kept;
    for (const QString& part : parts)
        if (!part.isEmpty()) kept.append(part);
    return kept.join(separator);
}
} // namespace

// Order: ISO, focal length, aperture, shutter. showsExposure is not consulted here, so a caller
// that honours it must check it first.
QString FrameCompositionView::exposureText(const QString& separator) const
{
    const auto metadata = resolvedMetadata();
    return joinedNonEmpty(
        {isoText(), focalLengthText(), apertureItem(apertureValueText()), metadata.shutter.value_or(QString())},
        separator);
}

// The same four items as exposureText in another order, aperture and shutter first, and likewise
// without regard to showsExposure. Unknown items are left out, so an item's index does not
// identify it.
QStringList FrameCompositionView::exposureParts() const
{
    const auto metadata = resolvedMetadata();
    QStringList parts;
    for (const QString& part :
         {apertureItem(apertureValueText()), metadata.shutter.value_or(QString()), isoText(), focalLengthText()})
        if (!part.isEmpty()) parts.append(part);
    return parts;
}

QString FrameCompositionView::cameraText() const
{
    const auto metadata = resolvedMetadata();
    return joinedNonEmpty({configuration.showsCameraMaker ? metadata.maker : QString(),
                           configuration.showsCameraModel ? metadata.cameraModel : QString()},
                          QStringLiteral(" "));
}

// The maker and model switches are already applied inside cameraText; the lens has its own here.
QString FrameCompositionView::cameraAndLensText() const
{
    return joinedNonEmpty({cameraText(), configuration.showsLensModel ? resolvedMetadata().lens : QString()},
                          QStringLiteral(" "));
}

QString FrameCompositionView::locationText() const
{
    // Trimming comes first, so blank text and a padded placeholder both count as no location. The
    // comparison is exact, and this literal must match the placeholder text wherever it is set.
    const QString location = resolvedMetadata().location.trimmed();
    return location == QStringLiteral("未记录地点") ? QString() : location;
}

QString FrameCompositionView::takenAtText() const
{
    const auto metadata = resolvedMetadata();
    if (!configuration.showsDate || !metadata.captureDate) return QString();
    const QDateTime local = metadata.captureDate->toQDateTime().toLocalTime();
    // A configured format takes precedence over the locale's; both branches show the time in the
    // system's time zone.
    if (configuration.dateFormat)
        return framemodel::formatDate(*configuration.dateFormat, *metadata.captureDate, QTimeZone::systemTimeZone());
    // The numeric date (four-digit year) followed by the short time, in the user's locale.
    QString dateFormat = QLocale().dateFormat(QLocale::ShortFormat);
    // The check matters because replacing "yy" inside "yyyy" would double it; "dd/MM/yy" becomes
    // "dd/MM/yyyy".
    if (!dateFormat.contains(QStringLiteral("yyyy"))) dateFormat.replace(QStringLiteral("yy"), QStringLiteral("yyyy"));
    return QLocale().toString(local.date(), dateFormat) + QStringLiteral(", ") +
        QLocale().toString(local.time(), QLocale::ShortFormat);
}

// Every key is present whatever the switches say, and a hidden or unknown field maps to an empty
// string. TAKEN_AT needs no switch here because takenAtText checks showsDate itself.
QHash<QString, QString> FrameCompositionView::metadataTokenValues() const
{
    const auto metadata = resolvedMetadata();
    const bool exposure = configuration.showsExposure;
    return {
        {QStringLiteral("MAKER"), configuration.showsCameraMaker ? metadata.maker : QString()},
        {QStringLiteral("BODY"), configuration.showsCameraModel ? metadata.cameraModel : QString()},
        {QStringLiteral("LENS"), configuration.showsLensModel ? metadata.lens : QString()},
        {QStringLiteral("ISO"), exposure ? isoText() : QString()},
        {QStringLiteral("MM"), exposure ? focalLengthText() : QString()},
        {QStringLiteral("F"), exposure ? apertureItem(apertureValueText()) : QString()},
        {QStringLiteral("SEC"), exposure ? metadata.shutter.value_or(QString()) : QString()},
        {QStringLiteral("TAKEN_AT"), takenAtText()},
    };
}

} // namespace borealith::composition
