/*
 * Scans a pattern once from left to right, copying plain text and replacing each placeholder that
 * parse() recognises. The placeholder decides which FormatArgument conversion runs, and each
 * conversion accepts all three stored types, so a mismatch gives text rather than an error. What
 * is not recognised is copied as written.
 */
#include "l10n/AppL10nFormatter.h"

#include <cmath>

namespace borealith::l10n {

QString FormatArgument::asText(const QLocale& locale) const
{
    if (const auto* text = std::get_if<QString>(&m_value)) return *text;
    if (const auto* integer = std::get_if<qint64>(&m_value)) return QString::number(*integer);
    // A decimal shown as text gets six places: 1.5 gives "1.500000" in the C locale.
    return asDecimal(locale, 6);
}

QString FormatArgument::asInteger() const
{
    if (const auto* integer = std::get_if<qint64>(&m_value)) return QString::number(*integer);
    if (const auto* decimal = std::get_if<double>(&m_value)) {
        // Infinity and NaN have no integer value and converting them is undefined, so they are
        // written as text.
        if (!std::isfinite(*decimal)) return QString::number(*decimal);
        // Cuts towards zero: 2.9 gives "2" and -2.9 gives "-2".
        return QString::number(qint64(*decimal));
    }
    // Cannot throw: both number types have returned above, so only text is left.
    return std::get<QString>(m_value);
}

QString FormatArgument::asDecimal(const QLocale& locale, int precision) const
{
    if (const auto* decimal = std::get_if<double>(&m_value)) return locale.toString(*decimal, 'f', precision);
    // Goes through double, so an integer beyond 2^53 may lose its last digits.
    if (const auto* integer = std::get_if<qint64>(&m_value)) return locale.toString(double(*integer), 'f', precision);
    return std::get<QString>(m_value);
}

namespace AppL10nFormatter {

namespace {

enum class Kind { integer, text, decimal };

struct Placeholder {
    int length = 0; // characters consumed after the '%'
    int position = -1; // explicit argument number (0-based), or -1
    Kind kind = Kind::text;
    int precision = 6;
};

bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// Parses the placeholder that starts after a '%' at `start`; length 0 when there is none.
Placeholder parse(const QString& pattern, int start)
{
    Placeholder placeholder;
    int i = start;
    const int size = int(pattern.size());
    int number = 0;
    int digits = 0;
    // At most three digits, which keeps the number small; in "%1000$d" the fourth digit stands
    // where '$' must be, so it is no placeholder.
    while (i < size && isDigit(pattern[i]) && digits < 3) {
        number = number * 10 + pattern[i].digitValue();
        ++i;
        ++digits;
    }
    if (digits > 0) {
        // Digits are accepted only as a position, not as a width: "%5d" is refused, and so is
        // "%0$@", as positions start at 1.
        if (i >= size || pattern[i] != QLatin1Char('$') || number == 0) return {};
        placeholder.position = number - 1;
        ++i;
    }
    if (i < size && pattern[i] == QLatin1Char('@')) {
        placeholder.kind = Kind::text;
        placeholder.length = i + 1 - start;
        return placeholder;
    }
    if (i < size && pattern[i] == QLatin1Char('.')) {
        int precision = 0;
        int precisionDigits = 0;
        ++i;
        while (i < size && isDigit(pattern[i]) && precisionDigits < 2) {
            precision = precision * 10 + pattern[i].digitValue();
            ++i;
            ++precisionDigits;
        }
        // "%.f" has no digits and "%.100f" has too many; both are refused.
        if (precisionDigits == 0 || i >= size || pattern[i] != QLatin1Char('f')) return {};
        placeholder.kind = Kind::decimal;
        placeholder.precision = precision;
        placeholder.length = i + 1 - start;
        return placeholder;
    }
    if (i < size && pattern[i] == QLatin1Char('f')) {
        placeholder.kind = Kind::decimal;
        placeholder.length = i + 1 - start;
        return placeholder;
    }
    // The length prefix is skipped without effect, as integers are stored in 64 bits. It is valid
    // only before d, i or u, so "%lf" is refused.
    int longs = 0;
    while (i < size && pattern[i] == QLatin1Char('l') && longs < 2) {
        ++i;
        ++longs;
    }
    if (i < size &&
        (pattern[i] == QLatin1Char('d') || pattern[i] == QLatin1Char('i') || pattern[i] == QLatin1Char('u'))) {
        placeholder.kind = Kind::integer;
        placeholder.length = i + 1 - start;
        return placeholder;
    }
    return {};
}

} // namespace

QString format(const QString& pattern, const std::vector<FormatArgument>& arguments, const QLocale& locale)
{
    QString result;
    result.reserve(pattern.size() + 16);
    int nextArgument = 0;
    const int size = int(pattern.size());
    for (int i = 0; i < size; ++i) {
        const QChar c = pattern[i];
        if (c != QLatin1Char('%') || i + 1 >= size) {
            result += c;
            continue;
        }
        if (pattern[i + 1] == QLatin1Char('%')) {
            result += QLatin1Char('%');
            ++i;
            continue;
        }
        const Placeholder placeholder = parse(pattern, i + 1);
        if (placeholder.length == 0) {
            // Only the '%' is copied here; the following characters go through the loop as usual,
            // so "50% off" comes out unchanged.
            result += c;
            continue;
        }
        // Explicit positions do not move the running counter: "%2$@ %@" takes the second argument
        // and then the first.
        const int index = placeholder.position >= 0 ? placeholder.position : nextArgument++;
        if (index < 0 || index >= int(arguments.size())) {
            // The extra 1 is the '%', which length leaves out.
            result += pattern.mid(i, placeholder.length + 1);
        } else {
            const FormatArgument& argument = arguments[size_t(index)];
            switch (placeholder.kind) {
            case Kind::integer: result += argument.asInteger(); break;
            case Kind::text: result += argument.asText(locale); break;
            case Kind::decimal: result += argument.asDecimal(locale, placeholder.precision); break;
            }
        }
        // Stops on the placeholder's last character, and the loop's ++i steps past it: "%2$@" has
        // length 3.
        i += placeholder.length;
    }
    return result;
}

} // namespace AppL10nFormatter

} // namespace borealith::l10n
