/*
 * Checks that a coroutine sleeping on a Clock wakes when the delay has passed, or ends with
 * CancellationError when its token is cancelled. Most tests use a TestClock, so no real time
 * passes; the last one sleeps briefly on the default clock.
 */
#include "platform/tasks/Sleep.h"

#include "support/TestClock.h"
#include "support/AwaitTask.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

using namespace borealith::platform;
using borealith::testing::TestClock;
using namespace std::chrono_literals;
using borealith::testing::awaitTask;

namespace {

// Clock and flags are taken by reference and used after the suspension, so the caller has to keep
// them alive as long as the task.
QCoro::Task<void> sleepThenMark(Clock& clock, CancellationToken token, bool& woke, bool& cancelled)
{
    try {
        co_await sleep(250ms, token, clock);
        woke = true;
    } catch (const CancellationError&) {
        cancelled = true;
    }
}

} // namespace

TEST(Sleep, WakesExactlyWhenTheTestClockPassesTheDelay)
{
    TestClock clock;
    bool woke = false;
    bool cancelled = false;
    auto task = sleepThenMark(clock, {}, woke, cancelled);
    clock.advance(249ms);
    EXPECT_FALSE(woke);
    clock.advance(1ms);
    EXPECT_TRUE(woke);
    EXPECT_FALSE(cancelled);
}

TEST(Sleep, CancellationEndsTheSleepEarly)
{
    TestClock clock;
    CancellationToken token;
    bool woke = false;
    bool cancelled = false;
    auto task = sleepThenMark(clock, token, woke, cancelled);
    token.cancel();
    // Lets a resumption queued on the event loop run before the flags are read.
    QCoreApplication::processEvents();
    EXPECT_TRUE(cancelled);
    EXPECT_FALSE(woke);
    EXPECT_EQ(clock.pendingCount(), 0) << "the pending wake-up is withdrawn";
    clock.advance(1s);
    EXPECT_FALSE(woke);
}

TEST(Sleep, AlreadyCancelledTokenThrowsAtOnce)
{
    TestClock clock;
    CancellationToken token;
    token.cancel();
    // Nobody advances this clock, so a sleep that ignored the token would never finish.
    EXPECT_THROW(awaitTask(sleep(1h, token, clock)), CancellationError);
}

TEST(Sleep, SystemClockSleepsBriefly)
{
    EXPECT_NO_THROW(awaitTask(sleep(2ms)));
}
