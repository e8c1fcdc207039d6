/*
 * Checks how decimal degrees become text such as 31°13′N and how a photo's latitude and longitude
 * are joined into one line. degreesMinutesText is tested alone with edge values, then
 * coordinateText is tested on a view, where the location switch, a missing coordinate and
 * out-of-range values matter. Unusable input gives an empty string in both functions.
 */
#include "NightTestSupport.h"

#include "templates/night/NightTemplate.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace borealith;
using namespace borealith::testing;
using templates::night::coordinateText;
using templates::night::degreesMinutesText;

namespace {

// The sign is carried by the letter alone: -0.5 has 0 whole degrees and 30 minutes, so it reads
// 0°30′S. Minutes have two digits and are cut, not rounded: 0.2304 × 60 = 13.824 gives 13, and
// 45.99999 stays at 59 minutes and never shows 60.
TEST(CoordinateTextTest, DegreesAndMinutesAreTruncated)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        double value;
        QString expected;
    };
    // The large values mark the limit: 1e15 still fits a 64-bit integer and is printed in full,
    // while 1e300 and -1e19 exceed its range of about 9.2e18.
    const Case cases[] = {
        {31.2304, QStringLiteral("31°13′N")},
        {-0.5, QStringLiteral("0°30′S")},
        {0, QStringLiteral("0°00′N")},
        {-0.0, QStringLiteral("0°00′N")}, // negative zero counts as positive
        {45.99999, QStringLiteral("45°59′N")},
        {10.1, QStringLiteral("10°05′N")}, // (10.1 − 10) × 60 is just below 6
        {5.05, QStringLiteral("5°02′N")},
        {-33.8688, QStringLiteral("33°52′S")},
        {90, QStringLiteral("90°00′N")},
        {1e15, QStringLiteral("1000000000000000°00′N")},
        // Values no caller should pass: no conversion beyond the integer range is attempted.
        {nan, QString()},
        {inf, QString()},
        {-inf, QString()},
        {1e300, QString()},
        {-1e19, QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        // QString treats null and empty as equal, so an expected QString() accepts either.
        EXPECT_EQ(degreesMinutesText(c.value, QStringLiteral("N"), QStringLiteral("S")), c.expected);
    }
}

// The range limits themselves are valid, as 90 and -180 show, but 90.5 or 180.01 is not. One bad
// half empties the whole line, so a valid latitude is never shown without its longitude.
TEST(CoordinateTextTest, PhotoCoordinateLineOrEmpty)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        std::optional<photo::PhotoCoordinate> coordinate;
        bool showsLocation;
        QString expected;
    };
    const Case cases[] = {
        {photo::PhotoCoordinate{0, 0}, true, QStringLiteral("0°00′N · 0°00′E")},
        {photo::PhotoCoordinate{-33.8688, 151.2093}, true, QStringLiteral("33°52′S · 151°12′E")},
        {photo::PhotoCoordinate{90, -180}, true, QStringLiteral("90°00′N · 180°00′W")},
        {photo::PhotoCoordinate{-0.5, -0.25}, true, QStringLiteral("0°30′S · 0°15′W")},
        {photo::PhotoCoordinate{31.2304, 121.4737}, true, QStringLiteral("31°13′N · 121°28′E")},
        {photo::PhotoCoordinate{31.2304, 121.4737}, false, QString()},
        {std::nullopt, true, QString()},
        {photo::PhotoCoordinate{90.5, 0}, true, QString()},
        {photo::PhotoCoordinate{0, 180.01}, true, QString()},
        {photo::PhotoCoordinate{nan, 0}, true, QString()},
        {photo::PhotoCoordinate{0, nan}, true, QString()},
        {photo::PhotoCoordinate{0, -std::numeric_limits<double>::infinity()}, true, QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected.toStdString());
        // The coordinate set by nightView is replaced in each case, also with no value, so the
        // line cannot come from the fixture.
        auto view = nightView(framemodel::FramePreset::nightSky);
        view.photo.metadata.coordinate = c.coordinate;
        view.configuration.showsLocation = c.showsLocation;
        EXPECT_EQ(coordinateText(view), c.expected);
    }
}

// An override changes the place name that is shown, but the coordinate is still read from the
// photo's metadata, so the fixture's own position must appear.
TEST(CoordinateTextTest, OverridesLeaveThePhotosOwnCoordinate)
{
    auto view = nightView(framemodel::FramePreset::nightSky);
    view.configuration.metadataOverrides.location = QStringLiteral("Porto");
    EXPECT_EQ(coordinateText(view), QStringLiteral("38°43′N · 9°08′W"));
}

} // namespace
