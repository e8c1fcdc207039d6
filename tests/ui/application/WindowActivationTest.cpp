// The time stamp a launch's X11 startup id carries, which the window manager weighs when the
// running window asks to come to the front for it.

#include "ui/application/WindowActivation.h"

#include <gtest/gtest.h>

TEST(WindowActivation, TheStartupIdsTimeStamp)
{
    struct Case {
        const char* id;
        quint32 time;
    };
    const std::vector<Case> cases = {
        {"nautilus-1234-host-borealith-3_TIME48291337", 48291337},
        {"kdeinit5-9-host;1700000000;561_TIME4294967295", 4294967295u},
        {"_TIME12 trailing", 0},
        {"no-time-here", 0},
        {"", 0},
        {"x_TIME99999999999", 0},
    };
    for (const Case& c : cases) EXPECT_EQ(borealith::ui::startupTime(c.id), c.time) << c.id;
}
