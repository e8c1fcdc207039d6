#pragma once

// The app's one entry point for software updates. With an update framework configured (a
// signing key, an https feed and a framework to run) it starts the framework with an
// UpdateDriver and republishes its state; without one — always on Linux — a check reads the
// manifest shipped with the app through the VersionStore. For UI-test runs,
// "-BorealithUITestPendingUpdate <version>" simulates a pending update without any framework.
//
// The app creates one updater at launch and keeps it for the life of the process; the sidebar's
// update indicator shows phase(), and "检查更新…", the indicator and the settings window call
// checkForUpdates(). Main thread only.

#include "appcore/UpdateChannel.h"
#include "platform/json/Date.h"
#include "platform/observation/Observable.h"
#include "platform/tasks/Clock.h"
#include "updates/UpdateFramework.h"
#include "updates/UpdatePhase.h"
#include "updates/UpdateUi.h"

#include <QObject>
#include <QStringList>

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>

namespace borealith::appcore {
class AppPreferences;
}

namespace borealith::updates {

class UpdateDriver;
class VersionStore;

struct UpdaterOptions {
    std::optional<QStringList> launchArguments; // the process's own when none
    std::optional<bool> testHarnessEnvironment; // the process environment decides when none
    platform::Clock* clock = nullptr; // the system clock when none
    std::optional<UpdateUi> ui; // UpdateUi::standard(language) when none
    // The language of the standard alerts and windows (Simplified Chinese when none).
    std::function<l10n::AppLanguage()> language = [] { return l10n::AppLanguage::simplifiedChinese; };
};

class Updater : public QObject {
public:
    explicit Updater(UpdaterConfiguration configuration = UpdaterConfiguration::bundled(), UpdaterOptions options = {});
    ~Updater() override;

    // Observed.
    UpdatePhase phase() const { return m_phase.get(); }
    bool canCheckForUpdates() const { return m_canCheckForUpdates.get(); }
    std::optional<platform::Date> lastCheckDate() const { return m_lastCheckDate.get(); }
    // The framework's own automatic-check setting (false without a framework); independent of
    // the "automaticUpdates" preference, which only governs the manifest check at launch.
    bool checksAutomatically() const;
    void setChecksAutomatically(bool value);

    // Fixed at creation: a framework is to run.
    bool isConfigured() const { return m_isConfigured; }
    const std::optional<QString>& simulatedVersion() const { return m_simulatedVersion; }
    UpdateFramework* framework() const { return m_framework.get(); }
    UpdateDriver* driver() const { return m_driver.get(); }

    // The check of the menu command and the sidebar indicator. Without a framework it starts the
    // version store's check for `channel` and returns at once.
    void checkForUpdates(VersionStore& versionStore, appcore::UpdateChannel channel);
    // The framework's part of checkForUpdates (also the settings section's button): advance a
    // simulated update, resume a pending one, or start a user-initiated check.
    void checkWithFramework();
    // The check at launch: the manifest is read when no framework runs and the user keeps
    // automatic updates on.
    void checkAtLaunch(VersionStore& versionStore, const appcore::AppPreferences& preferences);

    void advanceSimulatedUpdate(const QString& version);
    void showSimulatedNotes(const QString& version);
    // A ready update the user has not confirmed is dismissed, so it does not install on quit.
    void applicationWillTerminate();

    // Set by the driver; notifies only on change.
    void setPhase(const UpdatePhase& phase) { m_phase.set(phase); }

private:
    void startFramework(UpdaterConfiguration& configuration);
    QCoro::Task<void> runSimulatedDownload(QString version);

    platform::Observable<UpdatePhase> m_phase;
    platform::Observable<bool> m_canCheckForUpdates{false};
    platform::Observable<std::optional<platform::Date>> m_lastCheckDate;
    platform::AlwaysNotifying<bool> m_checksAutomaticallyCell{false}; // notifies reads of the framework's value
    bool m_isConfigured = false;
    std::optional<QString> m_simulatedVersion;
    platform::Clock& m_clock;
    UpdateUi m_ui;
    std::unique_ptr<UpdateDriver> m_driver;
    std::unique_ptr<UpdateFramework> m_framework;
};

} // namespace borealith::updates
