/*
 * Drives the coalescer with made-up time points instead of a real clock, so the timings are exact.
 * The first event of a batch starts the 500 ms latency, and when that ends the 800 ms quiet period
 * begins; the report comes when it runs out undisturbed.
 */
#include "platform/fswatch/ChangeCoalescer.h"

#include <gtest/gtest.h>

#include <vector>

using borealith::platform::ChangeCoalescer;
using namespace std::chrono_literals;

namespace {

// Feeds events at the given milliseconds and returns the milliseconds at which the change is
// reported, stepping time one millisecond at a time.
std::vector<int> reports(const std::vector<int>& eventTimes, int until)
{
    ChangeCoalescer coalescer(500ms, 800ms);
    const ChangeCoalescer::TimePoint start{};
    std::vector<int> reported;
    for (int ms = 0; ms <= until; ++ms) {
        // Events go in before advance looks at the same millisecond, so an event at 0 counts from
        // 0.
        for (int event : eventTimes)
            if (event == ms) coalescer.noteEvent(start + std::chrono::milliseconds(ms));
        if (coalescer.advance(start + std::chrono::milliseconds(ms))) reported.push_back(ms);
    }
    return reported;
}

} // namespace

TEST(ChangeCoalescerTest, Timelines)
{
    struct Case {
        const char* what;
        std::vector<int> events;
        std::vector<int> expected;
    };
    // In the third case the last event opens a batch at 1800, which closes at 2300, and 800 quiet
    // milliseconds later the report comes at 3100.
    const Case cases[] = {
        {"an isolated change is reported after latency and quiet period", {0}, {1300}},
        {"events within the latency form one batch", {0, 100, 499}, {1300}},
        {"batches less than 0.8 s apart give one report after the last", {0, 600, 1200, 1800}, {3100}},
        {"bursts further apart give two reports", {0, 2000}, {1300, 3300}},
        {"nothing happens without events", {}, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(reports(c.events, 6000), c.expected) << c.what;
}

TEST(ChangeCoalescerTest, DeadlinesTellTheWatcherWhenToWake)
{
    ChangeCoalescer coalescer(500ms, 800ms);
    const ChangeCoalescer::TimePoint t0{};
    EXPECT_FALSE(coalescer.nextDeadline());
    coalescer.noteEvent(t0);
    EXPECT_EQ(coalescer.nextDeadline(), t0 + 500ms);
    // Reaching the first deadline reports nothing; it moves the deadline on to 500 + 800 = 1300.
    EXPECT_FALSE(coalescer.advance(t0 + 500ms));
    EXPECT_EQ(coalescer.nextDeadline(), t0 + 1300ms);
    EXPECT_TRUE(coalescer.advance(t0 + 1300ms));
    EXPECT_FALSE(coalescer.nextDeadline());
}
