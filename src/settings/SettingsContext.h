#pragma once

// What the settings pages work on: the app-wide stores the settings window was given, and the
// desktop's file manager (replaced in tests).

#include "ui/application/RevealInFileManager.h"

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
    // Shows files in the file manager; a failure is told over the settings window.
    std::function<void(const QList<QString>&)> revealInFileManager = [](const QList<QString>& paths) {
        ui::revealInFileManager(paths);
    };
};

} // namespace borealith::settings
