#pragma once

// The application object: it owns the app-wide stores for the life of the process (the library
// store, the preferences, the recipe store, the version store and the updater), opens the main
// window and, on demand, the settings window. Every main window shares the same stores; each has
// its own command context.
//
//   BorealithApp app;          // after the QApplication
//   app.openMainWindow();
//   return qApp->exec();
//
// Main thread only.

#include "platform/launch/ApplicationInstance.h"
#include "platform/observation/ObservationToken.h"

#include <QObject>
#include <QPointer>

#include <memory>
#include <optional>
#include <vector>

namespace borealith::appcore {
class AppPreferences;
}
namespace borealith::framemodel {
class FrameRecipeStore;
}
namespace borealith::library {
class PhotoLibraryStore;
}
namespace borealith::settings {
class SettingsWindow;
}
namespace borealith::updates {
class Updater;
class VersionStore;
} // namespace borealith::updates

namespace borealith::app {

class MainWindow;
class StateFileAlerts;

class BorealithApp : public QObject {
    Q_OBJECT
public:
    BorealithApp();
    ~BorealithApp() override;

    // The process's application object, while one exists.
    static BorealithApp* instance();

    library::PhotoLibraryStore& library();
    appcore::AppPreferences& preferences();
    framemodel::FrameRecipeStore& recipeStore();
    updates::VersionStore& versionStore();
    updates::Updater& updater();

    // A new main window, shown.
    MainWindow* openMainWindow();
    // What a launch asks for (this one's, or a later one's handed over): the front main window
    // (a new one when none is open) imports the paths as a drop onto its sidebar would (folders
    // are added, files imported) and comes to the front.
    void open(const platform::ApplicationInstance::Request& request);
    // Brings the settings window up (made on first use).
    void showSettings();
    // The main windows open now.
    std::vector<MainWindow*> mainWindows() const;

private:
    void ensureMainWindow();

    // Made on first use, then kept for the process.
    std::unique_ptr<appcore::AppPreferences> m_preferences;
    std::unique_ptr<library::PhotoLibraryStore> m_library;
    std::unique_ptr<framemodel::FrameRecipeStore> m_recipeStore;
    std::unique_ptr<updates::VersionStore> m_versionStore;
    std::unique_ptr<updates::Updater> m_updater;
    QPointer<settings::SettingsWindow> m_settings;
    std::vector<QPointer<MainWindow>> m_windows;
    std::unique_ptr<StateFileAlerts> m_stateFileAlerts;
    // Qt's own dialogs follow the chosen language.
    std::optional<platform::ObservationToken> m_qtLanguage;
};

} // namespace borealith::app
