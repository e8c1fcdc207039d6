// The window's commands over a fake window: what each asks of the window, when it is offered and
// enabled, and what it does there, without the split view, the stage or the browsers.
#include "shell/ShellFixture.h"

#include "appcore/AppRoute.h"
#include "framing/UndoManager.h"
#include "shell/commands/CommandWindow.h"
#include "shell/commands/WindowCommands.h"

#include <QWidget>

#include <functional>
#include <memory>

using namespace borealith;
using shell::WindowCommands;

namespace {

// Answers as a window in the state the test sets, and writes down what the commands ask of it.
class FakeCommandWindow : public shell::CommandWindow {
public:
    // A real widget, because widget() has to hand one out. It has no parent, so it lives and dies
    // with the fake.
    QWidget host;
    bool stageOpen = false;
    bool failedThumbnail = false;
    double scale = 1;
    // Calls in the order they arrive, with an argument added where a test needs it. Tests compare
    // the whole list, so an unexpected extra call fails them just as a missing one does.
    QStringList calls;

    // The interface asks for a mutable pointer from a const method. The cast is well defined as
    // long as the fake itself is not a const object, as in the fixture below.
    QWidget* widget() const override { return const_cast<QWidget*>(&host); }
    bool isStageOpen() const override { return stageOpen; }
    void openStage(const QUuid&) override { calls << "openStage"; }
    // The sign is the direction: "stepStage 1" goes to the next photo, "stepStage -1" to the
    // previous one.
    void stepStage(int count) override { calls << QStringLiteral("stepStage %1").arg(count); }
    void closeStage() override { calls << "closeStage"; }
    // Recorded apart from closeStage: stage-close asks for that one, a display mode chosen on the
    // stage for this one.
    void leaveStage() override { calls << "leaveStage"; }
    void toggleFraming() override { calls << "toggleFraming"; }
    void finishFraming() override { calls << "finishFraming"; }
    void centerPhoto() override { calls << "centerPhoto"; }
    bool hasFailedThumbnail(const QUuid&) const override { return failedThumbnail; }
    void reloadThumbnail(const QUuid&) override { calls << "reloadThumbnail"; }
    double wallScale() const override { return scale; }
    void openContactSheet(const QList<QUuid>& photos) override
    {
        calls << QStringLiteral("openContactSheet %1").arg(photos.size());
    }
    void dismiss() override { calls << "dismiss"; }
    void openSettings() override { calls << "openSettings"; }
    void importFromPanel() override { calls << "importFromPanel"; }
    void togglePalette() override { calls << "togglePalette"; }
};

class WindowCommandRulesTest : public borealith::testing::ShellTest {
protected:
    // Declared before commands, which are built on it: members are destroyed in reverse order, so
    // the window outlives them.
    FakeCommandWindow window;
    // The same manager is handed to the commands, so a step a test registers here is the one undo
    // and redo act on.
    std::shared_ptr<framing::UndoManager> history = std::make_shared<framing::UndoManager>();
    std::unique_ptr<WindowCommands> commands;
    QList<QUuid> photos;

    void SetUp() override
    {
        // The order matters: the base fixture first, then the model, then the folder, since the
        // ids below are read from what the model shows by then.
        ShellTest::SetUp();
        makeModel();
        addFolder("Trip", 3);
        for (const photo::PhotoAsset& photo : model->visiblePhotos()) photos << photo.id;
        commands = std::make_unique<WindowCommands>(window, *model, history, WindowCommands::Updates{});
    }
    void TearDown() override
    {
        // The commands were built on the base fixture's model, so they go before the base tears
        // down.
        commands.reset();
        ShellTest::TearDown();
    }

    // The stage as the window shows it: open on the first photo, or closed.
    void setStage(bool open)
    {
        // The window's flag and the model's stage photo change together, so a command sees the
        // same state whichever of the two it consults.
        window.stageOpen = open;
        model->setStagePhotoID(open ? std::optional<QUuid>(photos[0]) : std::nullopt);
    }
    const appcore::Command& command(const QString& id) const
    {
        const appcore::Command* found = commands->registry().fixed(id);
        EXPECT_NE(found, nullptr) << id.toStdString();
        // EXPECT_NE records an unknown id but does not stop, and ASSERT_NE cannot be used in a
        // function that returns a value. The empty command stands in so that null is not
        // dereferenced; it is static because a reference to it is returned.
        static const appcore::Command none;
        return found ? *found : none;
    }
    QStringList paletteIDs() const
    {
        QStringList ids;
        for (const shell::PaletteCommand& entry : commands->paletteCommands()) ids << entry.id;
        return ids;
    }
};

// Offered and enabled are independent: stage-next in the library is not offered yet enabled, while
// dismiss with nothing to dismiss is offered yet disabled.
struct RuleCase {
    const char* name;
    const char* command;
    bool stageOpen;
    int targetPhotos; // the photos a context menu was opened on; 0 for the menu bar, palette, keys
    bool offered;
    bool enabled;
    // Empty also for a command that runs but works on the model alone, such as edit-select-all in
    // the library.
    QStringList asked; // what running it (when offered and enabled) asks of the window
    bool inspectorVisible = false;
    // Rows are filled by position, so one that sets this must spell out inspectorVisible too.
    bool failedThumbnail = false;
};

} // namespace

TEST_F(WindowCommandRulesTest, EachCommandIsOfferedEnabledAndRunAsTheWindowStands)
{
    const RuleCase cases[] = {
        {"the next photo on the stage", "stage-next", true, 0, true, true, {"stepStage 1"}},
        {"the previous photo on the stage", "stage-previous", true, 0, true, true, {"stepStage -1"}},
        {"no stepping in the library", "stage-next", false, 0, false, true, {}},
        {"back to the library", "stage-close", true, 0, true, true, {"closeStage"}},
        {"framing the photo on the stage", "stage-frame", true, 0, true, true, {"toggleFraming"}},
        {"nothing to frame in the library", "stage-frame", false, 0, false, false, {}},
        {"a display mode leaves the stage first", "mode-canvas", true, 0, true, true, {"leaveStage"}},
        {"a display mode in the library", "mode-canvas", false, 0, true, true, {}},
        {"Escape hides the inspector", "dismiss", false, 0, true, true, {"dismiss"}, true},
        {"Escape leaves the stage to the stage", "dismiss", true, 0, true, false, {}, true},
        {"Escape with nothing to dismiss", "dismiss", false, 0, true, false, {}},
        {"importing asks the window's panel", "import", false, 0, true, true, {"importFromPanel"}},
        {"settings", "settings", false, 0, true, true, {"openSettings"}},
        {"the sample collections' settings", "sample-settings", false, 0, true, true, {"openSettings"}},
        {"the palette", "palette", false, 0, true, true, {"togglePalette"}},
        {"opening a photo from its menu", "open", false, 1, true, true, {"openStage"}},
        {"no opening of several photos", "open", false, 2, false, true, {}},
        {"a failed thumbnail is reloaded", "reload-thumbnail", false, 1, true, true, {"reloadThumbnail"}, false, true},
        {"a thumbnail that came needs no reload", "reload-thumbnail", false, 1, false, true, {}},
        {"a contact sheet of several photos", "contact-sheet", false, 2, true, true, {"openContactSheet 2"}},
        {"no contact sheet of one photo", "contact-sheet", false, 1, false, true, {}},
        {"selecting all on the stage", "edit-select-all", true, 0, true, false, {}},
        {"selecting all in the library", "edit-select-all", false, 0, true, true, {}},
    };
    // The rows share one fixture, and only the state set at the top of the loop is renewed.
    // Display mode and selection carry over: selecting all comes last, because "nothing to frame
    // in the library" expects no selection.
    for (const RuleCase& c : cases) {
        SCOPED_TRACE(c.name);
        setStage(c.stageOpen);
        model->setInspectorVisible(c.inspectorVisible);
        window.failedThumbnail = c.failedThumbnail;
        window.calls.clear();
        // A count of 0 gives an empty target, 2 gives the first two photos.
        const appcore::CommandTarget target = photos.mid(0, c.targetPhotos);
        const appcore::Command& rule = command(QString::fromLatin1(c.command));
        // Both answers are taken before the command runs, as running it can change the state they
        // depend on.
        EXPECT_EQ(rule.offeredFor(target), c.offered);
        EXPECT_EQ(rule.enabledFor(target), c.enabled);
        if (c.offered && c.enabled) rule.perform(target);
        // Compared before settle(), so a command has to ask the window during perform() itself,
        // not later from the event loop.
        EXPECT_EQ(window.calls, c.asked);
        settle();
    }
}

TEST_F(WindowCommandRulesTest, ADisplayModeAndTheSelectionReachTheModel)
{
    setStage(true);
    command("mode-infinity").perform();
    EXPECT_EQ(model->displayMode(), browser::LibraryDisplayMode::infinity);
    EXPECT_TRUE(command("mode-infinity").checked());
    EXPECT_FALSE(command("mode-grid").checked());

    // The fake only notes leaveStage, so the stage stays open after the mode change until it is
    // closed here.
    setStage(false);
    command("edit-select-all").perform();
    EXPECT_EQ(model->selectedIDs().size(), photos.size());
    // From the menu bar, the selection is framed in the batch editor.
    command("stage-frame").perform();
    EXPECT_EQ(context.requestedRoute(), appcore::AppRoute::batchEditor(model->selectedIDs()));
    // From a photo's menu, that photo alone, in the editor.
    command("stage-frame").perform({photos[1]});
    // All the photos are still selected here, so this also shows that an explicit target wins over
    // the selection.
    EXPECT_EQ(context.requestedRoute(), appcore::AppRoute::editor(photos[1]));
}

TEST_F(WindowCommandRulesTest, ThePaletteOffersTheStagesCommandsOnlyOnTheStage)
{
    const QStringList stageOnly{"stage-next", "stage-previous", "stage-close", "stage-frame"};
    // Nothing is selected here, which matters for stage-frame: with a selection it has work to do
    // in the library too.
    const QStringList inTheLibrary = paletteIDs();
    for (const QString& id : stageOnly) EXPECT_FALSE(inTheLibrary.contains(id)) << id.toStdString();
    EXPECT_TRUE(inTheLibrary.contains("mode-grid"));
    EXPECT_TRUE(inTheLibrary.contains("settings"));
    EXPECT_FALSE(inTheLibrary.contains("palette")) << "the palette does not list itself";

    setStage(true);
    // The list is a snapshot, so it is fetched again once the stage is open.
    const QStringList onTheStage = paletteIDs();
    for (const QString& id : stageOnly) EXPECT_TRUE(onTheStage.contains(id)) << id.toStdString();
    // The palette runs the command it lists.
    for (const shell::PaletteCommand& entry : commands->paletteCommands())
        if (entry.id == "stage-close") entry.run();
    EXPECT_EQ(window.calls, QStringList{"closeStage"});
}

TEST_F(WindowCommandRulesTest, UndoAndRedoFollowTheWindowsHistory)
{
    // A value whose every change registers the change back, as the framing history does.
    int value = 0;
    // A named std::function, so that the undo step can call it again. The step captures the value
    // from before the change: set(1) at 0 registers set(0), and undoing that registers set(1),
    // which becomes the redo step.
    std::function<void(int)> set = [&](int to) {
        history->registerUndo(this, [&set, from = value] { set(from); });
        history->setActionName(QStringLiteral("调整边框"));
        value = to;
    };
    const appcore::Command& undo = command("undo");
    const appcore::Command& redo = command("redo");
    EXPECT_FALSE(undo.enabledFor());
    set(1);
    EXPECT_TRUE(undo.enabledFor());
    // The key is the untranslated pattern; the placeholder is still in it, not the action name set
    // above.
    EXPECT_EQ(undo.titleFor().key, QStringLiteral("撤销“%@”"));
    undo.perform();
    EXPECT_EQ(value, 0);
    // The change registered while undoing went to redo, not back onto the undo side.
    EXPECT_FALSE(undo.enabledFor());
    ASSERT_TRUE(redo.enabledFor());
    redo.perform();
    EXPECT_EQ(value, 1);
}

TEST_F(WindowCommandRulesTest, AKeyNothingTookRunsItsCommandOnlyWhileItIsEnabled)
{
    EXPECT_FALSE(commands->runUnhandledKey(QKeyCombination(Qt::Key_Escape))) << "nothing to dismiss";
    model->setInspectorVisible(true);
    EXPECT_TRUE(commands->runUnhandledKey(QKeyCombination(Qt::Key_Escape)));
    // The calls are not cleared in between, so a single entry also proves that the first Escape
    // asked nothing of the window.
    EXPECT_EQ(window.calls, QStringList{"dismiss"});
    EXPECT_FALSE(commands->runUnhandledKey(QKeyCombination(Qt::Key_F13))) << "a key of no command";
}

TEST_F(WindowCommandRulesTest, TheWallsZoomShowsItsScale)
{
    // Set after the commands were built, so the title has to read the scale when asked: 1.5
    // becomes 150%.
    window.scale = 1.5;
    EXPECT_EQ(command("zoom-scale").titleFor({}, appcore::CommandPlace::footerMenu).key, QStringLiteral("150%"));
}
