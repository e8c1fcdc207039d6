/*
 * Chooses and joins the caption texts. Each text is collapsed before it is tested for emptiness,
 * so one made of spaces alone gives way to its fallback.
 */
#include "templates/minimal/ExhibitCaptionLines.h"

namespace borealith::templates {

namespace {

// Splits at every Unicode white-space character, drops the empty pieces, joins with one space.
QString collapsed(const QString& text)
{
    return text.simplified();
}

QString firstNonEmpty(const QString& text, const QString& fallback)
{
    const QString own = collapsed(text);
    return own.isEmpty() ? collapsed(fallback) : own;
}

} // namespace

ExhibitCaptionTexts exhibitCaptionLines(const QString& titleText, const QString& fallbackTitle,
                                        const QString& detailText, const QString& fallbackDetail,
                                        const QString& extraDetail, const QString& separator)
{
    const QString trimmedSeparator = separator.trimmed();
    const QString joiner = trimmedSeparator.isEmpty() ? QStringLiteral("  ")
                                                      : QStringLiteral(" ") + trimmedSeparator + QStringLiteral(" ");
    // The extra detail has no fallback. With an empty detail text, fallback "A", extra "B" and
    // separator "|" the line reads "A | B"; without the extra it is just "A", with no separator
    // left over.
    return {firstNonEmpty(titleText, fallbackTitle),
            nonEmptyStrings(firstNonEmpty(detailText, fallbackDetail), collapsed(extraDetail)).join(joiner)};
}

QStringList nonEmptyStrings(const QString& first, const QString& second)
{
    QStringList kept;
    if (!first.isEmpty()) kept << first;
    if (!second.isEmpty()) kept << second;
    return kept;
}

} // namespace borealith::templates
