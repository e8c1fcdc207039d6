#include "platform/tasks/IdleTurn.h"

#include "platform/tasks/MainThread.h"
#include "support/TestClock.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QStringList>
#include <QTimer>

#include <chrono>
#include <functional>
#include <memory>

using namespace borealith::platform;
using borealith::testing::TestClock;
using namespace std::chrono_literals;

namespace {

// Idle work whose deadline never comes unless a test moves this clock.
class IdleTurnTest : public ::testing::Test {
protected:
    TestClock clock;

    // Runs the event loop until an idle turn has come after everything asked for so far: idle
    // work runs in the order asked, so once a piece asked for now has run, every earlier piece
    // has had its turn.
    void runEventsUntilIdle()
    {
        QObject context;
        bool reached = false;
        runWhenIdle(&context, [&] { reached = true; }, 1h, clock);
        for (int turn = 0; turn < 100000 && !reached; ++turn) QCoreApplication::processEvents();
        ASSERT_TRUE(reached);
    }
};

} // namespace

// Idle work waits for everything the loop has to do, also what that work queues in turn.
TEST_F(IdleTurnTest, RunsOnceNothingElseWaits)
{
    QObject context;
    QStringList order;
    runWhenIdle(&context, [&] { order << QStringLiteral("idle"); }, 5s, clock);
    postToMainThread([&] {
        order << QStringLiteral("posted");
        postToMainThread([&] {
            order << QStringLiteral("posted by the posted");
            QTimer::singleShot(0, [&] { order << QStringLiteral("timer"); });
        });
    });
    QTimer::singleShot(0, [&] { order << QStringLiteral("zero timer"); });
    runEventsUntilIdle();
    ASSERT_EQ(order.size(), 5) << order.join(", ").toStdString();
    EXPECT_EQ(order.last(), QStringLiteral("idle")) << order.join(", ").toStdString();
}

// Two pieces asked for together take a turn each, in order: what the first queues (a paint, say)
// comes before the second.
TEST_F(IdleTurnTest, WorkAskedForTogetherTakesATurnEach)
{
    QObject context;
    QStringList order;
    runWhenIdle(&context, [&] {
        order << QStringLiteral("first");
        postToMainThread([&] { order << QStringLiteral("posted by the first"); });
    }, 5s, clock);
    runWhenIdle(&context, [&] { order << QStringLiteral("second"); }, 5s, clock);
    auto dropped = std::make_unique<QObject>();
    runWhenIdle(dropped.get(), [&] { order << QStringLiteral("dropped"); }, 5s, clock);
    dropped.reset();
    runWhenIdle(&context, [&] { order << QStringLiteral("third"); }, 5s, clock);
    runEventsUntilIdle();
    EXPECT_EQ(order, (QStringList{QStringLiteral("first"), QStringLiteral("posted by the first"),
                                  QStringLiteral("second"), QStringLiteral("third")}))
        << order.join(", ").toStdString();
}

// Neither its idle turn nor its deadline runs the work of a context that has gone.
TEST_F(IdleTurnTest, WorkOfADestroyedContextIsDropped)
{
    bool ran = false;
    auto context = std::make_unique<QObject>();
    runWhenIdle(context.get(), [&] { ran = true; }, 10ms, clock);
    context.reset();
    runEventsUntilIdle();
    clock.advance(10ms);
    EXPECT_FALSE(ran);
}

// A loop that never rests runs the work after the longest wait all the same, and only once.
TEST_F(IdleTurnTest, ABusyLoopRunsTheWorkAfterTheLongestWaitOnce)
{
    QObject context;
    int runs = 0;
    runWhenIdle(&context, [&] { ++runs; }, 30ms, clock);
    // Every turn posts work for the next, so no turn is idle; half-way the longest wait ends.
    int busyTurns = 0;
    std::function<void()> again = [&] {
        if (++busyTurns == 50) {
            EXPECT_EQ(runs, 0);
            clock.advance(30ms);
        }
        if (busyTurns < 100) postToMainThread(again);
    };
    postToMainThread(again);
    while (busyTurns < 100) QCoreApplication::processEvents();
    EXPECT_EQ(runs, 1);
    runEventsUntilIdle(); // the loop rests again: the idle turn finds the work done
    EXPECT_EQ(runs, 1);
}
