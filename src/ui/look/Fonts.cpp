/*
 * Builds fonts from three family lists through withFamilies(); the named fonts at the end fix just
 * a size and weight. Qt tries the families in order, also for characters the first one lacks, so
 * the order of each list matters.
 */
#include "ui/look/Fonts.h"

#include <QStringList>

namespace borealith::ui::Fonts {

namespace {

QFont withFamilies(const QStringList& families, double pixelSize, QFont::Weight weight)
{
    QFont font;
    font.setFamilies(families);
    // Qt takes whole pixel sizes above 0, so 10.5 becomes 11 and 0.3 becomes 1.
    font.setPixelSize(qMax(1, qRound(pixelSize)));
    font.setWeight(weight);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

} // namespace

QFont system(double pixelSize, QFont::Weight weight)
{
    static const QStringList families{QStringLiteral("Inter"), QStringLiteral("Noto Sans"),
                                      QStringLiteral("DejaVu Sans"), QStringLiteral("Noto Sans CJK SC")};
    return withFamilies(families, pixelSize, weight);
}

QFont monospacedDigits(double pixelSize, QFont::Weight weight)
{
    // Noto Sans and DejaVu Sans draw their default digits at one width; Inter's differ.
    static const QStringList families{QStringLiteral("Noto Sans"), QStringLiteral("DejaVu Sans"),
                                      QStringLiteral("Noto Sans CJK SC")};
    return withFamilies(families, pixelSize, weight);
}

QFont monospaced(double pixelSize, QFont::Weight weight)
{
    static const QStringList families{QStringLiteral("DejaVu Sans Mono"), QStringLiteral("Noto Sans Mono"),
                                      QStringLiteral("Noto Sans Mono CJK SC")};
    QFont font = withFamilies(families, pixelSize, weight);
    // Asks Qt for a fixed-width substitute when none of the listed families is installed.
    font.setStyleHint(QFont::Monospace);
    return font;
}

QFont headerTitle()
{
    return system(13, QFont::DemiBold);
}

QFont headerSubtitle()
{
    // Rounds to 12 pixels, one below the title's 13.
    return system(11.5);
}

QFont sidebarRow()
{
    return system(13);
}

QFont sidebarSection()
{
    return system(11, QFont::DemiBold);
}

QFont sidebarCount()
{
    // Digits of one width keep a badge steady when 111 turns into 888.
    return monospacedDigits(11, QFont::Medium);
}

} // namespace borealith::ui::Fonts
