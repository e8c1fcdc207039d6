#pragma once

// Source photos for export tests, generated at test time: a JPEG with a recognisable picture and
// the EXIF, GPS, IPTC and XMP that a camera and a cataloguing tool would have left in it.

#include <QImage>
#include <QJsonObject>
#include <QString>
#include <QStringList>

namespace borealith::testing {

// A maker's note as that maker's cameras write it, places included: Nikon's location record
// (a country code and a place name) or Panasonic's country, state, city and landmark, beside a
// setting that is no place (the picture quality).
enum class FixtureMakerNote { none, nikon, panasonic };

struct ExportFixturePhoto {
    int width = 600;
    int height = 400;
    int orientation = 6; // the camera's tag; the export's pixels are already upright
    bool withLocation = true; // GPS position and IPTC city, sub-location, province, country
    FixtureMakerNote makerNote = FixtureMakerNote::none; // also sets the maker's make and model
};

// The place texts the maker's note of the fixture holds.
QStringList fixtureMakerNotePlaces(FixtureMakerNote note);

// Writes the photo to `path`; returns false when it could not be written.
bool writeExportFixturePhoto(const QString& path, const ExportFixturePhoto& photo = {});

// A picture with distinct corners, so a rotated or mirrored result is easy to tell.
QImage exportFixturePicture(int width, int height);

// Every tag exiftool reads from `path`, keyed "Group:Tag" (numeric values, -n), or an empty
// object when exiftool fails.
QJsonObject readTagsWithExiftool(const QString& path);

} // namespace borealith::testing
