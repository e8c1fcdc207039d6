/*
 * Formats a modification time as stable text and reads that time from a file's status.
 */
#include "photo/PhotoRevision.h"

#include <QFile>

#include <charconv>
#include <cmath>

#include <sys/stat.h>

namespace borealith::photo {

QString revisionText(double unixSeconds)
{
    char buffer[64];
    const double magnitude = std::fabs(unixSeconds);
    // Fixed notation is limited to this range, which also keeps the text well inside the buffer;
    // 1e300 written in full would need 301 digits.
    const bool plain = unixSeconds == 0 || (magnitude >= 1e-4 && magnitude < 1e16);
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, unixSeconds,
                                       plain ? std::chars_format::fixed : std::chars_format::scientific);
    QString text = QString::fromLatin1(buffer, int(written.ptr - buffer));
    // to_chars writes a whole number without a point, so 1700000000 needs ".0" added; exponent
    // forms stay as they are.
    if (plain && !text.contains(QLatin1Char('.'))) text += QStringLiteral(".0");
    return text;
}

std::optional<platform::Date> fileModificationDate(const QString& path)
{
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0) return std::nullopt;
    return platform::Date::fromUnixSeconds(double(info.st_mtim.tv_sec) + double(info.st_mtim.tv_nsec) / 1e9);
}

} // namespace borealith::photo
