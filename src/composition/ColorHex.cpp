/*
 * Parses six-digit colour texts into opaque colours and sorts numeric font weights into nine named
 * steps.
 */
#include "composition/ColorHex.h"

#include <cmath>

namespace borealith::composition {

namespace {
bool isAlphanumeric(QChar c)
{
    return c.isLetterOrNumber() || c.isMark();
}
} // namespace

// Black here can mean either "000000" or an unreadable text; parsedHexColor tells the two apart.
QColor colorFromHex(const QString& text)
{
    return parsedHexColor(text).value_or(QColor(0, 0, 0));
}

std::optional<QColor> parsedHexColor(const QString& text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && !isAlphanumeric(text[begin])) ++begin;
    while (end > begin && !isAlphanumeric(text[end - 1])) --end;
    // For "#ffcc00" begin is 1 and end 7; a text with nothing alphanumeric leaves an empty view,
    // rejected below.
    const QStringView digits = QStringView(text).mid(begin, end - begin);
    if (digits.size() != 6) return std::nullopt;
    uint value = 0;
    // Trimming keeps letters and digits of any script, so this loop has to reject those outside
    // ASCII hexadecimal.
    for (QChar c : digits) {
        const char16_t u = c.unicode();
        uint digit = 0;
        if (u >= '0' && u <= '9')
            digit = u - '0';
        else if (u >= 'a' && u <= 'f')
            digit = 10 + u - 'a';
        else if (u >= 'A' && u <= 'F')
            digit = 10 + u - 'A';
        else
            return std::nullopt;
        value = value * 16 + digit;
    }
    return QColor(int((value >> 16) & 0xff), int((value >> 8) & 0xff), int(value & 0xff));
}

framemodel::FontWeight fontWeightForNumericWeight(double w)
{
    using framemodel::FontWeight;
    if (std::isnan(w)) return FontWeight::black;
    // Each limit is the midpoint between two weights and belongs to the heavier one: 349 is light,
    // 350 regular.
    if (w < 150) return FontWeight::thin;
    if (w < 250) return FontWeight::ultraLight;
    if (w < 350) return FontWeight::light;
    if (w < 450) return FontWeight::regular;
    if (w < 550) return FontWeight::medium;
    if (w < 650) return FontWeight::semibold;
    if (w < 750) return FontWeight::bold;
    if (w < 850) return FontWeight::heavy;
    return FontWeight::black;
}

} // namespace borealith::composition
