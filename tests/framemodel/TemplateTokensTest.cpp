/*
 * Checks how a template line with names in braces is filled from a table of values. The line is
 * split into parts, each a token with the text before it; values and prefixes are trimmed and the
 * parts joined with the separator. A known name with a blank value drops out together with its
 * prefix, while an unknown name stays as written. A result without any letter or digit becomes
 * empty, which is the question containsAlphanumerics answers for a text in any script.
 */
#include "framemodel/TemplateTokens.h"

#include <gtest/gtest.h>

using namespace borealith::framemodel;

namespace {

struct TokenCase {
    const char* name;
    QString line;
    QHash<QString, QString> values;
    QString separator;
    QString expected;
};

const QHash<QString, QString> kAll{
    {"MAKER", "Fujifilm"}, {"BODY", "X-T5"}, {"LENS", "XF 23mm"}, {"ISO", "ISO 200"},
    {"MM", "23mm"},        {"F", "ƒ/2"},     {"SEC", "1/250s"},   {"TAKEN_AT", "2026.06.19"},
};

// Enters each name with an empty value before filling in those given. That makes the others known
// but absent, so their tokens vanish; left out of the table they would count as unknown and stay
// in the line as written.
QHash<QString, QString> with(std::initializer_list<std::pair<const char*, const char*>> present)
{
    QHash<QString, QString> values;
    for (const char* name : {"MAKER", "BODY", "LENS", "ISO", "MM", "F", "SEC", "TAKEN_AT"})
        values.insert(name, QString());
    // Inserting a name again replaces its empty value.
    for (const auto& [name, value] : present) values.insert(QString::fromUtf8(name), QString::fromUtf8(value));
    return values;
}

class ExpandTemplateTokensTest : public ::testing::TestWithParam<TokenCase> {};

TEST_P(ExpandTemplateTokensTest, Expands)
{
    const TokenCase& c = GetParam();
    EXPECT_EQ(expandTemplateTokens(c.line, c.values, c.separator), c.expected);
}

const QString sp = QStringLiteral(" ");

// With only F and SEC set, "{ISO} · {MM} · {F} · {SEC}" loses its first two parts. F now leads, so
// its dot is dropped, while SEC keeps its own: "ƒ/2 · 1/250s". A leading prefix with letters, such
// as "Lens:", stays. Text after the last token is a part too, so "{ISO} !" joined with "/" ends in
// "/!".
INSTANTIATE_TEST_SUITE_P(
    Lines, ExpandTemplateTokensTest,
    ::testing::Values(
        TokenCase{"MakerAndBody", "{MAKER} {BODY}", kAll, sp, "Fujifilm X-T5"},
        TokenCase{"MakerOff", "{MAKER} {BODY}", with({{"BODY", "X-T5"}}), sp, "X-T5"},
        TokenCase{"ExposureOffDropsPipe", "{MM} {F} {SEC} {ISO} | {TAKEN_AT}", with({{"TAKEN_AT", "2026.06.19"}}), sp,
                  "2026.06.19"},
        TokenCase{"ExposureOnKeepsPipe", "{MM} {F} {SEC} {ISO} | {TAKEN_AT}", kAll, sp,
                  "23mm ƒ/2 1/250s ISO 200 | 2026.06.19"},
        TokenCase{"AdjacentTokensArePartsOfTheirOwn", "{MM}{F}{SEC}{ISO}", kAll, "  ", "23mm  ƒ/2  1/250s  ISO 200"},
        TokenCase{"PunctuationOnlyLineIsEmpty", " | · / ", kAll, sp, ""}, TokenCase{"EmptyLine", "", kAll, sp, ""},
        TokenCase{"BlankLine", "  \n ", kAll, sp, ""},
        TokenCase{"DotPrefixDroppedOnlyFirst", "{ISO} · {MM} · {F} · {SEC}", with({{"F", "ƒ/2"}, {"SEC", "1/250s"}}),
                  sp, "ƒ/2 · 1/250s"},
        TokenCase{"UnknownPlaceholderStaysWithPrefix", "Shot {WHO} on {BODY}", kAll, sp, "Shot {WHO} on X-T5"},
        TokenCase{"EmptyBracesStay", "a {} b", kAll, sp, "a {} b"},
        TokenCase{"EmptyNameKnown", "x{}", QHash<QString, QString>{{"", "value"}}, sp, "x value"},
        TokenCase{"NoDictionaryKeepsEverything", "{MAKER} {BODY}", {}, sp, "{MAKER} {BODY}"},
        TokenCase{"UnclosedBraceAfterParts", "{BODY} {oops", kAll, sp, "X-T5 {oops"},
        TokenCase{"UnclosedBraceAloneWithLetters", "{oops", kAll, sp, "{oops"},
        TokenCase{"UnclosedBraceAloneWithoutLetters", "- {", kAll, sp, ""},
        TokenCase{"SpacesValueIsAbsent", "by {MAKER}", QHash<QString, QString>{{"MAKER", "   "}}, sp, ""},
        TokenCase{"ValuesAndPrefixesAreTrimmed", "  Lens:  {LENS} ", QHash<QString, QString>{{"LENS", " 50mm\n"}}, sp,
                  "Lens: 50mm"},
        TokenCase{"TailAfterPartsKept", "{ISO} !", kAll, "/", "ISO 200/!"},
        TokenCase{"SeparatorOnlyBetweenParts", "{MM}", kAll, " | ", "23mm"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ContainsAlphanumericsTest, LettersMarksAndDigitsOfAnyScript)
{
    struct Row {
        QString text;
        bool expected;
    };
    // The last row is one character but two UTF-16 units, neither of which is a letter by itself,
    // so the text must be read by code points.
    for (const Row& row : {Row{"", false}, Row{" | · — / ", false}, Row{"a", true}, Row{"7", true}, Row{"光", true},
                           Row{"の", true}, Row{"\u0301", true} /* combining mark */, Row{"€ ©", false},
                           Row{QString::fromUcs4(U"\U00020000"), true} /* CJK extension B, outside the BMP */})
        EXPECT_EQ(containsAlphanumerics(row.text), row.expected) << row.text.toStdString();
}

} // namespace
