#pragma once

// The order of a sheet's photos: by capture date, earliest first; photos without a date after
// all dated ones; equal dates, and photos without dates, by file name as a file browser lists
// them (IMG_2 before IMG_10). A strict weak order, so sorting any mix is well defined.

#include "photo/PhotoAsset.h"

#include <vector>

namespace borealith::contactsheet {

bool precedesInSheet(const photo::PhotoAsset& a, const photo::PhotoAsset& b);

// Sorts stably in sheet order.
void sortInSheetOrder(std::vector<photo::PhotoAsset>& photos);

} // namespace borealith::contactsheet
