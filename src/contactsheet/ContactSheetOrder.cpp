/*
 * Sorts photos with one comparison that tries three keys in turn: whether there is a usable date,
 * the date itself, then the file name.
 */
#include "contactsheet/ContactSheetOrder.h"

#include "library/FileNameOrder.h"

#include <algorithm>
#include <cmath>

namespace borealith::contactsheet {

namespace {

// A date that cannot be compared (not a number) counts as no date.
std::optional<double> sortableDate(const photo::PhotoAsset& photo)
{
    const auto& date = photo.metadata.captureDate;
    // NaN compares false both ways, so letting it through would break the consistent ordering
    // std::stable_sort relies on. Infinities are dropped with it.
    if (!date || !std::isfinite(date->secondsSinceReferenceDate)) return std::nullopt;
    return date->secondsSinceReferenceDate;
}

} // namespace

bool precedesInSheet(const photo::PhotoAsset& a, const photo::PhotoAsset& b)
{
    const std::optional<double> dateA = sortableDate(a);
    const std::optional<double> dateB = sortableDate(b);
    if (dateA.has_value() != dateB.has_value()) return dateA.has_value();
    if (dateA && *dateA != *dateB) return *dateA < *dateB;
    return library::localizedStandardCompare(a.filename, b.filename) < 0;
}

void sortInSheetOrder(std::vector<photo::PhotoAsset>& photos)
{
    std::stable_sort(photos.begin(), photos.end(), precedesInSheet);
}

} // namespace borealith::contactsheet
