/*
 * Drives TestClock by hand, with no real waiting, and checks which scheduled callbacks have run
 * after each step. The handle returned by schedule controls the call's life, so each test keeps it
 * in a local for as long as the call should stay pending.
 */
#include "support/TestClock.h"

#include <gtest/gtest.h>

#include <vector>

using namespace borealith::platform;
using borealith::testing::TestClock;
using namespace std::chrono_literals;

TEST(TestClock, FiresDueCallsInOrderWithNowAtTheirDueTime)
{
    TestClock clock;
    const auto start = clock.now();
    std::vector<std::pair<int, Clock::Duration>> fired;
    // The id is copied because the parameter is gone by the time the callback runs.
    auto record = [&](int id) { return [&, id] { fired.emplace_back(id, clock.now() - start); }; };

    auto late = clock.schedule(300ms, record(3));
    auto early = clock.schedule(100ms, record(1));
    auto sameTimeSecond = clock.schedule(100ms, record(2));
    auto cancelled = clock.schedule(50ms, record(99));
    cancelled.cancel();

    clock.advance(99ms);
    EXPECT_TRUE(fired.empty());
    // Four were scheduled; the cancelled one no longer counts.
    EXPECT_EQ(clock.pendingCount(), 3);

    clock.advance(250ms);
    ASSERT_EQ(fired.size(), 3u);
    EXPECT_EQ(fired[0], std::make_pair(1, Clock::Duration(100ms)));
    EXPECT_EQ(fired[1], std::make_pair(2, Clock::Duration(100ms)));
    EXPECT_EQ(fired[2], std::make_pair(3, Clock::Duration(300ms)));
    // 99 + 250 = 349: time runs on past the last due call.
    EXPECT_EQ(clock.now() - start, Clock::Duration(349ms));
    EXPECT_FALSE(late.isPending());
}

TEST(TestClock, CallsScheduledWhileAdvancingFireInTheSameAdvance)
{
    TestClock clock;
    int chained = 0;
    // Declared out here so the handle outlives the callback that assigns it; destroying it would
    // cancel the call.
    ScheduledCall second;
    auto first = clock.schedule(10ms, [&] {
        ++chained;
        // Due at 10 + 10 = 20 ms, counted from the callback's own due time, not from the 15 ms
        // where the advance ends.
        second = clock.schedule(10ms, [&] { ++chained; });
    });
    clock.advance(15ms);
    EXPECT_EQ(chained, 1);
    clock.advance(5ms);
    EXPECT_EQ(chained, 2);
}

TEST(TestClock, ZeroDelayWaitsForTheClockAndDestroyedHandleCancels)
{
    TestClock clock;
    int calls = 0;
    auto now = clock.schedule(0ms, [&] { ++calls; });
    EXPECT_EQ(calls, 0);
    {
        auto dropped = clock.schedule(1ms, [&] { calls += 10; });
    }
    EXPECT_TRUE(clock.advanceToNext());
    EXPECT_EQ(calls, 1);
    // The dropped 1 ms call would otherwise be next.
    EXPECT_FALSE(clock.advanceToNext());
    EXPECT_EQ(calls, 1);
}

TEST(TestClock, DateMovesWithTime)
{
    TestClock clock(Date{1000.0});
    clock.advance(seconds(2.5));
    EXPECT_DOUBLE_EQ(clock.date().secondsSinceReferenceDate, 1002.5);
}
