// Undo checkpoints, studio drafts and copy and paste, driven the way the inspector drives them:
// every change of the preview signature schedules a draft save and an undo checkpoint.

#include "FramingFakes.h"

namespace borealith::framing::testing {
namespace {

using framemodel::EditorMode;
using framemodel::FramePreset;

// The session is attached to the undo manager before each test, so the untouched state is the
// baseline that undo returns to. Time comes from the fake clock: a scheduled save or checkpoint
// happens when a test advances it far enough.
class HistoryTest : public FramingTest {
protected:
    void SetUp() override
    {
        session = makeSession();
        session->attachUndoManager(manager);
    }

    // One edit as the inspector reports it.
    void edit(const std::function<void(framemodel::FrameConfiguration&)>& change)
    {
        // The change comes first and the two schedules after it, as the inspector reacts to a
        // change already made. A test that calls editConfiguration alone leaves out this reaction.
        session->editConfiguration(change);
        session->scheduleDraftSave();
        session->scheduleUndoCheckpoint();
    }
    void setBottom(double value)
    {
        edit([value](auto& c) { c.optionsByPreset[FramePreset::info].paddingBottom = value; });
    }
    double bottom() const { return session->configuration().options(FramePreset::info).paddingBottom; }

    std::shared_ptr<UndoManager> manager = std::make_shared<UndoManager>();
    std::shared_ptr<FramingSession> session;
};

// The delay restarts with each edit. Gaps of 0.1 and 0.3 seconds fall within it and give one step;
// after 0.5 seconds the first edit has its checkpoint, so the second becomes a step of its own.
TEST_F(HistoryTest, EditsCloserThanTheDelayBecomeOneStep)
{
    struct Case {
        double gap;
        int steps;
    };
    for (const Case c : {Case{0.1, 1}, Case{0.3, 1}, Case{0.5, 2}}) {
        SCOPED_TRACE(c.gap);
        // Clears what the previous round left, including the step it put back with redo.
        manager->removeAllActions();
        // Read anew each round, because the redo at the end leaves the padding changed.
        const double before = bottom();
        setBottom(before + 10);
        clock.advance(platform::seconds(c.gap));
        setBottom(before + 20);
        clock.advance(platform::seconds(1));
        EXPECT_EQ(manager->undoCount(), c.steps);
        EXPECT_EQ(manager->undoActionName(), QStringLiteral("调整边框"));
        for (int i = 0; i < c.steps; ++i) manager->undo();
        EXPECT_EQ(bottom(), before);
        // Undo changes the signature too, but the restored state is the committed one.
        clock.advance(platform::seconds(1));
        EXPECT_EQ(manager->undoCount(), 0);
        manager->redo();
        // One redo restores one step: the merged step goes straight to +20, while the first of two
        // steps stops at +10.
        EXPECT_EQ(bottom(), c.steps == 1 ? before + 20 : before + 10);
    }
}

// The checkpoint compares the state with the last committed one when it falls due. The value is
// back by then, so there is nothing to register.
TEST_F(HistoryTest, AnEditTakenBackBeforeTheDelayLeavesNoStep)
{
    const double before = bottom();
    setBottom(before + 50);
    clock.advance(platform::seconds(0.2));
    setBottom(before);
    clock.advance(platform::seconds(1));
    EXPECT_FALSE(manager->canUndo());
}

TEST_F(HistoryTest, NothingIsRegisteredBeforeAnUndoManagerIsAttached)
{
    // Replaces the attached session from SetUp by one without a manager.
    session = makeSession();
    setBottom(321);
    clock.advance(platform::seconds(1));
    // The first attach takes the state of that moment as the baseline.
    session->attachUndoManager(manager);
    setBottom(654);
    clock.advance(platform::seconds(1));
    ASSERT_EQ(manager->undoCount(), 1);
    manager->undo();
    // Undo stops at 321, the state at the attach, and not at the value the session was created
    // with.
    EXPECT_EQ(bottom(), 321);
}

TEST_F(HistoryTest, AttachingAnotherManagerTakesThisSessionsStepsOffTheOldOne)
{
    auto other = std::make_shared<UndoManager>();
    int foreignUndos = 0;
    // Steps belong to a target, here the address of the counter. This one stands for another user
    // of the same manager.
    manager->registerUndo(&foreignUndos, [&foreignUndos] { ++foreignUndos; });
    setBottom(100);
    clock.advance(platform::seconds(1));
    // The foreign step and the session's own.
    ASSERT_EQ(manager->undoCount(), 2);

    session->attachUndoManager(other);
    EXPECT_EQ(manager->undoCount(), 1); // the other target's step stays
    setBottom(200);
    clock.advance(platform::seconds(1));
    EXPECT_EQ(other->undoCount(), 1);
}

// An undo manager can outlive the session, so its steps must not keep the session alive.
TEST_F(HistoryTest, StepsHoldTheSessionWeakly)
{
    setBottom(100);
    clock.advance(platform::seconds(1));
    std::weak_ptr<FramingSession> weak = session;
    session.reset();
    // Fails if a registered step or a scheduled task still owned the session.
    EXPECT_TRUE(weak.expired());
    manager->undo(); // the step finds no session and does nothing
    // A step that ran would have registered its way back as a redo.
    EXPECT_FALSE(manager->canRedo());
}

TEST_F(HistoryTest, PastingIsOneStepOfItsOwn)
{
    session->pasteSettings(); // nothing copied: nothing happens
    clock.advance(platform::seconds(1));
    EXPECT_FALSE(manager->canUndo());

    // The source edits another photo and sets a correction and a position of its own, which the
    // paste has to leave behind.
    auto source = makeSession({}, photos[1].id);
    source->applyPreset(FramePreset::film);
    source->editConfiguration([](auto& c) {
        c.metadataOverrides.maker = QStringLiteral("Leica");
        c.photoPosition = framemodel::FramePhotoPosition{1, 0};
    });
    source->copySettings();
    source.reset(); // the copy outlives its session

    session->setMode(EditorMode::magazine);
    // The clock doesn't move after this, so the checkpoint is still pending when the paste comes.
    // Pasting has to commit the edits before it first, or they would merge into its step.
    session->scheduleUndoCheckpoint();
    session->editConfiguration([](auto& c) { c.metadataOverrides.lens = QStringLiteral("mine"); });
    session->pasteSettings();
    // The paste brings the session from magazine back to frame mode, and the category follows the
    // pasted preset.
    EXPECT_EQ(session->mode(), EditorMode::frame);
    EXPECT_EQ(session->configuration().preset, FramePreset::film);
    EXPECT_EQ(session->category(), TemplateCategory::group(framemodel::FrameTemplateGroup::film));
    // Another photo's corrections and position never arrive with pasted settings.
    EXPECT_EQ(session->configuration().metadataOverrides.lens, QStringLiteral("mine"));
    EXPECT_EQ(session->configuration().metadataOverrides.maker, QString());
    EXPECT_EQ(session->configuration().photoPosition, std::nullopt);
    ASSERT_EQ(manager->undoCount(), 2); // the edits before, then the paste

    // One undo takes back the paste alone and returns to the state just before it, including the
    // mode.
    manager->undo();
    EXPECT_EQ(session->mode(), EditorMode::magazine);
    EXPECT_EQ(session->configuration().preset, FramePreset::info);
}

// The key is the first photo of the session, although the second is selected; the draft itself
// records which one was selected.
TEST_F(HistoryTest, TheDraftOfASessionOfSeveralLivesUnderTheFirstPhoto)
{
    session = makeSession(ids(), photos[1].id);
    session->applyPreset(FramePreset::film);
    clock.advance(platform::seconds(FramingSession::kDraftSaveDelay));
    const auto draft = recipes.studioDraft(photos[0].id);
    ASSERT_TRUE(draft.has_value());
    EXPECT_EQ(draft->selectedPhotoID, photos[1].id);
    EXPECT_EQ(draft->frame.preset, FramePreset::film);
    EXPECT_EQ(draft->editorModeRawValue, QStringLiteral("frame"));
    EXPECT_EQ(draft->layoutVersion, 1);
    // The clock stands exactly where the delay ran out, so the time of saving equals the current
    // time.
    EXPECT_EQ(draft->updatedAt, clock.date());
    EXPECT_FALSE(recipes.studioDraft(photos[1].id).has_value());
}

// The last frame is written only when the preference is on and the session is in frame mode. The
// draft is saved in all three cases.
TEST_F(HistoryTest, TheLastFrameIsKeptOnlyInFrameModeAndWithoutThePhotosOwnParts)
{
    struct Case {
        bool keep;
        EditorMode mode;
        bool written;
    };
    for (const Case c : {Case{true, EditorMode::frame, true}, Case{true, EditorMode::magazine, false},
                         Case{false, EditorMode::frame, false}}) {
        // The first case writes both keys; left in place, they would make the two cases that
        // expect nothing fail.
        defaults->remove(framemodel::FrameRecipeStore::kLastFrameConfigurationKey);
        defaults->remove(framemodel::FrameRecipeStore::kLastSequenceConfigurationKey);
        preferences.keepLastFrame.set(c.keep);
        session->setMode(c.mode);
        // The location and the position belong to this photo. They must be gone from the stored
        // frame, or the next photo would inherit them. Inside the lambda, c is the configuration
        // and hides the case of the same name.
        session->editConfiguration([](auto& c) {
            c.metadataOverrides.location = QStringLiteral("Reykjavík");
            c.photoPosition = framemodel::FramePhotoPosition{0, -1};
        });
        session->saveDraft();
        EXPECT_TRUE(recipes.studioDraft(photos[0].id).has_value());
        EXPECT_EQ(recipes.lastFrameConfiguration().has_value(), c.written);
        EXPECT_EQ(recipes.lastSequenceConfiguration().has_value(), c.written);
        if (auto last = recipes.lastFrameConfiguration()) {
            EXPECT_TRUE(last->metadataOverrides.isEmpty());
            EXPECT_EQ(last->photoPosition, std::nullopt);
        }
    }
}

// The second edit at 0.2 seconds restarts the delay, so nothing is saved at 0.4, and the save has
// happened at 0.6.
TEST_F(HistoryTest, ADraftSaveIsDebouncedAndASaveNowCancelsThePendingOne)
{
    setBottom(100);
    clock.advance(platform::seconds(0.2));
    setBottom(200);
    clock.advance(platform::seconds(0.2));
    EXPECT_FALSE(recipes.studioDraft(photos[0].id).has_value());
    clock.advance(platform::seconds(0.2));
    ASSERT_TRUE(recipes.studioDraft(photos[0].id).has_value());

    setBottom(300);
    session->saveDraft();
    // A default draft differs from what the session would save, so any later write by the session
    // would show.
    const framemodel::StudioDraft foreign;
    recipes.saveStudioDraft(foreign, photos[0].id); // written behind the session's back
    clock.advance(platform::seconds(1)); // the cancelled debounce writes nothing more
    EXPECT_EQ(recipes.studioDraft(photos[0].id), foreign);
}

} // namespace
} // namespace borealith::framing::testing
