#pragma once

// References to the application-wide stores and the window's command context, built by the main
// window's root and copied into the library model and every framing session. Owns nothing:
// copying shares the references.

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
};

} // namespace borealith::browser
