/*
 * Pins the contract between observable properties and the code that reads them: a read inside a
 * tracked body registers a dependency, and a later change queues a re-run of that body on the main
 * thread. Re-runs wait for the event loop, so the tests change properties, turn the loop and
 * compare run counts. ObservationToken repeats this cycle as long as it lives, whereas
 * withObservationTracking reports a single change, inside the setter. The revision counter is
 * separate and also moves on stores that notify nobody.
 */
#include "platform/observation/ObservationToken.h"

#include "platform/observation/Observable.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QThread>

#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

using namespace borealith::platform;

namespace {

// Several turns rather than one, so that a re-run which wrongly queued another would show in the
// counts.
void runEventLoopTurns(int turns = 3)
{
    for (int i = 0; i < turns; ++i) QCoreApplication::processEvents();
}

// Holds value types that differ in how they compare. A std::function has no equality between two
// callables, so the action sits in AlwaysNotifying, where each set counts as a change.
struct Model {
    Observable<bool> isSelecting{false};
    Observable<int> totalPhotoCount{0};
    Observable<std::vector<int>> ids;
    Observable<double> quality{0.92};
    Observable<std::map<QString, int>> counts;
    AlwaysNotifying<std::optional<std::function<void()>>> zoomIn;
};

} // namespace

TEST(ObservationToken, BodyRunsAtOnceAndOnceMorePerTurnOfChanges)
{
    Model model;
    int runs = 0;
    ObservationToken token([&] {
        model.isSelecting.get();
        model.totalPhotoCount.get();
        ++runs;
    });
    EXPECT_EQ(runs, 1);

    // Three stores to two properties before the loop turns must collapse into one re-run, taking
    // runs from 1 to 2.
    model.isSelecting.set(true);
    model.totalPhotoCount.set(12);
    model.totalPhotoCount.set(13);
    EXPECT_EQ(runs, 1) << "never re-runs inside a setter";
    EXPECT_TRUE(token.isScheduled());
    runEventLoopTurns();
    EXPECT_EQ(runs, 2);

    runEventLoopTurns();
    EXPECT_EQ(runs, 2) << "no change, no run";
}

TEST(ObservationToken, DropsPropertiesReadOnlyInAnEarlierRun)
{
    Model model;
    int runs = 0;
    ObservationToken token([&] {
        ++runs;
        // The count is read only while isSelecting is true, so the dependencies differ from run to
        // run and must be collected afresh each time.
        if (model.isSelecting.get()) model.totalPhotoCount.get();
    });
    model.isSelecting.set(true);
    runEventLoopTurns();
    ASSERT_EQ(runs, 2);
    model.totalPhotoCount.set(1);
    runEventLoopTurns();
    EXPECT_EQ(runs, 3) << "read in the current run";

    model.isSelecting.set(false);
    runEventLoopTurns();
    EXPECT_EQ(runs, 4);
    // The fourth run saw isSelecting as false and skipped the count, so this store has no reader
    // left to wake.
    model.totalPhotoCount.set(2);
    runEventLoopTurns();
    EXPECT_EQ(runs, 4) << "read only in an earlier run";
}

TEST(ObservationToken, EqualValuesDoNotNotifyAndActionsAlwaysDo)
{
    Model model;
    // Gives the "same list" case an equal list to write. The cases share this model and run in
    // order, so the reordering has to come after that case.
    model.ids.set({1, 2, 3});
    struct Case {
        const char* name;
        std::function<void()> read;
        std::function<bool()> write; // returns whether the write should notify
    };
    const std::vector<Case> cases = {
        {"same bool", [&] { model.isSelecting.get(); },
         [&] {
             model.isSelecting.set(false);
             return false;
         }},
        {"same list", [&] { model.ids.get(); },
         [&] {
             model.ids.set({1, 2, 3});
             return false;
         }},
        {"reordered list", [&] { model.ids.get(); },
         [&] {
             model.ids.set({3, 2, 1});
             return true;
         }},
        {"same map", [&] { model.counts.get(); },
         [&] {
             model.counts.set({});
             return false;
         }},
        {"NaN differs from itself", [&] { model.quality.get(); },
         [&] {
             // Starting from 0.92, the first store is a change in any event; the second compares
             // NaN with NaN. Both fall into one turn, so runs still ends at 2.
             model.quality.set(std::nan(""));
             model.quality.set(std::nan(""));
             return true;
         }},
        {"action assigned again", [&] { model.zoomIn.get(); },
         [&] {
             // The action is already empty, so a comparison of old and new would have called this
             // store equal.
             model.zoomIn.set(std::nullopt);
             return true;
         }},
    };
    for (const Case& c : cases) {
        int runs = 0;
        // The token lives for one pass of the loop, so a case's body is no longer observing when
        // the next case writes.
        ObservationToken token([&] {
            c.read();
            ++runs;
        });
        const bool shouldNotify = c.write();
        runEventLoopTurns();
        EXPECT_EQ(runs, shouldNotify ? 2 : 1) << c.name;
    }
}

TEST(ObservationToken, DestroyedTokenNeverRunsAgain)
{
    Model model;
    int runs = 0;
    auto token = std::make_unique<ObservationToken>([&] {
        model.totalPhotoCount.get();
        ++runs;
    });
    model.totalPhotoCount.set(5);
    token.reset(); // released between the change and the queued re-run
    runEventLoopTurns();
    EXPECT_EQ(runs, 1);
    // This change comes after the token is gone, unlike the one above that already had a re-run
    // queued.
    model.totalPhotoCount.set(6);
    runEventLoopTurns();
    EXPECT_EQ(runs, 1);
}

TEST(ObservationToken, ChangeOnAnotherThreadReRunsOnTheMainThread)
{
    Model model;
    int runs = 0;
    bool ranOnMain = true;
    ObservationToken token([&] {
        model.totalPhotoCount.get();
        // Combined over all runs, so a single run on another thread leaves it false for good.
        ranOnMain = ranOnMain && QThread::currentThread() == QCoreApplication::instance()->thread();
        ++runs;
    });
    std::thread worker([&] { model.totalPhotoCount.set(99); });
    worker.join();
    // The worker has finished and its value is stored, yet the body waits for the main thread's
    // loop.
    EXPECT_EQ(runs, 1);
    runEventLoopTurns();
    EXPECT_EQ(runs, 2);
    EXPECT_TRUE(ranOnMain);
}

TEST(ObservationToken, NestedTokensTrackTheirOwnReads)
{
    Model model;
    int outerRuns = 0;
    int innerRuns = 0;
    std::unique_ptr<ObservationToken> inner;
    ObservationToken outer([&] {
        ++outerRuns;
        model.isSelecting.get();
        // The inner token is created while the outer body is being tracked. Its read of the count
        // must belong to the inner token alone, so the store below re-runs inner (2 runs) and not
        // outer (1 run).
        if (!inner) {
            inner = std::make_unique<ObservationToken>([&] {
                ++innerRuns;
                model.totalPhotoCount.get();
            });
        }
    });
    model.totalPhotoCount.set(3);
    runEventLoopTurns();
    EXPECT_EQ(outerRuns, 1);
    EXPECT_EQ(innerRuns, 2);
}

TEST(ObservationTracking, ReadsWithoutTrackingAndPeekRegisterNothing)
{
    Model model;
    int changes = 0;
    auto tracking = withObservationTracking(
        [&] {
            model.isSelecting.peek();
            withoutObservationTracking([&] { model.totalPhotoCount.get(); });
            model.quality.get();
        },
        [&] { ++changes; });
    model.isSelecting.set(true);
    model.totalPhotoCount.set(1);
    EXPECT_EQ(changes, 0);
    model.quality.set(0.5);
    // No event loop turns in this test, so the one counted call must come from within set(). The
    // second store differs from the first and still adds nothing.
    model.quality.set(0.6);
    EXPECT_EQ(changes, 1) << "one-shot, called inside the setter";
}

// Values derived from a property are kept by its revision: it must move on every store, even
// of an equal value (equal by == need not mean the same, as with 0.0 and -0.0), and never on a read.
TEST(Observable, RevisionMovesOnEveryStoreAndNeverOnARead)
{
    Model model;
    std::uint64_t last = model.ids.revision();
    // Also takes over the current revision, so each check covers only the steps since the one
    // before.
    const auto moved = [&] {
        const bool did = model.ids.revision() != last;
        last = model.ids.revision();
        return did;
    };
    model.ids.get();
    model.ids.peek();
    EXPECT_FALSE(moved()) << "read";
    model.ids.set({1});
    EXPECT_TRUE(moved()) << "new value";
    model.ids.set({1});
    EXPECT_TRUE(moved()) << "equal value";
    model.ids.mutate([](std::vector<int>& ids) { ids.push_back(2); });
    EXPECT_TRUE(moved()) << "changed in place";
}
