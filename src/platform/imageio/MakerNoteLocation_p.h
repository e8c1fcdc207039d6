#pragma once

// The places a camera maker's own note holds, for exports that promise to leave the location
// out. Cameras write more than GPS there: a city, a landmark, a country code, a home town. Which
// tags those are comes from Exiv2's own tables of every maker's note, so a maker Exiv2 learns
// about is covered without a list of ours.

#include "platform/imageio/Exiv2Runtime_p.h"

#include <string_view>

namespace borealith::platform::imageio::detail {

// Whether a tag of that name names or measures a place: one of its words (split at capitals
// and digits, "WorldTimeLocation", "GPSTag", "City2") is a place word.
bool namesAPlace(std::string_view tagName);

// Takes every location out of the maker's note in `exif`:
// - each tag whose name names a place (namesAPlace) in the tables of its maker's group;
// - each tag those tables do not describe at all, since nothing says it holds no place (Exiv2
//   0.27 has no entry for Nikon's location record, for one);
// - the whole note when Exiv2 could not take it apart (a maker it does not know), or when the
//   note, written out again, still holds the text of a place that was removed.
// Throws what Exiv2 throws; the caller then keeps nothing of the source.
void removeMakerNoteLocation(Exiv2::ExifData& exif);

} // namespace borealith::platform::imageio::detail
