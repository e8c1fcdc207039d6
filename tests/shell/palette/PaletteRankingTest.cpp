#include "shell/palette/PaletteRanking.h"

#include <gtest/gtest.h>

#include <QStringList>

using namespace borealith::shell;

namespace {

PaletteCommand command(QString id, QString title, QString subtitle = {}, QString keywords = {}, QString shortcut = {})
{
    return PaletteCommand{id, title, subtitle, QStringLiteral("star"), keywords, shortcut, {}};
}

QStringList idsOf(const std::vector<PaletteCommand>& commands)
{
    QStringList ids;
    for (const auto& c : commands) ids << c.id;
    return ids;
}

} // namespace

TEST(PaletteRanking, ScoresByWhereTheQueryStands)
{
    struct Case {
        PaletteCommand command;
        std::optional<int> score;
    };
    const Case cases[] = {
        {command("a", "Photo library"), 3}, // the title begins with it
        {command("b", "All photos"), 2}, // a word of the title does
        {command("c", "Xphoto"), 1}, // the title contains it
        {command("d", "Other", "Photo tools"), 1}, // the subtitle contains it
        {command("e", "Other", "", "camera photograph"), 1}, // the keywords contain it
        {command("f", "Other", "", "", "photo"), std::nullopt}, // the shortcut is never matched
        {command("g", "All-photos"), 1}, // only spaces separate words
        {command("h", "Grid"), std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(matchScore("pho", c.command), c.score) << c.command.id.toStdString();
}

// Typing a whole word finds the command that says it before one whose word only begins so:
// "frame" is Add Frame, not the Framed collection, whichever the window lists first.
TEST(PaletteRanking, AWordThatIsTheQueryComesFirst)
{
    const std::vector<PaletteCommand> commands = {command("go-framed", "Framed", "Go to"),
                                                  command("stage-frame", "Add Frame")};
    EXPECT_EQ(matchScore("frame", commands[1]), 4);
    EXPECT_EQ(matchScore("Frame ", commands[1]), 4);
    EXPECT_EQ(matchScore("frame", commands[0]), 3);
    EXPECT_EQ(idsOf(rankedCommands(commands, "frame")), (QStringList{"stage-frame", "go-framed"}));
    EXPECT_EQ(idsOf(rankedCommands(commands, "fram")), (QStringList{"go-framed", "stage-frame"}));
}

TEST(PaletteRanking, QueryIsTrimmedOfSpacesAndTabsAndLowerCased)
{
    const PaletteCommand photo = command("a", "Photo library");
    EXPECT_EQ(matchScore("  \tPHO \t", photo), 3);
    EXPECT_EQ(matchScore(" \t ", photo), 0);
    EXPECT_EQ(matchScore("", photo), 0);
    EXPECT_EQ(matchScore("pho\n", photo), std::nullopt); // a line break is not trimmed
    EXPECT_EQ(matchScore("全部", command("b", "全部照片")), 3);
}

TEST(PaletteRanking, BestFirstAndTiesInListOrder)
{
    const std::vector<PaletteCommand> commands = {
        command("sub", "Other", "photo"), command("word", "All photos"),  command("prefix", "Photos"),
        command("none", "Grid"),          command("word2", "Edit photo"), command("prefix2", "photo wall"),
    };
    // A title with the whole word first, then one beginning with it, then a word beginning with it.
    EXPECT_EQ(idsOf(rankedCommands(commands, "photo")), (QStringList{"word2", "prefix2", "prefix", "word", "sub"}));
    EXPECT_EQ(idsOf(rankedCommands(commands, "pho")), (QStringList{"prefix", "prefix2", "word", "word2", "sub"}));
    // An empty or blank query lists everything in its order.
    EXPECT_EQ(idsOf(rankedCommands(commands, "  ")),
              (QStringList{"sub", "word", "prefix", "none", "word2", "prefix2"}));
    EXPECT_TRUE(rankedCommands(commands, "zzz").empty());
}

TEST(PaletteRanking, TitlesAreMatchedAsStoredAndAsShown)
{
    // Three display modes sharing their keywords, their titles stored as translation keys: a
    // query in the language on screen puts the row it names first.
    const std::vector<PaletteCommand> commands = {
        command("grid", "网格", "", "grid canvas infinity"),
        command("canvas", "画布", "", "grid canvas infinity"),
        command("infinity", "无限", "", "grid canvas infinity"),
    };
    const PaletteTitleText english = [](const QString& title) {
        return title == "网格" ? QString("Grid") : title == "画布" ? QString("Canvas") : QString("Infinity");
    };
    EXPECT_EQ(idsOf(rankedCommands(commands, "canvas", english)), (QStringList{"canvas", "grid", "infinity"}));
    EXPECT_EQ(idsOf(rankedCommands(commands, "画布", english)), (QStringList{"canvas"}));
    // Without the shown titles only the stored ones count.
    EXPECT_EQ(idsOf(rankedCommands(commands, "canvas")), (QStringList{"grid", "canvas", "infinity"}));
}

TEST(PaletteRanking, SelectionNeverWrapsAndStaysZeroWithoutResults)
{
    using namespace PaletteSelection;
    EXPECT_EQ(movedDown(2, 3), 2);
    EXPECT_EQ(movedDown(0, 3), 1);
    EXPECT_EQ(movedUp(0), 0);
    EXPECT_EQ(movedUp(2), 1);
    EXPECT_EQ(movedDown(0, 0), 0);
    EXPECT_EQ(submitted(0, 0), std::nullopt);
    EXPECT_EQ(submitted(2, 3), 2);
    EXPECT_EQ(submitted(3, 3), std::nullopt);
}
