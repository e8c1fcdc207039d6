// The probe's run on a stand-in window, with the frames and the clock driven by the test: the
// phases and notes in their order, the stage cycles, the screenshots, the wheel and pinch
// gestures reaching their targets, and the report's closing figures.
#include "framing/FramingFakes.h"
#include "perf/PerfMonitor.h"
#include "perf/PerfProbe.h"
#include "perf/PerfProbeGestures.h"
#include "perf/PerfProbeHooks.h"
#include "platform/defaults/UserDefaults.h"
#include "platform/launch/LaunchArguments.h"
#include "support/TestClock.h"
#include "support/TempFolder.h"
#include "ui/application/AppNotifications.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QMainWindow>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>

#include <gtest/gtest.h>

using namespace borealith;
using namespace borealith::perf;
using borealith::testing::TempFolder;

namespace {

// The figures stay as the test sets them while the probe scrolls, so the blank share in the report
// can be worked out beforehand.
class FilledTiles : public PerfTileSource {
public:
    PerfTileFigures figures;
    PerfTileFigures tileFigures() const override { return figures; }
    void resetTilePhase() override { figures.maxLiveTiles = figures.liveTiles; }
};

// A browser stand-in that pans on wheel events and takes pinch steps.
class Canvas : public QWidget {
    Q_OBJECT
public:
    std::vector<QPoint> wheelDeltas;
    std::vector<Qt::ScrollPhase> wheelPhases;
    std::vector<double> magnifications;

    // Q_INVOKABLE makes this callable by name through Qt's meta-object, so code that holds a plain
    // QWidget pointer can still reach it.
    Q_INVOKABLE void probeMagnify(double delta) { magnifications.push_back(delta); }

protected:
    void wheelEvent(QWheelEvent* event) override
    {
        wheelDeltas.push_back(event->pixelDelta());
        wheelPhases.push_back(event->phase());
        // An ignored wheel event would travel on to the parent widget. Accepting it ends its way
        // here.
        event->accept();
    }
};

// The pointers are not owned by this struct: the layout and setCentralWidget make the widgets
// children of window, which deletes them with itself.
struct Window {
    QMainWindow window;
    QWidget* content = new QWidget;
    QScrollArea* grid = new QScrollArea;
    Canvas* canvas = new Canvas;

    Window()
    {
        auto* document = new QWidget;
        // The scroll range is this height less that of the viewport. It leaves room for the 9600
        // points of the steady scroll but not for the 15000 of the fling, which has to stop at the
        // end.
        document->resize(600, 12000 + 400);
        grid->setWidget(document);
        auto* layout = new QHBoxLayout(content);
        layout->setContentsMargins(0, 0, 0, 0);
        // The grid gets three quarters of the width and the canvas one, and with no margins they
        // fill the content.
        layout->addWidget(grid, 3);
        layout->addWidget(canvas, 1);
        window.setCentralWidget(content);
        window.resize(1000, 400);
        window.show();
    }
};

// Runs the probe to its end: a frame whenever a gesture waits for one, else the clock moves on
// to the next pause.
PerfProbe::Report runProbe(QWidget* window, PerfMonitor& monitor, borealith::testing::TestClock& clock)
{
    // Stays empty until the coroutine has finished, which makes it the loop's sign to stop.
    std::optional<PerfProbe::Report> report;
    // The coroutine takes what it uses as parameters: a lambda's captures would live in its
    // closure, a temporary gone once the call returns.
    const auto probe = [](std::optional<PerfProbe::Report>* out, QWidget* window, PerfMonitor* monitor,
                          borealith::testing::TestClock* clock) -> QCoro::Task<void> {
        // The number is arbitrary but must match the photo count that the first script test
        // expects in the report.
        const auto memory = [] { return qint64(42); };
        auto run = PerfProbe::run(window, memory, *monitor, *clock);
        *out = co_await std::move(run);
    };
    auto task = probe(&report, window, &monitor, &clock);
    double t = 1000;
    int idle = 0;
    // Counts only rounds with neither a frame wanted nor a pause to skip. A probe that hangs thus
    // ends as a failed test and does not block the run.
    while (!report && idle < 1000) {
        QCoreApplication::processEvents();
        // A set observer means a gesture is waiting for frames. Time then advances by one frame of
        // 1/60 s. The clock is moved only when nobody waits for a frame.
        if (monitor.frameObserver)
            monitor.displayLinkFired(t += 1.0 / 60, 1.0 / 60);
        else if (!clock.advanceToNext())
            ++idle;
    }
    EXPECT_TRUE(report) << "the probe did not finish";
    // After a failure the caller gets an empty report, so its own checks can fail in the ordinary
    // way and no empty optional is read.
    return report.value_or(PerfProbe::Report{});
}

// Converts to std::string so that GoogleTest prints readable names when a comparison fails.
std::vector<std::string> phaseNames(const PerfProbe::Report& report)
{
    std::vector<std::string> names;
    for (const auto& phase : report.phases) names.push_back(phase.name.toStdString());
    return names;
}

class PerfProbeScript : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Only the frames sent by runProbe may count. Real display callbacks would add frames with
        // times of another clock.
        monitor.useManualFramesForTesting();
        // With the viewport already filled, the script need not sit out its wait for it. Nine
        // loaded tiles of ten visible give the blank share of 0.1 that is checked later.
        tiles.figures.firstViewportFilled = std::chrono::steady_clock::now();
        tiles.figures.visibleTiles = 10;
        tiles.figures.loadedVisibleTiles = 9;
        tiles.figures.liveTiles = 30;
    }
    void TearDown() override
    {
        // The hooks are static and the tests' lambdas refer to local variables, so a hook left in
        // place would reach into a finished test.
        PerfProbe::openStageHook = nullptr;
        PerfProbe::stepStageHook = nullptr;
        PerfProbe::toggleFramingHook = nullptr;
        PerfProbe::closeStageHook = nullptr;
        PerfProbe::cameraStateHook = nullptr;
        PerfProbe::frameVisiblePhotosHook = nullptr;
        PerfProbe::framingInspectorColumnHook = nullptr;
        platform::LaunchArguments::setCurrentForTesting(std::nullopt);
    }

    // Must come before monitor, which is built with its address and has to be destroyed first.
    FilledTiles tiles;
    PerfMonitor monitor{&tiles};
    borealith::testing::TestClock clock;
};

TEST_F(PerfProbeScript, RunsEveryPhaseInOrderAndCompletesTheReport)
{
    TempFolder shots;
    platform::LaunchArguments::setCurrentForTesting(
        QStringList{"app", "-BorealithPerfVariant", "baseline", "-BorealithPerfScreenshotDir", shots.file("shots")});
    int opened = 0;
    std::vector<int> steps;
    int toggles = 0;
    int closed = 0;
    // Would allow six openings. The script is expected to stop by itself after five.
    PerfProbe::openStageHook = [&] { return ++opened <= 6; };
    PerfProbe::stepStageHook = [&](int n) { steps.push_back(n); };
    PerfProbe::toggleFramingHook = [&] { ++toggles; };
    PerfProbe::closeStageHook = [&] { ++closed; };
    int camera = 0;
    // Counts its own calls and answers 0, 0, 1, 1, 2, 2 and so on. Two readings around one gesture
    // therefore agree, which gives the note "camera changed false".
    PerfProbe::cameraStateHook = [&] { return QString::number(camera++ / 2); };
    QStringList modes;
    // The connection is tied to this object and ends with it, so the shared notifications keep no
    // link to the local list.
    QObject listener;
    QObject::connect(&ui::AppNotifications::shared(), &ui::AppNotifications::perfProbeDisplayModeRequested, &listener,
                     [&](const QString& mode) { modes << mode; });

    Window window;
    const PerfProbe::Report report = runProbe(&window.window, monitor, clock);

    EXPECT_EQ(phaseNames(report),
              (std::vector<std::string>{"scroll-down-2400", "scroll-up-2400", "fling-down-6000", "wheel-grid-2400",
                                        "wheel-pan-canvas", "wheel-pan-infinity", "stage-open-page-close",
                                        "framing-enter", "pinch-zoom"}));
    // Speeds are signed, with the scroll upwards negative, and gestures without a scrolling speed
    // have 0. The eight seconds of the stage phase are four cycles of two seconds.
    const struct {
        double pointsPerSecond;
        double duration;
    } asked[] = {{2400, 4}, {-2400, 4}, {6000, 2.5}, {2400, 3}, {2400, 3}, {2400, 3}, {0, 8}, {0, 3}, {0, 2}};
    for (std::size_t i = 0; i < report.phases.size(); ++i) {
        SCOPED_TRACE(report.phases[i].name.toStdString());
        EXPECT_DOUBLE_EQ(report.phases[i].pointsPerSecond, asked[i].pointsPerSecond);
        EXPECT_DOUBLE_EQ(report.phases[i].duration, asked[i].duration);
        EXPECT_TRUE(report.phases[i].footprintBytes && report.phases[i].tilePasses);
    }
    // The scroll phases measured their frames and sampled the blank tiles on each.
    EXPECT_NEAR(double(report.phases[0].frames.frames), 240, 2);
    EXPECT_NEAR(report.phases[0].averageBlankFraction, 0.1, 1e-9);
    EXPECT_EQ(report.phases[0].maxLiveTiles, 30);

    // The notes are read by index below, so this assertion must come first. The exact number is
    // checked after them.
    ASSERT_GE(report.notes.size(), 8);
    EXPECT_EQ(report.notes[0],
              QString("scroll view QScrollArea document QWidget height %1 clip %2")
                  .arg(window.grid->viewport()->height() + window.grid->verticalScrollBar()->maximum())
                  .arg(window.grid->viewport()->height()));
    // 4 s at 2400 points per second down (a frame more when the frame times add up just short of
    // 4 s), the same back up to the top, then a fling to the bottom of the document.
    const QRegularExpression offsets("^([a-z0-9-]+): y (\\d+) -> (\\d+), visible 10 loaded 9$");
    // An end of -1 marks the fling, whose target depends on the height of the viewport and is
    // compared with the scroll bar's maximum after the loop.
    const struct {
        const char* name;
        int from;
        int to;
    } scrolls[] = {{"scroll-down-2400", 0, 9600}, {"scroll-up-2400", 9600, 0}, {"fling-down-6000", 0, -1}};
    int previousEnd = 0;
    for (int i = 0; i < 3; ++i) {
        const auto match = offsets.match(report.notes[i + 1]);
        ASSERT_TRUE(match.hasMatch()) << report.notes[i + 1].toStdString();
        EXPECT_EQ(match.captured(1), scrolls[i].name);
        // Each phase must begin where the one before ended, which shows that nothing moves the
        // grid in between.
        EXPECT_EQ(match.captured(2).toInt(), previousEnd);
        if (scrolls[i].to >= 0) {
            // The tolerance is one frame of travel: 2400 points per second over 60 frames is 40
            // points.
            EXPECT_NEAR(match.captured(3).toInt(), scrolls[i].to, 40);
        }
        previousEnd = match.captured(3).toInt();
    }
    EXPECT_EQ(previousEnd, window.grid->verticalScrollBar()->maximum()); // short of 15000 points
    // The fling asks for 6000 * 2.5 = 15000 points, so reaching the maximum proves that it was
    // stopped at the end of the document.
    EXPECT_LT(window.grid->verticalScrollBar()->maximum(), 15000);
    EXPECT_TRUE(report.notes[4].startsWith("wheel-grid-2400: target ")) << report.notes[4].toStdString();
    EXPECT_TRUE(report.notes[4].endsWith(", camera changed false"));
    EXPECT_EQ(report.notes[7], "stage cycles: 4");
    EXPECT_EQ(report.notes.size(), 8);

    EXPECT_EQ(opened, 5); // four cycles and the screenshots
    // Two single steps in each of the four cycles. The opening for the screenshots adds none.
    EXPECT_EQ(steps, std::vector<int>(8, 1));
    EXPECT_EQ(toggles, 2);
    EXPECT_EQ(closed, 5);
    // The modes are asked for in turn for the wheel phases and end on the grid, which the stored
    // default must show as well.
    EXPECT_EQ(modes, (QStringList{"grid", "canvas", "infinity", "grid"}));
    EXPECT_EQ(platform::UserDefaults::standard().stringValue("borealith.mac.libraryDisplayMode"), "grid");
    for (const char* shot : {"grid.png", "stage.png", "framing.png"})
        EXPECT_TRUE(QFileInfo::exists(shots.file(QString("shots/") + shot))) << shot;

    // Two seconds at 60 frames make 120 steps. The gesture starts by zooming in and ends by
    // zooming out with steps of the same size.
    EXPECT_EQ(window.canvas->magnifications.size(), 120u);
    EXPECT_EQ(window.canvas->magnifications.front(), 0.035);
    EXPECT_EQ(window.canvas->magnifications.back(), -0.035);

    EXPECT_EQ(report.variant, "baseline");
    EXPECT_EQ(report.photoCount, 42);
    EXPECT_EQ(report.windowSize, QSizeF(window.content->size()));
    EXPECT_TRUE(report.firstViewportSeconds && report.firstViewportSinceWindowSeconds);
    EXPECT_TRUE(report.footprintBytesSettled);
    // The probe has to give back its hold on the monitor at the end, or measuring would go on
    // after the run.
    EXPECT_FALSE(monitor.isMeasuring());
}

TEST_F(PerfProbeScript, WithoutScrollViewHooksOrZoomTheScriptNotesWhatItCouldNotDo)
{
    // The flag comes last and has no value, which makes the report's variant "unnamed".
    platform::LaunchArguments::setCurrentForTesting(QStringList{"app", "-BorealithPerfVariant"});
    // The viewport now stays unfilled, so the script runs into its limit of 90 s. That time passes
    // on the test clock and not in reality.
    tiles.figures.firstViewportFilled.reset();
    QMainWindow window;
    window.setCentralWidget(new QWidget);
    window.resize(800, 600);
    window.show();

    const PerfProbe::Report report = runProbe(&window, monitor, clock);
    // The wheel phases remain because any widget can be sent wheel events. The scroll, stage,
    // framing and pinch phases are left out, not reported with empty figures.
    EXPECT_EQ(phaseNames(report),
              (std::vector<std::string>{"wheel-grid-2400", "wheel-pan-canvas", "wheel-pan-infinity"}));
    ASSERT_EQ(report.notes.size(), 6);
    EXPECT_EQ(report.notes[0], "first viewport did not fill within 90 s");
    EXPECT_EQ(report.notes[1], "no scrollable scroll view found");
    EXPECT_EQ(report.notes[2], "wheel-grid-2400: target QWidget, camera changed false");
    EXPECT_EQ(report.notes[5], "browser has no pinch zoom");
    EXPECT_FALSE(report.firstViewportSeconds || report.firstViewportSinceWindowSeconds);
    EXPECT_EQ(report.variant, "unnamed");
}

TEST_F(PerfProbeScript, StageCyclesStopWhenTheStageNoLongerOpens)
{
    int opened = 0;
    // Two openings succeed and the third fails, which ends the cycles early.
    PerfProbe::openStageHook = [&] { return ++opened <= 2; };
    PerfProbe::stepStageHook = [](int) {};
    PerfProbe::closeStageHook = [] {};
    Window window;
    const PerfProbe::Report report = runProbe(&window.window, monitor, clock);
    const auto stage = std::find_if(report.phases.begin(), report.phases.end(),
                                    [](const auto& phase) { return phase.name == "stage-open-page-close"; });
    ASSERT_NE(stage, report.phases.end());
    // The duration follows the cycles really made: two of two seconds each, against eight seconds
    // for the full four.
    EXPECT_DOUBLE_EQ(stage->duration, 4.0);
    EXPECT_TRUE(report.notes.contains("stage cycles: 2"));
    EXPECT_EQ(opened, 3); // no screenshot folder: no further opening
}

// Framing sessions over stand-in stores, as the window's framing of a selection makes them.
class StandInSessions : public framing::testing::FramingTest {
public:
    using FramingTest::makeSession;
    // Sharing ownership keeps the sessions alive after the probe has closed them, so that the test
    // can examine how they were left.
    std::vector<std::shared_ptr<framing::FramingSession>> made;
    std::shared_ptr<framing::FramingSession> frame(int count)
    {
        // mid() stops at the end of the list, so asking for four gives a session of three when
        // only three ids exist.
        QList<QUuid> targets = ids().mid(0, count);
        made.push_back(makeSession(targets, targets.front()));
        return made.back();
    }

private:
    // GoogleTest leaves TestBody pure virtual. The empty override allows the fixture to be created
    // as an ordinary object inside another test.
    void TestBody() override {}
};

// A sequence and a magazine cover of several photos each get a phase of their own: the session is
// opened, its option changed, its inspector scrolled to the end and back, stepped and closed, and
// left as it was found.
TEST_F(PerfProbeScript, FramesASequenceAndAMagazineCoverAndScrollsTheirInspector)
{
    StandInSessions sessions;
    std::vector<int> framedCounts;
    PerfProbe::frameVisiblePhotosHook = [&](int count) {
        framedCounts.push_back(count);
        return sessions.frame(count);
    };
    QScrollArea column;
    auto* rows = new QWidget;
    // At a height of 2000 in a column of 500 the rows overflow, so there is a real distance for
    // the probe to scroll.
    rows->resize(280, 2000);
    column.setWidget(rows);
    column.resize(300, 500);
    column.show();
    // The column ends up at the top again, so its final position says nothing. The greatest value
    // seen on the way proves that the end was reached.
    int deepest = 0;
    QObject::connect(column.verticalScrollBar(), &QScrollBar::valueChanged,
                     [&](int value) { deepest = std::max(deepest, value); });
    // The return type is spelled out because the lambda would otherwise return a pointer to the
    // derived QScrollArea.
    PerfProbe::framingInspectorColumnHook = [&]() -> QAbstractScrollArea* { return &column; };
    struct Seen {
        framemodel::EditorMode mode;
        bool sequence;
    };
    // Records the session's state in the middle of each phase. Afterwards the option has been set
    // back and could no longer be checked.
    std::vector<Seen> atStep;
    PerfProbe::stepStageHook = [&](int n) {
        EXPECT_EQ(n, 1);
        const framing::FramingSession& session = *sessions.made.back();
        atStep.push_back({session.mode(), session.outputsSequence()});
    };
    int closed = 0;
    PerfProbe::closeStageHook = [&] { ++closed; };

    Window window;
    const PerfProbe::Report report = runProbe(&window.window, monitor, clock);

    const std::vector<std::string> names = phaseNames(report);
    // Only the last two phases matter here. The earlier ones are covered by the first script test.
    EXPECT_EQ(std::vector<std::string>(names.end() - 2, names.end()), (std::vector<std::string>{"sequence", "magazine"}));
    EXPECT_EQ(framedCounts, (std::vector<int>{4, 4})); // the stand-in library holds three
    ASSERT_EQ(atStep.size(), 2u);
    EXPECT_EQ(atStep[0].mode, framemodel::EditorMode::frame);
    EXPECT_TRUE(atStep[0].sequence);
    EXPECT_EQ(atStep[1].mode, framemodel::EditorMode::magazine);
    EXPECT_EQ(closed, 2);
    EXPECT_EQ(deepest, column.verticalScrollBar()->maximum());
    EXPECT_EQ(column.verticalScrollBar()->value(), 0);
    // Both sessions must be back in frame mode, without sequence output and with their settings as
    // before, although each had an option changed during its phase.
    for (const auto& session : sessions.made) {
        EXPECT_EQ(session->mode(), framemodel::EditorMode::frame);
        EXPECT_FALSE(session->outputsSequence());
        EXPECT_EQ(session->sequence(), framemodel::SequenceConfiguration());
        EXPECT_EQ(session->magazine().outputRatio, framemodel::MagazineOutputRatio::portrait45);
    }
    // The distance is that of the whole scroll range. The notes give three photos, the number
    // really in the session, and not the four asked for.
    const QString scrolled = QString("inspector scrolled %1 px").arg(column.verticalScrollBar()->maximum());
    EXPECT_TRUE(report.notes.contains("sequence: 3 photos, " + scrolled)) << report.notes.join('\n').toStdString();
    EXPECT_TRUE(report.notes.contains("magazine: 3 photos, " + scrolled));
}

TEST_F(PerfProbeScript, AProbeFlagWithoutAPathStartsNothing)
{
    QMainWindow window;
    window.setCentralWidget(new QWidget);
    window.resize(700, 500);
    // Covers a run without the flag and one where the flag has no path after it. Both must leave
    // the window's size and the static attach time untouched, so an ordinary launch is not
    // disturbed.
    for (const QStringList& arguments : {QStringList{"app"}, QStringList{"app", "-BorealithPerfProbe"}}) {
        platform::LaunchArguments::setCurrentForTesting(arguments);
        PerfProbe::startIfRequested(&window, [] { return qint64(0); });
        EXPECT_EQ(window.size(), QSize(700, 500));
        EXPECT_EQ(PerfProbe::windowAttachedSeconds, 0);
    }
}

// The deltas are meant for a frame of 1/60 s and scale with the real length: -40 at 1/120 s
// becomes -20, while at 1/60 s (24, -32) passes unchanged. Each step object begins its gesture
// once, so the second one sends ScrollBegin again.
TEST(PerfProbeGestures, WheelDeltasFollowTheFrameLengthAndBeginOnce)
{
    Canvas canvas;
    canvas.resize(400, 300);
    PerfProbe::WheelStep at120(&canvas, 0, -40, 1.0);
    for (int i = 0; i < 3; ++i) at120(1.0 / 120);
    PerfProbe::WheelStep at60(&canvas, 24, -32, 1.0);
    at60(1.0 / 60);
    EXPECT_EQ(canvas.wheelDeltas, (std::vector<QPoint>{{0, -20}, {0, -20}, {0, -20}, {24, -32}}));
    EXPECT_EQ(canvas.wheelPhases,
              (std::vector<Qt::ScrollPhase>{Qt::ScrollBegin, Qt::ScrollUpdate, Qt::ScrollUpdate, Qt::ScrollBegin}));

    // A widget under the centre that ignores the wheel passes it to the one beneath.
    auto* label = new QWidget(&canvas);
    // Covers the canvas's centre at (200, 150), the point the wheel event is aimed at.
    label->setGeometry(150, 100, 100, 100);
    PerfProbe::WheelStep passed(&canvas, 0, 10, 1.0);
    QWidget* receiver = nullptr;
    // The callback names the widget that took the event, which here is the canvas and not the
    // label lying on top.
    passed.onDelivered = [&](QWidget* widget, const QPoint&, Qt::ScrollPhase) { receiver = widget; };
    // The result tells whether the gesture is over: after half of its one second it is not, after
    // the second half it is.
    EXPECT_FALSE(passed(0.5));
    EXPECT_TRUE(passed(0.5));
    EXPECT_EQ(receiver, &canvas);
}

TEST(PerfProbeGestures, ScrollStaysWithinTheDocumentAndMagnifyStepsAtLeastOnce)
{
    QScrollArea area;
    auto* document = new QWidget;
    document->resize(300, 1000);
    area.setWidget(document);
    area.resize(320, 400);
    area.show();
    const int bottom = area.verticalScrollBar()->maximum();
    PerfProbe::ScrollStep up(&area, -2400, 1);
    // Half a second upwards asks for 1200 points from a position already at the top, so the value
    // has to stay at 0.
    up(0.5);
    EXPECT_EQ(area.verticalScrollBar()->value(), 0);
    PerfProbe::ScrollStep down(&area, 2400, 1);
    // The first half second already covers 1200 points, more than the document has. The step still
    // reports that it is unfinished, because time and not position ends it.
    EXPECT_FALSE(down(0.5));
    EXPECT_TRUE(down(0.5));
    EXPECT_EQ(area.verticalScrollBar()->value(), bottom);

    Canvas canvas;
    // A duration of zero still yields one step, and the first call reports the gesture as done.
    PerfProbe::MagnifyStep none(PerfProbe::Zoomable(&canvas), 0, 0.1);
    EXPECT_TRUE(none(1.0 / 60));
    EXPECT_EQ(canvas.magnifications.size(), 1u);
}

} // namespace

#include "PerfProbeScriptTest.moc"
