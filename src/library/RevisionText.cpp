/*
 * Writes a number of seconds as the shortest decimal text that reads back as the same double, in
 * plain form for ordinary sizes and scientific form outside them.
 */
#include "library/RevisionText.h"

#include <charconv>
#include <cmath>

namespace borealith::library {

QString revisionText(double unixSeconds)
{
    char buffer[64];
    const double magnitude = std::fabs(unixSeconds);
    const bool plain = unixSeconds == 0 || (magnitude >= 1e-4 && magnitude < 1e16);
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, unixSeconds,
                                       plain ? std::chars_format::fixed : std::chars_format::scientific);
    QString text = QString::fromLatin1(buffer, int(written.ptr - buffer));
    // to_chars writes a whole number without a point, so 5 becomes "5.0" here, while 1e16 stays
    // "1e+16".
    if (plain && !text.contains(QLatin1Char('.'))) text += QStringLiteral(".0");
    return text;
}

} // namespace borealith::library
