/*
 * Checks the pairing of resource access through an accessor that writes down each start and stop.
 * A place is started once however it is spelled, and only granted starts are matched by a stop,
 * whether from endAll or from the set's destruction.
 */
#include "library/ImportResourceScopeSet.h"

#include "support/RecordingAccessor.h"
#include "support/TempFolder.h"

#include <QDir>

#include <gtest/gtest.h>

using namespace borealith::library;
using borealith::testing::RecordingAccessor;
using borealith::testing::TempFolder;

TEST(ImportResourceScopeSetTest, BeginsOncePerPlaceAndEndsInPathOrder)
{
    TempFolder scratch;
    const QString root = QDir(scratch.path()).canonicalPath();
    QDir().mkpath(root + QStringLiteral("/b/x"));
    QDir().mkpath(root + QStringLiteral("/a"));
    auto accessor = std::make_shared<RecordingAccessor>();
    ImportResourceScopeSet scopes(accessor);

    EXPECT_TRUE(scopes.begin(root + QStringLiteral("/b")));
    // Resolves to "/b", which is already held: the call succeeds without a second start.
    EXPECT_TRUE(scopes.begin(root + QStringLiteral("/b/x/..")));
    EXPECT_TRUE(scopes.begin(root + QStringLiteral("/a")));
    EXPECT_EQ(accessor->calls, (QStringList{"start " + root + "/b", "start " + root + "/a"}));

    accessor->calls.clear();
    scopes.endAll();
    EXPECT_EQ(accessor->calls, (QStringList{"stop " + root + "/a", "stop " + root + "/b"}));
    scopes.endAll();
    // The first endAll left nothing to stop, so the count stays at 2.
    EXPECT_EQ(accessor->calls.size(), 2);
    EXPECT_TRUE(accessor->isBalanced());
}

TEST(ImportResourceScopeSetTest, RefusedStartsAreRetriedAndNeverStopped)
{
    auto accessor = std::make_shared<RecordingAccessor>();
    accessor->refused.insert(QStringLiteral("/refused"));
    {
        // The inner block destroys the set before the calls are compared; its destructor produces
        // "stop /granted", as endAll is not called here.
        ImportResourceScopeSet scopes(accessor);
        EXPECT_FALSE(scopes.begin(QStringLiteral("/refused")));
        EXPECT_FALSE(scopes.begin(QStringLiteral("/refused")));
        EXPECT_TRUE(scopes.begin(QStringLiteral("/granted")));
    }
    EXPECT_EQ(accessor->calls, (QStringList{"start /refused", "start /refused", "start /granted", "stop /granted"}));
    EXPECT_TRUE(accessor->isBalanced());
}
