/*
 * Checks how a limiter hands out a fixed number of decode slots to coroutines that ask with a
 * priority and, optionally, a cancellation token. Each acquire is started through capture, and
 * drain then runs the posted hops, so an outcome is normally read only after a drain. A result of
 * true means the caller holds a slot and owes a release; false means it left without one. An
 * outcome that is not done is still queued.
 */
#include "imaging/ImageIODecodeLimiter.h"

#include "AsyncTestSupport.h"

#include <gtest/gtest.h>

#include <vector>

using namespace borealith::imaging;
using borealith::platform::CancellationToken;
using borealith::testing::capture;
using borealith::testing::drain;

namespace {

TEST(ImageIODecodeLimiterTest, GrantsUpToItsSlotsThenWaitsForARelease)
{
    ImageIODecodeLimiter limiter(2);
    auto a = capture(limiter.acquire(PhotoImageLoadPriority::utility));
    auto b = capture(limiter.acquire(PhotoImageLoadPriority::utility));
    auto c = capture(limiter.acquire(PhotoImageLoadPriority::utility));
    drain();
    EXPECT_EQ(a->value, true);
    EXPECT_EQ(b->value, true);
    EXPECT_FALSE(c->done);
    limiter.release();
    drain();
    EXPECT_EQ(c->value, true);
    // The freed slot passed straight to the waiter, so the count is back at 2 rather than 1.
    EXPECT_EQ(limiter.activeDecodes(), 2);
}

TEST(ImageIODecodeLimiterTest, TheMostUrgentWaiterGoesFirstThenTheEarliest)
{
    ImageIODecodeLimiter limiter(1);
    // Takes the only slot, so that all four arrivals have to queue and their order is decided by
    // the limiter alone.
    auto holder = capture(limiter.acquire(PhotoImageLoadPriority::utility));
    const std::vector<PhotoImageLoadPriority> arrivals{
        PhotoImageLoadPriority::background, PhotoImageLoadPriority::userInitiated, PhotoImageLoadPriority::utility,
        PhotoImageLoadPriority::background};
    std::vector<std::shared_ptr<borealith::testing::Outcome<bool>>> waiters;
    for (PhotoImageLoadPriority priority : arrivals) waiters.push_back(capture(limiter.acquire(priority)));
    drain();
    std::vector<int> grantOrder;
    for (int round = 0; round < 4; ++round) {
        // Gives back the slot of the holder, then that of the waiter granted in the round before,
        // so each round lets one more waiter through.
        limiter.release();
        drain();
        for (int i = 0; i < 4; ++i)
            if (waiters[i]->done && std::find(grantOrder.begin(), grantOrder.end(), i) == grantOrder.end())
                grantOrder.push_back(i);
    }
    // Indexes into arrivals: userInitiated (1), utility (2), then the two background requests in
    // order of arrival (0, 3).
    EXPECT_EQ(grantOrder, (std::vector<int>{1, 2, 0, 3}));
}

TEST(ImageIODecodeLimiterTest, CancelledWaitersLeaveWithoutASlot)
{
    ImageIODecodeLimiter limiter(1);
    auto holder = capture(limiter.acquire(PhotoImageLoadPriority::utility));
    CancellationToken token;
    auto cancelled = capture(limiter.acquire(PhotoImageLoadPriority::userInitiated, token));
    drain();
    EXPECT_EQ(limiter.queuedCount(), 1);
    token.cancel();
    drain();
    EXPECT_EQ(cancelled->value, false);
    EXPECT_EQ(limiter.queuedCount(), 0);
    // The one active decode is the holder's; the cancelled waiter neither took a slot nor gave one
    // back.
    EXPECT_EQ(limiter.activeDecodes(), 1);
    limiter.release();
    // Read without a drain: with nobody queued, release lowers the count at once.
    EXPECT_EQ(limiter.activeDecodes(), 0);

    CancellationToken before;
    before.cancel();
    // A slot is free here, yet a token cancelled beforehand still gets false and takes nothing.
    auto refused = capture(limiter.acquire(PhotoImageLoadPriority::userInitiated, before));
    drain();
    EXPECT_EQ(refused->value, false);
    EXPECT_EQ(limiter.activeDecodes(), 0);
}

TEST(ImageIODecodeLimiterTest, CancellingAfterTheGrantChangesNothing)
{
    ImageIODecodeLimiter limiter(1);
    CancellationToken token;
    auto granted = capture(limiter.acquire(PhotoImageLoadPriority::utility, token));
    // Capture has already started the task and a slot was free, so the grant precedes this cancel
    // even though no hop has been drained. The caller must still get true, or the slot would never
    // be released.
    token.cancel();
    drain();
    EXPECT_EQ(granted->value, true);
    EXPECT_EQ(limiter.activeDecodes(), 1);
}

TEST(ImageIODecodeLimiterTest, AReleaseWithNothingActiveChangesNothing)
{
    ImageIODecodeLimiter limiter(2);
    // The count must stop at 0; at -1 the limiter would later admit three decodes instead of two.
    limiter.release();
    EXPECT_EQ(limiter.activeDecodes(), 0);
}

} // namespace
