#pragma once

// Small photos written at test time, in every format the library reads, with metadata stamped
// by Exiv2 (or attached through libheif for HEIC). Shared by the tests of every subsystem.

#include <QByteArray>
#include <QString>

#include <string>
#include <utility>
#include <vector>

namespace borealith::testing {

// Exiv2 keys with values in Exiv2's text form, e.g. {"Exif.Photo.FNumber", "28/10"},
// {"Exif.Photo.ISOSpeedRatings", "200 400"}, {"Xmp.dc.title", "lang=x-default Dawn"}.
// A value written "ascii:<text>" is stored as an ASCII text whatever the tag's usual type, one
// written "<Exif type name>:<value>" ("Long:4294967295") with that type.
using MetadataStamp = std::vector<std::pair<std::string, std::string>>;

enum class FixtureFormat { jpeg, png, tiff, heic, dng };

struct PhotoFixture {
    int width = 64;
    int height = 48;
    MetadataStamp metadata;
};

// Writes the photo to `path`; false (with the reason on stderr) when it could not.
bool writePhotoFixture(const QString& path, FixtureFormat format, const PhotoFixture& fixture = {});

// Stamps metadata into an existing JPEG, PNG, TIFF or DNG file.
bool stampMetadata(const QString& path, const MetadataStamp& metadata);

// The metadata as an Exif block with a TIFF header, as HEIF and PNG writers attach it.
QByteArray exifBlock(const MetadataStamp& metadata);

} // namespace borealith::testing
