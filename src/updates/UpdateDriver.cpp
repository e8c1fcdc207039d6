/*
 * Translates framework callbacks into phases on the owner and holds up to two open replies, one
 * for a found update and one for a ready one. The item stored when an update is found supplies the
 * version for the phases that follow, through download, extraction and installation. A held reply
 * is moved out of its member before it is called, so it is answered at most once; a later click
 * enters through resumePendingUpdate, which looks for a waiting reply first.
 */
#include "updates/UpdateDriver.h"

#include "l10n/AppL10n.h"
#include "platform/tasks/MainThread.h"
#include "updates/Updater.h"

#include <QCoreApplication>

namespace borealith::updates {

UpdateDriver::UpdateDriver(Updater* owner, UpdateUi ui) : m_owner(owner), m_ui(std::move(ui))
{}

QString UpdateDriver::version() const
{
    return m_item ? m_item->displayVersion : QString();
}

void UpdateDriver::setOwnerPhase(const UpdatePhase& phase)
{
    if (m_owner) m_owner->setPhase(phase);
}

void UpdateDriver::publishProgress()
{
    setOwnerPhase(UpdatePhase::downloading(version(), m_progress.fraction()));
}

void UpdateDriver::showUpdatePermissionRequest(std::function<void(UpdatePermission)> reply)
{
    reply(UpdatePermission{true, false});
}

void UpdateDriver::showUserInitiatedUpdateCheck(std::function<void()> cancellation)
{
    m_cancelCheck = std::move(cancellation);
    setOwnerPhase(UpdatePhase::checking());
}

void UpdateDriver::showUpdateFound(std::shared_ptr<UpdateItem> item, bool userInitiated, UpdateReply reply)
{
    platform::assertMainThread();
    m_cancelCheck = nullptr;
    // Item and progress are replaced together, so a new update never shows the previous one's
    // version or byte counts.
    m_item = std::move(item);
    m_progress = {};
    if (m_item && m_item->isInformationOnly) {
        // An information-only item is not installed: the framework gets its answer at once, and
        // the item's web page, if there is one, opens instead.
        reply(UpdateChoice::dismiss);
        if (m_item->infoURL && m_ui.openWebPage) m_ui.openWebPage(*m_item->infoURL);
        setOwnerPhase(UpdatePhase::idle());
        return;
    }
    if (userInitiated) {
        // The user already asked: download at once; the phase moves when the download starts.
        reply(UpdateChoice::install);
        return;
    }
    m_foundReply = std::move(reply);
    setOwnerPhase(UpdatePhase::available(version()));
}

void UpdateDriver::showUpdateNotFound(std::function<void()> acknowledgement)
{
    m_cancelCheck = nullptr;
    setOwnerPhase(UpdatePhase::idle());
    const l10n::AppLanguage language = m_ui.language();
    if (m_ui.showAlert)
        m_ui.showAlert(l10n::AppL10n::string(QStringLiteral("已是最新版本"), language),
                       l10n::AppL10n::format(QStringLiteral("当前已是最新版本（%@）。"), language,
                                             QCoreApplication::applicationVersion()));
    if (acknowledgement) acknowledgement();
}

void UpdateDriver::showUpdaterError(const QString& description, std::function<void()> acknowledgement)
{
    m_cancelCheck = nullptr;
    // Both replies are dropped uncalled, so the next resumePendingUpdate finds nothing to answer
    // and returns false.
    m_foundReply = nullptr;
    m_installReply = nullptr;
    // With an update found, a later click starts a fresh attempt.
    setOwnerPhase(m_item ? UpdatePhase::available(version()) : UpdatePhase::idle());
    if (m_ui.showAlert)
        m_ui.showAlert(l10n::AppL10n::string(QStringLiteral("更新失败"), m_ui.language()), description);
    if (acknowledgement) acknowledgement();
}

void UpdateDriver::showDownloadInitiated(std::function<void()>)
{
    m_progress = {};
    publishProgress();
}

void UpdateDriver::showDownloadExpectedContentLength(quint64 length)
{
    m_progress.expectedLength = length;
    m_progress.receivedLength = 0;
    publishProgress();
}

void UpdateDriver::showDownloadReceivedData(quint64 length)
{
    // Lengths add up, chunk by chunk: 300 and then 200 give 500.
    m_progress.receivedLength += length;
    publishProgress();
}

void UpdateDriver::showDownloadDidStartExtractingUpdate()
{
    m_progress.extraction = 0.0;
    publishProgress();
}

void UpdateDriver::showExtractionReceivedProgress(double progress)
{
    m_progress.extraction = progress;
    publishProgress();
}

void UpdateDriver::showReadyToInstall(UpdateReply reply)
{
    // Stored before the notes open, because notesFinished does nothing without a held reply.
    m_installReply = std::move(reply);
    setOwnerPhase(UpdatePhase::readyToInstall(version()));
    if (m_item) showPendingNotes();
}

void UpdateDriver::showInstallingUpdate(bool, std::function<void()>)
{
    setOwnerPhase(UpdatePhase::installing(version()));
}

void UpdateDriver::showUpdateInstalledAndRelaunched(bool, std::function<void()> acknowledgement)
{
    setOwnerPhase(UpdatePhase::idle());
    if (acknowledgement) acknowledgement();
}

void UpdateDriver::showUpdateInFocus()
{
    if (m_installReply) showPendingNotes();
}

void UpdateDriver::dismissUpdateInstallation()
{
    m_cancelCheck = nullptr;
    // A held reply means the user can still decide, so the phase stays. An available phase
    // survives too, such as the one showUpdaterError sets after a failure; any other falls back to
    // idle.
    if (m_foundReply || m_installReply) return;
    if (m_owner && m_owner->phase().kind != UpdatePhase::Kind::available) m_owner->setPhase(UpdatePhase::idle());
}

void UpdateDriver::showPendingNotes()
{
    if (!m_item || !m_ui.showNotes) return;
    // The notes may be answered after the driver is gone; the guarded pointer then drops the
    // answer.
    QPointer<UpdateDriver> self(this);
    m_ui.showNotes(m_item->displayVersion, m_item->itemDescription.value_or(QString()), [self](bool install) {
        if (self) self->notesFinished(install);
    });
}

void UpdateDriver::notesFinished(bool install)
{
    // "Later" keeps the reply: the indicator goes on offering the installation.
    if (!install || !m_installReply) return;
    // Emptying the member first keeps a call that re-enters the driver from answering the same
    // reply twice.
    UpdateReply reply = std::exchange(m_installReply, nullptr);
    setOwnerPhase(UpdatePhase::installing(version()));
    reply(UpdateChoice::install);
}

bool UpdateDriver::resumePendingUpdate()
{
    if (m_foundReply) {
        UpdateReply reply = std::exchange(m_foundReply, nullptr);
        reply(UpdateChoice::install);
        return true;
    }
    if (m_installReply) {
        showPendingNotes();
        return true;
    }
    if (m_owner) {
        const auto kind = m_owner->phase().kind;
        // True although nothing was answered: work is already under way, and the caller must not
        // start another check.
        if (kind == UpdatePhase::Kind::downloading || kind == UpdatePhase::Kind::installing) return true;
    }
    return false;
}

void UpdateDriver::dismissHeldInstallReply()
{
    // With no reply held the condition is false, so a repeated call does nothing.
    if (UpdateReply reply = std::exchange(m_installReply, nullptr)) reply(UpdateChoice::dismiss);
}

} // namespace borealith::updates
