#pragma once

// The seam to a software-update framework: something outside the app that checks a signed
// feed, downloads, verifies and installs updates, and calls back into the app's user-interface
// driver at each step. Linux has no such framework, so the app wires none and the updater stays
// unconfigured; the interfaces exist so the driver and the updater are complete and testable.
// A framework that stands here must verify a signature before trusting an update and never run
// what it downloads unverified.
//
// Every callback of UpdateUserDriver arrives on the main thread. The framework's own change
// notifications (setChangeHandlers) may fire on any thread.

#include "platform/json/Date.h"

#include <QString>
#include <QUrl>

#include <exception>
#include <functional>
#include <memory>
#include <optional>

namespace borealith::updates {

// The answers the app gives to a found or ready update.
enum class UpdateChoice { install = 1, dismiss = 2 };
using UpdateReply = std::function<void(UpdateChoice)>;

struct UpdateItem {
    QString displayVersion;
    std::optional<QString> itemDescription; // release notes as HTML
    std::optional<QUrl> infoURL;
    bool isInformationOnly = false;
};

struct UpdatePermission {
    bool automaticUpdateChecks = true;
    bool sendSystemProfile = false;
};

// The callbacks a framework makes, in the order of an update's life.
class UpdateUserDriver {
public:
    virtual ~UpdateUserDriver() = default;

    virtual void showUpdatePermissionRequest(std::function<void(UpdatePermission)> reply) = 0;
    virtual void showUserInitiatedUpdateCheck(std::function<void()> cancellation) = 0;
    virtual void showUpdateFound(std::shared_ptr<UpdateItem> item, bool userInitiated, UpdateReply reply) = 0;
    virtual void showUpdateReleaseNotesDownloaded() = 0;
    virtual void showUpdateReleaseNotesFailed() = 0;
    virtual void showUpdateNotFound(std::function<void()> acknowledgement) = 0;
    virtual void showUpdaterError(const QString& description, std::function<void()> acknowledgement) = 0;
    virtual void showDownloadInitiated(std::function<void()> cancellation) = 0;
    virtual void showDownloadExpectedContentLength(quint64 length) = 0;
    virtual void showDownloadReceivedData(quint64 length) = 0;
    virtual void showDownloadDidStartExtractingUpdate() = 0;
    virtual void showExtractionReceivedProgress(double progress) = 0;
    virtual void showReadyToInstall(UpdateReply reply) = 0;
    virtual void showInstallingUpdate(bool applicationTerminated,
                                      std::function<void()> retryTerminatingApplication) = 0;
    virtual void showUpdateInstalledAndRelaunched(bool relaunched, std::function<void()> acknowledgement) = 0;
    virtual void showUpdateInFocus() = 0;
    virtual void dismissUpdateInstallation() = 0;
};

// The framework's updater object, as the app uses it.
class UpdateFramework {
public:
    virtual ~UpdateFramework() = default;

    // Throws std::exception when the framework cannot start.
    virtual void start() = 0;
    virtual bool canCheckForUpdates() const = 0;
    virtual std::optional<platform::Date> lastUpdateCheckDate() const = 0;
    virtual bool automaticallyChecksForUpdates() const = 0;
    virtual void setAutomaticallyChecksForUpdates(bool value) = 0;
    virtual void checkForUpdatesInBackground() = 0;
    // A check the user asked for.
    virtual void checkForUpdates() = 0;
    // Called whenever canCheckForUpdates() or lastUpdateCheckDate() changes, on any thread.
    virtual void setChangeHandlers(std::function<void()> canCheckChanged, std::function<void()> lastCheckChanged) = 0;
};

// Creates a framework for the app's own information with `driver` as its user-interface driver.
using UpdateFrameworkFactory = std::function<std::unique_ptr<UpdateFramework>(UpdateUserDriver& driver)>;

// What the app's own information says about its update feed. Empty on Linux.
struct UpdaterConfiguration {
    QString publicSigningKey;
    QString feedURL;
    UpdateFrameworkFactory makeFramework; // none: no framework is available

    static UpdaterConfiguration bundled();
};

} // namespace borealith::updates
