// What a launch asks the running app for: the paths given at launch, or handed over by a later
// launch, are imported by the front window as a drop onto its sidebar is, and no second window
// opens for them.

#include "app/BorealithApp.h"
#include "app/MainWindow.h"

#include "library/PhotoLibraryStore.h"
#include "platform/defaults/UserDefaults.h"
#include "platform/launch/LaunchArguments.h"
#include "support/PhotoFixtures.h"
#include "support/TempFolder.h"

#include <QDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace borealith;

TEST(BorealithApp, LaunchPathsAreImportedByTheFrontWindow)
{
    platform::LaunchArguments::setCurrentForTesting(QStringList{"borealith"});
    borealith::testing::TempFolder photos;
    QDir(photos.path()).mkpath("Trip");
    ASSERT_TRUE(borealith::testing::writePhotoFixture(photos.file("Trip/a.jpg"), borealith::testing::FixtureFormat::jpeg));
    ASSERT_TRUE(borealith::testing::writePhotoFixture(photos.file("loose.jpg"), borealith::testing::FixtureFormat::jpeg));
    {
        app::BorealithApp app;
        library::PhotoLibraryStore& library = app.library();
        const auto settled = [&] { return !library.isImporting(); };

        // A folder given at launch, before any window is open: one opens and adds it.
        app.open({{photos.file("Trip")}, {}, {}});
        ASSERT_EQ(app.mainWindows().size(), 1u);
        ASSERT_TRUE(QTest::qWaitFor([&] { return library.directories().size() == 1 && settled(); }, 10000));
        EXPECT_EQ(library.directories()[0].name, QStringLiteral("Trip"));

        // A photo handed over later: the same window imports it.
        app.open({{photos.file("loose.jpg")}, {}, {}});
        EXPECT_EQ(app.mainWindows().size(), 1u);
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return settled() && library.photos().size() == 1 && library.photos()[0].filename == "loose.jpg"; },
            10000));
        EXPECT_EQ(library.directories().size(), 1u);

        // Only asked to be shown: nothing is imported.
        app.open({});
        EXPECT_EQ(app.mainWindows().size(), 1u);
        EXPECT_TRUE(app.mainWindows()[0]->isVisible());
    }
    platform::UserDefaults::standard().remove("photoDirectories");
    platform::LaunchArguments::setCurrentForTesting(std::nullopt);
}
