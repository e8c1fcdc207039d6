#pragma once

// A local date and time (an EXIF capture date names no zone) as an instant, exactly as
// QDateTime's local time reads it. That reading goes through the C library under process-wide
// locks, and a folder scan makes one per photo on every core at once: each thread remembers,
// for a second, the offset of an hour well clear of any change of offset, once two photos of
// that hour have come by (the photos of one shoot share their hours).

#include <QDate>
#include <QTime>

#include <optional>

namespace borealith::library {

// Milliseconds since 1970-01-01 UTC; nothing where QDateTime finds the local time invalid.
std::optional<qint64> localTimeToMSecsSinceEpoch(const QDate& date, const QTime& time);

} // namespace borealith::library
