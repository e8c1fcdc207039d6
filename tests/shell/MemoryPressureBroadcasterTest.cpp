/*
 * Feeds simulated pressure events to a broadcaster and counts the notices and purges that come
 * out, two events giving two of each.
 */
#include "shell/MemoryPressureBroadcaster.h"

#include "platform/memorypressure/MemoryPressureSource.h"
#include "ui/application/AppNotifications.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QThreadPool>

#include <atomic>

using namespace borealith;

TEST(MemoryPressureBroadcaster, EachEventAnnouncesOnceAndThenPurges)
{
    platform::MemoryPressureSource source;
    std::atomic<int> purges = 0;
    shell::MemoryPressureBroadcaster broadcaster(source, [&] { ++purges; });
    int notices = 0;
    const auto connection =
        QObject::connect(&ui::AppNotifications::shared(), &ui::AppNotifications::memoryPressure, [&] { ++notices; });
    broadcaster.start();
    broadcaster.start(); // a second window: still one handler
    source.simulate(platform::MemoryPressureLevel::warning);
    source.simulate(platform::MemoryPressureLevel::critical);
    // Posted work gets its turns first, then the wait covers purges handed to the global pool; the
    // counts are read only after both.
    for (int i = 0; i < 10; ++i) QCoreApplication::processEvents();
    QThreadPool::globalInstance()->waitForDone();
    EXPECT_EQ(notices, 2);
    EXPECT_EQ(purges.load(), 2);
    QObject::disconnect(connection);
}
