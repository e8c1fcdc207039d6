#pragma once

// Fills the placeholders of a (translated) format text with values, without ever handing the
// text to printf: a translation with a wrong or extra placeholder shows it literally instead
// of reading garbage from the stack.
//
// Placeholders: "%d", "%i", "%ld", "%lld", "%u", "%lu", "%llu" (integers, plain digits), "%@"
// (text), "%f" / "%.Nf" (decimals in the language's locale), each optionally positional
// ("%2$@"), and "%%" for a percent sign. A placeholder without a matching argument is left as
// written; an argument of the other kind is converted (an integer for "%@" gives its digits).

#include <QLocale>
#include <QString>

#include <variant>
#include <vector>

namespace borealith::l10n {

class FormatArgument {
public:
    template <class I, std::enable_if_t<std::is_integral_v<I> && !std::is_same_v<I, bool>, int> = 0>
    FormatArgument(I value) : m_value(qint64(value))
    {}
    FormatArgument(double value) : m_value(value) {}
    FormatArgument(QString value) : m_value(std::move(value)) {}
    FormatArgument(const char* utf8) : m_value(QString::fromUtf8(utf8)) {}

    QString asText(const QLocale& locale) const;
    QString asInteger() const;
    QString asDecimal(const QLocale& locale, int precision) const;

private:
    std::variant<qint64, double, QString> m_value;
};

namespace AppL10nFormatter {

QString format(const QString& pattern, const std::vector<FormatArgument>& arguments,
               const QLocale& locale = QLocale::c());

} // namespace AppL10nFormatter

} // namespace borealith::l10n
