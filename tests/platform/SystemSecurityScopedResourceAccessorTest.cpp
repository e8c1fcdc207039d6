/*
 * Checks that the accessor counts starts and stops per path, tallies stops without a start, and
 * refuses places it cannot read.
 */
#include "platform/access/SystemSecurityScopedResourceAccessor.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

using namespace borealith::platform;
using borealith::testing::TempFolder;

TEST(SystemSecurityScopedResourceAccessorTest, CountsStartsAndStopsPerPath)
{
    TempFolder folder;
    SystemSecurityScopedResourceAccessor accessor;
    // The counters are static and shared by every accessor in the process, so the test compares
    // with the value it found and not with zero.
    const int before = SystemSecurityScopedResourceAccessor::outstandingAccessCount();
    EXPECT_TRUE(accessor.startAccessing(folder.path()));
    EXPECT_TRUE(accessor.startAccessing(folder.path()));
    EXPECT_EQ(SystemSecurityScopedResourceAccessor::outstandingAccess().value(folder.path()), 2);
    accessor.stopAccessing(folder.path());
    accessor.stopAccessing(folder.path());
    EXPECT_EQ(SystemSecurityScopedResourceAccessor::outstandingAccessCount(), before);
    // After the second stop the path's entry has to be gone, not left behind with a count of 0.
    EXPECT_FALSE(SystemSecurityScopedResourceAccessor::outstandingAccess().contains(folder.path()));

    const int unmatched = SystemSecurityScopedResourceAccessor::unmatchedStopCount();
    // Both starts are already balanced, so this third stop matches nothing and must only raise the
    // unmatched count by one.
    accessor.stopAccessing(folder.path());
    EXPECT_EQ(SystemSecurityScopedResourceAccessor::unmatchedStopCount(), unmatched + 1);
}

TEST(SystemSecurityScopedResourceAccessorTest, RefusesPlacesThatCannotBeRead)
{
    TempFolder folder;
    SystemSecurityScopedResourceAccessor accessor;
    EXPECT_FALSE(accessor.startAccessing(folder.file(QStringLiteral("missing"))));
    EXPECT_FALSE(accessor.startAccessing(QString()));
}
