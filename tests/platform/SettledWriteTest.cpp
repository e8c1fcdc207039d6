/*
 * Checks a debounced write against a clock that moves only when the test advances it, so each
 * delay is exact. A scheduled value replaces the pending one and restarts the wait; it is written
 * when the wait ends, on a flush, or when its owner is destroyed. The recorder collects each value
 * with the time since its start.
 */
#include "platform/observation/SettledWrite.h"

#include "support/TestClock.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace borealith::platform;
using borealith::testing::TestClock;
using namespace std::chrono_literals;

namespace {

struct Recorder {
    std::vector<std::pair<double, Clock::Duration>> writes;
    TestClock clock;
    // Initialised from `clock`, so it has to stay declared after it.
    Clock::TimePoint start = clock.now();

    std::unique_ptr<SettledWrite<double>> make()
    {
        // The callback keeps a pointer to this recorder, and destroying a write may still call it.
        // Tests therefore declare the recorder before the writes it makes.
        return std::make_unique<SettledWrite<double>>(
            seconds(0.4), [this](const double& value) { writes.emplace_back(value, clock.now() - start); }, clock);
    }
};

} // namespace

TEST(SettledWrite, BurstWritesTheLastValueOnceAfterItSettles)
{
    Recorder recorder;
    auto write = recorder.make();
    for (int i = 0; i < 10; ++i) {
        write->schedule(i);
        recorder.clock.advance(30ms); // ten values within 0.3 s
    }
    EXPECT_TRUE(recorder.writes.empty());
    // The last value came at 270 ms and the loop left the clock at 300 ms. This step of 369 ms
    // stops at 669 ms, one short of 270 + 400.
    recorder.clock.advance(seconds(0.4) - 30ms - 1ms);
    EXPECT_TRUE(recorder.writes.empty());
    recorder.clock.advance(1ms);
    ASSERT_EQ(recorder.writes.size(), 1u);
    EXPECT_EQ(recorder.writes[0].first, 9.0);
    EXPECT_EQ(recorder.writes[0].second, 270ms + seconds(0.4));
    recorder.clock.advance(10s);
    EXPECT_EQ(recorder.writes.size(), 1u);
}

TEST(SettledWrite, FlushWritesAtOnceAndOnlyWhatIsPending)
{
    Recorder recorder;
    auto write = recorder.make();
    write->flush();
    EXPECT_TRUE(recorder.writes.empty());

    write->schedule(1.5);
    write->flush();
    ASSERT_EQ(recorder.writes.size(), 1u);
    EXPECT_EQ(recorder.writes[0].second, 0ms);
    recorder.clock.advance(1s);
    EXPECT_EQ(recorder.writes.size(), 1u) << "the cancelled wait writes nothing later";
    EXPECT_EQ(recorder.clock.pendingCount(), 0);
}

TEST(SettledWrite, PendingValueIsWrittenWhenTheOwnerGoesAway)
{
    Recorder recorder;
    auto write = recorder.make();
    write->schedule(2.5);
    write.reset();
    ASSERT_EQ(recorder.writes.size(), 1u);
    EXPECT_EQ(recorder.writes[0].first, 2.5);
    recorder.clock.advance(1s);
    EXPECT_EQ(recorder.writes.size(), 1u);
}

TEST(SettledWrite, QuitFlushWritesEveryPendingValueAndDiscardDropsOne)
{
    Recorder recorder;
    auto first = recorder.make();
    auto second = recorder.make();
    auto idle = recorder.make();
    first->schedule(1);
    second->schedule(2);
    second->discard();
    // Discarding drops the 2 but leaves the write usable, so the flush finds 1 and 3 pending and
    // nothing in `idle`.
    second->schedule(3);
    flushAllSettledWrites();
    ASSERT_EQ(recorder.writes.size(), 2u);
    EXPECT_EQ(recorder.writes[0].first, 1.0);
    EXPECT_EQ(recorder.writes[1].first, 3.0);
    EXPECT_FALSE(first->hasPending());
}
