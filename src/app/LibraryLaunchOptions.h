#pragma once

// The library store's start-up as the launch arguments of a UI-test or performance run ask for
// it, worked out by the entry point so that the store never reads them itself:
//   "-BorealithResetFavorites"          the stored favourites are forgotten;
//   "-BorealithUITestFixtureLibrary"    the 19 fixture photos replace the stored folders;
//   "-BorealithPerfFixtureCount N"      otherwise, N generated photos replace them, after the
//   (with "-BorealithPerfColdCache")    thumbnail folder has been deleted for a cold-cache run.

#include "library/PhotoLibraryStore.h"
#include "platform/launch/LaunchArguments.h"

namespace borealith::app {

library::PhotoLibraryStoreOptions libraryStoreOptions(const platform::LaunchArguments& arguments);

} // namespace borealith::app
