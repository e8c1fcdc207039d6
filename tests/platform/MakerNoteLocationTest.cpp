#include "platform/imageio/MakerNoteLocation_p.h"

#include <gtest/gtest.h>

#include <string_view>

namespace borealith::platform::imageio::detail {
namespace {

TEST(MakerNoteLocation, PlacesAreFoundByTheWordsOfATagsName)
{
    const std::pair<std::string_view, bool> names[] = {
        {"City", true},           {"City2", true},          {"TimeZoneCity", true}, {"HometownCity", true},
        {"WorldTimeLocation", true}, {"LocalLocationName", true}, {"GPSTag", true},  {"Landmark", true},
        {"Destination", true},    {"Country", true},        {"State", true},
        // Words that only look like places, and settings that are none.
        {"Quality", false},       {"AFAreaMode", false},    {"DynamicRangeOptimizer", false},
        {"Statement", false},     {"TimeZone", false},      {"SerialNumber", false},
    };
    for (const auto& [name, place] : names) EXPECT_EQ(namesAPlace(name), place) << name;
}

Exiv2::DataValue undefinedValue(std::string_view text)
{
    return Exiv2::DataValue(reinterpret_cast<const Exiv2::byte*>(text.data()), long(text.size()),
                            Exiv2::invalidByteOrder, Exiv2::undefined);
}

// A note of a maker Exiv2 has no reader for is bytes nobody can vouch for: it goes whole.
TEST(MakerNoteLocation, ANoteExiv2CannotTakeApartGoesWhole)
{
    ensureExiv2Ready();
    Exiv2::ExifData exif;
    exif["Exif.Image.Make"] = "Acme Cameras";
    exif["Exif.Photo.ISOSpeedRatings"] = uint16_t(200);
    const Exiv2::DataValue note = undefinedValue("ACME\0\1city=Reine;landmark=Reinebringen");
    exif.add(Exiv2::ExifKey("Exif.Photo.MakerNote"), &note);

    removeMakerNoteLocation(exif);
    EXPECT_EQ(exif.findKey(Exiv2::ExifKey("Exif.Photo.MakerNote")), exif.end());
    EXPECT_NE(exif.findKey(Exiv2::ExifKey("Exif.Photo.ISOSpeedRatings")), exif.end()) << "the rest stays";
}

// Panasonic's places and a Nikon tag Exiv2 does not describe go; the settings beside them stay.
TEST(MakerNoteLocation, PlacesAndUndescribedTagsLeaveTheRestOfTheNote)
{
    ensureExiv2Ready();
    Exiv2::ExifData exif;
    exif["Exif.Image.Make"] = "Panasonic";
    exif["Exif.Panasonic.Quality"] = uint16_t(2);
    const Exiv2::DataValue city = undefinedValue("Reine");
    exif.add(Exiv2::ExifKey("Exif.Panasonic.City"), &city);
    exif.add(Exiv2::ExifKey("Exif.Panasonic.0x7777"), &city);

    removeMakerNoteLocation(exif);
    EXPECT_EQ(exif.findKey(Exiv2::ExifKey("Exif.Panasonic.City")), exif.end());
    EXPECT_EQ(exif.findKey(Exiv2::ExifKey("Exif.Panasonic.0x7777")), exif.end());
    EXPECT_NE(exif.findKey(Exiv2::ExifKey("Exif.Panasonic.Quality")), exif.end());
}

} // namespace
} // namespace borealith::platform::imageio::detail
