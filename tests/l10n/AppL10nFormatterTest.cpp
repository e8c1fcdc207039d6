/*
 * Checks that the formatter fills printf-style placeholders from a list of typed arguments, leaves
 * what it cannot fill as text, and writes decimals the way the given locale does.
 */
#include "l10n/AppL10nFormatter.h"

#include <gtest/gtest.h>

#include <climits>

using namespace borealith::l10n;

TEST(AppL10nFormatter, FillsPlaceholdersWithoutPrintf)
{
    struct Case {
        const char* pattern;
        std::vector<FormatArgument> arguments;
        const char* expected;
    };
    // The argument's own type decides how it is written, so a mismatched specifier still gives
    // readable text. Positions count from 1: "%2$@ — %1$d" with 7 and "Ordner" takes the second
    // argument first, while position 0 matches nothing and stays as written.
    const std::vector<Case> cases = {
        {"已导出 %d 张到 %@", {12, QStringLiteral("桌面")}, "已导出 12 张到 桌面"},
        {"%lld bytes", {qint64(LLONG_MAX)}, "9223372036854775807 bytes"},
        {"%ld / %u / %i", {-3, 4u, 5}, "-3 / 4 / 5"},
        {"%2$@ — %1$d", {7, QStringLiteral("Ordner")}, "Ordner — 7"},
        {"100%%", {}, "100%"},
        {"%@ %@", {QStringLiteral("only one")}, "only one %@"}, // missing argument stays visible
        {"%s %n %x", {1, 2, 3}, "%s %n %x"}, // printf-only specifiers stay text
        {"%@", {42}, "42"}, // an integer as text
        {"%d", {QStringLiteral("%n%n%n")}, "%n%n%n"}, // text is never interpreted
        {"%.1f MB", {2.24}, "2.2 MB"},
        {"trailing %", {}, "trailing %"},
        {"%0$@ %1$@", {QStringLiteral("a")}, "%0$@ a"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AppL10nFormatter::format(QString::fromUtf8(c.pattern), c.arguments), QString::fromUtf8(c.expected))
            << c.pattern;
    }
}

TEST(AppL10nFormatter, DecimalsFollowTheLocale)
{
    // The precision pads as well as rounds: 1.5 with two decimals becomes 1,50 in German.
    EXPECT_EQ(AppL10nFormatter::format(QStringLiteral("%.2f"), {1.5}, QLocale(QStringLiteral("de"))),
              QStringLiteral("1,50"));
    EXPECT_EQ(AppL10nFormatter::format(QStringLiteral("%.2f"), {1.5}, QLocale(QStringLiteral("en"))),
              QStringLiteral("1.50"));
}
