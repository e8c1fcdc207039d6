/*
 * Pins how a process argument list is read: exact flag lookup, the value behind a flag, strict
 * integers, file paths and the test for an automated run. The tests build a LaunchArguments from a
 * literal list and question that object alone. One test instead swaps the list behind current()
 * and has to put it back, because later tests in the same process share it.
 */
#include "platform/launch/LaunchArguments.h"

#include <gtest/gtest.h>

using namespace borealith::platform;

TEST(LaunchArguments, ExactFlagsAndValueAfterTheFirstOccurrence)
{
    // The count flag appears twice, with "+250" and then "7", and the list ends in a flag, so one
    // object covers both the first-occurrence rule and a flag with nothing behind it.
    const LaunchArguments arguments({"/usr/bin/borealith", "-BorealithPerfProbeQuit", "-BorealithPerfFixtureCount",
                                     "+250", "-BorealithPerfFixtureCount", "7", "-BorealithPerfVariant"});
    EXPECT_FALSE(arguments.contains("-BorealithPerfProbe")) << "a prefix is not a match";
    EXPECT_TRUE(arguments.contains("-BorealithPerfProbeQuit"));
    EXPECT_EQ(arguments.valueAfter("-BorealithPerfFixtureCount"), "+250");
    EXPECT_EQ(arguments.integerAfter("-BorealithPerfFixtureCount"), 250);
    EXPECT_EQ(arguments.valueAfter("-BorealithPerfVariant"), std::nullopt) << "last argument has no value";
    EXPECT_EQ(arguments.valueAfter("-Missing"), std::nullopt);
    EXPECT_FALSE(arguments.isUITest());
}

TEST(LaunchArguments, IntegersAreStrictDecimals)
{
    struct Case {
        const char* text;
        std::optional<qint64> expected;
    };
    // Bad text is refused whole, not read up to the first wrong character: "12abc" gives nullopt,
    // not 12. The twenty nines exceed the qint64 maximum of 9223372036854775807, so overflow gives
    // nullopt too, not a clamped number.
    const std::vector<Case> cases = {
        {"42", 42},
        {"-3", -3},
        {"+0", 0},
        {"4.5", std::nullopt},
        {" 4", std::nullopt},
        {"0x10", std::nullopt},
        {"", std::nullopt},
        {"99999999999999999999", std::nullopt},
        {"12abc", std::nullopt},
    };
    for (const Case& c : cases) {
        const LaunchArguments arguments({"-N", c.text});
        EXPECT_EQ(arguments.integerAfter("-N"), c.expected) << c.text;
    }
}

TEST(LaunchArguments, AnyUITestPrefixMarksAUITestRun)
{
    EXPECT_TRUE(LaunchArguments({"app", "-BorealithUITestEmptyLibrary"}).isUITest());
    EXPECT_TRUE(LaunchArguments({"app", "-BorealithUITest"}).isUITest());
    // The leading dash and the capitals both count.
    EXPECT_FALSE(LaunchArguments({"app", "BorealithUITest", "-borealithuitest"}).isUITest());
}

TEST(LaunchArguments, TestsCanReplaceTheProcessArguments)
{
    LaunchArguments::setCurrentForTesting(QStringList{"app", "-BorealithResetFavorites"});
    EXPECT_TRUE(LaunchArguments::current().contains("-BorealithResetFavorites"));
    // Passing nullopt drops the replacement. The check after it relies on the test process itself
    // not being started with this flag.
    LaunchArguments::setCurrentForTesting(std::nullopt);
    EXPECT_FALSE(LaunchArguments::current().contains("-BorealithResetFavorites"));
}

// What a file manager's "Open With" passes ("borealith %F"), mixed with the flags of scripted runs.
TEST(LaunchArguments, PathsAreTheArgumentsThatAreNeitherFlagsNorTheirValues)
{
    struct Case {
        QStringList arguments;
        QStringList expected;
    };
    // Relative paths resolve against the folder given to paths(), so "../b.jpg" under /home/me
    // becomes /home/b.jpg. -BorealithPerfProbe takes the next argument as its value;
    // -BorealithPerfHUD and unknown flags do not. After "--" a leading dash no longer marks a
    // flag.
    const std::vector<Case> cases = {
        {{"borealith"}, {}},
        {{"borealith", "/photos/Trip", "/photos/a.jpg"}, {"/photos/Trip", "/photos/a.jpg"}},
        {{"borealith", "Trip", "../b.jpg", "./c d.jpg"}, {"/home/me/Trip", "/home/b.jpg", "/home/me/c d.jpg"}},
        {{"borealith", "-BorealithPerfProbe", "/tmp/report.json", "-BorealithPerfHUD", "/photos/a.jpg"},
         {"/photos/a.jpg"}},
        {{"borealith", "-BorealithPerfFixtureCount", "20", "-BorealithPerfExportPhotos", "3"}, {}},
        {{"borealith", "-unknown", "x.jpg", "--", "-dash.jpg"}, {"/home/me/x.jpg", "/home/me/-dash.jpg"}},
        {{"borealith", "file:///photos/%C3%89t%C3%A9.jpg", "https://example.com/a.jpg", "IMG:1.jpg"},
         {"/photos/Été.jpg", "/home/me/IMG:1.jpg"}},
        {{"borealith", "/photos//Trip/", ""}, {"/photos/Trip"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LaunchArguments(c.arguments).paths("/home/me"), c.expected) << c.arguments.join(' ').toStdString();
}

TEST(LaunchArguments, UITestsAndProbeRunsAreScripted)
{
    EXPECT_TRUE(LaunchArguments({"app", "-BorealithUITestEmptyLibrary"}).isScriptedRun());
    EXPECT_TRUE(LaunchArguments({"app", "-BorealithPerfProbe", "/tmp/r.json"}).isScriptedRun());
    EXPECT_TRUE(LaunchArguments({"app", "-BorealithPerfFixtureCount", "20"}).isScriptedRun());
    EXPECT_FALSE(LaunchArguments({"app", "-BorealithPerfHUD", "/photos"}).isScriptedRun());
    EXPECT_FALSE(LaunchArguments({"app"}).isScriptedRun());
}
