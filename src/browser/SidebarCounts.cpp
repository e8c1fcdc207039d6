/*
 * Tallies the photos in a single pass. The categories overlap: a framed raw favourite raises all
 * three counters, so they need not add up to the total.
 */
#include "browser/SidebarCounts.h"

#include "library/PhotoFormat.h"

namespace borealith::browser {

SidebarCounts SidebarCounts::of(const std::vector<library::PhotoAsset>& photos)
{
    SidebarCounts counts;
    counts.all = qint64(photos.size());
    for (const library::PhotoAsset& photo : photos) {
        if (library::PhotoFormats::isRaw(photo.format)) ++counts.raw;
        if (photo.isFavorite) ++counts.favorites;
        if (photo.hasFrame) ++counts.framed;
    }
    return counts;
}

} // namespace borealith::browser
