// The performance monitor: consumers, frame and busy-span steps, the one-second window, blank
// samples, phase resets and the first filled viewport.
#include "perf/PerfMonitor.h"
#include "perf/PerfRunLoopObserver.h"
#include "platform/signpost/Signposter.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <tuple>

#include <chrono>
#include <cstring>

using namespace borealith;
using perf::PerfMonitor;
using perf::RunLoopActivity;

namespace {

// Returns whatever figures the test has put in, so a test can change the tiles between two calls
// of the monitor. It also counts the phase resets passed on to it.
class FakeTiles : public perf::PerfTileSource {
public:
    perf::PerfTileFigures figures;
    int phaseResets = 0;

    perf::PerfTileFigures tileFigures() const override { return figures; }
    void resetTilePhase() override
    {
        ++phaseResets;
        // The tiles on screen outlast the reset, so the new maximum starts from their number and
        // not from zero.
        figures.maxLiveTiles = figures.liveTiles;
        figures.tilePasses = 0;
    }
};

// Goes through whole milliseconds, so fractions of a second are kept to that precision: 1.5 gives
// 1500 ms.
QDateTime secondsAgo(double seconds)
{
    return QDateTime::currentDateTimeUtc().addMSecs(-qint64(seconds * 1000));
}

// Starts are counted, even two for the same view, so one stop after two starts leaves the monitor
// measuring.
TEST(PerfMonitor, MeasuresWhileAnyConsumerHoldsIt)
{
    PerfMonitor monitor;
    QWidget view;
    monitor.start(&view);
    monitor.start(&view);
    monitor.stop();
    EXPECT_TRUE(monitor.isMeasuring());
    EXPECT_EQ(monitor.consumers(), 1);
    monitor.stop();
    EXPECT_FALSE(monitor.isMeasuring());
    // A stop too many must leave the count at zero. At -1 the next start would only bring it back
    // to 0, and the monitor would not measure.
    monitor.stop();
    EXPECT_EQ(monitor.consumers(), 0);
    monitor.start(&view);
    EXPECT_TRUE(monitor.isMeasuring());
    monitor.stop();
}

TEST(PerfMonitor, TheFirstCallbackAfterAStartOrResetRecordsNoFrame)
{
    PerfMonitor monitor;
    std::vector<double> observed;
    monitor.frameObserver = [&](double dt) { observed.push_back(dt); };
    // The first callback only supplies the time from which the next frame is measured.
    monitor.displayLinkFired(10.0, 1.0 / 60);
    EXPECT_EQ(monitor.frameStats().frames, 0);
    monitor.displayLinkFired(10.02, 1.0 / 60);
    EXPECT_EQ(monitor.frameStats().frames, 1);
    ASSERT_EQ(observed.size(), 1u);
    // The observer gets the time between the callbacks, 0.02 s, and not the nominal length of 1/60
    // s that was passed in.
    EXPECT_NEAR(observed[0], 0.02, 1e-9);

    // A reset also forgets the time of the last callback. Without that, the next one would count a
    // frame of 30.0 - 10.02 = 19.98 s.
    monitor.resetPhase();
    EXPECT_EQ(monitor.frameStats().frames, 0);
    monitor.displayLinkFired(30.0, 1.0 / 60); // not measured across the reset
    EXPECT_EQ(monitor.frameStats().frames, 0);
    monitor.displayLinkFired(30.016, 1.0 / 60);
    EXPECT_EQ(monitor.frameStats().frames, 1);
}

// At 120 Hz the frame length is about 0.0083 s, but the budget stays at 1/60 s and a hitch starts
// at one and a half budgets. So 0.024 s passes, while 0.026 s is a hitch of 0.026 - 0.0167, about
// 0.0093 s: only the time beyond the budget counts.
TEST(PerfMonitor, TheBudgetIsAtLeastOneSixtiethOfASecond)
{
    PerfMonitor monitor;
    const double t = 100;
    monitor.displayLinkFired(t, 1.0 / 120);
    monitor.displayLinkFired(t + 0.024, 1.0 / 120); // a hitch only above 0.025 s
    EXPECT_EQ(monitor.frameStats().hitches, 0);
    monitor.displayLinkFired(t + 0.024 + 0.026, 1.0 / 120);
    EXPECT_EQ(monitor.frameStats().hitches, 1);
    EXPECT_NEAR(monitor.frameStats().hitchTime, 0.026 - 1.0 / 60, 1e-9);
}

TEST(PerfMonitor, AnObserverMayClearItselfWhileItRuns)
{
    PerfMonitor monitor;
    int calls = 0;
    monitor.frameObserver = [&](double) {
        ++calls;
        // This drops the stored callback while its body is still running, so the monitor has to
        // keep the callable alive until the call returns.
        monitor.frameObserver = nullptr;
    };
    // Three callbacks make two frames. The first frame calls the observer, which removes itself,
    // and the second finds none.
    for (double t : {1.0, 1.016, 1.032}) monitor.displayLinkFired(t, 1.0 / 60);
    EXPECT_EQ(calls, 1);
}

TEST(PerfMonitor, BusySpansRunFromWakingToWaiting)
{
    PerfMonitor monitor;
    monitor.runLoopActivity(RunLoopActivity::beforeWaiting, 1.0); // no span started: nothing
    EXPECT_EQ(monitor.longTasks(), perf::PerfLongTaskStats{});

    monitor.runLoopActivity(RunLoopActivity::afterWaiting, 2.0);
    monitor.runLoopActivity(RunLoopActivity::beforeWaiting, 2.06);
    monitor.runLoopActivity(RunLoopActivity::afterWaiting, 3.0);
    monitor.runLoopActivity(RunLoopActivity::beforeWaiting, 3.04);
    // Both spans add to the busy time, 0.06 + 0.04 = 0.1 s, but only the longer one passes the 50
    // ms limit.
    EXPECT_EQ(monitor.longTasks().over50ms, 1);
    EXPECT_NEAR(monitor.longTasks().busyTime, 0.1, 1e-9);
    EXPECT_NEAR(monitor.longTasks().worst, 0.06, 1e-9);
    // Both are listed, each with the main thread's processor time in it (this test's own few
    // microseconds).
    ASSERT_EQ(monitor.longTasks().listedSpans.size(), 2u);
    for (const auto& [listed, start, duration] :
         {std::tuple{monitor.longTasks().listedSpans[0], 2.0, 0.06}, {monitor.longTasks().listedSpans[1], 3.0, 0.04}}) {
        // The start is handed through unchanged and can be compared exactly, while the duration is
        // the result of a subtraction and needs a tolerance.
        EXPECT_EQ(listed.start, start);
        EXPECT_NEAR(listed.duration, duration, 1e-9);
        EXPECT_GE(listed.processorTime, 0.0);
        // The span times are made up but the processor time is really measured, so it is only held
        // below a limit that is shorter than either span.
        EXPECT_LT(listed.processorTime, 0.03);
    }

    // The span over 50 ms shows in the one-second window once it closes, not the short one.
    const double start = 1e9; // far beyond the window's start
    monitor.displayLinkFired(start, 1.0 / 60);
    EXPECT_EQ(monitor.recentLongTasks(), 1);
    EXPECT_EQ(monitor.recentFrames().frames, 0);
}

TEST(PerfMonitor, TheRecentWindowClosesAfterOneSecond)
{
    PerfMonitor monitor;
    const double start = 1e9;
    monitor.displayLinkFired(start, 1.0 / 60); // closes the window open since creation
    // These calls add 59 frames and stay within the second. The callback at start + 1.0 brings the
    // sixtieth, which still belongs to the window it closes.
    for (int i = 1; i < 60; ++i) monitor.displayLinkFired(start + i / 60.0, 1.0 / 60);
    EXPECT_EQ(monitor.recentFrames().frames, 0); // still open
    monitor.displayLinkFired(start + 1.0, 1.0 / 60);
    EXPECT_EQ(monitor.recentFrames().frames, 60);
    // Near 1e9 a double resolves only about 1.2e-7 s, so the tolerance here is wider than in the
    // tests with small times.
    EXPECT_NEAR(monitor.recentFrames().totalTime, 1.0, 1e-6);
    EXPECT_EQ(monitor.frameStats().frames, 60); // the phase figures keep counting
}

// The rows share one monitor and the expected figures run on from row to row, so their order
// matters. The blank shares are 0.3, then 0, then 1.0, which makes a sum of 1.3 over three
// samples.
TEST(PerfMonitor, BlankSamplesAreTheUnloadedShareOfVisibleTiles)
{
    FakeTiles tiles;
    PerfMonitor monitor(&tiles);
    const struct {
        qint64 visible;
        qint64 loaded;
        qint64 samples;
        double sum;
        double worst;
    } steps[] = {
        {0, 0, 0, 0, 0}, // nothing visible: no sample
        {10, 7, 1, 0.3, 0.3},
        {3, 5, 2, 0.3, 0.3}, // more loaded than visible counts as none blank
        {4, 0, 3, 1.3, 1.0},
    };
    for (const auto& step : steps) {
        tiles.figures.visibleTiles = step.visible;
        tiles.figures.loadedVisibleTiles = step.loaded;
        monitor.sampleBlankArea();
        EXPECT_EQ(monitor.blankStats().samples, step.samples);
        EXPECT_NEAR(monitor.blankStats().blankFractionSum, step.sum, 1e-9);
        EXPECT_DOUBLE_EQ(monitor.blankStats().worstBlankFraction, step.worst);
    }
}

TEST(PerfMonitor, APhaseResetKeepsTheLiveTileCountAsTheNewMaximum)
{
    FakeTiles tiles;
    tiles.figures.liveTiles = 40;
    tiles.figures.maxLiveTiles = 90;
    tiles.figures.tilePasses = 12;
    // The monitor reads its tiles through this pointer, so they are declared before it and are
    // destroyed after it.
    PerfMonitor monitor(&tiles);
    // Stays empty throughout. It is what longTasks() must equal after the reset, with the span of
    // 0.2 s recorded below gone.
    perf::PerfLongTaskStats busy;
    monitor.runLoopActivity(RunLoopActivity::afterWaiting, 1);
    monitor.runLoopActivity(RunLoopActivity::beforeWaiting, 1.2);
    monitor.resetPhase();
    EXPECT_EQ(monitor.tiles().maxLiveTiles, 40);
    EXPECT_EQ(monitor.tiles().tilePasses, 0);
    EXPECT_EQ(monitor.longTasks(), busy);
    EXPECT_EQ(tiles.phaseResets, 1);
}

TEST(PerfMonitor, ABusySpanUnderWayAtAResetCountsFromTheReset)
{
    PerfMonitor monitor;
    monitor.runLoopActivity(RunLoopActivity::afterWaiting, 1);
    // The reset moves the start of the running span from 1 to 1.3, so the span ending at 1.32
    // counts 0.02 s. Without the move it would be 0.32 s and a long task.
    monitor.resetPhase(1.3); // the script's screenshot took 0.3 s of the span
    monitor.runLoopActivity(RunLoopActivity::beforeWaiting, 1.32);
    EXPECT_NEAR(monitor.longTasks().worst, 0.02, 1e-9);
    EXPECT_EQ(monitor.longTasks().over50ms, 0);

    // The time given to a reset must not open a span by itself. The next one runs from 3 to 3.08
    // and counts 0.08 s, not the 1.08 s since the reset.
    monitor.resetPhase(2); // no span under way: the next one is measured whole
    monitor.runLoopActivity(RunLoopActivity::afterWaiting, 3);
    monitor.runLoopActivity(RunLoopActivity::beforeWaiting, 3.08);
    EXPECT_NEAR(monitor.longTasks().worst, 0.08, 1e-9);
    EXPECT_EQ(monitor.longTasks().over50ms, 1);
}

TEST(PerfMonitor, TheFirstFilledViewportIsTakenOnceFromTheProcessStart)
{
    FakeTiles tiles;
    // Sets the process start five seconds back, the zero point for the time of the first filled
    // viewport.
    PerfMonitor monitor(&tiles, secondsAgo(5));
    std::vector<std::string> events;
    // The observer is static and sees the signposts of other categories as well, hence the filter.
    // It writes into the local list, so it must be taken off before the test ends.
    platform::Signposter::setObserverForTesting(
        [&](platform::Signposter::Phase phase, const char* category, const platform::SignpostInterval& interval) {
            if (phase == platform::Signposter::Phase::begin && std::strcmp(category, "Performance") == 0)
                events.push_back(interval.name);
        });
    // Asking too early gives nothing, and that answer must not be kept: the same question succeeds
    // once the tiles report a time.
    EXPECT_FALSE(monitor.firstViewportFilledAt());

    tiles.figures.firstViewportFilled = std::chrono::steady_clock::now() - std::chrono::seconds(2);
    const auto filled = monitor.firstViewportFilledAt();
    ASSERT_TRUE(filled);
    // The process started 5 s ago and the viewport filled 2 s ago, which leaves 3 s. Real clocks
    // are read between the steps, hence the tolerance.
    EXPECT_NEAR(*filled, 3.0, 0.1);

    // A later fill time must change neither the stored value nor send a second signpost, which the
    // single event at the end confirms.
    tiles.figures.firstViewportFilled = std::chrono::steady_clock::now();
    EXPECT_EQ(monitor.firstViewportFilledAt(), filled);
    platform::Signposter::setObserverForTesting(nullptr);
    EXPECT_EQ(events, std::vector<std::string>{"FirstViewportFilled"});
}

} // namespace
