// Creation, the photo on the stage, the preview image and the preview signature of a session.

#include "FramingFakes.h"

#include "framemodel/FrameTemplateOptions.h"
#include "platform/json/Json.h"

namespace borealith::framing::testing {
namespace {

using framemodel::AspectRatioOption;
using framemodel::EditorMode;
using framemodel::FramePreset;
using framemodel::FrameTemplateGroup;
using framemodel::SequenceOutputMode;

// Builds a draft whose ratio, cover template and export format differ from what a new session
// starts with (original, pastoralNotes, jpeg), so finding square, moderne or tiff in a session
// shows that the value came from the draft. The mode is passed as the stored string, which lets a
// test use one that names no current mode.
framemodel::StudioDraft draftWith(FramePreset preset, const QString& mode)
{
    framemodel::StudioDraft draft;
    draft.editorModeRawValue = mode;
    draft.frame.preset = preset;
    draft.frame.ratio = AspectRatioOption::square;
    draft.magazine.templ = framemodel::MagazineTemplate::moderne;
    draft.export_.format = framemodel::ExportFormat::tiff;
    draft.export_.longEdge = 2048;
    draft.updatedAt = platform::Date{1};
    return draft;
}

TEST_F(FramingTest, ANewSessionStartsFromBuiltInSettingsAndThePreferencesExport)
{
    // Turned off so that the frame settings checked below can only be the built-in ones, not a
    // frame remembered from earlier.
    preferences.keepLastFrame.set(false);
    preferences.exportFormat.set(framemodel::ExportFormat::png);
    preferences.exportLongEdge.set(2048);
    preferences.exportQuality.set(0.8);
    preferences.metadataExportPolicy.set(framemodel::MetadataExportPolicy::removeAll);

    auto session = makeSession({}, photos[1].id);
    EXPECT_EQ(session->targetIDs(), QList<QUuid>{photos[1].id});
    EXPECT_EQ(session->currentPhotoID(), photos[1].id);
    EXPECT_EQ(session->mode(), EditorMode::frame);

    const framemodel::FrameConfiguration& configuration = session->configuration();
    EXPECT_EQ(configuration.preset, FramePreset::info);
    EXPECT_EQ(configuration.ratio, AspectRatioOption::original);
    // The custom ratio is filled in as 4 to 5 even though the selected ratio is original.
    EXPECT_EQ(configuration.customRatioWidth, 4);
    EXPECT_EQ(configuration.customRatioHeight, 5);
    EXPECT_TRUE(configuration.fitsPhoto);
    EXPECT_EQ(configuration.photoPosition, std::nullopt);
    EXPECT_TRUE(configuration.showsCameraMaker && configuration.showsCameraModel && configuration.showsLensModel &&
                configuration.showsExposure && configuration.showsDate);
    EXPECT_FALSE(configuration.showsLocation);
    EXPECT_TRUE(configuration.metadataOverrides.isEmpty());
    // The overrides count as empty although they carry the clock's date: a capture date alone is
    // not a correction. The fake clock makes the value exact.
    EXPECT_EQ(configuration.metadataOverrides.captureDate, clock.date());
    EXPECT_EQ(configuration.optionsByPreset, framemodel::FrameConfiguration::allDefaultOptions());
    EXPECT_EQ(session->sequence(), framemodel::SequenceConfiguration());
    EXPECT_EQ(session->magazine().templ, framemodel::MagazineTemplate::pastoralNotes);
    EXPECT_EQ(session->magazine().outputRatio, framemodel::MagazineOutputRatio::portrait45);

    // Only the four fields that have a preference are set. Comparing whole values therefore also
    // checks that the other export fields keep their defaults.
    framemodel::ExportConfiguration expected;
    expected.format = framemodel::ExportFormat::png;
    expected.longEdge = 2048;
    expected.quality = 0.8;
    expected.metadataPolicy = framemodel::MetadataExportPolicy::removeAll;
    EXPECT_EQ(session->exportSettings(), expected);
    EXPECT_EQ(session->category(), TemplateCategory::group(FrameTemplateGroup::infoBar));
    EXPECT_FALSE(session->isExporting());
    EXPECT_EQ(session->exportProgress(), ExportProgress{});
}

TEST_F(FramingTest, TheFirstTargetsDraftDecidesModeAndSettings)
{
    struct Case {
        const char* mode;
        FramePreset preset;
        EditorMode expectedMode;
        TemplateCategory expectedCategory;
        SequenceOutputMode expectedOutput;
    };
    // The first row shows that the mode decides the category before the preset does: film is
    // stored, yet the strip opens on magazine. In the third row "collage" is not a known mode and
    // falls back to frame, with the category taken from nightSky.
    const Case cases[] = {
        {"magazine", FramePreset::film, EditorMode::magazine, TemplateCategory::magazine(), SequenceOutputMode::single},
        {"frame", FramePreset::film, EditorMode::frame, TemplateCategory::group(FrameTemplateGroup::film),
         SequenceOutputMode::single},
        {"collage", FramePreset::nightSky, EditorMode::frame, TemplateCategory::group(FrameTemplateGroup::night),
         SequenceOutputMode::single},
        // The older sequence editor's preset opens with sequence output, in the border's group.
        {"frame", FramePreset::sequence, EditorMode::frame, TemplateCategory::group(FrameTemplateGroup::minimal),
         SequenceOutputMode::sequence},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        // Each pass replaces the draft of the same photo, the first target, before making a new
        // session, so no case sees the settings of the one before.
        recipes.saveStudioDraft(draftWith(c.preset, QString::fromLatin1(c.mode)), photos[0].id);
        auto session = makeSession(ids(), photos[0].id);
        EXPECT_EQ(session->mode(), c.expectedMode);
        // The stored preset is kept as it is, also in the sequence row, where only the output mode
        // is adapted.
        EXPECT_EQ(session->configuration().preset, c.preset);
        EXPECT_EQ(session->configuration().ratio, AspectRatioOption::square);
        EXPECT_EQ(session->magazine().templ, framemodel::MagazineTemplate::moderne);
        EXPECT_EQ(session->exportSettings().format, framemodel::ExportFormat::tiff);
        EXPECT_EQ(session->category(), c.expectedCategory);
        EXPECT_EQ(session->sequence().outputMode, c.expectedOutput);
    }
}

TEST_F(FramingTest, WithoutADraftTheLastFrameIsUsedOnlyWhenKept)
{
    framemodel::FrameConfiguration last;
    last.preset = FramePreset::poster;
    last.metadataOverrides.lens = QStringLiteral("another photo's lens");
    last.photoPosition = framemodel::FramePhotoPosition{0.5, 0.5};
    // Written straight under the store's key, so the lens and the position really are in the
    // stored data. The checks at the end then show that the session leaves them out while reading.
    defaults->setData(framemodel::FrameRecipeStore::kLastFrameConfigurationKey,
                      framemodel::FrameRecipeStore::encodeFrameConfiguration(last));
    framemodel::SequenceConfiguration lastSequence;
    lastSequence.pieceCount = framemodel::SequencePieceCount::four;
    recipes.saveLastSequenceConfiguration(lastSequence);

    preferences.keepLastFrame.set(false);
    // A last frame is stored at this point, so getting info rather than poster shows that the
    // preference alone holds it back.
    EXPECT_EQ(makeSession()->configuration().preset, FramePreset::info);

    preferences.keepLastFrame.set(true);
    // A new session is made after the preference changes, because the last frame is applied while
    // a session is being created.
    auto session = makeSession();
    EXPECT_EQ(session->configuration().preset, FramePreset::poster);
    EXPECT_EQ(session->sequence(), lastSequence);
    EXPECT_EQ(session->category(), TemplateCategory::group(FrameTemplateGroup::editorial));
    // A last frame stored by an older version may hold another photo's corrections: not applied.
    EXPECT_TRUE(session->configuration().metadataOverrides.isEmpty());
    EXPECT_EQ(session->configuration().photoPosition, std::nullopt);
}

TEST_F(FramingTest, EqualValuesNotifyNobody)
{
    auto session = makeSession();
    // Each counter watches the value its function reads. The count stays 0 until that value
    // notifies, so the first read is not counted.
    RunCounter configurationReads([&] { session->configuration(); });
    RunCounter categoryReads([&] { session->category(); });
    // The whole-value setters compare with what is stored and stay silent when it is equal. The
    // edit in place further down notifies even though its function changes nothing.
    session->setConfiguration(session->configuration());
    session->setCategory(session->category());
    EXPECT_EQ(configurationReads.changes(), 0);
    EXPECT_EQ(categoryReads.changes(), 0);

    session->editConfiguration([](framemodel::FrameConfiguration&) {}); // in place: always
    session->setCategory(TemplateCategory::recipes());
    // Exactly one each: the configuration edit does not wake the reader of the category, nor the
    // other way round.
    EXPECT_EQ(configurationReads.changes(), 1);
    EXPECT_EQ(categoryReads.changes(), 1);
}

// With one target, switching replaces the target itself. The draft of the photo being left is
// written first, then the settings move on without that photo's corrections: photo 0 keeps film
// with its lens, photo 1 starts with film and no lens.
TEST_F(FramingTest, SwitchingAOneTargetSessionSavesTheDraftLeftAndCarriesSettingsOver)
{
    auto session = makeSession();
    session->attachUndoManager(std::make_shared<UndoManager>());
    session->applyPreset(FramePreset::film);
    session->editConfiguration([](framemodel::FrameConfiguration& configuration) {
        configuration.metadataOverrides.lens = QStringLiteral("XF 23mm");
        configuration.photoPosition = framemodel::FramePhotoPosition{0.3, 0};
    });

    session->switchPhoto(photos[1].id);
    // ASSERT, because the next line reads through the optional.
    ASSERT_TRUE(recipes.studioDraft(photos[0].id).has_value());
    EXPECT_EQ(recipes.studioDraft(photos[0].id)->frame.metadataOverrides.lens, QStringLiteral("XF 23mm"));
    EXPECT_EQ(session->targetIDs(), QList<QUuid>{photos[1].id});
    EXPECT_EQ(session->configuration().preset, FramePreset::film);
    // The first photo's corrections and position stay with it.
    EXPECT_TRUE(session->configuration().metadataOverrides.isEmpty());
    EXPECT_EQ(session->configuration().photoPosition, std::nullopt);

    // Untouched, the carried settings are not written as the new photo's draft…
    session->saveDraft();
    EXPECT_FALSE(recipes.studioDraft(photos[1].id).has_value());
    // …one change is.
    session->applyPreset(FramePreset::border);
    // The preset now differs from what the photo was opened with, which is what makes saveDraft
    // write a draft.
    session->saveDraft();
    ASSERT_TRUE(recipes.studioDraft(photos[1].id).has_value());
    EXPECT_EQ(recipes.studioDraft(photos[1].id)->frame.preset, FramePreset::border);
}

TEST_F(FramingTest, SwitchingToAPhotoWithADraftKeepsTheExportSettingsAndStartsAFreshHistory)
{
    recipes.saveStudioDraft(draftWith(FramePreset::sequence, QStringLiteral("magazine")), photos[1].id);
    auto manager = std::make_shared<UndoManager>();
    auto session = makeSession();
    session->attachUndoManager(manager);
    // Leaves an edit on the first photo that must not become an undo step of the second.
    session->applyPreset(FramePreset::film);
    session->switchPhoto(photos[1].id);

    EXPECT_EQ(session->mode(), EditorMode::magazine);
    EXPECT_EQ(session->configuration().preset, FramePreset::sequence);
    EXPECT_EQ(session->sequence().outputMode, SequenceOutputMode::sequence);
    EXPECT_EQ(session->magazine().templ, framemodel::MagazineTemplate::moderne);
    // The draft holds tiff, but the session stays at jpeg: a switch takes mode, frame, sequence
    // output and cover from the draft, not the export settings.
    EXPECT_EQ(session->exportSettings().format, framemodel::ExportFormat::jpeg);
    EXPECT_EQ(session->category(), TemplateCategory::magazine());
    EXPECT_FALSE(manager->canUndo());
    // Undo steps are registered after a delay. Moving the clock past it shows that the edit made
    // before the switch does not turn up late in the fresh history.
    clock.advance(platform::seconds(1));
    EXPECT_FALSE(manager->canUndo());
}

TEST_F(FramingTest, SwitchingInASessionOfSeveralPhotosMovesOnlyTheStage)
{
    auto manager = std::make_shared<UndoManager>();
    auto session = makeBatchSession();
    session->attachUndoManager(manager);
    session->applyPreset(FramePreset::film);
    // Registers the pending edit at once, without waiting for the clock, so the count of 1 below
    // is a firm starting point.
    session->commitUndoCheckpoint();
    ASSERT_EQ(manager->undoCount(), 1);

    session->switchPhoto(photos[2].id);
    EXPECT_EQ(session->currentPhotoID(), photos[2].id);
    // Unlike a session with one target, the targets, the settings and the undo history all stay,
    // and only the photo on the stage changes.
    EXPECT_EQ(session->targetIDs(), ids());
    EXPECT_EQ(session->configuration().preset, FramePreset::film);
    EXPECT_EQ(manager->undoCount(), 1);
    EXPECT_FALSE(recipes.studioDraft(photos[0].id).has_value()); // nothing saved by the step
}

// Corrections belong to the photo on the stage, while the rest of the frame is shared. The edits
// give two undo steps: the lens of a, closed by stepping to b, and then the lens of b together
// with the border, as both fall within one delay.
TEST_F(FramingTest, EachPhotoOfASessionOfSeveralKeepsItsOwnCorrections)
{
    auto manager = std::make_shared<UndoManager>();
    auto session = makeBatchSession();
    session->attachUndoManager(manager);
    // Writes the lens for whichever photo is on the stage when it is called, then asks for a
    // checkpoint that the clock completes later.
    const auto setLens = [&](const char* lens) {
        session->editConfiguration([lens](framemodel::FrameConfiguration& configuration) {
            configuration.metadataOverrides.lens = QString::fromLatin1(lens);
        });
        session->scheduleUndoCheckpoint();
    };
    setLens("lens of a");
    session->setCurrentPhotoID(photos[1].id);
    EXPECT_TRUE(session->configuration().metadataOverrides.isEmpty());
    setLens("lens of b");
    session->applyPreset(FramePreset::border); // shared by all three
    clock.advance(platform::seconds(1));
    session->setCurrentPhotoID(photos[0].id);
    EXPECT_EQ(session->configuration().metadataOverrides.lens, QStringLiteral("lens of a"));
    // The border was applied while b was on the stage and shows here too, next to a's own lens.
    EXPECT_EQ(session->configuration().preset, FramePreset::border);
    clock.advance(platform::seconds(1));
    EXPECT_EQ(manager->undoCount(), 2); // stepping between the photos is no edit

    // Undoing b's edit while a is on the stage gives b its old lens and leaves a's alone.
    manager->undo();
    // The undone step remembers which photo it belongs to, so it must not write b's old overrides
    // into the photo now on the stage.
    EXPECT_EQ(session->configuration().metadataOverrides.lens, QStringLiteral("lens of a"));
    session->setCurrentPhotoID(photos[1].id);
    EXPECT_TRUE(session->configuration().metadataOverrides.isEmpty());

    // Each photo's own corrections are kept in its own draft; the shared one is the first photo's.
    session->saveDraft();
    EXPECT_EQ(recipes.studioDraft(photos[0].id)->frame.metadataOverrides.lens, QStringLiteral("lens of a"));
    // The first photo's draft also records which photo was on the stage when it was saved, here b.
    EXPECT_EQ(recipes.studioDraft(photos[0].id)->selectedPhotoID, photos[1].id);
    EXPECT_FALSE(recipes.studioDraft(photos[2].id).has_value()); // nothing of its own changed
}

TEST_F(FramingTest, AQuickerLaterLoadNeverLeavesTheEarlierPhotosImage)
{
    // Copies of a QImage that share their data have the same cacheKey, so the keys tell which of
    // the two images the session holds without comparing pixels.
    QImage imageA(20, 10, QImage::Format_RGB32);
    QImage imageB(10, 20, QImage::Format_RGB32);
    renderer.previews = {{photos[0].id, imageA}, {photos[1].id, imageB}};
    // Only a's preview is held back. Its load starts first but would finish after b's.
    renderer.previewDelays[photos[0].id] = 1;
    auto session = makeBatchSession();
    session->loadSourceImage();
    session->setCurrentPhotoID(photos[1].id);
    session->loadSourceImage();
    processEvents();
    ASSERT_TRUE(session->sourceImage().has_value());
    EXPECT_EQ(session->sourceImage()->cacheKey(), imageB.cacheKey());
    // Now a's delayed answer falls due. It belongs to an outdated load and must be dropped, not
    // replace b's image.
    clock.advance(platform::seconds(2));
    processEvents();
    EXPECT_EQ(session->sourceImage()->cacheKey(), imageB.cacheKey());
    EXPECT_EQ(renderer.previewRequests.front().second, FramingSession::kSourceImagePixelSize);

    // A new load clears the image at once; a photo the library no longer knows leaves it absent.
    library.photos.erase(photos[1].id);
    session->loadSourceImage();
    EXPECT_FALSE(session->sourceImage().has_value());
    processEvents();
    EXPECT_FALSE(session->sourceImage().has_value());
}

TEST_F(FramingTest, TheSignatureFollowsWhatTheStageShowsAndNothingElse)
{
    auto session = makeBatchSession();
    const quint64 start = session->previewSignature();
    EXPECT_EQ(session->previewSignature(), start);

    session->setExportSettings(framemodel::ExportConfiguration{framemodel::ExportFormat::png, 1024});
    session->setCategory(TemplateCategory::recents());
    EXPECT_EQ(session->previewSignature(), start);

    struct Change {
        const char* what;
        std::function<void(FramingSession&)> apply;
    };
    // The changes add up, each applied to the state the one before left. The stored rows must
    // therefore differ from the earlier edits: showsLocation goes back to false, the caption from
    // x to y, the scale from 2.0 to 1.5.
    const Change changes[] = {
        {"mode", [](FramingSession& s) { s.setMode(EditorMode::magazine); }},
        {"photo", [&](FramingSession& s) { s.setCurrentPhotoID(photos[2].id); }},
        {"frame", [](FramingSession& s) { s.editConfiguration([](auto& c) { c.showsLocation = true; }); }},
        {"sequence", [](FramingSession& s) { s.editSequence([](auto& q) { q.captions[0] = QStringLiteral("x"); }); }},
        {"magazine", [](FramingSession& s) { s.editMagazine([](auto& m) { m.photoScale = 2.0; }); }},
        // What the configurations keep for the templates not on show.
        {"another preset's options", [](FramingSession& s) {
             // filmEdge is not the preset on show, yet its options count, since the signature
             // covers the whole configuration.
             s.editConfiguration([](auto& c) { c.optionsByPreset[FramePreset::filmEdge].textAlpha = 0.5; });
         }},
        {"another template's layers", [](FramingSession& s) {
             s.editMagazine([](auto& m) { m.layersByTemplate[framemodel::MagazineTemplate::moderne].at(0).text = "x"; });
         }},
        // Stored whole rather than edited in place.
        {"frame stored", [](FramingSession& s) {
             framemodel::FrameConfiguration frame = s.configuration();
             frame.showsLocation = false;
             s.setConfiguration(frame);
         }},
        {"sequence stored", [](FramingSession& s) {
             framemodel::SequenceConfiguration sequence = s.sequence();
             sequence.captions[0] = QStringLiteral("y");
             s.setSequence(sequence);
         }},
        {"magazine stored", [](FramingSession& s) {
             framemodel::MagazineConfiguration magazine = s.magazine();
             magazine.photoScale = 1.5;
             s.setMagazine(magazine);
         }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        // Taken anew for each change, so every row is compared with the state just before it and
        // not with the start.
        const quint64 before = session->previewSignature();
        change.apply(*session);
        EXPECT_NE(session->previewSignature(), before);
    }

    // Equal states give equal signatures, however they were reached.
    const quint64 reached = session->previewSignature();
    // A separate but equal copy: the signature must depend on the values, not on which object
    // holds them.
    session->setConfiguration(framemodel::FrameConfiguration(session->configuration()));
    EXPECT_EQ(session->previewSignature(), reached);

    // Going back to an earlier state gives its signature again, and leaving it changes it.
    const framemodel::MagazineConfiguration magazine = session->magazine();
    session->editMagazine([](auto& m) { m.photoScale = 3.0; });
    EXPECT_NE(session->previewSignature(), reached);
    session->setMagazine(magazine);
    EXPECT_EQ(session->previewSignature(), reached);
    const framemodel::FrameConfiguration frame = session->configuration();
    session->editConfiguration([](auto& c) { c.optionsByPreset[FramePreset::filmEdge].textAlpha = 0.25; });
    EXPECT_NE(session->previewSignature(), reached);
    session->setConfiguration(frame);
    EXPECT_EQ(session->previewSignature(), reached);

    // Another session with the same state gives the same signature.
    auto other = makeBatchSession();
    other->setMode(session->mode());
    // Set before the configuration, because corrections are stored for the photo on the stage.
    other->setCurrentPhotoID(session->currentPhotoID());
    other->setConfiguration(session->configuration());
    other->setSequence(session->sequence());
    other->setMagazine(session->magazine());
    // The other session has its own export settings and category, and the signatures still agree.
    EXPECT_EQ(other->previewSignature(), reached);
}

} // namespace
} // namespace borealith::framing::testing
