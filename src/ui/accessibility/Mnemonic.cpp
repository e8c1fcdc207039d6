/*
 * Marks the first match of a letter in a menu title, ignoring case, or appends the letter in
 * brackets.
 */
#include "ui/accessibility/Mnemonic.h"

namespace borealith::ui {

QString withMnemonic(const QString& title, char letter)
{
    QString escaped = title;
    escaped.replace(QLatin1Char('&'), QStringLiteral("&&"));
    const QChar key = QChar::fromLatin1(letter);
    for (qsizetype i = 0; i < escaped.size(); ++i) {
        // "A&B" with 'B' is escaped to "A&&B"; the scan steps over both ampersands and returns
        // "A&&&B".
        if (escaped[i] == QLatin1Char('&')) {
            ++i; // an escaped ampersand
            continue;
        }
        if (escaped[i].toUpper() == key.toUpper()) return escaped.left(i) + QLatin1Char('&') + escaped.mid(i);
    }
    return escaped + QStringLiteral("(&") + key.toUpper() + QLatin1Char(')');
}

} // namespace borealith::ui
