#include "library/FileNameOrder.h"

namespace borealith::library {

namespace {

bool isAsciiDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// Compares the digit runs starting at i and j by value (leading zeros ignored) and advances
// both indices past them.
int compareNumberRuns(const QString& lhs, qsizetype& i, const QString& rhs, qsizetype& j)
{
    auto significant = [](const QString& text, qsizetype& pos) {
        while (pos < text.size() && text[pos] == QLatin1Char('0')) ++pos;
        const qsizetype start = pos;
        while (pos < text.size() && isAsciiDigit(text[pos])) ++pos;
        return QStringView(text).mid(start, pos - start);
    };
    const QStringView a = significant(lhs, i);
    const QStringView b = significant(rhs, j);
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    const int digits = a.compare(b);
    return digits < 0 ? -1 : (digits > 0 ? 1 : 0);
}

} // namespace

// Written out rather than taken from QCollator: its numeric mode silently does nothing in the
// C locale, and the library's order must not depend on how the process was started.
int localizedStandardCompare(const QString& lhs, const QString& rhs)
{
    qsizetype i = 0;
    qsizetype j = 0;
    while (i < lhs.size() && j < rhs.size()) {
        if (isAsciiDigit(lhs[i]) && isAsciiDigit(rhs[j])) {
            if (int byValue = compareNumberRuns(lhs, i, rhs, j); byValue != 0) return byValue;
            continue;
        }
        const char32_t a = QChar::toCaseFolded(lhs[i].unicode());
        const char32_t b = QChar::toCaseFolded(rhs[j].unicode());
        if (a != b) return a < b ? -1 : 1;
        ++i;
        ++j;
    }
    if (i < lhs.size()) return 1;
    if (j < rhs.size()) return -1;
    return 0;
}

FileNameSortKey localizedStandardSortKey(const QString& name)
{
    // A run of digits becomes '0' (where any digit would stand against a letter), its count of
    // significant digits, then those digits: runs against runs compare by length, then digit by
    // digit, as numbers do. Everything else is its case-folded code unit.
    FileNameSortKey key;
    key.reserve(std::size_t(name.size()) + 2);
    qsizetype i = 0;
    while (i < name.size()) {
        if (!isAsciiDigit(name[i])) {
            key.push_back(QChar::toCaseFolded(name[i].unicode()));
            ++i;
            continue;
        }
        while (i < name.size() && name[i] == QLatin1Char('0')) ++i;
        const qsizetype start = i;
        while (i < name.size() && isAsciiDigit(name[i])) ++i;
        key.push_back(U'0');
        key.push_back(char32_t(i - start));
        for (qsizetype k = start; k < i; ++k) key.push_back(name[k].unicode());
    }
    return key;
}

} // namespace borealith::library
