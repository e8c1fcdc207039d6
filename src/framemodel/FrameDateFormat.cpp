/*
 * Writes a capture date by converting the instant to the given time zone and applying the format's
 * pattern in the C locale.
 */
#include "framemodel/FrameDateFormat.h"

#include <QDateTime>
#include <QLocale>

namespace borealith::framemodel {

QString datePattern(FrameDateFormat format)
{
    switch (format) {
    case FrameDateFormat::dotted: return QStringLiteral("yyyy.MM.dd");
    case FrameDateFormat::dottedTime: return QStringLiteral("yyyy.MM.dd HH:mm");
    case FrameDateFormat::iso: return QStringLiteral("yyyy-MM-dd");
    // 5 March 2024 comes out as '24 03 05.
    case FrameDateFormat::filmStamp: return QStringLiteral("''yy MM dd");
    case FrameDateFormat::english: return QStringLiteral("d MMM yyyy");
    }
    return {};
}

// The zone can change the day: 23:30 UTC on 1 May 2024, shown at UTC+9 as `dotted`, reads
// 2024.05.02.
QString formatDate(FrameDateFormat format, platform::Date date, const QTimeZone& timeZone)
{
    // The C locale has the POSIX English month names and never localises digits.
    return QLocale::c().toString(date.toQDateTime().toTimeZone(timeZone), datePattern(format));
}

} // namespace borealith::framemodel
