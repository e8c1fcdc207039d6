/*
 * Pins down how loosely typed photo properties become typed values. A property may hold a number,
 * a text or a list, and the conversions mostly answer with an empty optional when it does not fit.
 * Shutter texts and orientation are the exceptions, giving an empty text and 1 instead. The tests
 * call static functions on literal inputs and share no state, so their order does not matter.
 */
#include "library/MetadataValues.h"

#include <QDateTime>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace borealith::library;
using namespace borealith::photo;
using borealith::platform::ImageProperties;
using borealith::platform::PropertyValue;

TEST(MetadataValuesTest, ShutterTexts)
{
    const double inf = std::numeric_limits<double>::infinity();
    const std::pair<double, const char*> cases[] = {
        {1.0 / 3.0, "1/3"},
        {1, "1s"},
        {2.5, "2.5s"},
        {0, ""},
        {-1, ""},
        {0.004, "1/250"},
        {0.3, "1/3"},
        {0.8, "1/1"},
        {2, "2s"},
        {1.25, "1.3s"},
        {1.04, "1s"},
        {30, "30s"},
        {std::nan(""), ""},
        {inf, ""},
        // Too long or too short to round to a 64-bit integer: empty, not undefined behaviour.
        {1e18, ""},
        {9.3e17, ""},
        {1e-20, ""},
        {5e-324, ""},
        {9.2e17, "920000000000000000s"},
    };
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(MetadataValues::shutterText(seconds), QString::fromLatin1(text)) << seconds;
}

TEST(MetadataValuesTest, NumbersAcceptStrictTextsAndRefuseNonFinite)
{
    EXPECT_EQ(MetadataValues::number(QStringLiteral("2.8")), 2.8);
    EXPECT_FALSE(MetadataValues::number(QStringLiteral("2.8 ")));
    EXPECT_FALSE(MetadataValues::number(QStringLiteral(" 2.8")));
    EXPECT_FALSE(MetadataValues::number(QStringLiteral("f/2.8")));
    EXPECT_FALSE(MetadataValues::number(QStringLiteral("inf")));
    EXPECT_FALSE(MetadataValues::number(QStringLiteral("")));
    EXPECT_FALSE(MetadataValues::number(std::numeric_limits<double>::infinity()));
    // A list is refused here even with a single element; iso is the reading that unpacks lists.
    EXPECT_FALSE(MetadataValues::number(std::vector<double>{2.8}));
    EXPECT_EQ(MetadataValues::number(5.6), 5.6);
}

TEST(MetadataValuesTest, IsoTakesTheFirstOfAList)
{
    EXPECT_EQ(MetadataValues::iso(std::vector<double>{200, 400}), 200);
    EXPECT_FALSE(MetadataValues::iso(std::vector<double>{}));
    EXPECT_EQ(MetadataValues::iso(800.0), 800);
    EXPECT_FALSE(MetadataValues::iso(QStringLiteral("100")));
}

TEST(MetadataValuesTest, ValuesThatDoNotFitTheirFieldAreAbsent)
{
    // Beyond the 64-bit range: absent, neither wrapped nor clamped.
    EXPECT_FALSE(MetadataValues::integer(1e30));
    EXPECT_FALSE(MetadataValues::integer(-1e30));
    EXPECT_FALSE(MetadataValues::iso(1e30));
    EXPECT_FALSE(MetadataValues::iso(std::vector<double>{9.3e18}));
    // Truncated toward zero: rounding or flooring would give -5.
    EXPECT_EQ(MetadataValues::integer(-4.7), -4);
    EXPECT_EQ(MetadataValues::iso(4294967295.0), 4294967295);
    EXPECT_EQ(MetadataValues::iso(0.0), 0);
    // Negative ISOs, f-numbers and focal lengths are unsigned values read through a signed type.
    EXPECT_FALSE(MetadataValues::iso(-1.0));
    // The first element decides: a negative one makes the value absent, and the search does not
    // move on to 200.
    EXPECT_FALSE(MetadataValues::iso(std::vector<double>{-1, 200}));
    EXPECT_FALSE(MetadataValues::unsignedNumber(-2147483648.0));
    EXPECT_FALSE(MetadataValues::unsignedNumber(QStringLiteral("-2.8")));
    EXPECT_EQ(MetadataValues::unsignedNumber(4294967295.0), 4294967295.0);
    EXPECT_EQ(MetadataValues::unsignedNumber(0.0), 0.0);
}

TEST(MetadataValuesTest, OrientationPrefersTopLevelAndAnInvalidOneIsUpright)
{
    ImageProperties properties;
    EXPECT_EQ(MetadataValues::orientation(properties), 1);
    properties.tiff.orientation = 6.0;
    EXPECT_EQ(MetadataValues::orientation(properties), 6);
    properties.orientation = 3.0;
    EXPECT_EQ(MetadataValues::orientation(properties), 3);
    // The tiff value is still 6 here, so a result of 1 shows that an invalid top-level value does
    // not fall back to it.
    for (const double invalid : {0.0, 9.0, 12.0, 255.0, 65535.0, -4.0, 1e30, std::nan("")}) {
        properties.orientation = invalid;
        EXPECT_EQ(MetadataValues::orientation(properties), 1) << invalid;
    }
    properties.orientation = QStringLiteral("6");
    EXPECT_EQ(MetadataValues::orientation(properties), 1);
}

TEST(MetadataValuesTest, CoordinatesTakeTheirSignFromTheReference)
{
    struct Case {
        PropertyValue latitude, longitude, latitudeRef, longitudeRef;
        std::optional<PhotoCoordinate> expected;
    };
    // A reference of S, s or w turns a positive value negative. N leaves -35.3 as it is, and a
    // missing reference keeps the sign given. Latitude 95 and longitude 180.5 pass the limits of
    // 90 and 180, and one unusable half voids the pair.
    const Case cases[] = {
        {35.3, 149.1, QStringLiteral("S"), QStringLiteral("E"), PhotoCoordinate{-35.3, 149.1}},
        {35.3, 149.1, QStringLiteral("s"), QStringLiteral("w"), PhotoCoordinate{-35.3, -149.1}},
        {-35.3, 149.1, QStringLiteral("N"), {}, PhotoCoordinate{-35.3, 149.1}},
        {QStringLiteral("12.5"), 0.0, {}, {}, PhotoCoordinate{12.5, 0}},
        {95.0, 10.0, QStringLiteral("N"), QStringLiteral("E"), std::nullopt},
        {10.0, 180.5, {}, {}, std::nullopt},
        {10.0, {}, {}, {}, std::nullopt},
        {std::nan(""), 10.0, {}, {}, std::nullopt},
    };
    for (const Case& c : cases) {
        ImageProperties::Gps gps{c.latitude, c.longitude, c.latitudeRef, c.longitudeRef};
        EXPECT_EQ(MetadataValues::coordinate(gps), c.expected);
    }
}

TEST(MetadataValuesTest, TitleFallsThroughBlankTexts)
{
    ImageProperties properties;
    EXPECT_FALSE(MetadataValues::title(properties));
    properties.xmp.firstTitle = QStringLiteral(" Dawn ");
    EXPECT_EQ(MetadataValues::title(properties), QStringLiteral("Dawn"));
    // Blank text counts as missing, otherwise it would hide the usable title further down the
    // order objectName, title, firstTitle.
    properties.iptc.objectName = QStringLiteral("   ");
    EXPECT_EQ(MetadataValues::title(properties), QStringLiteral("Dawn"));
    properties.xmp.title = QStringLiteral("Plain");
    EXPECT_EQ(MetadataValues::title(properties), QStringLiteral("Plain"));
    properties.iptc.objectName = QStringLiteral("Object");
    EXPECT_EQ(MetadataValues::title(properties), QStringLiteral("Object"));
}

TEST(MetadataValuesTest, ExifDatesAreLocalTimeInTheExactPattern)
{
    const auto date = MetadataValues::exifDate(QStringLiteral("2024:05:01 08:30:00"));
    ASSERT_TRUE(date);
    EXPECT_EQ(date->toQDateTime().toLocalTime(), QDateTime(QDate(2024, 5, 1), QTime(8, 30), Qt::LocalTime));
    // Month 13, 30 February and hour 24 have the right shape but name no valid time, so they must
    // not roll over into the next year, month or day. A missing seconds part or a trailing space
    // is refused as well.
    for (const char* bad : {"2024-05-01 08:30:00", "2024:05:01 08:30", "2024:05:01 08:30:00 ", "2024:13:01 08:30:00",
                            "2024:02:30 08:30:00", "2024:05:01 24:00:00", "    :  :     :  :  ", ""})
        EXPECT_FALSE(MetadataValues::exifDate(QString::fromLatin1(bad))) << bad;
}
