#pragma once

// What the settings pages work on: the app-wide stores the settings window was given, and the
// desktop's file manager (replaced in tests).

#include "platform/desktop/FileManager.h"

#include <QList>
#include <QString>

#include <functional>

namespace borealith::appcore {
class AppPreferences;
}
namespace borealith::library {
class PhotoLibraryStore;
}
namespace borealith::updates {
class Updater;
class VersionStore;
} // namespace borealith::updates

namespace borealith::settings {

struct SettingsContext {
    appcore::AppPreferences& preferences;
    updates::VersionStore& versionStore;
    library::PhotoLibraryStore& library;
    updates::Updater& updater;
    std::function<bool(const QList<QString>&)> revealInFileManager = platform::revealInFileManager;
};

} // namespace borealith::settings
