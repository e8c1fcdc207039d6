/*
 * Plays the fixed sequence of phases against the live window and fills in the report.
 * runPhaseScript() keeps a Script in its coroutine frame, and perform() awaits the steps one after
 * another, since they share the window, the stage and the monitor. A measured step follows one
 * pattern: reset the monitor, drive the window by gestures or hooks, then capture the figures
 * under a phase name. Steps whose widgets, hooks or arguments are absent are skipped, mostly with
 * a note in the report. complete() adds the closing figures and stops the monitor.
 */
#include "perf/PerfProbeScript.h"

#include "framing/FramingSession.h"
#include "imaging/CacheCostLedger.h"
#include "perf/PerfExportBatch.h"
#include "perf/PerfMonitor.h"
#include "perf/PerfProbe.h"
#include "perf/PerfProbeDrivers.h"
#include "perf/PerfProbeGestures.h"
#include "perf/PerfProbeHooks.h"
#include "perf/PerfProcessInfo.h"
#include "platform/launch/LaunchArguments.h"
#include "platform/tasks/Clock.h"
#include "platform/tasks/Sleep.h"

#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QDir>
#include <QScrollBar>

#include <algorithm>
#include <chrono>
#include <cmath>

namespace borealith::perf::PerfProbe {

namespace {

using platform::launch::perfScreenshot;
using platform::launch::perfScreenshotDir;
using platform::launch::perfVariant;

struct ScrollRow {
    const char* name;
    double pointsPerSecond;
    double duration;
};
// The first two rows cover up to 2400 × 4.0 = 9600 points each way, so the fling starts near where
// the first row did, and covers up to 6000 × 2.5 = 15000.
constexpr ScrollRow kScrollRows[] = {
    {"scroll-down-2400", 2400, 4.0},
    {"scroll-up-2400", -2400, 4.0},
    {"fling-down-6000", 6000, 2.5},
};

struct WheelRow {
    const char* mode;
    const char* name;
    double dx;
    double dy;
};
// The deltas are points per 1/60 s. All rows move equally fast: 24 and 32 combine to 40, and 40 ×
// 60 is 2400 points per second, as in the grid row.
constexpr WheelRow kWheelRows[] = {
    {"grid", "wheel-grid-2400", 0, -40},
    {"canvas", "wheel-pan-canvas", 24, -32},
    {"infinity", "wheel-pan-infinity", 24, -32},
};
constexpr double kWheelDuration = 3.0;
constexpr int kStageCycles = 4;
// Must equal the waits in stageCycles(): 0.6 + 0.4 + 0.4 + 0.6.
constexpr double kStageCycleSeconds = 2.0; // the waits of one cycle
constexpr double kExportScrollSeconds = 2.0;
// Tested between rounds, so the phase can pass it by the rest of the round in progress.
constexpr double kExportPhaseLimitSeconds = 120.0;
// A sequence and a magazine cover of a few photos: each is opened, has an option changed a few
// times, its inspector scrolled down and up, and is stepped to its next photo.
struct StudioRow {
    const char* name;
    void (*open)(framing::FramingSession&);
    void (*change)(framing::FramingSession&, int step);
    // Undoes what open switched on, so the next row does not start from this row's output.
    void (*close)(framing::FramingSession&);
};
const StudioRow kStudioRows[] = {
    {"sequence",
     [](framing::FramingSession& session) {
         session.setMode(framemodel::EditorMode::frame);
         session.setOutputsSequence(true);
     },
     [](framing::FramingSession& session, int step) {
         // The steps run from 1 to 4, so the piece count goes four, three, four, three and differs
         // from the step before each time.
         session.editSequence([step](framemodel::SequenceConfiguration& sequence) {
             sequence.pieceCount = step % 2 ? framemodel::SequencePieceCount::four : framemodel::SequencePieceCount::three;
         });
     },
     [](framing::FramingSession& session) { session.setOutputsSequence(false); }},
    {"magazine", [](framing::FramingSession& session) { session.setMode(framemodel::EditorMode::magazine); },
     [](framing::FramingSession& session, int step) {
         session.editMagazine([step](framemodel::MagazineConfiguration& magazine) {
             magazine.outputRatio =
                 step % 2 ? framemodel::MagazineOutputRatio::square : framemodel::MagazineOutputRatio::portrait45;
         });
     },
     [](framing::FramingSession& session) { session.setMode(framemodel::EditorMode::frame); }},
};
constexpr int kStudioPhotos = 4;
constexpr int kStudioChanges = 4;
constexpr double kStudioScrollSeconds = 1.5;
constexpr int kPinchSteps = 60;
// By the factor 1 + delta, 60 steps in magnify about 7.9 times. The 60 steps out use 0.965, not
// the exact inverse of 1.035, so the zoom ends at about 0.93 of where it began.
constexpr double kPinchDelta = 0.035;

QString flag(const char* name)
{
    return QString::fromLatin1(name);
}

// Cuts the fraction off towards zero, so 12.9 becomes "12" and -12.9 becomes "-12".
QString number(double value)
{
    return QString::number(qint64(std::trunc(value)));
}

// Every step of the script and its state.
class Script {
public:
    Script(ScriptRun run, PerfMonitor& monitor, platform::Clock& clock)
        : m_run(std::move(run)),
          m_monitor(monitor),
          m_clock(clock)
    {
        // Reads m_run because the parameter has been moved from. Starting with these notes puts a
        // viewport timeout ahead of the script's own.
        m_report.notes = m_run.notes;
    }

    // The order matters: the launch readings come before any gesture, and wheelPhases() leaves the
    // grid showing, which the stage and studio hooks need. Gestures must stay strictly one after
    // another, because the monitor has a single frame observer slot and a second gesture would
    // replace the first.
    QCoro::Task<Report> perform()
    {
        takeLaunchScreenshots();
        co_await scrollPhases();
        co_await wheelPhases();
        if (openStageHook && stepStageHook && closeStageHook) {
            co_await stageCycles();
            co_await stageScreenshots();
        }
        co_await pinchZoom();
        co_await studioPhases();
        co_await exportPhase();
        co_await complete();
        co_return m_report;
    }

private:
    QCoro::Task<void> wait(double seconds) { return platform::sleep(platform::seconds(seconds), {}, m_clock); }

    void note(const QString& text) { m_report.notes << text; }
    void capture(const QString& name, double pointsPerSecond, double duration)
    {
        m_report.phases.push_back(capturePhase(m_monitor, name, pointsPerSecond, duration));
    }
    std::optional<QString> screenshotFolder() const { return argumentValue(flag(perfScreenshotDir)); }

    void takeLaunchScreenshots()
    {
        // Read before the screenshots, whose pixmaps would add to the footprint.
        m_report.footprintBytesAfterLaunch = memoryFootprint();
        if (const auto path = argumentValue(flag(perfScreenshot))) writeScreenshot(m_run.window, *path);
        if (const auto folder = screenshotFolder()) {
            // stageScreenshots() writes into the same folder later and relies on it having been
            // created here.
            QDir().mkpath(*folder);
            writeScreenshot(m_run.window, QDir(*folder).filePath(QStringLiteral("grid.png")));
        }
    }

    QCoro::Task<void> scrollPhases()
    {
        QAbstractScrollArea* scrollArea = largestScrollableScrollView(m_run.content);
        if (!scrollArea) {
            note(QStringLiteral("no scrollable scroll view found"));
            co_return;
        }
        QScrollBar* bar = scrollArea->verticalScrollBar();
        const int clip = scrollArea->viewport()->height();
        // The document height is the viewport plus the scroll range: a clip of 900 and a maximum
        // of 5100 give 6000.
        note(QStringLiteral("scroll view %1 document %2 height %3 clip %4")
                 .arg(typeName(scrollArea), typeName(scrollArea->viewport()), number(clip + bar->maximum()),
                      number(clip)));
        for (const ScrollRow& row : kScrollRows) {
            m_monitor.resetPhase();
            const int start = bar->value();
            // The scroll stops at the document's end but the gesture runs its full time. With a
            // range of 5100, the 2400 row arrives after 2.125 s and rests there for the remainder
            // of its 4 s.
            co_await runGesture(m_monitor, ScrollStep(scrollArea, row.pointsPerSecond, row.duration));
            const PerfTileFigures tiles = m_monitor.tiles();
            note(QStringLiteral("%1: y %2 -> %3, visible %4 loaded %5")
                     .arg(QString::fromLatin1(row.name), number(start), number(bar->value()),
                          number(double(tiles.visibleTiles)), number(double(tiles.loadedVisibleTiles))));
            capture(QString::fromLatin1(row.name), row.pointsPerSecond, row.duration);
            // The pause follows the capture and precedes the next reset, so it belongs to no row's
            // figures.
            co_await wait(0.6);
        }
    }

    QCoro::Task<void> wheelPhases()
    {
        for (const WheelRow& row : kWheelRows) {
            const QString mode = QString::fromLatin1(row.mode);
            requestDisplayMode(mode);
            // Gives the window time to change mode before the reset, which keeps the switch itself
            // out of the phase.
            co_await wait(1.5);
            m_monitor.resetPhase();
            const QString cameraBefore = cameraState(mode);
            co_await runGesture(m_monitor, WheelStep(m_run.content, row.dx, row.dy, kWheelDuration));
            // Looked up after the gesture and only for the note. WheelStep does its own lookup on
            // each frame and offers the event to parents too, so the widget named here need not be
            // the one that took it.
            QWidget* target = m_run.content->childAt(m_run.content->rect().center());
            note(QStringLiteral("%1: target %2, camera changed %3")
                     .arg(QString::fromLatin1(row.name), typeName(target ? target : m_run.content),
                          cameraState(mode) != cameraBefore ? QStringLiteral("true") : QStringLiteral("false")));
            capture(QString::fromLatin1(row.name), std::hypot(row.dx, row.dy) * 60, kWheelDuration);
        }
        // The later steps expect the grid; openStageHook answers false in another mode.
        requestDisplayMode(QStringLiteral("grid"));
        co_await wait(1.0);
    }

    QCoro::Task<void> stageCycles()
    {
        m_monitor.resetPhase();
        int cycles = 0;
        // Hooks can be replaced or emptied during a wait, so they are tested again at each use. A
        // refusal to open ends the loop early.
        while (cycles < kStageCycles && openStageHook && openStageHook()) {
            co_await wait(0.6);
            if (stepStageHook) stepStageHook(+1);
            co_await wait(0.4);
            if (stepStageHook) stepStageHook(+1);
            co_await wait(0.4);
            if (closeStageHook) closeStageHook();
            co_await wait(0.6);
            ++cycles;
        }
        // The duration counts completed cycles, so two of four give 4.0 s. With none, the phase is
        // still recorded, with a duration of 0.
        capture(QStringLiteral("stage-open-page-close"), 0, kStageCycleSeconds * cycles);
        note(QStringLiteral("stage cycles: %1").arg(cycles));
    }

    QCoro::Task<void> stageScreenshots()
    {
        const auto folder = screenshotFolder();
        // The folder is tested first, so without one the stage is not opened at all.
        if (!folder || !openStageHook || !openStageHook()) co_return;
        const QDir shots(*folder);
        co_await wait(1.5);
        writeScreenshot(m_run.window, shots.filePath(QStringLiteral("stage.png")));
        if (toggleFramingHook) {
            m_monitor.resetPhase();
            toggleFramingHook();
            co_await wait(3.0);
            // Captured before the screenshot, so that rendering the picture does not count towards
            // the framing figures.
            capture(QStringLiteral("framing-enter"), 0, 3.0);
            writeScreenshot(m_run.window, shots.filePath(QStringLiteral("framing.png")));
            // The hook is a toggle: the first call entered framing, this one leaves it.
            if (toggleFramingHook) toggleFramingHook();
            co_await wait(0.5);
        }
        if (closeStageHook) closeStageHook();
        co_await wait(0.8);
    }

    QCoro::Task<void> pinchZoom()
    {
        // Holds its target weakly. If the browser goes away during the gesture, the remaining
        // steps do nothing but still count down, so the gesture ends.
        const Zoomable zoomable = firstZoomable(m_run.content);
        if (!zoomable) {
            note(QStringLiteral("browser has no pinch zoom"));
            co_return;
        }
        m_monitor.resetPhase();
        co_await runGesture(m_monitor, MagnifyStep(zoomable, kPinchSteps, kPinchDelta));
        co_await runGesture(m_monitor, MagnifyStep(zoomable, kPinchSteps, -kPinchDelta));
        // The 2.0 is nominal: 120 steps, one per frame, at 60 frames per second. Other display
        // rates take a different time.
        capture(QStringLiteral("pinch-zoom"), 0, 2.0);
    }

    QCoro::Task<void> studioPhases()
    {
        if (!frameVisiblePhotosHook || !closeStageHook) co_return;
        for (const StudioRow& row : kStudioRows) {
            const QString name = QString::fromLatin1(row.name);
            m_monitor.resetPhase();
            const platform::Clock::TimePoint began = m_clock.now();
            std::shared_ptr<framing::FramingSession> session = frameVisiblePhotosHook(kStudioPhotos);
            if (!session) {
                note(QStringLiteral("%1: no photos to frame").arg(name));
                // Ends the method, so the second studio is not tried either when the first gets no
                // session.
                co_return;
            }
            co_await wait(1.0);
            row.open(*session);
            co_await wait(1.0);
            for (int step = 1; step <= kStudioChanges; ++step) {
                row.change(*session, step);
                co_await wait(0.5);
            }
            QAbstractScrollArea* column = framingInspectorColumnHook ? framingInspectorColumnHook() : nullptr;
            if (column) {
                // Twice the speed needed to cross the range in the given time, so the end is
                // reached halfway: a range of 900 gives 1200 points per second and takes 0.75 s of
                // the 1.5 s. The way back up mirrors it.
                const double speed = 2.0 * column->verticalScrollBar()->maximum() / kStudioScrollSeconds;
                co_await runGesture(m_monitor, ScrollStep(column, speed, kStudioScrollSeconds));
                co_await runGesture(m_monitor, ScrollStep(column, -speed, kStudioScrollSeconds));
            }
            if (stepStageHook) stepStageHook(+1);
            co_await wait(1.0);
            note(QStringLiteral("%1: %2 photos, inspector %3")
                     .arg(name, QString::number(session->targetIDs().size()),
                          column ? QStringLiteral("scrolled %1 px").arg(column->verticalScrollBar()->maximum())
                                 : QStringLiteral("not found")));
            row.close(*session);
            // Gives up the script's share of the session before the stage closes, so the probe is
            // not what keeps it alive. The note above had to read the targets first.
            session.reset();
            closeStageHook();
            co_await wait(1.0);
            // Measured, unlike the fixed durations elsewhere, because the hooks and edits take
            // time of their own. The waits and both scrolls alone come to 9 s, or 6 s without an
            // inspector column.
            capture(name, 0, std::chrono::duration<double>(m_clock.now() - began).count());
        }
    }

    // A batch of 24-megapixel photos exports while the grid scrolls down and up and the stage
    // opens, pages and closes, until the batch is done.
    QCoro::Task<void> exportPhase()
    {
        // Limits the request to 0 to 96 photos: 200 becomes 96, while a negative or absent number
        // becomes 0 and skips the phase.
        const int count = int(std::clamp<qint64>(
            platform::LaunchArguments::current().integerAfter(flag(kPerfExportPhotosFlag)).value_or(0), 0, 96));
        if (count == 0) co_return;
        QAbstractScrollArea* scrollArea = largestScrollableScrollView(m_run.content);
        // The photos are prepared before the reset and the start time, so that work is not part of
        // the measured batch.
        const QStringList photos = co_await PerfExportBatch::preparePhotos(count);
        if (photos.isEmpty()) {
            note(QStringLiteral("export batch: the photos could not be drawn"));
            co_return;
        }
        PerfExportBatch batch;
        m_monitor.resetPhase();
        const platform::Clock::TimePoint began = m_clock.now();
        const auto elapsed = [&] { return std::chrono::duration<double>(m_clock.now() - began).count(); };
        if (!batch.start(photos)) {
            note(QStringLiteral("export batch: could not start"));
            co_return;
        }
        double seconds = 0;
        int round = 0;
        while (batch.isRunning() && seconds < kExportPhaseLimitSeconds) {
            if (scrollArea) {
                // Even rounds scroll down and odd ones up, each by at most 2400 × 2.0 = 4800
                // points, so the grid keeps moving over the same stretch.
                const double direction = round % 2 == 0 ? 1 : -1;
                co_await runGesture(m_monitor, ScrollStep(scrollArea, 2400 * direction, kExportScrollSeconds));
            } else {
                co_await wait(kExportScrollSeconds);
            }
            // The close hook is tested before opening, so that a stage is not opened without a
            // means to close it.
            if (openStageHook && closeStageHook && openStageHook()) {
                co_await wait(0.4);
                if (stepStageHook) stepStageHook(+1);
                co_await wait(0.4);
                closeStageHook();
            }
            ++round;
            seconds = elapsed();
        }
        while (batch.isRunning() && seconds < kExportPhaseLimitSeconds) {
            co_await wait(0.1);
            seconds = elapsed();
        }
        capture(QStringLiteral("export-batch"), 0, seconds);
        note(QStringLiteral("export batch: %1 of %2 photos written in %3 s%4")
                 .arg(QString::number(batch.writtenPhotos()), QString::number(photos.size()),
                      QString::number(seconds, 'f', 1),
                      batch.notice().isEmpty() ? QString() : QStringLiteral(", notice: ") + batch.notice()));
    }

    QCoro::Task<void> complete()
    {
        // Read straight after the last phase; the second reading, 3 s later, shows how much memory
        // was given back once the window was idle.
        m_report.footprintBytesAfterScroll = memoryFootprint();
        co_await wait(3.0);
        m_report.footprintBytesSettled = memoryFootprint();
        m_report.variant = argumentValue(flag(perfVariant)).value_or(QStringLiteral("unnamed"));
        m_report.date = QDateTime::currentDateTimeUtc();
        const QString version = QCoreApplication::applicationVersion();
        m_report.appVersion = version.isEmpty() ? QStringLiteral("?") : version;
        // Asked for at the end, so it is the count after the run; an empty function gives 0.
        m_report.photoCount = m_run.photoCount ? m_run.photoCount() : 0;
        m_report.windowSize = m_run.content ? QSizeF(m_run.content->size()) : QSizeF(0, 0);
        m_report.backingScale = m_run.window->devicePixelRatioF();
        m_report.firstViewportSeconds = m_run.firstViewportSeconds;
        // The subtraction takes both times as counted from the same start: a viewport at 3.2 s and
        // a window at 1.2 s give 2.0 s. Without a filled viewport the field is left unset.
        if (m_run.firstViewportSeconds)
            m_report.firstViewportSinceWindowSeconds = *m_run.firstViewportSeconds - windowAttachedSeconds;
        m_report.windowAttachedSeconds = windowAttachedSeconds;
        m_report.thumbnailCacheBytes = imaging::CacheCostLedger::thumbnails().state().bytes;
        m_report.previewCacheBytes = imaging::CacheCostLedger::previews().state().bytes;
        // Ends the monitoring that run() began, after the last phase has been captured.
        m_monitor.stop();
    }

    ScriptRun m_run;
    PerfMonitor& m_monitor;
    platform::Clock& m_clock;
    Report m_report;
};

} // namespace

// The monitor and the clock are held by reference across every suspension, so the caller must keep
// both alive until the task finishes.
QCoro::Task<Report> runPhaseScript(ScriptRun run, PerfMonitor& monitor, platform::Clock& clock)
{
    // A local of the coroutine lives in its frame, so the object the member coroutines work on
    // stays valid until perform() has returned.
    Script script(std::move(run), monitor, clock);
    co_return co_await script.perform();
}

} // namespace borealith::perf::PerfProbe
