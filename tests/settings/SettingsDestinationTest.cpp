/*
 * Checks the order in which the arrow keys walk the settings pages, and the text form of each
 * page.
 */
#include "settings/SettingsDestination.h"

#include <gtest/gtest.h>

using namespace borealith::settings;
using D = SettingsDestination;

TEST(SettingsDestination, ArrowsMoveAcrossGroupsAndStopAtTheEnds)
{
    struct Case {
        D from;
        int offset;
        D to;
    };
    // The order is general, export, library, about. A step past either end keeps the page: about
    // with +1 stays about.
    const std::vector<Case> cases = {
        {D::general, -1, D::general}, {D::general, 1, D::export_}, {D::export_, 1, D::library},
        {D::library, 1, D::about},    {D::about, 1, D::about},     {D::about, -1, D::library},
    };
    for (const Case& c : cases)
        EXPECT_EQ(movedSelection(c.from, c.offset), c.to) << rawValue(c.from).toStdString() << " " << c.offset;
}

TEST(SettingsDestination, RawValuesRoundTripAndNothingElseReads)
{
    for (const D destination : kAllSettingsDestinations)
        EXPECT_EQ(settingsDestinationFromRawValue(rawValue(destination)), destination);
    EXPECT_EQ(rawValue(D::export_), "export");
    // Reading is exact: another case, a trailing space or an empty text gives no page, not a
    // default one.
    for (const char* other : {"", "General", "privacy", "export "})
        EXPECT_FALSE(settingsDestinationFromRawValue(other).has_value()) << other;
}
