// Runs borealith-bench itself: what it prints must be JSON whatever the file names hold, and
// every failure must say which file and why.
#include "support/PhotoFixtures.h"
#include "support/TempFolder.h"

#include "platform/json/Json.h"

#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

using namespace borealith;
using namespace borealith::testing;
using platform::json::Json;

namespace {

struct BenchRun {
    // -1 marks a run that did not end normally. The tests expect 0 for success, 1 for a failed
    // output and 2 for a bad setting, so it matches none of them.
    int exitCode = -1;
    QString out;
    QString err;
};

BenchRun runBench(const QStringList& arguments)
{
    QProcess process;
    process.start(QStringLiteral(BOREALITH_BENCH_PROGRAM), arguments);
    // Blocks for up to 180,000 ms, three minutes, while QProcess collects both outputs for reading
    // afterwards.
    process.waitForFinished(180'000);
    // The exit code means nothing after a crash, so it is used only when the exit was normal.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()), QString::fromUtf8(process.readAllStandardError())};
}

// Every line of the output, parsed; a line that is not JSON fails the test.
std::vector<Json> jsonLines(const BenchRun& run)
{
    std::vector<Json> lines;
    // The line break that ends the output would leave an empty last part, which is no JSON;
    // skipping empty parts drops it.
    for (const QString& line : run.out.split(u'\n', Qt::SkipEmptyParts)) {
        // Caught line by line, so one bad line is reported with its text and the others are still
        // parsed. The list then comes out shorter than the output, which the size checks notice as
        // well.
        try {
            lines.push_back(Json::parse(line.toStdString()));
        } catch (const std::exception& error) {
            ADD_FAILURE() << "not JSON: " << line.toStdString() << " (" << error.what() << ")";
        }
    }
    return lines;
}

class BenchProgramTest : public ::testing::Test {
protected:
    // Prepares a small photo and a plain file in a folder of the test's own. A failed assertion
    // here keeps the test body from running on missing files.
    void SetUp() override
    {
        // A name with a quote, a backslash and a line break.
        photo = folder.file(QStringLiteral("a\"b\\c\nd.jpg"));
        ASSERT_TRUE(writePhotoFixture(photo, FixtureFormat::jpeg, {64, 48, {}}));
        blocker = folder.file(QStringLiteral("plain-file"));
        // The file object closes at the end of this method, so the byte is on disk before the
        // program is started.
        QFile file(blocker);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("x");
    }

    TempFolder folder;
    QString photo;
    QString blocker; // a file where a folder is expected
};

TEST_F(BenchProgramTest, RenderExportAndMagazinePrintJsonWhateverTheNamesHold)
{
    const QString png = folder.file(QStringLiteral("out \"quoted\".png"));
    const BenchRun render = runBench({"render", photo, "--preset", "just_frame", "--long-edge", "64", "--out", png});
    // The program's error output goes into the message, as it is the one clue to why the child
    // process failed. The test stops here because the parsed lines would be missing.
    ASSERT_EQ(render.exitCode, 0) << render.err.toStdString();
    const auto rendered = jsonLines(render);
    ASSERT_EQ(rendered.size(), 1u) << render.out.toStdString();
    // The name has to survive escaping and parsing unchanged, quotes included, so it is compared
    // with the original string and not with the printed line.
    EXPECT_EQ(QString::fromStdString(rendered[0].value("out", std::string())), png);
    EXPECT_TRUE(QFile::exists(png));

    const QString out = folder.file(QStringLiteral("exports"));
    const BenchRun exported = runBench({"export", photo, "--preset", "just_frame", "--format", "png", "--long-edge",
                                        "64", "--quality", "0.9", "--policy", "preserve", "--out", out});
    ASSERT_EQ(exported.exitCode, 0) << exported.err.toStdString();
    const auto lines = jsonLines(exported);
    ASSERT_EQ(lines.size(), 2u) << exported.out.toStdString();
    // The photo's name carries the line break. Unescaped, it would split this record in two and
    // break both the parsing and the count of lines.
    EXPECT_EQ(QString::fromStdString(lines[0].value("photo", std::string())), photo);
    EXPECT_TRUE(QFile::exists(QString::fromStdString(lines[0].value("out", std::string()))));

    const QString covers = folder.file(QStringLiteral("covers"));
    const BenchRun magazine = runBench(
        {"magazine", photo, "--template", "fieldStudy", "--ratio", "all", "--long-edge", "64", "--out", covers});
    ASSERT_EQ(magazine.exitCode, 0) << magazine.err.toStdString();
    const auto coverLines = jsonLines(magazine);
    ASSERT_EQ(coverLines.size(), 5u) << magazine.out.toStdString(); // four ratios and the summary
    // Also fixes the order of the ratios: the third cover line is the story format.
    EXPECT_EQ(coverLines[2].value("ratio", std::string()), "story916");
    EXPECT_TRUE(QFile::exists(QString::fromStdString(coverLines[2].value("out", std::string()))));
    EXPECT_EQ(coverLines[4].value("covers", 0), 4);
}

TEST_F(BenchProgramTest, AnOutputThatCannotBeAFolderFailsWithItsNameAndTheReason)
{
    // A path that runs through a plain file, so the folder cannot be created at any depth below
    // it.
    const QString below = blocker + QStringLiteral("/inside");
    // Each command that writes files is tried with the plain file as its folder or as a parent of
    // it, also where --out names a single picture.
    const std::vector<QStringList> commands = {
        {"export", photo, "--preset", "just_frame", "--format", "jpeg", "--long-edge", "64", "--quality", "0.9",
         "--policy", "preserve", "--out", blocker},
        {"export", photo, "--preset", "just_frame", "--format", "jpeg", "--long-edge", "64", "--quality", "0.9",
         "--policy", "preserve", "--out", below},
        {"render", photo, "--preset", "all", "--long-edge", "64", "--out", blocker},
        {"render", photo, "--preset", "all", "--long-edge", "64", "--out", below},
        {"render", photo, "--preset", "just_frame", "--long-edge", "64", "--out", below + QStringLiteral("/x.png")},
        {"magazine", photo, "--template", "table", "--ratio", "a4", "--long-edge", "64", "--out", below},
    };
    for (const QStringList& command : commands) {
        const BenchRun run = runBench(command);
        EXPECT_EQ(run.exitCode, 1) << command.join(u' ').toStdString();
        // Even when --out lies deeper, the message must contain the path of the file in the way;
        // the longer path contains it too.
        EXPECT_TRUE(run.err.contains(blocker)) << command.join(u' ').toStdString() << ": " << run.err.toStdString();
        // A reason follows the name: more than the bare path and the command.
        EXPECT_GT(run.err.size(), blocker.size() + 12) << run.err.toStdString();
    }
}

TEST_F(BenchProgramTest, SettingsShapeTheRenderAndABadOneIsNamed)
{
    const QString png = folder.file(QStringLiteral("wide.png"));
    const BenchRun render = runBench({"render", photo, "--preset", "film_record", "--long-edge", "512", "--out", png,
                                      "--set", "ratio=custom", "--set", "customRatioWidth=8", "--set",
                                      "customRatioHeight=1", "--set", "text1=Hello"});
    ASSERT_EQ(render.exitCode, 0) << render.err.toStdString();
    const auto lines = jsonLines(render);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].value("width", 0), 512);
    // The frame is 8:1 with a long edge of 512, so the height is 512 / 8 = 64. The default ratio
    // would not show that the settings arrived.
    EXPECT_EQ(lines[0].value("height", 0), 64);

    // One key that does not exist and one known key whose value is no number; both are refused
    // with the same exit code.
    for (const QString& setting : {QStringLiteral("noSuchOption=1"), QStringLiteral("customRatioWidth=wide")}) {
        const BenchRun bad =
            runBench({"render", photo, "--preset", "film_record", "--long-edge", "64", "--out", png, "--set", setting});
        EXPECT_EQ(bad.exitCode, 2) << setting.toStdString();
        // section takes the part before the first '=', so for "customRatioWidth=wide" the message
        // must contain "customRatioWidth".
        EXPECT_TRUE(bad.err.contains(setting.section(u'=', 0, 0))) << bad.err.toStdString();
    }
    // The output folder exists and the other arguments match a working export, which leaves the
    // setting as the reason for the failure.
    const BenchRun badExport =
        runBench({"export", photo, "--preset", "just_frame", "--format", "jpeg", "--long-edge", "64", "--quality",
                  "0.9", "--policy", "preserve", "--out", folder.path(), "--set", "paddingTop=thick"});
    EXPECT_EQ(badExport.exitCode, 2);
    EXPECT_TRUE(badExport.err.contains(QStringLiteral("paddingTop"))) << badExport.err.toStdString();
}

} // namespace
