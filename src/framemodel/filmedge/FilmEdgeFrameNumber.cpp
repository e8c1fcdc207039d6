#include "framemodel/filmedge/FilmEdgeFrameNumber.h"

#include <QChar>

#include <algorithm>
#include <limits>
#include <optional>

namespace borealith::framemodel {

namespace {

QString withoutExtension(const QString& fileName)
{
    // Like the platform's path-extension removal: a leading dot starts a name, not an extension.
    qsizetype slash = fileName.lastIndexOf(QLatin1Char('/'));
    qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    if (dot <= slash + 1) return fileName;
    return fileName.left(dot);
}

// The longest run of numeric characters (any script, fractions included) at the end of the text.
std::u32string trailingNumerals(const QString& text)
{
    std::u32string ucs4 = text.toStdU32String();
    auto start = ucs4.end();
    while (start != ucs4.begin() && QChar::isNumber(char32_t(*(start - 1)))) --start;
    return std::u32string(start, ucs4.end());
}

// Decimal ASCII digits within the signed 64-bit range; anything else is unreadable.
std::optional<qint64> parseAsciiDigits(const std::u32string& digits)
{
    if (digits.empty()) return std::nullopt;
    qint64 value = 0;
    constexpr qint64 kMax = std::numeric_limits<qint64>::max();
    for (char32_t c : digits) {
        if (c < U'0' || c > U'9') return std::nullopt;
        int digit = int(c - U'0');
        if (value > (kMax - digit) / 10) return std::nullopt;
        value = value * 10 + digit;
    }
    return value;
}

} // namespace

int filmEdgeFrameNumber(const QString& fileName)
{
    auto number = parseAsciiDigits(trailingNumerals(withoutExtension(fileName)));
    if (!number) return 1;
    return int(*number % 36) + 1;
}

int printedFrameNumber(std::optional<qint64> option, const QString& fileName)
{
    if (option && *option >= 1) return int(std::min<qint64>(*option, 99));
    return filmEdgeFrameNumber(fileName);
}

} // namespace borealith::framemodel
