// The probe's report file: sorted keys at every level, optional figures left out, the date and
// size forms, strict reading, and no number that JSON cannot hold.
#include "perf/PerfReport.h"

#include "support/TempFolder.h"

#include <QFile>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <limits>

using namespace borealith;
using namespace borealith::perf::PerfProbe;
using borealith::testing::TempFolder;
using Json = platform::json::Json;

namespace {

Phase capturedPhase(const char* name)
{
    Phase phase;
    phase.name = QString::fromUtf8(name);
    phase.pointsPerSecond = 2400;
    phase.duration = 4;
    phase.frames = {240, 2, 0.03, 4.01, 0.05};
    phase.hitchTimeRatio = 7.48;
    phase.averageFPS = 59.85;
    // One span starts at 12.5 and lasts 0.07 s. That is over 50 ms but not over 100 or 250 ms,
    // hence the counts 1, 0 and 0.
    phase.longTasks = {1, 0, 0, 0.07, 0.9, {{12.5, 0.07, 0.03}}};
    phase.averageBlankFraction = 0.01;
    phase.worstBlankFraction = 0.25;
    phase.maxLiveTiles = 160;
    phase.footprintBytes = 400'000'000;
    phase.thumbnailCacheBytes = 80'000'000;
    phase.imagePresents = 300;
    phase.imagePresentBytes = 90'000'000;
    phase.tilePasses = 250;
    phase.tilePassSeconds = 0.12;
    return phase;
}

// Sets every optional figure and uses fixed values only, so two calls give equal reports and a
// test can compare against a fresh one.
Report fullReport()
{
    Report report;
    report.variant = "baseline";
    report.date = QDateTime(QDate(2026, 12, 16), QTime(17, 3, 20), QTimeZone::utc());
    report.appVersion = "0.1.0";
    report.photoCount = 20000;
    report.windowSize = {1440, 900};
    report.backingScale = 1;
    report.firstViewportSeconds = 1.25;
    report.firstViewportSinceWindowSeconds = 0.5;
    report.windowAttachedSeconds = 0.75;
    report.phases = {capturedPhase("scroll-down-2400"), capturedPhase("scroll-up-2400")};
    // Five different numbers, so a reader that mixed up two of these byte counts would fail the
    // comparison after a round trip.
    report.thumbnailCacheBytes = 1;
    report.previewCacheBytes = 2;
    report.footprintBytesAfterLaunch = 3;
    report.footprintBytesAfterScroll = 4;
    report.footprintBytesSettled = 5;
    report.notes = {"scroll view GridBrowserView", "stage cycles: 4"};
    return report;
}

// The order is that of the parsed object, which need not be the order in the text. keysInFileOrder
// looks at the bytes for that.
std::vector<std::string> keysOf(const Json& object)
{
    std::vector<std::string> keys;
    for (const auto& [key, value] : object.items()) keys.push_back(key);
    return keys;
}

// The order of the top level's keys as they stand in the file text, one per line.
std::vector<std::string> keysInFileOrder(const QByteArray& bytes, const Json& object)
{
    std::vector<std::pair<qsizetype, std::string>> found;
    // The line break and exactly two spaces before the quote tie the match to the top level.
    // Without them thumbnailCacheBytes, which each full phase also holds at a deeper indent, could
    // be found in the wrong place.
    for (const auto& [key, value] : object.items())
        found.emplace_back(bytes.indexOf(QByteArray("\n  \"") + key.c_str() + "\": "), key);
    // Pairs sort by position first. A key that was not found has position -1 and moves to the
    // front.
    std::sort(found.begin(), found.end());
    std::vector<std::string> keys;
    for (const auto& [position, key] : found) keys.push_back(key);
    return keys;
}

// Checks one full report from three sides: the raw text for layout and order, the parsed JSON for
// keys and value forms, and the decoded report for equality.
TEST(PerfReport, WritesSortedKeysOnePerLineAndReadsBack)
{
    const Report report = fullReport();
    const QByteArray bytes = encodeReport(report);
    const Json json = Json::parse(bytes.toStdString());

    const std::vector<std::string> top = {"appVersion",
                                          "backingScale",
                                          "date",
                                          "firstViewportSeconds",
                                          "firstViewportSinceWindowSeconds",
                                          "footprintBytesAfterLaunch",
                                          "footprintBytesAfterScroll",
                                          "footprintBytesSettled",
                                          "notes",
                                          "phases",
                                          "photoCount",
                                          "previewCacheBytes",
                                          "thumbnailCacheBytes",
                                          "variant",
                                          "windowAttachedSeconds",
                                          "windowSize"};
    EXPECT_EQ(keysOf(json), top);
    EXPECT_EQ(keysInFileOrder(bytes, json), top);
    // Pins the layout that keysInFileOrder searches for: a two-space indent, one key per line and
    // one space after the colon.
    EXPECT_TRUE(bytes.startsWith("{\n  \"appVersion\": \"0.1.0\",\n"));
    const std::vector<std::string> phaseKeys = {
        "averageBlankFraction", "averageFPS",      "duration",   "footprintBytes",    "frames", "hitchTimeRatio",
        "imagePresentBytes",    "imagePresents",   "longTasks",  "maxLiveTiles",      "name",   "pointsPerSecond",
        "thumbnailCacheBytes",  "tilePassSeconds", "tilePasses", "worstBlankFraction"};
    for (const Json& phase : json["phases"]) EXPECT_EQ(keysOf(phase), phaseKeys);
    EXPECT_EQ(keysOf(json["phases"][0]["frames"]),
              (std::vector<std::string>{"frames", "hitchTime", "hitches", "totalTime", "worstFrame"}));

    // The date is UTC in whole seconds with a closing Z. The sample date has no fraction of a
    // second, so it comes back equal.
    EXPECT_EQ(json["date"], "2026-12-16T17:03:20Z");
    EXPECT_EQ(json["windowSize"], Json::array({1440.0, 900.0}));
    // Counts must be written as integers, because reading refuses a fraction such as 1.5 in their
    // place.
    EXPECT_TRUE(json["photoCount"].is_number_integer());
    EXPECT_TRUE(json["phases"][0]["maxLiveTiles"].is_number_integer());

    EXPECT_EQ(decodeReport(bytes), report);
}

TEST(PerfReport, OptionalFiguresAreLeftOutAndStillRead)
{
    // The argument becomes the report's notes. The date is replaced by a fixed one to keep the
    // test repeatable.
    Report report = defaultReport({"no content view"});
    report.date = QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5), QTimeZone::utc());
    // Only the name is set, so the six optional phase figures stay unset and the others keep their
    // defaults.
    Phase bare;
    bare.name = "pinch-zoom";
    report.phases = {bare};
    const QByteArray bytes = encodeReport(report);
    const Json json = Json::parse(bytes.toStdString());
    for (const char* key : {"firstViewportSeconds", "firstViewportSinceWindowSeconds", "footprintBytesSettled"})
        EXPECT_FALSE(json.contains(key)) << key;
    for (const char* key : {"footprintBytes", "thumbnailCacheBytes", "imagePresents", "imagePresentBytes", "tilePasses",
                            "tilePassSeconds"})
        EXPECT_FALSE(json["phases"][0].contains(key)) << key;
    // A figure that is not there drops its key instead of writing null. Searching the whole text
    // works because no name or note in this report contains that word.
    EXPECT_EQ(bytes.count("null"), 0);
    // From here to the notes, these are the values defaultReport fills in when nothing has been
    // measured.
    EXPECT_EQ(json["variant"], "unnamed");
    EXPECT_EQ(json["appVersion"], "?");
    EXPECT_EQ(json["backingScale"], 1.0);
    EXPECT_EQ(json["windowSize"], Json::array({0.0, 0.0}));
    EXPECT_EQ(json["notes"], Json::array({"no content view"}));
    EXPECT_EQ(decodeReport(bytes), report);
}

TEST(PerfReport, ReadingNeedsEveryRequiredKeyOfItsKind)
{
    const Json json = Json::parse(encodeReport(fullReport()).toStdString());
    // These 13 keys and the three optional ones of the test above make up the 16 top-level keys. A
    // new required key belongs in this list as well as in the sorted one.
    for (const char* key : {"variant", "date", "appVersion", "photoCount", "windowSize", "backingScale",
                            "windowAttachedSeconds", "phases", "thumbnailCacheBytes", "previewCacheBytes",
                            "footprintBytesAfterLaunch", "footprintBytesAfterScroll", "notes"}) {
        // Each round starts from a whole copy, so the one erased key is the only possible cause of
        // the throw.
        Json missing = json;
        missing.erase(key);
        EXPECT_THROW(decodeReport(QByteArray::fromStdString(missing.dump())), Json::exception) << key;
    }
    // Here the text is still valid JSON, but one value is missing inside a phase or has the wrong
    // kind. Even the bad date, a proper JSON string, must end in Json::exception, so a caller has
    // one type to catch.
    const struct {
        const char* what;
        std::function<void(Json&)> spoil;
    } spoiled[] = {
        {"a phase without its name", [](Json& j) { j["phases"][0].erase("name"); }},
        {"frames without worstFrame", [](Json& j) { j["phases"][1]["frames"].erase("worstFrame"); }},
        {"a fractional count", [](Json& j) { j["photoCount"] = 1.5; }},
        {"a date that is no date", [](Json& j) { j["date"] = "yesterday"; }},
        {"a size of one number", [](Json& j) { j["windowSize"] = Json::array({1440}); }},
        {"a note that is no text", [](Json& j) { j["notes"].push_back(3); }},
        {"phases that are no list", [](Json& j) { j["phases"] = Json::object(); }},
    };
    for (const auto& s : spoiled) {
        Json copy = json;
        s.spoil(copy);
        EXPECT_THROW(decodeReport(QByteArray::fromStdString(copy.dump())), Json::exception) << s.what;
    }
}

// Covers infinity, NaN and minus infinity, in a phase, in its nested frames and at the top level.
TEST(PerfReport, ANonFiniteFigureIsWrittenAsZeroAndNamedInTheNotes)
{
    Report report = fullReport();
    report.phases[1].averageFPS = std::numeric_limits<double>::infinity();
    report.phases[0].frames.worstFrame = std::numeric_limits<double>::quiet_NaN();
    // This figure is optional, yet once set it is written as 0 and not left out, so the note has a
    // key to point to.
    report.firstViewportSinceWindowSeconds = -std::numeric_limits<double>::infinity();
    const QByteArray bytes = encodeReport(report);
    const Json json = Json::parse(bytes.toStdString()); // valid JSON
    EXPECT_EQ(json["phases"][1]["averageFPS"], 0.0);
    EXPECT_EQ(json["phases"][0]["frames"]["worstFrame"], 0.0);
    EXPECT_EQ(json["firstViewportSinceWindowSeconds"], 0.0);
    const Report read = decodeReport(bytes);
    // The report's own two notes stay first and unchanged; the added ones follow them.
    EXPECT_EQ(read.notes.mid(0, 2), report.notes);
    // The added notes follow the order of the keys in the file, not the order of the assignments
    // above: phases[0] comes before phases[1], although phases[1] was set first.
    EXPECT_EQ(read.notes.mid(2),
              (QStringList{"non-finite number at firstViewportSinceWindowSeconds written as 0",
                           "non-finite number at phases[0].frames.worstFrame written as 0",
                           "non-finite number at phases[1].averageFPS written as 0"}));
}

TEST(PerfReport, WritingCreatesTheFolderAndReplacesTheFileWhole)
{
    TempFolder temp;
    // Neither reports nor today exists yet, so writeReport has to make both levels.
    const QString path = temp.file("reports/today/run.json");
    ASSERT_TRUE(writeReport(fullReport(), path));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(decodeReport(file.readAll()), fullReport());

    // A folder where the file should go: nothing is written, and nothing half.
    const QString blocked = temp.file("blocked.json");
    // Makes a folder with the report's own name, so the write cannot succeed and must say so by
    // returning false.
    QDir().mkpath(blocked);
    EXPECT_FALSE(writeReport(fullReport(), blocked));
}

} // namespace
