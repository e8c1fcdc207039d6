// The half-second press.

#include "browser/tiles/BrowserActions.h"
#include "browser/tiles/LongPressTracker.h"
#include "support/TestClock.h"

#include <gtest/gtest.h>

namespace {

using namespace borealith;

TEST(LongPressTracker, FiresOnceAfterHalfASecond)
{
    borealith::testing::TestClock clock;
    browser::LongPressTracker press(clock);
    int fired = 0;
    press.begin({10, 10}, [&] { ++fired; });
    // Just short of the half second, so the release that follows cancels a press still waiting.
    clock.advance(platform::seconds(0.49));
    EXPECT_EQ(fired, 0);
    press.cancel(); // released
    clock.advance(platform::seconds(1));
    EXPECT_EQ(fired, 0);
    EXPECT_FALSE(press.didFire());

    press.begin({10, 10}, [&] { ++fired; });
    clock.advance(platform::seconds(0.5));
    // The press fired at exactly 0.5; three more seconds show that it does not repeat.
    clock.advance(platform::seconds(3));
    EXPECT_EQ(fired, 1);
    EXPECT_TRUE(press.didFire());
    press.cancel();
    EXPECT_TRUE(press.didFire()); // kept until the view resets it
}

TEST(LongPressTracker, MovingFourPointsCancels)
{
    struct Case {
        QPointF to;
        bool fires;
    };
    // The straight-line distance from (10, 10) counts, and 4 itself already cancels. (12.5, 12.5)
    // is about 3.54 away and still fires; (13, 13) is about 4.24 away and does not, though neither
    // axis moved more than 3.
    for (const Case& c :
         std::vector<Case>{{{13, 10}, true}, {{14, 10}, false}, {{12.5, 12.5}, true}, {{13, 13}, false}}) {
        borealith::testing::TestClock clock;
        browser::LongPressTracker press(clock);
        bool fired = false;
        press.begin({10, 10}, [&] { fired = true; });
        press.pointerMoved(c.to);
        clock.advance(platform::seconds(0.5));
        EXPECT_EQ(fired, c.fires) << c.to.x() << "," << c.to.y();
    }
}

// A default record has callable members throughout the ones tried here, so a view without an owner
// can call them unchecked and gets false, an empty list or no photo.
TEST(BrowserActions, TheDefaultRecordDoesNothing)
{
    const browser::BrowserActions actions;
    const QUuid id = QUuid::createUuid();
    actions.open(id, QRectF(), std::nullopt);
    actions.startFraming({});
    actions.setFavorite({id}, true);
    EXPECT_FALSE(actions.isSelecting());
    EXPECT_TRUE(actions.selectedIDs().isEmpty());
    EXPECT_FALSE(actions.photo(id));
}

} // namespace
