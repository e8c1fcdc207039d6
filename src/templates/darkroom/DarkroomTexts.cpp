/*
 * Turns a capture moment and exposure values into the stamp's strings. Parts that are switched
 * off, unset or empty are dropped before joining, so no separator is left dangling, and an empty
 * exposure text means that row has nothing to show.
 */
#include "templates/darkroom/DarkroomTexts.h"

#include "templates/film/FilmExposureTexts.h"

#include <QLocale>
#include <QStringList>

#include <charconv>
#include <cmath>

namespace borealith::templates::darkroom {

QString twelveHourTimeText(platform::Date date, const QTimeZone& timeZone)
{
    // The C locale is the POSIX one: ASCII digits and the "AM" / "PM" markers.
    return QLocale::c().toString(date.toQDateTime().toTimeZone(timeZone).time(), QStringLiteral("h:mm AP"));
}

QString darkroomTimestampText(std::optional<framemodel::FrameDateFormat> format, platform::Date date,
                              const QTimeZone& timeZone)
{
    const QString time = twelveHourTimeText(date, timeZone);
    if (!format) return time;
    const QString day = framemodel::formatDate(*format, date, timeZone);
    return day.isEmpty() ? time : day + QStringLiteral("  ") + time;
}

QString darkroomApertureValue(double aperture)
{
    // The upper bound keeps the digits inside the buffer below: 1e15 in fixed notation with one
    // decimal takes 18 characters.
    if (!std::isfinite(aperture) || !(aperture > 0) || aperture > 1e15) return QString();
    // to_chars rounds the exact binary value as printf does in the C locale: ties go to even.
    char digits[64];
    const auto [end, error] = std::to_chars(digits, digits + sizeof digits, aperture, std::chars_format::fixed, 1);
    if (error != std::errc()) return QString();
    QString text = QString::fromLatin1(digits, int(end - digits));
    // 8 is written as "8.0" and loses its ending, while 2.8 keeps its digit; an exact tie such as
    // 2.25 has already become "2.2".
    if (text.endsWith(QStringLiteral(".0"))) text.chop(2);
    return text;
}

QString darkroomExposureText(const std::optional<QString>& shutter, std::optional<double> aperture, bool showsShutter,
                             bool showsAperture)
{
    QStringList parts;
    if (showsShutter && shutter) {
        // Emptiness is tested after the unit is stripped, since only the remaining text is
        // printed.
        const QString speed = templates::shutterWithoutUnit(*shutter);
        if (!speed.isEmpty()) parts << speed;
    }
    if (showsAperture && aperture) {
        const QString value = darkroomApertureValue(*aperture);
        if (!value.isEmpty()) parts << QStringLiteral("F") + value;
    }
    return parts.join(QStringLiteral(" \u00b7 "));
}

} // namespace borealith::templates::darkroom
