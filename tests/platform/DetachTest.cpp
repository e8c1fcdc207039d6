/*
 * Runs coroutines that nobody awaits and checks that they reach their end, keep their exceptions
 * to themselves and free their frames. The step coroutine reports through a Progress that the test
 * owns, and its shared_ptr parameter lets a weak_ptr in the test tell when the frame is gone.
 * Waiting is done on a TestClock, so a suspended step goes on when the test advances that clock.
 */
#include "platform/tasks/Detach.h"

#include "platform/tasks/Sleep.h"
#include "support/TestClock.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

using namespace borealith::platform;
using borealith::testing::TestClock;
using namespace std::chrono_literals;

namespace {

struct Progress {
    bool started = false;
    bool finished = false;
};

// `lifetime` lives in the coroutine's frame: it expires exactly when the frame is freed.
QCoro::Task<int> step(Clock& clock, bool suspends, bool throws, Progress& progress, std::shared_ptr<int> lifetime)
{
    progress.started = true;
    // Without this wait the coroutine runs to its end inside the call to detach.
    if (suspends) co_await sleep(250ms, {}, clock);
    if (throws) throw std::runtime_error("failed on its own");
    progress.finished = true;
    co_return *lifetime;
}

struct DetachCase {
    const char* name;
    bool suspends;
    bool throws;
};

class Detach : public ::testing::TestWithParam<DetachCase> {};

} // namespace

TEST_P(Detach, RunsToItsEndUnawaitedAndFreesItsFrame)
{
    const DetachCase& c = GetParam();
    TestClock clock;
    Progress progress;
    auto lifetime = std::make_shared<int>(7);
    std::weak_ptr<int> frame = lifetime;

    // Moving the pointer in leaves the test with no strong reference, so the weak one expires with
    // the frame.
    EXPECT_NO_THROW(detach(step(clock, c.suspends, c.throws, progress, std::move(lifetime))));
    EXPECT_TRUE(progress.started) << "a detached task starts at once";
    EXPECT_EQ(frame.expired(), !c.suspends) << "the frame lives while the task waits, and no longer";

    EXPECT_NO_THROW(clock.advance(250ms)) << "an exception ends the task without reaching the caller";
    EXPECT_EQ(progress.finished, !c.throws);
    EXPECT_TRUE(frame.expired());
}

INSTANTIATE_TEST_SUITE_P(Tasks, Detach,
                         ::testing::Values(DetachCase{"finishesAtOnce", false, false},
                                           DetachCase{"finishesAfterWaiting", true, false},
                                           DetachCase{"throwsAtOnce", false, true},
                                           DetachCase{"throwsAfterWaiting", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DetachAll, EveryTaskOfAListRunsOn)
{
    TestClock clock;
    // Sized up front, because the coroutines hold references to the elements and a growing vector
    // would move them.
    std::vector<Progress> progress(3);
    auto lifetime = std::make_shared<int>(0);
    std::weak_ptr<int> frames = lifetime;
    std::vector<QCoro::Task<int>> tasks;
    for (std::size_t i = 0; i < progress.size(); ++i) tasks.push_back(step(clock, true, i == 1, progress[i], lifetime));
    // From here on only the three frames keep the value alive.
    lifetime.reset();

    detach(std::move(tasks));
    EXPECT_FALSE(frames.expired());
    clock.advance(250ms);
    EXPECT_TRUE(progress[0].finished);
    EXPECT_FALSE(progress[1].finished);
    EXPECT_TRUE(progress[2].finished);
    EXPECT_TRUE(frames.expired());
}
