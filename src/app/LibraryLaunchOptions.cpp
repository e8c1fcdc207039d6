/*
 * Turns launch arguments into the options a library store starts with; an argument that is absent
 * leaves its option off.
 */
#include "app/LibraryLaunchOptions.h"

#include "library/store/UITestFixturePhotos.h"
#include "perf/PerfFixturePhotos.h"

namespace borealith::app {

library::PhotoLibraryStoreOptions libraryStoreOptions(const platform::LaunchArguments& arguments)
{
    namespace launch = platform::launch;
    library::PhotoLibraryStoreOptions options;
    options.forgetFavorites = arguments.contains(launch::resetFavorites);
    // The fixture library comes first: when it is asked for, neither the photo count nor the
    // cold-cache argument has an effect.
    if (arguments.contains(launch::uiTestFixtureLibrary)) {
        options.fixtureLibrary = library::uiTestFixturePhotos();
    } else if (auto count = perf::perfFixtureCount(arguments.arguments())) {
        if (arguments.contains(launch::perfColdCache)) perf::removeThumbnailCacheDirectory();
        options.perfFixture = perf::makePerfFixturePhotos(*count);
    }
    return options;
}

} // namespace borealith::app
