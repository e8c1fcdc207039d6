// The grid's remembered row height and style: the thumbnail size read off the row height, and the
// row height of each size. Reading, bounding and writing them is seen through the grid
// (tests/browser/grid/GridBrowserViewTest.cpp).

#include "browser/model/GridPreferences.h"

#include "platform/launch/LaunchArguments.h"
#include "support/TestClock.h"

#include <gtest/gtest.h>

namespace {

using namespace borealith;
using browser::GridPreferences;
using library::PhotoGridDensity;

// Exercises the preferences object without a grid, on in-memory defaults and a hand-moved clock.
// The fixture owns both and outlives the objects each test builds on them, which is what lets one
// test create two in turn over the same stored values.
class GridPreferencesTest : public ::testing::Test {
protected:
    std::unique_ptr<platform::UserDefaults> defaults = platform::UserDefaults::inMemory();
    borealith::testing::TestClock clock;
    const platform::LaunchArguments arguments{QStringList{"borealith"}};
};

TEST_F(GridPreferencesTest, TheThumbnailSizeIsReadOffTheRowHeight)
{
    struct Case {
        double rowHeight;
        std::optional<PhotoGridDensity> density;
    };
    // A size matches within 1 point either way, ends included: 139 and 141 are still compact,
    // 141.5 is nothing, and 300.6 is large.
    const std::vector<Case> cases = {
        {60, std::nullopt},
        {139, PhotoGridDensity::compact},
        {140, PhotoGridDensity::compact},
        {141, PhotoGridDensity::compact},
        {141.5, std::nullopt},
        {200, PhotoGridDensity::comfortable},
        {250, std::nullopt},
        {300.6, PhotoGridDensity::large},
        {800, std::nullopt},
    };
    GridPreferences grid(*defaults, arguments, clock);
    for (const Case& c : cases) {
        grid.setRowHeight(c.rowHeight);
        EXPECT_EQ(grid.density(), c.density) << c.rowHeight;
    }
    for (const PhotoGridDensity density :
         {PhotoGridDensity::compact, PhotoGridDensity::comfortable, PhotoGridDensity::large}) {
        // Round trip: the height given for a size must read back as that same size.
        grid.setRowHeight(GridPreferences::rowHeight(density));
        EXPECT_EQ(grid.density(), density);
    }
    EXPECT_EQ(GridPreferences::rowHeight(PhotoGridDensity::compact), 140);
    EXPECT_EQ(GridPreferences::rowHeight(PhotoGridDensity::comfortable), 200);
    EXPECT_EQ(GridPreferences::rowHeight(PhotoGridDensity::large), 300);
}

// A size chosen is the one a relaunch starts at.
TEST_F(GridPreferencesTest, AChosenSizeAndStyleAreWhatTheNextWindowStartsAt)
{
    {
        GridPreferences grid(*defaults, arguments, clock);
        // Nothing is stored yet, so this is the starting size.
        EXPECT_EQ(grid.density(), PhotoGridDensity::comfortable);
        grid.setRowHeight(GridPreferences::rowHeight(PhotoGridDensity::large));
        grid.setLayoutStyle(browser::GridLayoutStyle::waterfall);
        // Lets the settle time pass while the object that took the choice still exists. The next
        // one shares only the defaults, arguments and clock, so the choice can reach it only
        // through the defaults.
        clock.advance(platform::seconds(GridPreferences::settleSeconds));
    }
    GridPreferences next(*defaults, arguments, clock);
    EXPECT_EQ(next.density(), PhotoGridDensity::large);
    EXPECT_EQ(next.layoutStyle(), browser::GridLayoutStyle::waterfall);
}

} // namespace
