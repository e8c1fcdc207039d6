/*
 * Checks that the default factory returns a monitor that watches an existing folder, that one
 * built on a missing path reports it is not watching, and that the no-op monitor can be destroyed
 * through the interface.
 */
#include "library/DirectoryChangeMonitor.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

using namespace borealith::library;
using borealith::testing::TempFolder;

TEST(DirectoryChangeMonitorTest, TheDefaultFactoryWatchesAndTheNoopMonitorDoesNot)
{
    TempFolder folder;
    auto monitor = defaultDirectoryChangeMonitorFactory()(folder.path(), [] {});
    auto* watching = dynamic_cast<DirectoryChangeMonitor*>(monitor.get());
    ASSERT_NE(watching, nullptr);
    EXPECT_TRUE(watching->isWatching());
    EXPECT_FALSE(DirectoryChangeMonitor(folder.file(QStringLiteral("missing")), [] {}).isWatching());
    std::unique_ptr<DirectoryChangeMonitoring> noop = std::make_unique<NoopDirectoryChangeMonitor>();
    noop.reset();
}
