#pragma once

// How the metadata reader interprets the plain property values that the image layer hands out:
// the value readers, the shutter text, the coordinate, the title and the EXIF date.

#include "photo/PhotoCoordinate.h"
#include "platform/imageio/ImageProperties.h"
#include "platform/json/Date.h"

#include <QString>

#include <optional>

namespace borealith::library::MetadataValues {

using platform::PropertyValue;

// Files may hold texts of any length; no line of a frame shows more than a few hundred
// characters even at its smallest size. Longer texts are cut here, before any layout sees them.
inline constexpr qsizetype kLongestText = 2048;

// A text value (cut to kLongestText UTF-16 units, whole characters only), else the empty text.
QString text(const PropertyValue& value);
// A number, or a text that is a finite number and nothing else (no surrounding white space).
std::optional<double> number(const PropertyValue& value);
// A number's integer value (truncated); none when it lies beyond the 64-bit range, never a
// value wrapped or clamped into it.
std::optional<qint64> integer(const PropertyValue& value);
// The first element of a list of numbers, or a single number; none when negative, as a value
// meant unsigned but stored with a signed type reads.
std::optional<qint64> iso(const PropertyValue& value);
// A number that cannot be negative (an f-number, a focal length); none when it is.
std::optional<double> unsignedNumber(const PropertyValue& value);

// 1 to 8: the top-level orientation when present, else the TIFF one, else 1. A value outside
// 1 to 8 is 1, as the decoders take it, so the stored size matches the decoded pixels.
int orientation(const platform::ImageProperties& properties);
int validOrientation(qint64 orientation);
bool swapsAxes(int orientation);

// "1/250", "2s", "2.5s"; the empty text for zero, negative, non-finite or absurdly long times.
QString shutterText(double exposureTime);

std::optional<photo::PhotoCoordinate> coordinate(const platform::ImageProperties::Gps& gps);
std::optional<QString> title(const platform::ImageProperties& properties);

// "yyyy:MM:dd HH:mm:ss" as local time on this machine; anything else gives no date.
std::optional<platform::Date> exifDate(const QString& text);

} // namespace borealith::library::MetadataValues
