#pragma once

#include "photo/PhotoAsset.h"

#include <vector>

namespace borealith::library {

// The 19 photos of the UI-test fixture library, built once per process (with their generated
// image files) and shared.
const std::vector<photo::PhotoAsset>& uiTestFixturePhotos();

} // namespace borealith::library
