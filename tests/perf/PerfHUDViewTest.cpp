// The on-screen performance display: when it is shown, its line and colour, and that it stays
// out of the way of the mouse and holds the monitor only while it is in a window.
#include "perf/PerfHUDView.h"
#include "perf/PerfMonitor.h"
#include "perf/PerfRunLoopObserver.h"
#include "platform/defaults/UserDefaults.h"
#include "platform/launch/LaunchArguments.h"

#include <QMainWindow>
#include <QTest>

#include <gtest/gtest.h>

using namespace borealith;
using perf::PerfHUDFigures;
using perf::PerfHUDView;

namespace {

// The tests set this key in the process-wide defaults and remove it at the end, so later tests
// start without a stored value.
const QString kSwitch = QStringLiteral("borealith.debug.perfHUD");

// Either source is enough on its own. A stored false does not overrule the launch argument, and
// the argument counts only in its exact case.
TEST(PerfHUDView, IsEnabledByTheDefaultsSwitchOrTheLaunchArgument)
{
    auto& defaults = platform::UserDefaults::standard();
    const struct {
        // An empty optional stands for a key that is not stored at all, which is a different case
        // from a stored false.
        std::optional<bool> stored;
        QStringList arguments;
        bool enabled;
    } cases[] = {
        {std::nullopt, {"app"}, false},
        {false, {"app"}, false},
        {true, {"app"}, true},
        {std::nullopt, {"app", "-BorealithPerfHUD"}, true},
        {false, {"app", "-BorealithPerfHUD"}, true},
        {std::nullopt, {"app", "-borealithperfhud"}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        // Both sources outlive a single row, so each row sets or removes both. Otherwise the true
        // of the third row would still enable the fourth.
        if (c.stored)
            defaults.setBool(kSwitch, *c.stored);
        else
            defaults.remove(kSwitch);
        platform::LaunchArguments::setCurrentForTesting(c.arguments);
        EXPECT_EQ(PerfHUDView::isEnabled(), c.enabled);
    }
    // Drops the test's arguments, as the override applies to the whole process.
    platform::LaunchArguments::setCurrentForTesting(std::nullopt);
    defaults.remove(kSwitch);
}

TEST(PerfHUDView, TheLineShowsTheFiguresWithTheirWidthsAndColour)
{
    PerfHUDFigures figures;
    figures.liveTiles = 48;
    figures.loadedVisibleTiles = 20;
    figures.visibleTiles = 24;
    // The line counts a megabyte as 1024 * 1024 bytes, so this shows as 3 MB. The products here
    // are computed as int, so a value of 2048 MB or more would need a 64-bit factor.
    figures.thumbnailBytes = 3 * 1024 * 1024;
    figures.footprintBytes = 512 * 1024 * 1024;
    // The padding keeps the line from shifting as the figures change: the frame rate takes three
    // places and the hitch figure four with one decimal. The brackets hold loaded tiles before
    // visible ones.
    EXPECT_EQ(perf::perfHUDLine(figures),
              "  0 fps  hitch  0.0 ms/s  long 0  tiles 48 (20/24)  thumbs 3 MB  previews 0 MB  mem 512 MB");

    figures.framesPerSecond = 60;
    figures.hitchMillisecondsPerSecond = 8.3;
    figures.longTasks = 2;
    EXPECT_TRUE(perf::perfHUDLine(figures).startsWith(" 60 fps  hitch  8.3 ms/s  long 2  "));
    figures.hitchMillisecondsPerSecond = 10.5;
    EXPECT_TRUE(perf::perfHUDLine(figures).startsWith(" 60 fps  hitch 10.5 ms/s"));

    const QColor red(255, 69, 58);
    const QColor orange(255, 159, 10);
    // Both limits belong to the milder colour: 5.0 is still white and 10.0 still orange. Only
    // values above them move on, as 5.01 and 10.5 show.
    const struct {
        double hitch;
        QColor colour;
    } colours[] = {{0, Qt::white}, {5.0, Qt::white}, {5.01, orange}, {8.3, orange}, {10.0, orange}, {10.5, red}};
    for (const auto& c : colours) EXPECT_EQ(perf::perfHUDTextColor(c.hitch), c.colour) << c.hitch;
}

TEST(PerfHUDView, ReadsTheLastCompletedSecondAndHidesLongTasksOfASecondWithoutFrames)
{
    perf::PerfMonitor monitor;
    EXPECT_EQ(PerfHUDFigures::read(monitor).framesPerSecond, 0);

    // One long task in a window without frames.
    monitor.runLoopActivity(perf::RunLoopActivity::afterWaiting, 1);
    monitor.runLoopActivity(perf::RunLoopActivity::beforeWaiting, 1.2);
    // Lies far past the time at which the monitor's first window opened, so the first callback
    // closes that window with the long task of 0.2 s in it and no frames.
    const double start = 1e9;
    monitor.displayLinkFired(start, 1.0 / 60);
    EXPECT_EQ(monitor.recentLongTasks(), 1);
    // The monitor does report the task, as the line above shows. The display's figures leave it
    // out because the closed window has no frames.
    EXPECT_EQ(PerfHUDFigures::read(monitor).longTasks, 0);

    // The sixtieth callback comes one second after start and closes the window with 60 frames in
    // it. With one callback fewer the figures would still be those of the window before.
    for (int i = 1; i <= 60; ++i) monitor.displayLinkFired(start + i / 60.0, 1.0 / 60);
    const PerfHUDFigures figures = PerfHUDFigures::read(monitor);
    EXPECT_NEAR(figures.framesPerSecond, 60, 1e-6);
    EXPECT_EQ(figures.hitchMillisecondsPerSecond, 0);
    // This is the real memory use of the test process, so nothing more exact than a positive
    // number can be expected.
    EXPECT_GT(figures.footprintBytes, 0);
}

TEST(PerfHUDView, SitsAtTheBottomOfTheContentOutOfTheMousesWay)
{
    QMainWindow window;
    auto* content = new QWidget;
    window.setCentralWidget(content);
    window.resize(1200, 800);
    window.show();
    PerfHUDView* display = PerfHUDView::install(&window);
    ASSERT_TRUE(display);
    EXPECT_EQ(PerfHUDView::current(), display);
    EXPECT_EQ(display->parentWidget(), content);
    EXPECT_EQ(display->objectName(), "perf-hud");
    EXPECT_TRUE(display->testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_EQ(display->height(), 24);
    // QRect's bottom is the last row inside the rectangle, so one is added to get the edge. The
    // display ends 64 pixels above the bottom of the content.
    EXPECT_EQ(display->geometry().bottom() + 1, content->height() - 64);
    // Allows one pixel, since halving an odd width rounds.
    EXPECT_LE(std::abs(display->geometry().center().x() - content->width() / 2), 1);
    EXPECT_TRUE(display->text().contains(" fps  hitch "));

    // A point under the display belongs to the content beneath.
    EXPECT_EQ(content->childAt(display->geometry().center()), nullptr);

    // Only the content is resized, not the window, so the display has to follow its parent's size
    // and end at 600 - 64 = 536.
    content->resize(900, 600);
    EXPECT_EQ(display->geometry().bottom() + 1, 600 - 64);

    EXPECT_TRUE(perf::PerfMonitor::shared().isMeasuring());
    // Deleting the display takes it out of its parent's children, so the window does not delete it
    // a second time. It must also clear current() and give up the shared monitor.
    delete display;
    EXPECT_EQ(PerfHUDView::current(), nullptr);
    EXPECT_FALSE(perf::PerfMonitor::shared().isMeasuring());
}

TEST(PerfHUDView, HoldsTheMonitorOnlyWhileInAWindow)
{
    perf::PerfMonitor monitor;
    QWidget host;
    auto* display = new PerfHUDView(monitor);
    // Construction alone must not start the measuring, as the display has no parent yet.
    EXPECT_FALSE(monitor.isMeasuring());
    // A parent is enough here: host is not shown at any point in this test.
    display->setParent(&host);
    EXPECT_EQ(monitor.consumers(), 1);
    display->setParent(nullptr);
    EXPECT_EQ(monitor.consumers(), 0);
    display->setParent(&host);
    EXPECT_EQ(monitor.consumers(), 1);
    // The display is still inside host, so the release has to come from its destruction and not
    // from another setParent.
    delete display;
    EXPECT_EQ(monitor.consumers(), 0);

    // Deleted together with its window.
    auto* other = new QWidget;
    (new PerfHUDView(monitor))->setParent(other);
    EXPECT_EQ(monitor.consumers(), 1);
    // A QWidget deletes its children along with itself. The display must give up its hold on this
    // path too, and exactly once, to bring the count back to zero.
    delete other;
    EXPECT_EQ(monitor.consumers(), 0);
}

} // namespace
