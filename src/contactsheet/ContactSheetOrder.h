#pragma once

// The order of a sheet's photos: by capture date, earliest first; photos without a date after
// all dated ones; equal dates, and photos without dates, by file name as a file browser lists
// them (IMG_2 before IMG_10). A strict weak order, so sorting any mix is well defined.

#include "library/PhotoAsset.h"

#include <vector>

namespace borealith::contactsheet {

bool precedesInSheet(const library::PhotoAsset& a, const library::PhotoAsset& b);

// Sorts stably in sheet order.
void sortInSheetOrder(std::vector<library::PhotoAsset>& photos);

} // namespace borealith::contactsheet
