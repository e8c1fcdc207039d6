/*
 * Checks that forRowRanges works all rows exactly once, and that calls nested inside a range still
 * finish.
 */
#include "platform/imageops/ParallelRows.h"

#include <gtest/gtest.h>

#include <atomic>
#include <vector>

using namespace borealith::platform::imageops;

namespace {

TEST(ParallelRowsTest, EveryRowIsWorkedOnceWhateverTheSplit)
{
    struct Case {
        int rows, chunk;
        bool large;
    };
    // 1000 rows in chunks of 16 make 62 chunks with 8 rows over, 17 leave a single row over, 5
    // rows are fewer than one chunk of 100, and a chunk of 0 must still get through its 3 rows.
    for (const Case c :
         {Case{1000, 16, true}, Case{1000, 16, false}, Case{17, 16, true}, Case{5, 100, true}, Case{3, 0, true}}) {
        std::vector<std::atomic<int>> visits(static_cast<size_t>(c.rows));
        forRowRanges(c.rows, c.chunk, c.large, [&](int first, int end) {
            for (int y = first; y < end; ++y) visits[size_t(y)].fetch_add(1);
        });
        for (int y = 0; y < c.rows; ++y)
            ASSERT_EQ(visits[size_t(y)].load(), 1) << c.rows << "/" << c.chunk << " row " << y;
    }
}

TEST(ParallelRowsTest, NestedCallsFinishWhenHelpersAreBusy)
{
    // A range that itself splits rows: helpers are all taken, and the callers do the work.
    std::atomic<int> total{0};
    forRowRanges(64, 1, true, [&](int, int) {
        forRowRanges(64, 1, true, [&](int first, int end) { total.fetch_add(end - first); });
    });
    EXPECT_EQ(total.load(), 64 * 64);
}

} // namespace
