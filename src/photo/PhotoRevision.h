#pragma once

// The text that names one revision of a source file: its modification time, in the cache keys
// of its images and in the receipts of its framed copies alike.

#include "platform/json/Date.h"

#include <QString>

#include <optional>

namespace borealith::photo {

// Seconds since 1970 as the shortest text that reads back as the same double, written out in full
// with a fraction part ("1700000000.0", "1700000000.25"); only very large or very small
// magnitudes take an exponent ("1e+16", "1e-05").
QString revisionText(double unixSeconds);

// The file's modification time to the nanosecond, as the library records it; none when the file
// cannot be read.
std::optional<platform::Date> fileModificationDate(const QString& path);

} // namespace borealith::photo
