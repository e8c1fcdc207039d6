#include "app/BorealithApp.h"

#include "appcore/AppPreferences.h"
#include "app/LibraryLaunchOptions.h"
#include "app/MainWindow.h"
#include "app/StateFileAlerts.h"
#include "framemodel/BundledFontRegistry.h"
#include "framemodel/FrameRecipeStore.h"
#include "l10n/AppL10n.h"
#include "library/PhotoLibraryStore.h"
#include "library/store/LibraryServicesDefaults.h"
#include "platform/defaults/UserDefaults.h"
#include "platform/launch/LaunchArguments.h"
#include "platform/tasks/MainThread.h"
#include "render/PaintingWarmUp.h"
#include "settings/SettingsWindow.h"
#include "browser/model/LibraryModel.h"
#include "shell/ShellViewController.h"
#include "ui/application/QtTranslations.h"
#include "updates/Updater.h"
#include "updates/VersionStore.h"

#include <QApplication>
#include <QMessageBox> // the settings window's inline accessors need it complete
#include <QTimer>

namespace borealith::app {

namespace {
BorealithApp* g_instance = nullptr;
} // namespace

BorealithApp::BorealithApp()
{
    platform::assertMainThread();
    g_instance = this;
    // The shipped faces register on a worker thread while the window comes up; then the painting
    // pool paints every template once, so the first preview a user asks for is not its slowest.
    framemodel::bundledFontRegistration();
    render::paintingWarmUp();
    updater();
    StateFileAlerts::Options alerts;
    alerts.language = [this] { return preferences().language(); };
    alerts.window = [this]() -> QWidget* {
        for (MainWindow* window : mainWindows())
            if (window->isVisible()) return window;
        return nullptr;
    };
    m_stateFileAlerts = std::make_unique<StateFileAlerts>(std::move(alerts));
    // A performance run makes sure a window exists half a second after launch.
    if (platform::LaunchArguments::current().contains(QString::fromLatin1(platform::launch::perfProbe)))
        QTimer::singleShot(500, this, &BorealithApp::ensureMainWindow);
}

BorealithApp::~BorealithApp()
{
    m_stateFileAlerts.reset();
    for (const auto& window : m_windows) delete window.data();
    delete m_settings.data();
    if (g_instance == this) g_instance = nullptr;
}

BorealithApp* BorealithApp::instance()
{
    return g_instance;
}

appcore::AppPreferences& BorealithApp::preferences()
{
    if (!m_preferences) {
        m_preferences = std::make_unique<appcore::AppPreferences>(platform::UserDefaults::standard());
        m_qtLanguage.emplace([preferences = m_preferences.get()] {
            ui::QtTranslations::shared().apply(preferences->language());
        });
    }
    return *m_preferences;
}

library::PhotoLibraryStore& BorealithApp::library()
{
    // The stored folders and favourites are read here once, and launch arguments such as
    // "-BorealithResetFavorites" take effect before any window asks for photos.
    if (!m_library) {
        library::LibraryServices services = library::defaultLibraryServices();
        services.localize = [this](const QString& key) { return l10n::AppL10n::string(key, preferences().language()); };
        m_library = std::make_unique<library::PhotoLibraryStore>(std::vector<photo::PhotoAsset>{},
                                                                 platform::UserDefaults::standard(), std::move(services),
                                                                 libraryStoreOptions(platform::LaunchArguments::current()));
    }
    return *m_library;
}

framemodel::FrameRecipeStore& BorealithApp::recipeStore()
{
    if (!m_recipeStore)
        m_recipeStore = std::make_unique<framemodel::FrameRecipeStore>(platform::UserDefaults::standard());
    return *m_recipeStore;
}

updates::VersionStore& BorealithApp::versionStore()
{
    if (!m_versionStore) {
        // The channel's manifest where the settings say, read afresh at each check.
        platform::UserDefaults& defaults = preferences().defaults();
        m_versionStore = std::make_unique<updates::VersionStore>(
            updates::VersionStore::configuredManifestLoader([&defaults] {
                return defaults.stringValue(QString::fromLatin1(updates::VersionStore::kManifestLocationKey))
                    .value_or(QString());
            }));
    }
    return *m_versionStore;
}

updates::Updater& BorealithApp::updater()
{
    if (!m_updater) {
        updates::UpdaterOptions options;
        options.language = [this] { return preferences().language(); };
        m_updater = std::make_unique<updates::Updater>(updates::UpdaterConfiguration::bundled(), std::move(options));
    }
    return *m_updater;
}

MainWindow* BorealithApp::openMainWindow()
{
    auto* window = new MainWindow(*this);
    m_windows.emplace_back(window);
    window->showAtDefaultSize();
    window->activateWindow(); // keys go to the new window, also where no window manager hands focus
    if (const auto damaged = preferences().defaults().takeDamagedFile())
        m_stateFileAlerts->tellDamagedSettings(*damaged);
    m_stateFileAlerts->showPending();
    // The launch check: the shipped manifest when no update framework runs and the user keeps
    // automatic updates on.
    updater().checkAtLaunch(versionStore(), preferences());
    return window;
}

void BorealithApp::open(const platform::ApplicationInstance::Request& request)
{
    MainWindow* front = nullptr;
    for (MainWindow* window : mainWindows())
        if (window->isVisible() && (!front || window->isActiveWindow())) front = window;
    if (!front) front = openMainWindow();
    if (!request.paths.isEmpty()) front->shell()->model().importItems(request.paths);
    front->bringToFront(request.activationToken, request.startupID);
}

std::vector<MainWindow*> BorealithApp::mainWindows() const
{
    std::vector<MainWindow*> open;
    for (const auto& window : m_windows)
        if (window) open.push_back(window.data());
    return open;
}

void BorealithApp::ensureMainWindow()
{
    for (MainWindow* window : mainWindows())
        if (window->isVisible()) return;
    openMainWindow()->activateWindow();
}

void BorealithApp::showSettings()
{
    // One settings window for the process, made on first use.
    if (!m_settings) m_settings = new settings::SettingsWindow(preferences(), versionStore(), library(), updater());
    m_settings->showWindow();
}

} // namespace borealith::app
