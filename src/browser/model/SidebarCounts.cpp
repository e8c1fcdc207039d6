/*
 * Tallies photos in a single pass; the groups overlap, so a framed RAW favourite raises three of
 * them and they need not add up to the total.
 */
#include "browser/model/SidebarCounts.h"

#include "photo/PhotoFormat.h"

namespace borealith::browser {

SidebarCounts SidebarCounts::of(const std::vector<photo::PhotoAsset>& photos)
{
    SidebarCounts counts;
    counts.all = qint64(photos.size());
    for (const photo::PhotoAsset& photo : photos) {
        if (photo::PhotoFormats::isRaw(photo.format)) ++counts.raw;
        if (photo.isFavorite) ++counts.favorites;
        if (photo.hasFrame) ++counts.framed;
    }
    return counts;
}

} // namespace borealith::browser
