/*
 * Checks how the exhibit caption's texts become at most two lines, a title and a detail, without
 * any view or layout. The table rows go through exhibitCaptionLines and then nonEmptyStrings, so
 * an empty line disappears, and a single line left over does not tell which of the two it was.
 */
#include "templates/minimal/ExhibitCaptionLines.h"

#include <gtest/gtest.h>

using namespace borealith::templates;

namespace {

// text1 replaces title, and text2 replaces the whole camera and label pair, unless they are blank.
// An entry of {} is an empty string.
struct LinesCase {
    const char* name;
    QString text1, title, text2, camera, label, divider;
    QStringList lines;
};

class ExhibitCaptionLinesTest : public ::testing::TestWithParam<LinesCase> {};

TEST_P(ExhibitCaptionLinesTest, ComposesTitleAndDetail)
{
    const LinesCase& c = GetParam();
    const ExhibitCaptionTexts texts = exhibitCaptionLines(c.text1, c.title, c.text2, c.camera, c.label, c.divider);
    EXPECT_EQ(nonEmptyStrings(texts.title, texts.detail), c.lines);
}

const QString bar = QStringLiteral("|");

// Whitespace, including line breaks and Unicode spaces, is trimmed and collapsed within each part
// before joining. The divider loses its outer spaces and is set between two new ones, so a blank
// divider leaves just those two: "A  B". Collapsing after the join would reduce them to one. With
// only one part present no divider appears.
INSTANTIATE_TEST_SUITE_P(
    Examples, ExhibitCaptionLinesTest,
    ::testing::Values(
        LinesCase{"TitleCollapsedAndCamera",
                  {},
                  "  Morning   fog ",
                  {},
                  "Maker Model",
                  {},
                  bar,
                  {"Morning fog", "Maker Model"}},
        LinesCase{
            "CameraAndLabelJoined", {}, {}, {}, "Maker Model", "Silver print", bar, {"Maker Model | Silver print"}},
        LinesCase{"TitleAlone", {}, "Harbour", {}, {}, {}, bar, {"Harbour"}},
        LinesCase{"BlankDividerGivesTwoSpaces",
                  {},
                  "Harbour",
                  {},
                  "Maker Model",
                  "Silver print",
                  "   ",
                  {"Harbour", "Maker Model  Silver print"}},
        LinesCase{"NothingToShow", {}, {}, {}, {}, {}, bar, {}},
        LinesCase{"OwnTextsWin",
                  "Untitled, 2024",
                  "Harbour",
                  "Gift of the artist",
                  "Maker Model",
                  {},
                  bar,
                  {"Untitled, 2024", "Gift of the artist"}},
        LinesCase{"BlankOwnTitleFallsBack", " \n\t ", "Harbour", {}, {}, {}, bar, {"Harbour"}},
        LinesCase{"LabelAloneHasNoSeparator", {}, {}, "   ", {}, "Silver print", bar, {"Silver print"}},
        LinesCase{"LineBreakInsideLabel", {}, {}, {}, {}, "Silver\ngelatin print", bar, {"Silver gelatin print"}},
        LinesCase{"DividerTrimmedAtEndsOnly", {}, {}, {}, "A", "B", " · · ", {"A · · B"}},
        LinesCase{"EmptyDivider", {}, {}, {}, "A", "B", {}, {"A  B"}},
        LinesCase{"CameraRunsCollapsed", {}, {}, {}, "Maker    Model", {}, bar, {"Maker Model"}},
        LinesCase{"UnicodeSpacesCollapse",
                  {},
                  QStringLiteral("Morning\u00a0\u2003fog\u2028"),
                  {},
                  {},
                  {},
                  bar,
                  {"Morning fog"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(NonEmptyStringsTest, KeepsOrderAndDoesNotTrim)
{
    // The leading space survives: a string is dropped only when it is empty, so blank texts have
    // to be cleaned before they get here.
    EXPECT_EQ(nonEmptyStrings(QStringLiteral(" a"), QString()), QStringList{QStringLiteral(" a")});
    EXPECT_EQ(nonEmptyStrings(QString(), QStringLiteral("b")), QStringList{QStringLiteral("b")});
    // The parentheses around the list below keep its comma from splitting the macro's arguments.
    EXPECT_EQ(nonEmptyStrings(QStringLiteral("a"), QStringLiteral("b")),
              (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
}

} // namespace
