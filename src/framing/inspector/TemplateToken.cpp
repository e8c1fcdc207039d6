/*
 * Ties each token to its raw text and chip title through one table, and builds placeholders from
 * it. Lookups by token index the table, while lookups by text search it.
 */
#include "framing/inspector/TemplateToken.h"

#include "l10n/AppL10n.h"

namespace borealith::framing::inspector {

namespace {

struct TokenRow {
    TemplateToken token;
    const char* raw;
    QString title;
};

const std::array<TokenRow, 8>& rows()
{
    // The order must match the enum, since row() uses the token's number as index: takenAt is 7
    // and needs the eighth row. A swapped row would give a token another's text and title.
    static const std::array<TokenRow, 8> table{{
        {TemplateToken::maker, "MAKER", L10N_KEY("厂商")},
        {TemplateToken::body, "BODY", L10N_KEY("机型")},
        {TemplateToken::lens, "LENS", L10N_KEY("镜头")},
        {TemplateToken::focal, "MM", L10N_KEY("焦距")},
        {TemplateToken::aperture, "F", L10N_KEY("光圈")},
        {TemplateToken::shutter, "SEC", L10N_KEY("快门")},
        {TemplateToken::iso, "ISO", QStringLiteral("ISO")},
        {TemplateToken::takenAt, "TAKEN_AT", L10N_KEY("拍摄时间")},
    }};
    return table;
}

const TokenRow& row(TemplateToken token)
{
    return rows()[size_t(token)];
}

// Line breaks and the Unicode line and paragraph separators are not blank, so trimming stops at
// them.
bool isBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') ||
        (c.isSpace() && c != QLatin1Char('\n') && c != QLatin1Char('\r') && c.category() != QChar::Separator_Line &&
         c.category() != QChar::Separator_Paragraph);
}

} // namespace

QString rawValue(TemplateToken token)
{
    return QString::fromLatin1(row(token).raw);
}

std::optional<TemplateToken> templateTokenFromRawValue(const QString& text)
{
    for (const TokenRow& r : rows())
        if (text == QLatin1String(r.raw)) return r.token;
    return std::nullopt;
}

QString placeholder(TemplateToken token)
{
    return QLatin1Char('{') + rawValue(token) + QLatin1Char('}');
}

QString chipTitle(TemplateToken token)
{
    return row(token).title;
}

QString appending(TemplateToken token, const QString& line)
{
    // For iso, "  f {F} " is trimmed to "f {F}" and becomes "f {F} {ISO}". In a wholly blank line
    // start reaches end, the second loop does nothing and "{ISO}" stands alone.
    qsizetype start = 0, end = line.size();
    while (start < end && isBlank(line[start])) ++start;
    while (end > start && isBlank(line[end - 1])) --end;
    const QString trimmed = line.mid(start, end - start);
    return trimmed.isEmpty() ? placeholder(token) : trimmed + QLatin1Char(' ') + placeholder(token);
}

} // namespace borealith::framing::inspector
