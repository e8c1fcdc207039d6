#include "updates/VersionNumber.h"

#include <algorithm>

namespace borealith::updates {

namespace {

bool isDigits(const QString& text)
{
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

QString withoutLeadingZeros(const QString& digits)
{
    qsizetype first = 0;
    while (first + 1 < digits.size() && digits[first] == u'0') ++first;
    return digits.mid(first);
}

// Two digit runs without leading zeros, by value: the longer is larger, else the first
// differing digit decides.
std::strong_ordering compareNumbers(const QString& a, const QString& b)
{
    if (a.size() != b.size()) return a.size() <=> b.size();
    const int order = a.compare(b);
    return order <=> 0;
}

std::strong_ordering compareLabelPieces(const QString& a, const QString& b)
{
    const bool aNumeric = isDigits(a);
    const bool bNumeric = isDigits(b);
    if (aNumeric && bNumeric) return compareNumbers(withoutLeadingZeros(a), withoutLeadingZeros(b));
    if (aNumeric != bNumeric) return aNumeric ? std::strong_ordering::less : std::strong_ordering::greater;
    return a.compare(b) <=> 0;
}

} // namespace

VersionNumber VersionNumber::parse(const QString& text)
{
    const QString trimmed = text.trimmed();
    // The numbers end at the first character that is neither an ASCII digit nor a dot.
    auto isCoreCharacter = [](QChar c) { return (c >= u'0' && c <= u'9') || c == u'.'; };
    qsizetype coreEnd = 0;
    while (coreEnd < trimmed.size() && isCoreCharacter(trimmed[coreEnd])) ++coreEnd;

    VersionNumber version;
    for (const QString& piece : trimmed.left(coreEnd).split(u'.', Qt::SkipEmptyParts))
        version.components.append(withoutLeadingZeros(piece));

    QString label = trimmed.mid(coreEnd);
    // "-beta.2" and "+beta" carry their separator; "rc1" does not.
    if (label.startsWith(u'-') || label.startsWith(u'+')) label.remove(0, 1);
    if (!label.isEmpty()) {
        version.prerelease = label.split(u'.', Qt::SkipEmptyParts);
        // A label of separators only still marks a pre-release.
        if (version.prerelease.isEmpty()) version.prerelease.append(label);
    }
    return version;
}

std::strong_ordering operator<=>(const VersionNumber& a, const VersionNumber& b)
{
    const qsizetype count = std::max(a.components.size(), b.components.size());
    static const QString zero = QStringLiteral("0");
    for (qsizetype i = 0; i < count; ++i) {
        const QString& left = i < a.components.size() ? a.components[i] : zero;
        const QString& right = i < b.components.size() ? b.components[i] : zero;
        if (auto order = compareNumbers(left, right); order != 0) return order;
    }
    // Same numbers: the release is newer than any of its pre-releases.
    if (a.prerelease.isEmpty() != b.prerelease.isEmpty())
        return a.prerelease.isEmpty() ? std::strong_ordering::greater : std::strong_ordering::less;
    const qsizetype pieces = std::min(a.prerelease.size(), b.prerelease.size());
    for (qsizetype i = 0; i < pieces; ++i)
        if (auto order = compareLabelPieces(a.prerelease[i], b.prerelease[i]); order != 0) return order;
    return a.prerelease.size() <=> b.prerelease.size();
}

bool isVersionNewer(const QString& candidate, const QString& reference)
{
    return VersionNumber::parse(candidate) > VersionNumber::parse(reference);
}

} // namespace borealith::updates
