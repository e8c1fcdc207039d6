#include "ui/application/WindowDefaults.h"

#include <gtest/gtest.h>

using namespace borealith::ui;

TEST(WindowDefaults, MainWindowTakesItsShareOfTheScreenWithinItsLimits)
{
    struct Case {
        QSizeF available;
        QSizeF expected;
    };
    const Case cases[] = {
        {{2560, 1440}, {1587.2, 1040}}, // width from the share, height at its ceiling
        {{1440, 900}, {1200, 760}}, // both raised to their floors
        {{1100, 700}, {1100, 700}}, // never larger than the screen's free area
        {{3840, 2160}, {1600, 1040}}, // both at their ceilings
        {{1920, 1080}, {1200, 842.4}},
    };
    for (const Case& c : cases) {
        const QSizeF size = defaultMainWindowSize(c.available);
        EXPECT_NEAR(size.width(), c.expected.width(), 1e-9) << c.available.width();
        EXPECT_NEAR(size.height(), c.expected.height(), 1e-9) << c.available.height();
    }
}
