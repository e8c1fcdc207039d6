/*
 * Plays a folder scan against ScanSchedule and checks the record counts at which it asks for
 * photos or progress to be published. run() reports the running count after each batch and notes
 * where a step asks for something; the parameterised test compares those notes with each Case.
 */
#include "library/store/ScanSchedule.h"

#include <gtest/gtest.h>

#include <vector>

using borealith::library::ScanSchedule;

namespace {

struct Trace {
    std::vector<std::size_t> publications;
    std::vector<std::size_t> progress;
};

// Feeds batches of four new records after `reusable` reused ones, as the scan does.
Trace run(std::size_t total, std::size_t reusable)
{
    ScanSchedule schedule(total, reusable);
    Trace trace;
    std::size_t gathered = reusable;
    while (gathered < total) {
        // The last batch may be short: 1000 reused of 1001 goes straight to 1001.
        gathered = std::min(total, gathered + ScanSchedule::kBatchSize);
        auto step = schedule.afterBatch(gathered);
        if (step.publishPhotos) trace.publications.push_back(gathered);
        if (step.publishProgress) trace.progress.push_back(gathered);
    }
    return trace;
}

struct Case {
    const char* name;
    std::size_t total;
    std::size_t reusable;
    std::vector<std::size_t> publications;
    std::vector<std::size_t> progress;
};

class ScanScheduleTest : public ::testing::TestWithParam<Case> {};

TEST_P(ScanScheduleTest, PublishesAtTheDocumentedCounts)
{
    const Case& c = GetParam();
    Trace trace = run(c.total, c.reusable);
    EXPECT_EQ(trace.publications, c.publications);
    // An empty progress list means unchecked, while an empty publications list demands none.
    if (!c.progress.empty()) {
        EXPECT_EQ(trace.progress, c.progress);
    }
}

// After 24, each gap is the last published count held within 96 to 2048: 24 + 96 = 120, 120 + 120
// = 240, 3840 + 2048 = 5888.
INSTANTIATE_TEST_SUITE_P(
    Folders, ScanScheduleTest,
    ::testing::Values(Case{"ten_new", 10, 0, {}, {10}}, Case{"hundred_new", 100, 0, {24}, {24, 48, 72, 96, 100}},
                      Case{"ten_thousand_new", 10000, 0, {24, 120, 240, 480, 960, 1920, 3840, 5888, 7936, 9984}, {}},
                      Case{"one_added_to_thousand", 1001, 1000, {}, {1001}},
                      Case{"fifty_touched", 50, 0, {24}, {24, 48, 50}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ScanScheduleClamp, StepsStayBetween96And2048)
{
    EXPECT_EQ(ScanSchedule::clampStep(0), 96u);
    EXPECT_EQ(ScanSchedule::clampStep(500), 500u);
    EXPECT_EQ(ScanSchedule::clampStep(100000), 2048u);
}

} // namespace
