/*
 * Turns a template line into text in one pass from left to right. Each turn of the loop takes the
 * literal before a placeholder together with the placeholder, and either drops the pair or adds it
 * to a list of parts. What follows the last placeholder is judged after the loop, and the parts
 * are then joined.
 */
#include "framemodel/TemplateTokens.h"

#include <QStringList>

namespace borealith::framemodel {

namespace {

// White space and line breaks, as trimmed at both ends of values, prefixes, parts and the tail.
QString trimmed(const QString& text)
{
    return text.trimmed();
}

// Marks count as well, so text made only of combining signs is not taken for punctuation.
bool isAlphanumeric(char32_t scalar)
{
    switch (QChar::category(scalar)) {
    case QChar::Letter_Uppercase:
    case QChar::Letter_Lowercase:
    case QChar::Letter_Titlecase:
    case QChar::Letter_Modifier:
    case QChar::Letter_Other:
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
    case QChar::Number_DecimalDigit:
    case QChar::Number_Letter:
    case QChar::Number_Other: return true;
    default: return false;
    }
}

} // namespace

bool containsAlphanumerics(const QString& text)
{
    for (char32_t scalar : text.toUcs4())
        if (isAlphanumeric(scalar)) return true;
    return false;
}

QString expandTemplateTokens(const QString& line, const QHash<QString, QString>& values, const QString& separator)
{
    QStringList parts;
    qsizetype position = 0;
    QString tail;
    while (true) {
        const qsizetype open = line.indexOf(QLatin1Char('{'), position);
        const qsizetype close = open < 0 ? -1 : line.indexOf(QLatin1Char('}'), open);
        if (open < 0 || close < 0) {
            // No placeholder left, or an unclosed brace: the rest is tail text as written.
            tail = line.mid(position);
            break;
        }
        const QString prefix = line.mid(position, open - position);
        const QString name = line.mid(open + 1, close - open - 1);
        // Moved on before the value is looked at, so the `continue` below cannot read the same
        // placeholder again.
        position = close + 1;

        QString part;
        auto found = values.constFind(name);
        if (found != values.constEnd()) {
            const QString value = trimmed(*found);
            if (value.isEmpty()) continue; // the whole segment goes, prefix included
            QString cleanPrefix = trimmed(prefix);
            // With MM and F blank, "{MM} {F} | {TAKEN_AT}" gives only the value of TAKEN_AT: no
            // part precedes it, so its "|" goes. With MM filled, the part becomes "| " and the
            // value.
            if (parts.isEmpty() && !cleanPrefix.isEmpty() && !containsAlphanumerics(cleanPrefix)) cleanPrefix.clear();
            part = cleanPrefix.isEmpty() ? value : cleanPrefix + QLatin1Char(' ') + value;
        } else {
            // The prefix stays even in a first part: "| {X}" with X unknown keeps its bar.
            part = prefix + QLatin1Char('{') + name + QLatin1Char('}');
        }
        part = trimmed(part);
        if (!part.isEmpty()) parts << part;
    }
    tail = trimmed(tail);
    // A tail of bare punctuation needs a part before it, so a line of just "|" expands to nothing.
    if (!tail.isEmpty() && (!parts.isEmpty() || containsAlphanumerics(tail))) parts << tail;
    return parts.join(separator);
}

} // namespace borealith::framemodel
