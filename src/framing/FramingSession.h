#pragma once

// The model of one framing session: the photos being framed, the photo on the stage, the editor
// mode (frame or magazine cover), the frame, sequence, magazine and export settings being edited,
// the template-strip category with the variant last applied in each family, the preview image of
// the photo on the stage, and the state of a running export. The stage, the inspector, the
// options editor, the magazine studio and the window shell read and write it.
//
// Lifecycle. The shell creates a session when framing starts and calls loadSourceImage(); on each
// step of the stage to another photo it calls switchPhoto() (or, with several targets, writes
// setCurrentPhotoID()) and loadSourceImage() again; when framing ends it calls saveDraft(),
// detachUndoManager() and end() and drops the session. Sessions are shared objects (create() returns a
// shared pointer) only so that pending work can hold them weakly: debounces and undo steps do
// nothing once the session is gone, while a preview load that has started, and a running export,
// keep it alive until they end.
//
// Observation. Every getter of a tracked property registers the read with the current
// observation (platform/observation), and every setter notifies only when the value changes.
// The edit…() functions change a property in place and always notify.
//
// Edits and history. previewSignature() changes whenever what the stage shows changes. The
// inspector calls scheduleDraftSave() and scheduleUndoCheckpoint() on each change of it: 0.3 s
// after the last edit the photo's studio draft is written, 0.4 s after it one undo step
// "调整边框" is registered with the attached UndoManager.
//
// A photo's own parts of the configuration (its metadata corrections and photo position, see
// PhotoSpecifics.h) stay with that photo: the configuration holds those of the photo on the
// stage, and each other target keeps its own.
//
// Parts. The session holds the state the stage shows and delegates what keeps state of its own:
// FramingHistory (undo checkpoints), FramingDrafts (studio drafts, and the other targets' own
// parts) and FramingExport (a running export, its progress and notice). They read the session's
// settings through callbacks and never write them, except an undo, which goes through restore().
//
// Everything here runs on the main thread.

#include "l10n/AppLanguage.h"
#include "framemodel/ExportConfiguration.h"
#include "framemodel/FrameConfiguration.h"
#include "framemodel/FrameRecipe.h"
#include "framemodel/FrameRecipeStore.h"
#include "framemodel/FrameTemplateTraits.h"
#include "framemodel/MagazineConfiguration.h"
#include "framemodel/MagazineTypes.h"
#include "framemodel/SequenceConfiguration.h"
#include "framing/ExportDestination.h"
#include "framing/ExportPanels.h"
#include "framing/FramingDrafts.h"
#include "framing/FramingExport.h"
#include "framing/FramingHistory.h"
#include "framing/FramingLibrary.h"
#include "framing/FramingRenderer.h"
#include "framing/PhotoSpecifics.h"
#include "framing/TemplateCategory.h"
#include "framing/UndoManager.h"
#include "framing/UndoSnapshot.h"
#include "platform/observation/Observable.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Clock.h"

#include <QImage>
#include <QList>
#include <QSize>
#include <QString>
#include <QUuid>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>

namespace borealith::appcore {
class AppPreferences;
}

namespace borealith::render {
class ExportFileWriter;
class ShareFileWriter;
} // namespace borealith::render

namespace borealith::framing {

class FramingSession : public std::enable_shared_from_this<FramingSession> {
public:
    // The app-wide stores a session reads and writes.
    struct Stores {
        FramingLibrary& library;
        appcore::AppPreferences& preferences;
        framemodel::FrameRecipeStore& recipes;
    };
    // The services a session works through; tests hand in their own.
    struct Services {
        FramingRenderer& renderer;
        ExportPanels panels;
        render::ShareFileWriter& shareWriter;
        platform::Clock& clock;
        // Where saved and batch files are written.
        render::ExportFileWriter& writer;
    };

    static constexpr int kSourceImagePixelSize = 2200;
    static constexpr double kDraftSaveDelay = FramingDrafts::kSaveDelay;
    static constexpr double kUndoCheckpointDelay = FramingHistory::kCheckpointDelay;
    static constexpr double kOriginalSizeEstimateDelay = 0.25;

    // A session framing `targetIDs` (the current photo alone when empty), showing `currentPhotoID`
    // first, filled from the preferences and the first target's studio draft, else (with
    // "keepLastFrame" on) the last used frame and sequence.
    static std::shared_ptr<FramingSession> create(Stores stores, Services services, QList<QUuid> targetIDs,
                                                  QUuid currentPhotoID);
    ~FramingSession();

    FramingSession(const FramingSession&) = delete;
    FramingSession& operator=(const FramingSession&) = delete;

    const Stores& stores() const { return m_stores; }

    // ---- Tracked properties ----------------------------------------------------------------

    // The photos this session frames, never empty.
    const QList<QUuid>& targetIDs() const { return m_targetIDs.get(); }
    // The photo on the stage. With several targets the shell writes it directly to step through
    // them; the settings stay shared and only the photo's own parts follow the photo.
    QUuid currentPhotoID() const { return m_currentPhotoID.get(); }
    void setCurrentPhotoID(QUuid id);

    framemodel::EditorMode mode() const { return m_mode.get(); }
    void setMode(framemodel::EditorMode mode) { m_mode.set(mode); }

    const framemodel::FrameConfiguration& configuration() const { return m_configuration.get(); }
    void setConfiguration(framemodel::FrameConfiguration configuration);
    template <class F>
    void editConfiguration(F&& change)
    {
        m_configuration.mutate(std::forward<F>(change));
    }

    const framemodel::SequenceConfiguration& sequence() const { return m_sequence.get(); }
    void setSequence(framemodel::SequenceConfiguration sequence) { m_sequence.set(std::move(sequence)); }
    template <class F>
    void editSequence(F&& change)
    {
        m_sequence.mutate(std::forward<F>(change));
    }

    const framemodel::MagazineConfiguration& magazine() const { return m_magazine.get(); }
    void setMagazine(framemodel::MagazineConfiguration magazine) { m_magazine.set(std::move(magazine)); }
    template <class F>
    void editMagazine(F&& change)
    {
        m_magazine.mutate(std::forward<F>(change));
    }

    // Raised by the shell each time a drag of a cover's text layer ends on the stage.
    int magazineFocusRequest() const { return m_magazineFocusRequest.get(); }
    void setMagazineFocusRequest(int value) { m_magazineFocusRequest.set(value); }

    // Format, long edge, custom long edge, quality and metadata policy. Not part of the preview
    // signature: changing them schedules nothing by itself.
    const framemodel::ExportConfiguration& exportSettings() const { return m_export.get(); }
    void setExportSettings(framemodel::ExportConfiguration settings) { m_export.set(std::move(settings)); }

    // The template-strip category shown.
    TemplateCategory category() const { return m_category.get(); }
    void setCategory(TemplateCategory category) { m_category.set(category); }

    // Family id → the preset last applied in that family, for this session only.
    const std::map<QString, framemodel::FramePreset>& variantByFamily() const { return m_variantByFamily.get(); }

    bool showsAdvanced() const { return m_showsAdvanced.get(); }
    void setShowsAdvanced(bool value) { m_showsAdvanced.set(value); }

    // The preview of the photo on the stage (its longer side at most 2200 pixels), once loaded.
    const std::optional<QImage>& sourceImage() const { return m_sourceImage.get(); }

    // The export state (see startExport()).
    bool isExporting() const { return m_exporter.isExporting(); }
    ExportProgress exportProgress() const { return m_exporter.progress(); }
    // The outcome of the last export, for the shell's notice line, and what its link reveals.
    const std::optional<QString>& notice() const { return m_exporter.notice(); }
    const std::optional<QString>& revealURL() const { return m_exporter.revealURL(); }

    // The long edge of an export at the photo's own size at which the photo keeps its own
    // resolution, once estimated (see updateOriginalSizeEstimate()).
    std::optional<qint64> originalSizeLongEdge() const { return m_originalSizeLongEdge.get(); }

    // ---- Lifecycle -------------------------------------------------------------------------

    // Moves a one-target session to another photo: the pending undo step is committed and the
    // draft of the photo left is saved; the new photo opens with its own draft (export settings
    // excepted), else with the current settings carried over (written as its draft only once
    // they change). The undo history starts afresh. With several targets only the photo on the
    // stage changes.
    void switchPhoto(QUuid id);
    // Replaces sourceImage by the current photo's preview, clearing it at once. A newer call
    // cancels the previous load; a result for a photo no longer on the stage is dropped.
    void loadSourceImage();

    // ---- Signature, undo, drafts, copy and paste -------------------------------------------

    // A hash of the mode, the current photo and the JSON of the frame, sequence and magazine
    // settings: equal states give equal values within one run. Reading it observes those five.
    quint64 previewSignature() const;
    UndoSnapshot currentSnapshot() const;
    // The strip category that shows the current settings: magazine covers in magazine mode,
    // else the group of the family holding the preset.
    TemplateCategory matchingCategory() const;

    void scheduleUndoCheckpoint() { m_history.scheduleCheckpoint(); }
    void commitUndoCheckpoint() { m_history.commitCheckpoint(); }
    void restore(const UndoSnapshot& snapshot);
    // The window's undo manager (none detaches without removing steps). Steps this session
    // registered with a previously attached manager are removed from it.
    void attachUndoManager(std::shared_ptr<UndoManager> manager) { m_history.attach(std::move(manager)); }
    void detachUndoManager() { m_history.detach(); }
    // Framing has ended: the inspector and the workspace of the session, deleted a little later,
    // stop rebuilding for changes made meanwhile. Not observed.
    void end() { m_ended = true; }
    bool hasEnded() const { return m_ended; }

    void scheduleDraftSave() { m_drafts.scheduleSave(); }
    void saveDraft() { m_drafts.save(); }

    void copySettings();
    void pasteSettings();
    // The process-wide slot copySettings() fills; empty at start, shared by every session.
    static const std::optional<CopiedSettings>& copiedSettings();
    static void clearCopiedSettings();

    // ---- Template categories and selection -------------------------------------------------

    std::vector<TemplateItem> items() const;
    TemplateItem selectedItem() const;
    bool isSelected(const TemplateItem& item) const;
    void selectItem(const TemplateItem& item);
    void applyPreset(framemodel::FramePreset preset);
    framemodel::FramePreset variant(const framemodel::FrameTemplateFamily& family) const;
    std::optional<framemodel::FrameRecipe> recipe(const QUuid& id) const;
    void applyRecipe(const framemodel::FrameRecipe& recipe);
    // False for a blank name; the recipe keeps no photo's own parts.
    bool saveRecipe(const QString& name);
    static std::vector<framemodel::FrameTemplateFamily> families(const QStringList& ids);

    // ---- Picture width, background and output settings -------------------------------------

    framemodel::FrameWidthControl frameWidthKind() const;
    double frameWidthPercent() const;
    void setFrameWidthPercent(double percent);
    // "#" and six hexadecimal digits, stored as given in the current preset's options.
    void setBackgroundColorHex(const QString& hex);
    bool outputsSequence() const;
    void setOutputsSequence(bool on);
    bool allowsRatio() const;
    std::optional<ExportDestination> selectedExportDestination() const;
    void applyExportDestination(const ExportDestination& destination);
    // The pixel size of one output of the current photo; none without the photo or its
    // preview, and for sequence output.
    std::optional<QSize> outputPixelSize() const;
    void updateOriginalSizeEstimate();

    // ---- Export ----------------------------------------------------------------------------

    // Outputs per photo: the sequence's card count for sequence output, else one.
    int cardsPerPhoto() const;
    // Exports every target with the settings as they are now (later edits do not reach a
    // running export). Saves to a file chosen in the save panel for one output, into a folder
    // chosen in the folder panel for several, or shares through the share picker. Ignored while
    // an export runs: the session is busy from this call on.
    void startExport(bool share);
    // Stops a running export after the output being written; the export ends quietly.
    void cancelExport() { m_exporter.cancel(); }
    // Shows revealURL in the file manager, when there is one.
    void revealExportedFiles() { m_exporter.revealFiles(); }
    // The notice has been seen: it goes, and with `forgetReveal` what its link showed goes too.
    void dismissNotice(bool forgetReveal) { m_exporter.dismissNotice(forgetReveal); }

private:
    FramingSession(Stores stores, Services services, QList<QUuid> targetIDs, QUuid currentPhotoID);

    void restoreInitialState();
    void applyDraft(const framemodel::StudioDraft& draft, bool withExportSettings);
    void applyLegacySequenceFix();
    void storeMatchingCategory() { m_category.set(matchingCategory()); }
    l10n::AppLanguage language() const;
    platform::Date now() const { return m_services.clock.date(); }

    // A photo's own parts: from the configuration for the photo on the stage, else as kept for
    // that target, else from its own draft, else none.
    PhotoSpecifics specificsFor(const QUuid& photoID) const;
    // Puts the photo's own parts into the configuration (the photo is now on the stage).
    void showSpecificsOf(const QUuid& photoID);
    // The configuration with the current photo's own parts kept, whatever `configuration` holds.
    framemodel::FrameConfiguration keepingCurrentSpecifics(framemodel::FrameConfiguration configuration) const;

    static QCoro::Task<void> runSourceImageLoad(std::weak_ptr<FramingSession> weak, QUuid photoID,
                                                platform::CancellationToken token);
    void setSourceImage(std::optional<QImage> image);

    // A property's encoding as the signature hashes it, kept until the property is stored again:
    // the stage, the inspector and the size estimate each ask for the signature after every edit,
    // and encoding the configurations is most of the cost of opening framing.
    struct EncodedField {
        std::optional<std::uint64_t> revision;
        QByteArray bytes;
    };
    template <class T>
    static const QByteArray& encodedField(const platform::Observable<T>& property, EncodedField& kept);

    Stores m_stores;
    Services m_services;

    platform::Observable<QList<QUuid>> m_targetIDs;
    platform::Observable<QUuid> m_currentPhotoID;
    platform::Observable<framemodel::EditorMode> m_mode{framemodel::EditorMode::frame};
    platform::Observable<framemodel::FrameConfiguration> m_configuration;
    platform::Observable<framemodel::SequenceConfiguration> m_sequence;
    platform::Observable<framemodel::MagazineConfiguration> m_magazine;
    mutable EncodedField m_encodedConfiguration;
    mutable EncodedField m_encodedSequence;
    mutable EncodedField m_encodedMagazine;
    platform::Observable<int> m_magazineFocusRequest{0};
    platform::Observable<framemodel::ExportConfiguration> m_export;
    platform::Observable<TemplateCategory> m_category{TemplateCategory::group(framemodel::FrameTemplateGroup::infoBar)};
    platform::Observable<std::map<QString, framemodel::FramePreset>> m_variantByFamily;
    platform::Observable<bool> m_showsAdvanced{false};
    // Compared by image identity, never pixel by pixel (see setSourceImage).
    platform::AlwaysNotifying<std::optional<QImage>> m_sourceImage;
    platform::Observable<std::optional<qint64>> m_originalSizeLongEdge;

    // The parts that keep state of their own and read the session's through callbacks.
    FramingHistory m_history;
    FramingDrafts m_drafts;
    FramingExport m_exporter;

    platform::ScheduledCall m_originalSizeTask;
    platform::CancellationToken m_loadToken;
    std::optional<quint64> m_originalSizeKey;
    bool m_ended = false;
};

} // namespace borealith::framing
