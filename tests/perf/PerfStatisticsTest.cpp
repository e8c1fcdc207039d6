// The performance records: what counts as a frame, a hitch and a long task, the averages of
// empty records, and the JSON form.
#include "perf/PerfStatistics.h"

#include <gtest/gtest.h>

#include <limits>

using namespace borealith;
using perf::PerfBlankStats;
using perf::PerfFrameStats;
using perf::PerfLongTaskStats;
using Json = platform::json::Json;

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
// One frame at 60 per second, about 16.7 ms. A hitch has to last longer than 1.5 times that, 25
// ms.
constexpr double kBudget = 1.0 / 60;

// A hitch adds only its time beyond one budget: 0.05 s against 1/60 s adds about 0.033 s. A
// duration or budget that is zero, negative or NaN, or an infinite duration, records nothing at
// all, not even a frame.
TEST(PerfFrameStats, RecordsFramesAndTheExcessOfHitchesOverOneBudget)
{
    const struct {
        double duration;
        double budget;
        qint64 frames;
        qint64 hitches;
        double hitchTime;
    } cases[] = {
        {kBudget, kBudget, 1, 0, 0},
        {1.5 * kBudget, kBudget, 1, 0, 0}, // exactly 1.5 budgets is not a hitch
        {std::nextafter(1.5 * kBudget, 1.0), kBudget, 1, 1, std::nextafter(1.5 * kBudget, 1.0) - kBudget},
        {0.05, kBudget, 1, 1, 0.05 - kBudget},
        {0.0, kBudget, 0, 0, 0},
        {-0.01, kBudget, 0, 0, 0},
        {kInfinity, kBudget, 0, 0, 0},
        {kNaN, kBudget, 0, 0, 0},
        {0.02, 0.0, 0, 0, 0},
        {0.02, -1.0, 0, 0, 0},
        {0.02, kNaN, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.duration << " against " << c.budget);
        PerfFrameStats stats;
        stats.record(c.duration, c.budget);
        EXPECT_EQ(stats.frames, c.frames);
        EXPECT_EQ(stats.hitches, c.hitches);
        EXPECT_DOUBLE_EQ(stats.hitchTime, c.hitchTime);
        // A refused frame must leave the sums at zero. One NaN let in here would spoil every later
        // total.
        EXPECT_DOUBLE_EQ(stats.totalTime, c.frames ? c.duration : 0);
        EXPECT_DOUBLE_EQ(stats.worstFrame, c.frames ? c.duration : 0);
    }
}

TEST(PerfFrameStats, SumsFramesAndKeepsTheWorst)
{
    PerfFrameStats stats;
    // Only 0.05 and 0.1 are hitches. 0.017 is over one budget but under 25 ms, so it counts as a
    // plain frame and adds no hitch time.
    for (double duration : {0.016, 0.05, 0.017, 0.1}) stats.record(duration, kBudget);
    EXPECT_EQ(stats.frames, 4);
    EXPECT_EQ(stats.hitches, 2);
    EXPECT_DOUBLE_EQ(stats.totalTime, 0.183);
    EXPECT_DOUBLE_EQ(stats.worstFrame, 0.1);
    EXPECT_DOUBLE_EQ(stats.hitchTime, (0.05 - kBudget) + (0.1 - kBudget));
    EXPECT_DOUBLE_EQ(stats.averageFPS(), 4 / 0.183);
    // Milliseconds of hitch per second of frames: about 0.1167 s in 0.183 s gives roughly 638.
    EXPECT_DOUBLE_EQ(stats.hitchTimeRatio(), 1000 * stats.hitchTime / 0.183);
}

// The counts overlap: 0.3 s raises all three, 0.25 s only the first two. A span of exactly 0.05 s
// raises none but still adds to the busy time.
TEST(PerfLongTaskStats, CountsEachThresholdASpanStrictlyExceeds)
{
    const struct {
        double duration;
        qint64 over50;
        qint64 over100;
        qint64 over250;
        bool counted;
    } cases[] = {
        {0.01, 0, 0, 0, true},       {0.05, 0, 0, 0, true},  {0.07, 1, 0, 0, true}, {0.1, 1, 0, 0, true},
        {0.25, 1, 1, 0, true},       {0.3, 1, 1, 1, true},   {0.0, 0, 0, 0, false}, {-1.0, 0, 0, 0, false},
        {kInfinity, 0, 0, 0, false}, {kNaN, 0, 0, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.duration);
        PerfLongTaskStats stats;
        stats.record(c.duration);
        EXPECT_EQ(stats.over50ms, c.over50);
        EXPECT_EQ(stats.over100ms, c.over100);
        EXPECT_EQ(stats.over250ms, c.over250);
        EXPECT_DOUBLE_EQ(stats.busyTime, c.counted ? c.duration : 0);
        EXPECT_DOUBLE_EQ(stats.worst, c.counted ? c.duration : 0);
    }
}

TEST(PerfLongTaskStats, ListsTheSpansOver25MillisecondsUpToItsLimit)
{
    PerfLongTaskStats stats;
    stats.record(perf::PerfBusySpan{1.0, 0.02, 0.02});
    stats.record(perf::PerfBusySpan{2.0, 0.03, 0.01});
    stats.record(perf::PerfBusySpan{3.0, 0.3, 0.29});
    stats.record(perf::PerfBusySpan{4.0, kNaN, 0});
    // The 0.02 s span is too short to list and the NaN span is dropped. The short one still adds
    // to the busy time: 0.02 + 0.03 + 0.3 = 0.35.
    EXPECT_EQ(stats.listedSpans, (std::vector<perf::PerfBusySpan>{{2.0, 0.03, 0.01}, {3.0, 0.3, 0.29}}));
    EXPECT_EQ(stats.over50ms, 1);
    EXPECT_DOUBLE_EQ(stats.busyTime, 0.35);

    // At 0.04 s these are long enough to list but below the 50 ms count.
    for (int i = 0; i < 500; ++i) stats.record(perf::PerfBusySpan{5.0 + i, 0.04, 0.04});
    EXPECT_EQ(stats.listedSpans.size(), 400u);
    // Two spans were listed before, so 398 of the 500 fit and the last has i = 397. The list keeps
    // the earliest spans and turns later ones away.
    EXPECT_EQ(stats.listedSpans.back().start, 5.0 + 397);
    EXPECT_EQ(stats.over50ms, 1); // every span still counts
}

TEST(PerfStatistics, EmptyRecordsAverageToZero)
{
    // With no frames or samples the averages give 0 and not the NaN of 0 / 0, which JSON could not
    // hold.
    EXPECT_EQ(PerfFrameStats().averageFPS(), 0);
    EXPECT_EQ(PerfFrameStats().hitchTimeRatio(), 0);
    EXPECT_EQ(PerfBlankStats().averageBlankFraction(), 0);
    // A sum of 1.0 over 4 samples.
    EXPECT_DOUBLE_EQ((PerfBlankStats{4, 1.0, 0.5}).averageBlankFraction(), 0.25);
}

// Works for any record that converts to and from Json and can be compared. The keys must be given
// in sorted order, since the written list is compared as it stands.
template <class Record>
void expectRoundTrip(const Record& record, const std::vector<std::string>& keys)
{
    const Json json = record;
    std::vector<std::string> written;
    for (const auto& [key, value] : json.items()) written.push_back(key);
    EXPECT_EQ(written, keys);
    EXPECT_EQ(json.get<Record>(), record);
    for (const std::string& key : keys) {
        SCOPED_TRACE(key);
        Json missing = json;
        missing.erase(key);
        // No field falls back to a default when its key is gone.
        EXPECT_THROW(missing.get<Record>(), Json::exception);
        Json wrongKind = json;
        // Text is never turned into a number, even when it reads as one, and is no list of spans
        // either.
        wrongKind[key] = "1";
        EXPECT_THROW(wrongKind.get<Record>(), Json::exception);
    }
}

TEST(PerfStatistics, JSONHoldsExactlyTheFieldsAndNeedsEveryOne)
{
    expectRoundTrip(PerfFrameStats{120, 3, 0.05, 2.0, 0.04},
                    {"frames", "hitchTime", "hitches", "totalTime", "worstFrame"});
    expectRoundTrip(PerfLongTaskStats{4, 2, 1, 0.3, 1.25, {{7.5, 0.3, 0.1}}},
                    {"busyTime", "listedSpans", "over100ms", "over250ms", "over50ms", "worst"});
    expectRoundTrip(perf::PerfBusySpan{7.5, 0.3, 0.1}, {"duration", "processorTime", "start"});
    expectRoundTrip(PerfBlankStats{10, 0.4, 0.2}, {"blankFractionSum", "samples", "worstBlankFraction"});

    // Counts are integers: a fraction in their place does not read.
    Json frames = PerfFrameStats{};
    frames["frames"] = 1.5;
    EXPECT_THROW(frames.get<PerfFrameStats>(), Json::exception);
    // A number field takes an integer.
    Json blank = PerfBlankStats{};
    blank["blankFractionSum"] = 2;
    EXPECT_DOUBLE_EQ(blank.get<PerfBlankStats>().blankFractionSum, 2.0);
}

} // namespace
