#pragma once

// References to the application-wide stores and the window's command context, and the process's
// launch arguments, built by the main window's root and copied into the library model and every
// framing session. Owns no store: copying shares the references.

#include "platform/launch/LaunchArguments.h"

namespace borealith::appcore {
class AppCommandContext;
class AppPreferences;
} // namespace borealith::appcore

namespace borealith::framemodel {
class FrameRecipeStore;
}

namespace borealith::library {
class PhotoLibraryStore;
}

namespace borealith::updates {
class VersionStore;
}

namespace borealith::browser {

struct AppStores {
    library::PhotoLibraryStore* library = nullptr;
    appcore::AppPreferences* preferences = nullptr;
    framemodel::FrameRecipeStore* recipeStore = nullptr;
    updates::VersionStore* versionStore = nullptr;
    appcore::AppCommandContext* commandContext = nullptr;
    // How the process was launched: UI-test and fixture runs neither restore nor keep the
    // window's state. None given: an ordinary launch.
    platform::LaunchArguments launchArguments;
};

} // namespace borealith::browser
