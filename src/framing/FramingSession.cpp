/*
 * Sets a session up, moves it from photo to photo, loads the stage's preview and computes the
 * signature by which observers notice a changed picture. The configuration holds one photo's own
 * parts at a time, so a change of photo first hands the old photo's parts to m_drafts and then
 * writes the new photo's in. The preview load is a coroutine that outlives the call starting it; a
 * token and the current photo id decide whether its result is still wanted. Callers set the photo
 * first and load its preview afterwards.
 */
#include "framing/FramingSession.h"

#include "appcore/AppPreferences.h"
#include "framemodel/FrameTemplateFamily.h"
#include "framing/PreviewEncoding.h"
#include "platform/tasks/MainThread.h"

#include <QHash>

namespace borealith::framing {

using framemodel::EditorMode;
using framemodel::FrameConfiguration;
using framemodel::FramePreset;

std::shared_ptr<FramingSession> FramingSession::create(Stores stores, Services services, QList<QUuid> targetIDs,
                                                       QUuid currentPhotoID)
{
    platform::assertMainThread();
    // The constructor is private, so std::make_shared cannot reach it. Restoring waits until the
    // shared pointer owns the object, because weak_from_this() gives an empty pointer during
    // construction.
    std::shared_ptr<FramingSession> session(new FramingSession(stores, services, std::move(targetIDs), currentPhotoID));
    session->restoreInitialState();
    return session;
}

// The callbacks capture this and read the observables. Those are declared before m_history and
// m_drafts, so they are built earlier and destroyed later than the parts that read them.
FramingSession::FramingSession(Stores stores, Services services, QList<QUuid> targetIDs, QUuid currentPhotoID)
    : m_stores(stores),
      m_services(services),
      m_history(services.clock,
                {[this] { return currentSnapshot(); }, [this](const UndoSnapshot& snapshot) { restore(snapshot); }}),
      m_drafts(stores.recipes, stores.preferences, services.clock,
               [this] {
                   // Gathered anew at each call, so a delayed save gets the settings of that
                   // moment and not those at scheduling.
                   return FramingDrafts::Contents{currentSnapshot(), m_export.peek(), m_targetIDs.peek()};
               }),
      m_exporter({stores.library, services.renderer, services.panels, services.shareWriter, services.writer,
                  stores.preferences})
{
    FrameConfiguration configuration;
    configuration.metadataOverrides.captureDate = now();
    m_configuration.set(std::move(configuration));
    m_magazine.set(framemodel::MagazineConfiguration(framemodel::MagazineTemplate::pastoralNotes,
                                                     framemodel::MagazineOutputRatio::portrait45));
    // The list must never be empty: restoreInitialState() and switchPhoto() take its front()
    // without a check.
    if (targetIDs.isEmpty()) targetIDs = {currentPhotoID};
    m_targetIDs.set(std::move(targetIDs));
    m_currentPhotoID.set(currentPhotoID);
}

FramingSession::~FramingSession()
{
    m_loadToken.cancel();
}

// The preferences' export settings go in first, so that a draft, which carries its own, can
// replace them.
void FramingSession::restoreInitialState()
{
    const appcore::AppPreferences& preferences = m_stores.preferences;
    framemodel::ExportConfiguration exportSettings;
    exportSettings.format = preferences.exportFormat();
    exportSettings.longEdge = preferences.exportLongEdge();
    exportSettings.customLongEdge = preferences.exportCustomLongEdge();
    exportSettings.quality = preferences.exportQuality();
    exportSettings.metadataPolicy = preferences.metadataExportPolicy();
    m_export.set(exportSettings);

    // The draft is the first target's, even when the session opens on another photo.
    const QUuid first = m_targetIDs.peek().front();
    if (auto draft = m_drafts.open(first)) {
        applyDraft(*draft, true);
    } else if (preferences.keepLastFrame()) {
        // The last frame brings no photo's own parts, whatever an older version stored with it.
        if (auto last = m_stores.recipes.lastFrameConfiguration())
            m_configuration.set(keepingCurrentSpecifics(std::move(*last)));
        if (auto lastSequence = m_stores.recipes.lastSequenceConfiguration()) m_sequence.set(*lastSequence);
    }
    // Runs after both ways of filling the settings; the category comes last because it is derived
    // from the mode and preset they leave.
    applyLegacySequenceFix();
    storeMatchingCategory();

    // The configuration holds the first target's own parts; another photo on the stage shows its own.
    const QUuid current = m_currentPhotoID.peek();
    if (current != first) {
        // Must precede showSpecificsOf(), which overwrites these parts. With targets A and B and B
        // on the stage, A's parts are kept here and B's then take their place.
        m_drafts.keep(first, PhotoSpecifics::of(m_configuration.peek()));
        showSpecificsOf(current);
    }
}

void FramingSession::applyDraft(const framemodel::StudioDraft& draft, bool withExportSettings)
{
    m_configuration.set(draft.frame);
    m_sequence.set(draft.sequence);
    m_magazine.set(draft.magazine);
    if (withExportSettings) m_export.set(draft.export_);
    // An empty or unknown stored mode also opens as frame mode.
    m_mode.set(draft.editorModeRawValue == QLatin1String("magazine") ? EditorMode::magazine : EditorMode::frame);
}

void FramingSession::applyLegacySequenceFix()
{
    // The sequence preset implies sequence output, but sequence output may be on with any preset.
    // Returning early also spares observers a notification, since mutate() always notifies.
    if (m_configuration.peek().preset != FramePreset::sequence) return;
    m_sequence.mutate([](framemodel::SequenceConfiguration& sequence) {
        sequence.outputMode = framemodel::SequenceOutputMode::sequence;
    });
}

TemplateCategory FramingSession::matchingCategory() const
{
    if (m_mode.peek() == EditorMode::magazine) return TemplateCategory::magazine();
    return TemplateCategory::group(framemodel::FrameTemplateFamily::family(m_configuration.peek().preset).group);
}

l10n::AppLanguage FramingSession::language() const
{
    return m_stores.preferences.language();
}

void FramingSession::setConfiguration(FrameConfiguration configuration)
{
    m_configuration.set(std::move(configuration));
}

// ---- The photo on the stage --------------------------------------------------------------

void FramingSession::setCurrentPhotoID(QUuid id)
{
    const QUuid previous = m_currentPhotoID.peek();
    if (id == previous) return;
    // With a single target there is no other target to keep parts for, so the settings stay
    // untouched.
    if (m_targetIDs.peek().size() < 2) {
        m_currentPhotoID.set(id);
        return;
    }
    // Pending edits become their own step while they still belong to the photo they were made on.
    if (m_history.isCheckpointPending()) m_history.commitCheckpoint();
    // The configuration still holds the previous photo's parts here; after showSpecificsOf() they
    // would be lost.
    m_drafts.keep(previous, PhotoSpecifics::of(m_configuration.peek()));
    m_currentPhotoID.set(id);
    showSpecificsOf(id);
}

void FramingSession::showSpecificsOf(const QUuid& photoID)
{
    const PhotoSpecifics specifics = m_drafts.bringOnStage(photoID);
    if (PhotoSpecifics::of(m_configuration.peek()) != specifics)
        m_configuration.set(withSpecifics(m_configuration.peek(), specifics));
    // The history is told even when the parts are equal, because a snapshot also records which
    // photo they belong to.
    m_history.followSpecifics(photoID, specifics);
}

PhotoSpecifics FramingSession::specificsFor(const QUuid& photoID) const
{
    // The configuration is the current source for the photo on the stage; a kept copy dates from
    // when that photo was last left or restored by an undo.
    if (photoID == m_currentPhotoID.peek()) return PhotoSpecifics::of(m_configuration.peek());
    return m_drafts.keptOrStored(photoID);
}

FrameConfiguration FramingSession::keepingCurrentSpecifics(FrameConfiguration configuration) const
{
    return withSpecifics(std::move(configuration), PhotoSpecifics::of(m_configuration.peek()));
}

void FramingSession::switchPhoto(QUuid id)
{
    platform::assertMainThread();
    const QList<QUuid>& targets = m_targetIDs.peek();
    if (targets.size() >= 2 || id == targets.front()) {
        setCurrentPhotoID(id);
        return;
    }
    // The checkpoint and the draft read the session's present settings and ids, so both must
    // finish before the ids change.
    commitUndoCheckpoint();
    saveDraft();
    m_targetIDs.set({id});
    m_currentPhotoID.set(id);
    m_drafts.forgetKept();

    if (auto draft = m_drafts.open(id)) {
        // The export settings in use stay as they are across the switch.
        applyDraft(*draft, false);
        applyLegacySequenceFix();
        storeMatchingCategory();
        m_drafts.stopCarrying();
    } else {
        // The settings carry over to the new photo, without the old photo's own parts.
        const PhotoSpecifics none = PhotoSpecifics::none(now());
        if (PhotoSpecifics::of(m_configuration.peek()) != none)
            m_configuration.set(withSpecifics(m_configuration.peek(), none));
        m_drafts.carry(currentSnapshot());
    }

    // Comes last, when the ids and settings are already those of the new photo.
    m_history.startAfresh();
}

// ---- The preview of the photo on the stage -------------------------------------------------

void FramingSession::loadSourceImage()
{
    platform::assertMainThread();
    m_loadToken.cancel();
    // A cancelled token stays cancelled, so the new load needs its own.
    m_loadToken = platform::CancellationToken();
    if (m_sourceImage.peek()) setSourceImage(std::nullopt);
    // The load runs on by itself; its token and the photo check decide whether it may apply.
    runSourceImageLoad(weak_from_this(), m_currentPhotoID.peek(), m_loadToken);
}

// Static, with its arguments taken by value: the coroutine frame owns copies, and nothing refers
// to a session that may be gone after a suspension.
QCoro::Task<void> FramingSession::runSourceImageLoad(std::weak_ptr<FramingSession> weak, QUuid photoID,
                                                     platform::CancellationToken token)
{
    std::optional<photo::PhotoAsset> photo;
    {
        auto session = weak.lock();
        if (!session) co_return;
        photo = session->m_stores.library.photo(photoID);
        if (!photo) co_return;
        auto load = session->m_stores.library.loadMetadata(photoID);
        session.reset(); // held weakly while the metadata loads
        co_await std::move(load);
    }
    // From here the load holds the session until it ends.
    auto session = weak.lock();
    if (!session || token.isCancelled()) co_return;
    // Loading may have filled in metadata, so the photo is read again; if the library no longer
    // has it, the earlier copy serves.
    if (auto reloaded = session->m_stores.library.photo(photoID)) photo = std::move(reloaded);
    auto decode = session->m_services.renderer.previewImage(*photo, kSourceImagePixelSize, token);
    std::optional<QImage> image = co_await std::move(decode);
    // Setting the current photo does not cancel the token, so the id is compared as well.
    if (token.isCancelled() || session->m_currentPhotoID.peek() != photoID) co_return;
    session->setSourceImage(std::move(image));
}

void FramingSession::setSourceImage(std::optional<QImage> image)
{
    const std::optional<QImage>& stored = m_sourceImage.peek();
    // Copies of a QImage that share their data have the same cache key. Two separate decodes of
    // one file have different keys and count as a change.
    const bool same = (!stored && !image) || (stored && image && stored->cacheKey() == image->cacheKey());
    if (same) return;
    m_sourceImage.set(std::move(image));
}

// ---- Signature and snapshots --------------------------------------------------------------

quint64 FramingSession::previewSignature() const
{
    QByteArray buffer;
    appendField(buffer,
                m_mode.get() == EditorMode::magazine ? QByteArrayLiteral("magazine") : QByteArrayLiteral("frame"));
    appendField(buffer, m_currentPhotoID.get().toRfc4122());
    appendField(buffer, encodedField(m_configuration, m_encodedConfiguration));
    appendField(buffer, encodedField(m_sequence, m_encodedSequence));
    appendField(buffer, encodedField(m_magazine, m_encodedMagazine));
    return quint64(qHash(QByteArrayView(buffer), QHashSeed::globalSeed()));
}

template <class T>
const QByteArray& FramingSession::encodedField(const platform::Observable<T>& property, EncodedField& kept)
{
    const T& value = property.get(); // read first: the caller's observation follows the property
    // No revision is kept before the first call, so that call encodes. If revision 7 is kept,
    // further reads reuse its bytes until a store moves the property on. The returned reference is
    // overwritten by the next encoding, so callers copy it at once.
    if (!kept.revision || *kept.revision != property.revision()) {
        kept.bytes = previewEncoding(value);
        kept.revision = property.revision();
    }
    return kept.bytes;
}

UndoSnapshot FramingSession::currentSnapshot() const
{
    // The photo id tells restore() whose own parts the configuration holds.
    return UndoSnapshot{m_mode.peek(), m_configuration.peek(), m_sequence.peek(), m_magazine.peek(),
                        m_currentPhotoID.peek()};
}

} // namespace borealith::framing
