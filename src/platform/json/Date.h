#pragma once

#include <QDateTime>
#include <compare>

namespace borealith::platform {

// A point in time as seconds since 2001-01-01 00:00:00 UTC. Stored files keep this double
// exactly as read, so a decode → encode round trip is bit-exact.
struct Date {
    double secondsSinceReferenceDate = 0;

    static Date now();
    static Date fromQDateTime(const QDateTime& dateTime);
    static Date fromUnixSeconds(double seconds);
    QDateTime toQDateTime() const;
    double unixSeconds() const;

    friend auto operator<=>(const Date&, const Date&) = default;
};

inline constexpr double kReferenceDateUnixSeconds = 978307200.0;

} // namespace borealith::platform
