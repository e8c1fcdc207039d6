/*
 * Formats aperture, shutter, ISO and capture date into the line printed beside a frame. The two
 * text helpers return an empty string for unusable input, and the line builder then leaves that
 * item out.
 */
#include "templates/filmedge/FilmEdgeDataLine.h"

#include <QStringList>

#include <cmath>

namespace borealith::templates {

QString filmEdgeApertureText(double aperture)
{
    // 2.8284 gives 2.8 and 5.66 gives 5.7.
    const double r = std::round(aperture * 10) / 10;
    if (!std::isfinite(r)) return QString();
    // The bound keeps the cast within qint64; larger whole values fall through and print with
    // ".0".
    if (r == std::trunc(r) && std::abs(r) < 1e15) return QString::number(qint64(r));
    return QString::asprintf("%.1f", r);
}

QString filmEdgeShutterText(const QString& shutter)
{
    QString kept;
    for (char32_t c : shutter.toUcs4()) {
        // Units, spaces and quotes drop out here: "1/125 s" becomes "1/125", and "0.5s" becomes
        // "0.5S" below.
        if (QChar::isNumber(c) || c == U'/' || c == U'.') kept += QString::fromUcs4(&c, 1);
    }
    if (kept.isEmpty()) return kept;
    return kept.contains(u'/') ? kept : kept + u'S';
}

QString filmEdgeDataLine(const framemodel::ResolvedFrameMetadata& metadata, bool showsExposure, bool showsDate,
                         const QTimeZone& timeZone)
{
    QStringList parts;
    if (showsDate && metadata.captureDate) {
        // Converted before the date is taken, since near midnight the zone decides the day.
        const QDate date = metadata.captureDate->toQDateTime().toTimeZone(timeZone).date();
        if (date.isValid()) parts << QString::asprintf("'%02d %d %d", date.year() % 100, date.month(), date.day());
    }
    if (showsExposure) {
        QStringList exposure;
        if (metadata.aperture) {
            const QString aperture = filmEdgeApertureText(*metadata.aperture);
            if (!aperture.isEmpty()) exposure << u'F' + aperture;
        }
        if (metadata.shutter) {
            const QString shutter = filmEdgeShutterText(*metadata.shutter);
            if (!shutter.isEmpty()) exposure << shutter;
        }
        if (metadata.iso) exposure << QStringLiteral("ISO") + QString::number(*metadata.iso);
        // An empty part would leave stray separators in the join.
        if (!exposure.isEmpty()) parts << exposure.join(u' ');
    }
    return parts.join(QStringLiteral("  "));
}

} // namespace borealith::templates
