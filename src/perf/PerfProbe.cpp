/*
 * Starts the scripted performance run on a window and saves its result. startIfRequested() looks
 * for the launch flag, records the start time, sizes the window and hands over to runAndWrite(), a
 * coroutine that carries on from the event loop. It awaits run(), which starts the monitor, polls
 * for the first filled viewport and leaves the phases to runPhaseScript(). A ScriptRun goes in, a
 * Report comes back and is written to the path.
 */
#include "perf/PerfProbe.h"

#include "perf/PerfMonitor.h"
#include "perf/PerfProbeDrivers.h"
#include "perf/PerfProbeScript.h"
#include "platform/launch/LaunchArguments.h"
#include "platform/tasks/Clock.h"
#include "platform/tasks/MainThread.h"
#include "platform/tasks/Sleep.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QWidget>

namespace borealith::perf::PerfProbe {

namespace {

constexpr QSize kContentSize(1440, 900);
// The note in run() spells this limit out as "90 s", so the two must change together.
constexpr double kFirstViewportTimeout = 90;
constexpr double kFirstViewportPoll = 0.05;
constexpr double kSettle = 1.5;

bool& started()
{
    static bool value = false;
    return value;
}

// The screen with the highest pixel density, the first one on a tie.
QScreen* sharpestScreen()
{
    QScreen* best = nullptr;
    for (QScreen* screen : QGuiApplication::screens())
        if (!best || screen->devicePixelRatio() > best->devicePixelRatio()) best = screen;
    return best;
}

// The content (below a menu bar, when the window has one) becomes 1440 × 900.
void sizeAndCentre(QWidget* window)
{
    const QWidget* content = contentView(window);
    // Grows the window by what the content lacks: content of 1200 × 800 in a 1200 × 824 window
    // adds 240 × 100, giving 1440 × 924.
    window->resize(window->size() + (kContentSize - content->size()));
    QScreen* screen = sharpestScreen();
    if (!screen) return;
    const QRect visible = screen->availableGeometry();
    const QSize frame = window->frameGeometry().size();
    window->move(visible.center().x() - frame.width() / 2, visible.center().y() - frame.height() / 2);
}

// The parameters are taken by value because the coroutine outlives the call that starts it.
QCoro::Task<void> runAndWrite(QPointer<QWidget> window, PhotoCount photoCount, QString path)
{
    const Report report = co_await run(window.data(), std::move(photoCount));
    writeReport(report, path);
    if (platform::LaunchArguments::current().contains(QString::fromLatin1(platform::launch::perfProbeQuit)))
        QCoreApplication::quit();
}

} // namespace

void startIfRequested(QWidget* window, PhotoCount photoCount)
{
    platform::assertMainThread();
    if (started() || !window) return;
    const auto path = argumentValue(QString::fromLatin1(platform::launch::perfProbe));
    if (!path) return;
    // Set only once a window and a path are there, so a call without them does not use up the
    // single start.
    started() = true;
    PerfMonitor& monitor = PerfMonitor::shared();
    // Must be set before the run, as the script subtracts it from the first viewport's time.
    windowAttachedSeconds = double(monitor.processStart().msecsTo(QDateTime::currentDateTimeUtc())) / 1000;
    sizeAndCentre(window);
    runAndWrite(window, std::move(photoCount), *path);
}

QCoro::Task<Report> run(QWidget* window, PhotoCount photoCount)
{
    co_return co_await run(window, std::move(photoCount), PerfMonitor::shared(), platform::Clock::system());
}

QCoro::Task<Report> run(QWidget* window, PhotoCount photoCount, PerfMonitor& monitor, platform::Clock& clock)
{
    QWidget* content = window ? contentView(window) : nullptr;
    if (!content) co_return defaultReport({QStringLiteral("no content view")});
    monitor.start(content);

    ScriptRun script{window, content, std::move(photoCount), std::nullopt, {}};
    // The deadline and the sleeps use the clock passed in, so a substituted clock governs the
    // whole wait.
    const platform::Date deadline{clock.date().secondsSinceReferenceDate + kFirstViewportTimeout};
    while (!monitor.firstViewportFilledAt() &&
           clock.date().secondsSinceReferenceDate < deadline.secondsSinceReferenceDate)
        co_await platform::sleep(platform::seconds(kFirstViewportPoll), {}, clock);
    script.firstViewportSeconds = monitor.firstViewportFilledAt();
    // A timeout is only noted; the script still runs, with no first viewport time.
    if (!script.firstViewportSeconds) script.notes << QStringLiteral("first viewport did not fill within 90 s");

    co_await platform::sleep(platform::seconds(kSettle), {}, clock);
    co_return co_await runPhaseScript(std::move(script), monitor, clock);
}

} // namespace borealith::perf::PerfProbe
