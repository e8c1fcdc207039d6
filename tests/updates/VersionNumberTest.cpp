#include "updates/VersionNumber.h"

#include <gtest/gtest.h>

using borealith::updates::isVersionNewer;
using borealith::updates::VersionNumber;

TEST(VersionNumber, OrdersReleasesByNumberPerComponent)
{
    struct Case {
        const char* candidate;
        const char* reference;
        bool newer;
    };
    const std::vector<Case> cases = {
        {"1.10", "1.9", true}, // numbers, not text
        {"1.9", "1.10", false},
        {"1.2", "1.2.0", false}, // missing components are 0
        {"1.2.0", "1.2", false},
        {"1.2.1", "1.2", true},
        {"1.2.0", "1.3", false},
        {"1..2", "1.2", false}, // empty pieces are skipped
        {"1..3", "1.2", true},
        {"01.002", "1.2", false}, // leading zeros do not count
        {"2", "1.99.99", true},
        {"0.0.1", "", true}, // no version at all counts as 0
        {"", "0.0.0", false},
        // Runs longer than any integer type neither overflow nor wrap.
        {"1.99999999999999999999999999999999", "1.99999999999999999999999999999998", true},
        {"1.18446744073709551616", "1.18446744073709551615", true},
        {"1.18446744073709551616", "1.1", true},
        {"1.9", "1.18446744073709551616", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(isVersionNewer(c.candidate, c.reference), c.newer) << c.candidate << " vs " << c.reference;
}

TEST(VersionNumber, APreReleaseSortsBelowItsReleaseAndAboveEarlierReleases)
{
    struct Case {
        const char* candidate;
        const char* reference;
        bool newer;
    };
    const std::vector<Case> cases = {
        {"2.0-beta", "1.9", true},
        {"2.0-beta", "2.0", false},
        {"2.0", "2.0-beta", true},
        {"2.0.0", "2.0-beta", true},
        {"2.0-beta.2", "2.0-beta.1", true},
        {"2.0-beta.10", "2.0-beta.9", true}, // numeric label pieces by value
        {"2.0-beta", "2.0-alpha", true},
        {"2.0-rc.1", "2.0-beta.5", true},
        {"2.0-beta.1", "2.0-beta", true}, // a longer label with the same start is later
        {"2.0-beta", "2.0-1", true}, // numeric pieces sort below textual ones
        {"3rc1", "3", false}, // a label without a separator is a pre-release too
        {"3rc1", "2.9", true},
        {"2.0-beta", "2.0-beta", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(isVersionNewer(c.candidate, c.reference), c.newer) << c.candidate << " vs " << c.reference;
}

TEST(VersionNumber, ParsesNumbersAndLabel)
{
    const VersionNumber version = VersionNumber::parse(" 1.007.0-beta.03 ");
    EXPECT_EQ(version.components, QStringList({"1", "7", "0"}));
    EXPECT_EQ(version.prerelease, QStringList({"beta", "03"}));
    EXPECT_TRUE(VersionNumber::parse("4.0.0") == VersionNumber::parse("4"));
}
