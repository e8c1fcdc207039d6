/*
 * Checks that the owner pairs each successful start of folder access with one stop. A
 * RecordingAccessor shared by fixture and owner logs the calls as text, so the tests can compare
 * their exact order after activating, switching, refusing, releasing and destroying.
 */
#include "library/SecurityScopedResourceOwner.h"

#include "support/RecordingAccessor.h"
#include "support/TempFolder.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace borealith::library;
using borealith::testing::RecordingAccessor;
using borealith::testing::TempFolder;

namespace {

class SecurityScopedResourceOwnerTest : public ::testing::Test {
protected:
    // Must stay declared before a and b, whose initialisers read its path.
    TempFolder scratch;
    // The accessor is expected to see resolved paths, so the expected text must be canonical too,
    // even if the temporary folder is itself reached through a link.
    QString a = QDir(scratch.path()).canonicalPath() + QStringLiteral("/A");
    QString b = QDir(scratch.path()).canonicalPath() + QStringLiteral("/B");
    std::shared_ptr<RecordingAccessor> accessor = std::make_shared<RecordingAccessor>();

    void SetUp() override
    {
        QDir().mkpath(a + QStringLiteral("/inner"));
        QDir().mkpath(b);
        QFile::link(a, scratch.file(QStringLiteral("link-to-A")));
    }
};

} // namespace

TEST_F(SecurityScopedResourceOwnerTest, SpellingsOfOneFolderStartOnce)
{
    SecurityScopedResourceOwner owner(accessor);
    for (const QString& spelling :
         {a, a + QStringLiteral("/"), a + QStringLiteral("/./inner/.."), scratch.file(QStringLiteral("link-to-A"))})
        EXPECT_TRUE(owner.activate(spelling)) << spelling.toStdString();
    EXPECT_EQ(accessor->calls, QStringList{QStringLiteral("start ") + a});
    owner.release();
    EXPECT_EQ(accessor->calls, (QStringList{QStringLiteral("start ") + a, QStringLiteral("stop ") + a}));
    EXPECT_TRUE(accessor->isBalanced());
    // A second release with nothing held must not add another stop.
    owner.release();
    EXPECT_EQ(accessor->calls.size(), 2);
}

TEST_F(SecurityScopedResourceOwnerTest, AnotherFolderStopsTheFirstBeforeStarting)
{
    SecurityScopedResourceOwner owner(accessor);
    owner.activate(a);
    EXPECT_TRUE(owner.activate(b));
    // The old folder is stopped before the new one starts, so two are not held at once.
    EXPECT_EQ(accessor->calls, (QStringList{"start " + a, "stop " + a, "start " + b}));
    EXPECT_EQ(owner.activePath(), b);
}

TEST_F(SecurityScopedResourceOwnerTest, ARefusedStartLeavesNothingHeld)
{
    SecurityScopedResourceOwner owner(accessor);
    owner.activate(a);
    accessor->refused.insert(b);
    EXPECT_FALSE(owner.activate(b));
    EXPECT_FALSE(owner.activePath());
    owner.release();
    // The refused start is logged but gets no stop, and release adds nothing; the log still counts
    // as balanced.
    EXPECT_EQ(accessor->calls, (QStringList{"start " + a, "stop " + a, "start " + b}));
    EXPECT_TRUE(accessor->isBalanced());
}

TEST_F(SecurityScopedResourceOwnerTest, DestructionStopsWhatIsHeld)
{
    {
        SecurityScopedResourceOwner idle(accessor);
    }
    EXPECT_TRUE(accessor->calls.isEmpty());
    {
        SecurityScopedResourceOwner holding(accessor);
        holding.activate(a);
    }
    EXPECT_EQ(accessor->calls, (QStringList{"start " + a, "stop " + a}));
}
