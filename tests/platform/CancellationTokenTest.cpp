/*
 * Pins down how cancellation spreads: copies of a token answer as one, a parent's cancel reaches
 * its children and grandchildren but does not travel upwards, and callbacks run once. Each test
 * makes its own tokens, so no state passes between tests.
 */
#include "platform/tasks/CancellationToken.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

using namespace borealith::platform;

TEST(CancellationToken, CopiesShareOneState)
{
    CancellationToken token;
    CancellationToken copy = token;
    EXPECT_FALSE(copy.isCancelled());
    EXPECT_NO_THROW(copy.throwIfCancelled());
    token.cancel();
    EXPECT_TRUE(copy.isCancelled());
    EXPECT_THROW(copy.throwIfCancelled(), CancellationError);
    EXPECT_EQ(token, copy);
    EXPECT_FALSE(token == CancellationToken());
}

TEST(CancellationToken, ChildFollowsParentButNotTheOtherWayRound)
{
    CancellationToken parent;
    CancellationToken first = parent.child();
    CancellationToken second = parent.child();
    CancellationToken grandchild = first.child();

    // Cancelling one child has to come before cancelling the parent: afterwards the whole family
    // would be cancelled, and nothing would show that parent and sibling stay unaffected.
    second.cancel();
    EXPECT_TRUE(second.isCancelled());
    EXPECT_FALSE(parent.isCancelled());
    EXPECT_FALSE(first.isCancelled());

    parent.cancel();
    EXPECT_TRUE(first.isCancelled());
    EXPECT_TRUE(grandchild.isCancelled());
}

TEST(CancellationToken, ChildOfCancelledTokenStartsCancelled)
{
    CancellationToken parent;
    parent.cancel();
    EXPECT_TRUE(parent.child().isCancelled());
}

TEST(CancellationToken, CallbacksRunOnceAndStopWhenReleased)
{
    CancellationToken token;
    int kept = 0;
    int released = 0;
    auto keep = token.onCancel([&] { ++kept; });
    {
        // This registration dies at the end of the inner scope, before the cancel, so its callback
        // must not run.
        auto dropped = token.onCancel([&] { ++released; });
    }
    token.cancel();
    token.cancel();
    EXPECT_EQ(kept, 1);
    EXPECT_EQ(released, 0);

    int late = 0;
    auto after = token.onCancel([&] { ++late; });
    EXPECT_EQ(late, 1) << "registering on a cancelled token runs the callback at once";
}

TEST(CancellationToken, CancelFromAnotherThreadIsSeen)
{
    CancellationToken token;
    std::atomic<int> calls = 0;
    auto registration = token.onCancel([&] { ++calls; });
    // Joining before the checks makes the outcome independent of timing.
    std::thread other([token] { token.cancel(); });
    other.join();
    EXPECT_TRUE(token.isCancelled());
    EXPECT_EQ(calls.load(), 1);
}
