#pragma once

// The metadata of an image file as plain values, grouped the way photo software names them
// (top level, TIFF, EXIF, GPS, IPTC, XMP). Each value keeps the kind the file stored: a number,
// a text or a list of numbers; a value the file lacks (or that cannot be a finite number) is
// std::monostate. Interpreting the values is the caller's business.

#include <QString>

#include <variant>
#include <vector>

namespace borealith::platform {

using PropertyValue = std::variant<std::monostate, double, QString, std::vector<double>>;

struct ImageProperties {
    // False when the data is no image any reader recognises; everything else is then empty.
    bool opened = false;

    // Top level: the stored pixel size (before orientation) and the orientation to apply to it.
    PropertyValue pixelWidth;
    PropertyValue pixelHeight;
    PropertyValue orientation;

    struct Tiff {
        PropertyValue make;
        PropertyValue model;
        PropertyValue orientation;
    } tiff;

    struct Exif {
        PropertyValue lensModel;
        PropertyValue isoSpeedRatings; // a list of numbers when stored as numbers
        PropertyValue fNumber;
        PropertyValue focalLength;
        PropertyValue exposureTime; // seconds
        PropertyValue dateTimeOriginal;
    } exif;

    struct Gps {
        PropertyValue latitude; // decimal degrees as stored (unsigned)
        PropertyValue longitude;
        PropertyValue latitudeRef;
        PropertyValue longitudeRef;
    } gps;

    struct Iptc {
        PropertyValue objectName;
    } iptc;

    struct Xmp {
        PropertyValue title; // dc:title: the default-language entry, or the plain text
        PropertyValue firstTitle; // dc:title[1]: the first entry of the title array
    } xmp;
};

} // namespace borealith::platform
