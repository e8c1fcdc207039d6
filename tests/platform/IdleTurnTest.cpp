#include "platform/tasks/IdleTurn.h"

#include "platform/tasks/MainThread.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QStringList>
#include <QTimer>

#include <chrono>
#include <functional>
#include <memory>

using namespace borealith::platform;

namespace {

void runEventsFor(int milliseconds)
{
    QElapsedTimer elapsed;
    elapsed.start();
    while (elapsed.elapsed() < milliseconds) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

} // namespace

// Idle work waits for everything the loop has to do, also what that work queues in turn.
TEST(IdleTurn, RunsOnceNothingElseWaits)
{
    QObject context;
    QStringList order;
    runWhenIdle(&context, [&] { order << QStringLiteral("idle"); }, std::chrono::seconds(5));
    postToMainThread([&] {
        order << QStringLiteral("posted");
        postToMainThread([&] {
            order << QStringLiteral("posted by the posted");
            QTimer::singleShot(0, [&] { order << QStringLiteral("timer"); });
        });
    });
    QTimer::singleShot(0, [&] { order << QStringLiteral("zero timer"); });
    runEventsFor(100);
    ASSERT_EQ(order.size(), 5) << order.join(", ").toStdString();
    EXPECT_EQ(order.last(), QStringLiteral("idle")) << order.join(", ").toStdString();
}

// Two pieces asked for together take a turn each, in order: what the first queues (a paint, say)
// comes before the second.
TEST(IdleTurn, WorkAskedForTogetherTakesATurnEach)
{
    QObject context;
    QStringList order;
    runWhenIdle(&context, [&] {
        order << QStringLiteral("first");
        postToMainThread([&] { order << QStringLiteral("posted by the first"); });
    }, std::chrono::seconds(5));
    runWhenIdle(&context, [&] { order << QStringLiteral("second"); }, std::chrono::seconds(5));
    auto dropped = std::make_unique<QObject>();
    runWhenIdle(dropped.get(), [&] { order << QStringLiteral("dropped"); }, std::chrono::seconds(5));
    dropped.reset();
    runWhenIdle(&context, [&] { order << QStringLiteral("third"); }, std::chrono::seconds(5));
    runEventsFor(100);
    EXPECT_EQ(order, (QStringList{QStringLiteral("first"), QStringLiteral("posted by the first"),
                                  QStringLiteral("second"), QStringLiteral("third")}))
        << order.join(", ").toStdString();
}

TEST(IdleTurn, WorkOfADestroyedContextIsDropped)
{
    bool ran = false;
    auto context = std::make_unique<QObject>();
    runWhenIdle(context.get(), [&] { ran = true; }, std::chrono::milliseconds(10));
    context.reset();
    runEventsFor(50);
    EXPECT_FALSE(ran);
}

// A loop that never rests runs the work after the longest wait all the same, and only once.
TEST(IdleTurn, ABusyLoopRunsTheWorkAfterTheLongestWaitOnce)
{
    QObject context;
    int runs = 0;
    runWhenIdle(&context, [&] { ++runs; }, std::chrono::milliseconds(30));
    QElapsedTimer busy;
    busy.start();
    std::function<void()> again = [&] {
        if (busy.elapsed() < 150) postToMainThread(again);
    };
    postToMainThread(again);
    while (busy.elapsed() < 120) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    EXPECT_EQ(runs, 1);
    runEventsFor(100); // the loop rests again: the idle turn finds the work done
    EXPECT_EQ(runs, 1);
}
