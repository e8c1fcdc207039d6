/*
 * Exercises PhotoResourceBroker with plain ints instead of images, so that sharing, urgency,
 * timeouts, cancellation, retries and negative caching can be checked step by step. Time comes
 * from a TestClock that moves only when a test advances it. Loads run either through ManualLoader,
 * whose runs wait until the test opens their gate, or through scripted loaders that fail in a set
 * order. Coroutines make progress when the event loop is drained, so a test acts, drains and then
 * looks.
 */
#include "imaging/PhotoResourceBroker.h"

#include "AsyncTestSupport.h"
#include "support/TestClock.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

using namespace borealith::imaging;
using namespace borealith::platform;
using borealith::testing::TestClock;
using borealith::testing::capture;
using borealith::testing::drain;
using Case = PhotoResourceBrokerError::Case;

namespace {

using Broker = PhotoResourceBroker<int>;

// A loader whose runs the test finishes by hand: each run waits on a gate of its own.
struct ManualLoader {
    // The three lists grow together, one entry a run, so index 0 is the first run in each of them.
    std::vector<OneShot<int>> gates;
    std::vector<CancellationToken> tokens;
    std::vector<Broker::ProgressReporter> reporters;

    Broker::Loader loader()
    {
        return [this](Broker::ProgressReporter report, CancellationToken token) -> QCoro::Task<int> {
            // The coroutine waits on its own copy while the test resolves the one in the list, so
            // this relies on copies of a OneShot sharing their state. Its own copy also stays
            // valid when the list grows and moves its entries.
            OneShot<int> gate;
            gates.push_back(gate);
            tokens.push_back(token);
            reporters.push_back(report);
            co_return co_await gate;
        };
    }
    int runs() const { return int(gates.size()); }
};

// A loader that fails its first runs with the given errors, then answers 7.
Broker::Loader scripted(std::vector<std::exception_ptr> failures, int* runs)
{
    // The coroutine reads its captures through the closure, so the closure has to live until the
    // run ends. The counter is held by pointer and must outlive the loads too; it goes up before
    // the failure is thrown, so failed runs count.
    return [failures, runs](Broker::ProgressReporter, CancellationToken) -> QCoro::Task<int> {
        const int run = (*runs)++;
        if (run < int(failures.size())) std::rethrow_exception(failures[run]);
        co_return 7;
    };
}

std::exception_ptr brokerError(Case value)
{
    return std::make_exception_ptr(PhotoResourceBrokerError(value));
}

// Keys differ by name only; the same name means the same resource and so the same load.
PhotoResourceKey key(const QString& name = QStringLiteral("a"))
{
    return {name, QStringLiteral("0"), PhotoResourceKind::thumbnail, QStringLiteral("pixels-256")};
}

class PhotoResourceBrokerTest : public ::testing::Test {
protected:
    TestClock clock;
    // A failed key is refused for five seconds, and at most 128 such keys are kept. The clock is
    // declared first because the broker is built with it.
    Broker broker{seconds(5), 128, clock};
    ManualLoader manual;
    std::vector<PhotoResourceLoadState> published;

    // Gates a test left closed are failed, so every load it started ends before the broker goes
    // and no suspended coroutine outlives the test.
    void TearDown() override
    {
        // Ending one load could let another run begin with a new gate, so the sweep repeats until
        // it finds none still open. The limit of eight rounds keeps a load that restarts without
        // end from hanging the test.
        for (int round = 0; round < 8; ++round) {
            bool failedAny = false;
            for (OneShot<int>& gate : manual.gates)
                failedAny = gate.fail(std::make_exception_ptr(CancellationError())) || failedAny;
            drain();
            if (!failedAny) break;
        }
    }

    auto load(int priority = 1, std::optional<Clock::Duration> timeout = std::nullopt, CancellationToken caller = {},
              const PhotoResourceKey& k = key())
    {
        auto outcome = capture(
            broker.load(k, timeout, PhotoResourceRetryPolicy::singleAttempt(), priority, manual.loader(), caller));
        // Lets the loader start, so its gate, token and reporter are in the lists when the caller
        // gets the outcome.
        drain();
        return outcome;
    }
    void record(const PhotoResourceKey& k = key())
    {
        broker.observe(k, [this](const PhotoResourceLoadState& state) { published.push_back(state); });
    }
};

TEST_F(PhotoResourceBrokerTest, CallersOfOneKeyShareOneLoad)
{
    auto first = load();
    auto second = load();
    ASSERT_EQ(manual.runs(), 1);
    manual.gates[0].resolve(42);
    drain();
    ASSERT_TRUE(first->done && second->done);
    EXPECT_EQ(first->value, 42);
    EXPECT_EQ(second->value, 42);
    EXPECT_EQ(broker.state(key()), PhotoResourceLoadState::loaded());
    // The loader reported no progress itself; the finished state of 1 out of 1 comes from the
    // broker.
    EXPECT_EQ(broker.progress(key()), (PhotoResourceProgress{1, 1, std::nullopt}));
}

TEST_F(PhotoResourceBrokerTest, AMoreUrgentCallerRestartsTheLoad)
{
    auto first = load(1);
    auto same = load(1); // equal rank joins without a restart
    ASSERT_EQ(manual.runs(), 1);
    // A higher number is more urgent. The first run is cancelled, and its two callers move over to
    // the second instead of failing, which is why all three get 2 below.
    auto urgent = load(2);
    ASSERT_EQ(manual.runs(), 2);
    EXPECT_TRUE(manual.tokens[0].isCancelled());
    manual.gates[0].resolve(1); // the replaced run's late value changes nothing
    drain();
    EXPECT_FALSE(first->done);
    manual.gates[1].resolve(2);
    drain();
    for (const auto& outcome : {first, same, urgent}) EXPECT_EQ(outcome->value, 2);
    // Rank matters only against a load in progress; nothing is running now, so even the lowest
    // starts a run.
    auto lower = load(0);
    EXPECT_EQ(manual.runs(), 3); // a finished key starts afresh
}

TEST_F(PhotoResourceBrokerTest, ATimedOutCallerLeavesTheOthersWaiting)
{
    auto patient = load(1);
    auto hurried = load(1, seconds(1));
    // Only the second caller set a limit. Its end must not cancel the shared run while the first
    // still waits.
    clock.advance(seconds(1));
    drain();
    EXPECT_EQ(hurried->brokerError, Case::timedOut);
    EXPECT_FALSE(patient->done);
    EXPECT_FALSE(manual.tokens[0].isCancelled());
    manual.gates[0].resolve(5);
    drain();
    EXPECT_EQ(patient->value, 5);
}

TEST_F(PhotoResourceBrokerTest, TheLastWaitersTimeoutCancelsTheLoadWithoutNegativeCaching)
{
    auto only = load(1, seconds(30));
    clock.advance(seconds(30));
    drain();
    EXPECT_EQ(only->brokerError, Case::timedOut);
    EXPECT_TRUE(manual.tokens[0].isCancelled());
    EXPECT_EQ(broker.state(key()), PhotoResourceLoadState::timedOut());
    // A timeout says nothing about the resource itself, so the key is not refused and may be asked
    // for again at once.
    EXPECT_EQ(broker.negativeCacheCount(), 0);
}

TEST_F(PhotoResourceBrokerTest, ZeroAndNegativeTimeoutsNeverElapse)
{
    auto zero = load(1, seconds(0));
    auto negative = load(1, seconds(-3));
    // No timer is set at all for such values, so the hour that follows has nothing to set off.
    EXPECT_EQ(clock.pendingCount(), 0);
    clock.advance(seconds(3600));
    drain();
    EXPECT_FALSE(zero->done || negative->done);
}

TEST_F(PhotoResourceBrokerTest, CancelledCallersGetCancelledAndOnlyTheLastStopsTheLoad)
{
    CancellationToken alreadyCancelled;
    alreadyCancelled.cancel();
    // A caller that arrives already cancelled is turned away before the loader is called, so no
    // run is counted.
    auto refused = load(1, std::nullopt, alreadyCancelled);
    EXPECT_EQ(refused->brokerError, Case::cancelled);
    EXPECT_EQ(manual.runs(), 0);

    CancellationToken firstToken, secondToken;
    auto first = load(1, std::nullopt, firstToken);
    auto second = load(1, std::nullopt, secondToken);
    firstToken.cancel();
    drain();
    EXPECT_EQ(first->brokerError, Case::cancelled);
    // One caller is still waiting, so the run goes on; its token is cancelled only when the second
    // leaves too.
    EXPECT_FALSE(manual.tokens[0].isCancelled());
    secondToken.cancel();
    drain();
    EXPECT_EQ(second->brokerError, Case::cancelled);
    EXPECT_TRUE(manual.tokens[0].isCancelled());
    EXPECT_EQ(broker.state(key()), PhotoResourceLoadState::cancelled());
}

TEST_F(PhotoResourceBrokerTest, AFailedKeyIsRefusedForFiveSeconds)
{
    int runs = 0;
    const auto failing = scripted({brokerError(Case::unavailable), brokerError(Case::unavailable)}, &runs);
    const auto loadOnce = [&] {
        auto outcome = capture(broker.load(key(), std::nullopt, PhotoResourceRetryPolicy::singleAttempt(), 1, failing));
        drain();
        return outcome;
    };
    EXPECT_EQ(loadOnce()->brokerError, Case::unavailable);
    EXPECT_EQ(broker.state(key()), PhotoResourceLoadState::failed(QStringLiteral("unavailable")));
    // At 4.9 seconds the key is still refused and the loader is not called. A further 0.1 makes
    // exactly 5, and it runs again, so the end of the period counts as over. The refusal in
    // between did not prolong it.
    clock.advance(seconds(4.9));
    EXPECT_EQ(loadOnce()->brokerError, Case::negativeCache);
    EXPECT_EQ(broker.state(key()), PhotoResourceLoadState::negativeCached());
    EXPECT_EQ(runs, 1);
    clock.advance(seconds(0.1));
    EXPECT_EQ(loadOnce()->brokerError, Case::unavailable);
    EXPECT_EQ(runs, 2);
}

TEST_F(PhotoResourceBrokerTest, ACancelledLoadIsNotNegativelyCached)
{
    int runs = 0;
    // Here the loader itself throws the cancellation while its caller still waits; the caller sees
    // it as a broker error of case cancelled.
    const auto cancelling = scripted({std::make_exception_ptr(CancellationError())}, &runs);
    auto outcome = capture(broker.load(key(), std::nullopt, PhotoResourceRetryPolicy::singleAttempt(), 1, cancelling));
    drain();
    EXPECT_EQ(outcome->brokerError, Case::cancelled);
    EXPECT_EQ(broker.negativeCacheCount(), 0);
    EXPECT_EQ(broker.state(key()), PhotoResourceLoadState::cancelled());
}

// One row of the retry table. A value or broker error that is left unset means that the outcome
// must not have one.
struct RetryCase {
    const char* name;
    std::vector<std::exception_ptr> failures;
    int expectedRuns;
    std::optional<int> expectedValue;
    std::optional<Case> expectedBrokerError;
    std::string expectedOtherError;
};

class PhotoResourceBrokerRetryTest : public PhotoResourceBrokerTest, public ::testing::WithParamInterface<RetryCase> {};

TEST_P(PhotoResourceBrokerRetryTest, TwoAttemptsRetryOnlyWhatMayHelp)
{
    const RetryCase& c = GetParam();
    int runs = 0;
    // Observing starts before the load, otherwise the first loading state would be missed.
    record();
    auto outcome = capture(
        broker.load(key(), std::nullopt, PhotoResourceRetryPolicy::twoAttempts(), 0, scripted(c.failures, &runs)));
    drain();
    ASSERT_TRUE(outcome->done) << c.name;
    EXPECT_EQ(runs, c.expectedRuns) << c.name;
    EXPECT_EQ(outcome->value, c.expectedValue) << c.name;
    EXPECT_EQ(outcome->brokerError, c.expectedBrokerError) << c.name;
    EXPECT_EQ(outcome->otherError, c.expectedOtherError) << c.name;
    if (c.expectedValue) {
        // One failure and then success: the retry is announced as attempt 2 of 2, and the failure
        // itself is not published as a state.
        const std::vector<PhotoResourceLoadState> expected{PhotoResourceLoadState::loading({}),
                                                           PhotoResourceLoadState::retrying(2, 2),
                                                           PhotoResourceLoadState::loaded()};
        EXPECT_EQ(published, expected) << c.name;
    }
}

// With two attempts, "unavailable" is tried again and the second run gives 7. A timeout ends after
// one run although an attempt is left. Other errors are retried as well, and when both runs fail
// the caller gets the last one, "second".
INSTANTIATE_TEST_SUITE_P(
    Policies, PhotoResourceBrokerRetryTest,
    ::testing::Values(RetryCase{"unavailable then success", {brokerError(Case::unavailable)}, 2, 7, std::nullopt, ""},
                      RetryCase{
                          "timed out is final", {brokerError(Case::timedOut)}, 1, std::nullopt, Case::timedOut, ""},
                      RetryCase{"other errors twice",
                                {std::make_exception_ptr(std::runtime_error("first")),
                                 std::make_exception_ptr(std::runtime_error("second"))},
                                2,
                                std::nullopt,
                                std::nullopt,
                                "second"}));

TEST_F(PhotoResourceBrokerTest, SingleAttemptRunsAFailingLoaderOnce)
{
    int runs = 0;
    auto outcome =
        capture(broker.load(key(), std::nullopt, PhotoResourceRetryPolicy::singleAttempt(), 1,
                            scripted({brokerError(Case::unavailable), brokerError(Case::unavailable)}, &runs)));
    drain();
    // A second failure is scripted but must stay unused.
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(outcome->brokerError, Case::unavailable);
}

TEST_F(PhotoResourceBrokerTest, InvalidatingDuringALoadOnlyForgetsTheNegativeEntry)
{
    auto outcome = load();
    broker.invalidate(key());
    // Invalidating leaves a running load alone, so its caller still gets the value.
    EXPECT_TRUE(broker.isLoading(key()));
    manual.gates[0].resolve(3);
    drain();
    EXPECT_EQ(outcome->value, 3);

    int runs = 0;
    capture(broker.load(key("b"), std::nullopt, PhotoResourceRetryPolicy::singleAttempt(), 1,
                        scripted({brokerError(Case::unavailable)}, &runs)));
    drain();
    // Observed only after the failure, so the list holds just what invalidating publishes: one
    // idle state and no replay of earlier ones.
    record(key("b"));
    broker.invalidate(key("b"));
    EXPECT_EQ(published, std::vector{PhotoResourceLoadState::idle()});
    EXPECT_FALSE(broker.state(key("b")));
    EXPECT_EQ(broker.negativeCacheCount(), 0);
}

TEST_F(PhotoResourceBrokerTest, TheNegativeCacheKeepsTheNewest128Keys)
{
    int runs = 0;
    const auto alwaysFailing = [&runs](Broker::ProgressReporter, CancellationToken) -> QCoro::Task<int> {
        ++runs;
        throw PhotoResourceBrokerError(Case::unavailable);
        // Not reached, but the co_return makes this lambda a coroutine; without it the throw would
        // leave the call itself instead of ending up in the task.
        co_return 0;
    };
    // Keys 0 to 128 are 129 failures for 128 places, so the oldest, key 0, is dropped.
    for (int i = 0; i < 129; ++i)
        capture(broker.load(key(QString::number(i)), std::nullopt, PhotoResourceRetryPolicy::singleAttempt(), 1,
                            alwaysFailing));
    drain();
    EXPECT_EQ(broker.negativeCacheCount(), 128);
    EXPECT_LE(broker.recordedStateCount(), 128);
    auto first =
        capture(broker.load(key("0"), std::nullopt, PhotoResourceRetryPolicy::singleAttempt(), 1, alwaysFailing));
    auto last =
        capture(broker.load(key("128"), std::nullopt, PhotoResourceRetryPolicy::singleAttempt(), 1, alwaysFailing));
    drain();
    EXPECT_EQ(first->brokerError, Case::unavailable); // ran again
    EXPECT_EQ(last->brokerError, Case::negativeCache);
    // 129 runs from the loop and one more for key 0; key 128 is refused without a run.
    EXPECT_EQ(runs, 130);
}

TEST_F(PhotoResourceBrokerTest, ProgressOfAReplacedRunIsIgnored)
{
    record();
    auto first = load(0);
    auto urgent = load(2);
    // Run 0 was replaced by the more urgent caller, so its report must not show up, even though it
    // arrives first.
    manual.reporters[0](PhotoResourceProgress{0, std::nullopt, QStringLiteral("old")});
    manual.reporters[1](PhotoResourceProgress{0, std::nullopt, QStringLiteral("decoding")});
    drain();
    EXPECT_EQ(broker.progress(key()), (PhotoResourceProgress{0, std::nullopt, QStringLiteral("decoding")}));
    manual.gates[1].resolve(1);
    drain();
    // The two empty loading states are the start and the restart. After them comes only the
    // progress of the second run.
    const std::vector<PhotoResourceLoadState> expected{
        PhotoResourceLoadState::loading({}), PhotoResourceLoadState::loading({}),
        PhotoResourceLoadState::loading({0, std::nullopt, QStringLiteral("decoding")}),
        PhotoResourceLoadState::loaded()};
    EXPECT_EQ(published, expected);
}

} // namespace
