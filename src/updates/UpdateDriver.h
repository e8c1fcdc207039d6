#pragma once

// The app's side of a software-update framework: turns each framework callback into an update
// phase of its updater, holds the framework's replies until the user decides, shows the "no
// update" and "update failed" alerts and opens the release-notes window when an update is ready.
// The updater creates one when it starts a framework. Main thread only.

#include "updates/UpdateFramework.h"
#include "updates/UpdatePhase.h"
#include "updates/UpdateUi.h"

#include <QObject>
#include <QPointer>

namespace borealith::updates {

class Updater;

class UpdateDriver : public QObject, public UpdateUserDriver {
public:
    UpdateDriver(Updater* owner, UpdateUi ui);

    // The user asked for a check: installs a waiting update, reopens the notes of a ready one,
    // or does nothing while one downloads or installs. False when nothing was pending, so a
    // fresh check should start.
    bool resumePendingUpdate();

    // A ready update the user has not confirmed (answered with dismiss when the app quits).
    bool holdsInstallReply() const { return static_cast<bool>(m_installReply); }
    void dismissHeldInstallReply();

    void showUpdatePermissionRequest(std::function<void(UpdatePermission)> reply) override;
    void showUserInitiatedUpdateCheck(std::function<void()> cancellation) override;
    void showUpdateFound(std::shared_ptr<UpdateItem> item, bool userInitiated, UpdateReply reply) override;
    void showUpdateReleaseNotesDownloaded() override {}
    void showUpdateReleaseNotesFailed() override {}
    void showUpdateNotFound(std::function<void()> acknowledgement) override;
    void showUpdaterError(const QString& description, std::function<void()> acknowledgement) override;
    void showDownloadInitiated(std::function<void()> cancellation) override;
    void showDownloadExpectedContentLength(quint64 length) override;
    void showDownloadReceivedData(quint64 length) override;
    void showDownloadDidStartExtractingUpdate() override;
    void showExtractionReceivedProgress(double progress) override;
    void showReadyToInstall(UpdateReply reply) override;
    void showInstallingUpdate(bool applicationTerminated, std::function<void()> retryTerminatingApplication) override;
    void showUpdateInstalledAndRelaunched(bool relaunched, std::function<void()> acknowledgement) override;
    void showUpdateInFocus() override;
    void dismissUpdateInstallation() override;

private:
    QString version() const;
    void setOwnerPhase(const UpdatePhase& phase);
    void publishProgress();
    void showPendingNotes();
    void notesFinished(bool install);

    QPointer<Updater> m_owner;
    UpdateUi m_ui;
    std::shared_ptr<UpdateItem> m_item;
    UpdateReply m_foundReply;
    UpdateReply m_installReply;
    UpdateProgress m_progress;
    std::function<void()> m_cancelCheck; // held and dropped, never called
};

} // namespace borealith::updates
