/*
 * Converts between QDateTime and the 2001-based count by way of Unix seconds, subtracting the
 * epoch offset going in and adding it coming out.
 */
#include "platform/json/Date.h"

#include <cmath>

namespace borealith::platform {

Date Date::now()
{
    return fromQDateTime(QDateTime::currentDateTimeUtc());
}

Date Date::fromQDateTime(const QDateTime& dateTime)
{
    return fromUnixSeconds(double(dateTime.toMSecsSinceEpoch()) / 1000.0);
}

Date Date::fromUnixSeconds(double seconds)
{
    return Date{seconds - kReferenceDateUnixSeconds};
}

QDateTime Date::toQDateTime() const
{
    // Rounds because truncating a product like 1999.9999 would lose a millisecond; fractions finer
    // than that are dropped.
    return QDateTime::fromMSecsSinceEpoch(qint64(std::llround(unixSeconds() * 1000.0)), Qt::UTC);
}

double Date::unixSeconds() const
{
    return secondsSinceReferenceDate + kReferenceDateUnixSeconds;
}

} // namespace borealith::platform
