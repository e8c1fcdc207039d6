/*
 * Reads the hex colours that covers store and holds the fixed colour pair of each template.
 * canvasColor() and accentColor() take their text from the one table in coloursOf() and send it
 * through colorFromMagazineHex(), the same reader used for stored layer colours.
 */
#include "magazine/StudioColors.h"

#include <cstdint>
#include <optional>

namespace borealith::magazine {

namespace {

std::optional<int> hexDigit(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9') return u - u'0';
    if (u >= u'a' && u <= u'f') return u - u'a' + 10;
    if (u >= u'A' && u <= u'F') return u - u'A' + 10;
    return std::nullopt;
}

// Six characters as one hexadecimal number; a leading sign counts as one of the six.
std::optional<std::int64_t> parseSignedHex(const QString& digits)
{
    qsizetype start = 0;
    bool negative = false;
    if (digits.startsWith(u'+') || digits.startsWith(u'-')) {
        negative = digits.front() == u'-';
        start = 1;
    }
    // A sign without digits is no number.
    if (start >= digits.size()) return std::nullopt;
    std::int64_t value = 0;
    for (qsizetype i = start; i < digits.size(); ++i) {
        const std::optional<int> digit = hexDigit(digits[i]);
        if (!digit) return std::nullopt;
        value = value * 16 + *digit;
    }
    // Six characters hold at most 0xFFFFFF, far inside 64 bits, so neither the sum nor the
    // negation can overflow.
    return negative ? -value : value;
}

} // namespace

QColor colorFromMagazineHex(const QString& text)
{
    qsizetype begin = 0, end = text.size();
    while (begin < end && text[begin] == u'#') ++begin;
    while (end > begin && text[end - 1] == u'#') --end;
    // Exactly six characters must remain, so the short form "#FFF" is not expanded but comes out
    // clear.
    if (end - begin != 6) return QColor(Qt::transparent);
    const std::optional<std::int64_t> value = parseSignedHex(text.mid(begin, end - begin));
    if (!value) return QColor(Qt::transparent);
    // A negative number gives the bytes of its two's complement ("-00001" is white).
    const auto bits = static_cast<std::uint64_t>(*value);
    // Takes one byte each for red, green and blue: "#F4C400" gives 244, 196, 0, and "+12345" reads
    // as 0x012345, giving 1, 35, 69.
    return QColor(int((bits >> 16) & 0xFF), int((bits >> 8) & 0xFF), int(bits & 0xFF));
}

QColor StudioPalette::accent()
{
    static const QColor colour = QColor::fromRgbF(1.0f, 0.831373f, 0.0f);
    return colour;
}

namespace {

struct TemplateColours {
    const char* canvas; // none: black
    const char* accent;
};

TemplateColours coloursOf(framemodel::MagazineTemplate templ)
{
    using T = framemodel::MagazineTemplate;
    switch (templ) {
    case T::pastoralNotes: return {nullptr, "#F4C400"};
    case T::dailyLife: return {nullptr, "#F4C400"};
    case T::moderne: return {nullptr, "#F3EFE5"};
    case T::fieldStudy: return {"#F2EFE6", "#F3EFE5"};
    case T::wander: return {nullptr, "#F4C400"};
    case T::noirEssay: return {nullptr, "#FFFFFF"};
    case T::sunday78: return {"#6B3E2E", "#D96B3B"};
    case T::typeFrame: return {nullptr, "#FF3B30"};
    case T::table: return {"#5A3025", "#D96B3B"};
    case T::architecture: return {"#F2EFE6", "#F3EFE5"};
    case T::portrait: return {nullptr, "#D9FF43"};
    case T::photoJournal: return {nullptr, "#FFFFFF"};
    }
    // Only a value outside the enumeration gets here; it has a black canvas and a white accent.
    return {nullptr, "#FFFFFF"};
}

} // namespace

QColor canvasColor(framemodel::MagazineTemplate templ)
{
    const char* hex = coloursOf(templ).canvas;
    // The null is tested before the conversion, because it would otherwise become an empty text
    // and read as the clear colour instead of black.
    return hex ? colorFromMagazineHex(QString::fromLatin1(hex)) : QColor(Qt::black);
}

QColor accentColor(framemodel::MagazineTemplate templ)
{
    return colorFromMagazineHex(QString::fromLatin1(coloursOf(templ).accent));
}

} // namespace borealith::magazine
