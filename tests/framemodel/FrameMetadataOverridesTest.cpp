/*
 * Checks when a set of metadata overrides counts as empty, and that its JSON form is complete,
 * strict and exact. Text is stored as typed, and decoding accepts a record only with its full set
 * of correctly typed keys.
 */
#include "framemodel/FrameMetadataOverrides.h"

#include <gtest/gtest.h>

using namespace borealith::framemodel;
using borealith::platform::Date;
using borealith::platform::json::Json;
namespace json = borealith::platform::json;

TEST(FrameMetadataOverridesTest, IsEmptyIgnoresBlankTextsAndTheDateAlone)
{
    FrameMetadataOverrides o;
    EXPECT_TRUE(o.isEmpty());
    o.maker = QStringLiteral(" \n\t");
    // A capture date alone does not count; only the flag set below makes the record non-empty.
    o.captureDate = Date{42};
    EXPECT_TRUE(o.isEmpty());
    o.usesCustomCaptureDate = true;
    EXPECT_FALSE(o.isEmpty());
    o.usesCustomCaptureDate = false;
    o.focalLength = QStringLiteral("35");
    EXPECT_FALSE(o.isEmpty());
}

TEST(FrameMetadataOverridesTest, JsonHasAllTenKeysAndRoundTripsByteForByte)
{
    FrameMetadataOverrides o;
    // Outer spaces, the plus sign and the line break must come back unchanged, so nothing may trim
    // or normalise on the way.
    o.maker = QStringLiteral(" Leica ");
    o.iso = QStringLiteral("+400");
    o.shutter = QStringLiteral("1/250\n");
    o.usesCustomCaptureDate = true;
    o.captureDate = Date{7.123456789012345e8};
    std::string first = json::dump(Json(o));
    Json parsed = json::parse(QByteArray::fromStdString(first));
    EXPECT_EQ(parsed.size(), 10u);
    auto decoded = parsed.get<FrameMetadataOverrides>();
    EXPECT_EQ(decoded, o);
    EXPECT_EQ(json::dump(Json(decoded)), first);
}

TEST(FrameMetadataOverridesTest, EveryKeyIsRequiredAndTyped)
{
    const Json good = FrameMetadataOverrides{};
    for (const auto& [key, value] : good.items()) {
        Json missing = good;
        missing.erase(key);
        EXPECT_THROW(missing.get<FrameMetadataOverrides>(), Json::exception) << key;
        Json mistyped = good;
        // The wrong type depends on the right one: text becomes a number, and a flag or number
        // becomes text.
        mistyped[key] = value.is_string() ? Json(1) : Json("x");
        EXPECT_THROW(mistyped.get<FrameMetadataOverrides>(), Json::exception) << key;
    }
}
