// The window's commands as a person meets them: each key bound once where it works, the palette
// built from the commands, and the keys that used to be swallowed or bound twice.
#include "shell/FakeFramingServices.h"
#include "shell/FakeStage.h"
#include "shell/ShellFixture.h"

#include "appcore/commands/CommandShortcuts.h"
#include "browser/LibraryModel.h"
#include "framing/FramingSession.h"
#include "platform/defaults/UserDefaults.h"
#include "shell/CommandPaletteController.h"
#include "shell/ContentViewController.h"
#include "shell/ShellViewController.h"
#include "ui/CommandActions.h"
#include "ui/DesktopSettings.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

#include <map>
#include <set>

using namespace borealith;
using namespace borealith::shell;
using appcore::KeyScope;

namespace {

class WindowCommandsTest : public borealith::testing::ShellTest {
protected:
    std::unique_ptr<borealith::testing::FakeFramingServices> services;
    borealith::testing::FakeStage* stage = nullptr;
    std::unique_ptr<ShellViewController> shell;
    QList<QUuid> photos;

    void SetUp() override
    {
        ShellTest::SetUp();
        ui::DesktopSettings::shared().setForTesting(std::nullopt, /*animations*/ false);
        makeModel();
        addFolder("Trip", 4);
        services = std::make_unique<borealith::testing::FakeFramingServices>(*store, *preferences, *recipes);
        browser::AppStores stores = model->stores();
        model.reset(); // the shell makes the window's own model
        ShellOptions options;
        options.defaults = harness.defaults.get();
        options.chooseImportPaths = [](QWidget*) { return QStringList{}; };
        options.makeSession = [this](const QList<QUuid>& targets, const QUuid& current) {
            return services->session(targets, current);
        };
        options.stage = stage = new borealith::testing::FakeStage;
        shell = std::make_unique<ShellViewController>(stores, options);
        shell->resize(1400, 800);
        shell->show();
        shell->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(shell.get()));
        ASSERT_TRUE(QTest::qWaitFor([&] { return shell->content()->shownPhotoIDs().size() == 4; }, 5000));
        photos = shell->content()->shownPhotoIDs();
        settle();
    }
    void TearDown() override
    {
        shell.reset();
        services.reset();
        ui::DesktopSettings::shared().setForTesting(std::nullopt, true);
        ShellTest::TearDown();
    }

    browser::LibraryModel& library() const { return shell->model(); }
    ContentViewController& content() const { return *shell->content(); }

    void openStage() { content().openStage(photos[0], std::nullopt, std::nullopt); }
    void startFraming()
    {
        openStage();
        content().toggleFraming();
        settle();
    }

    QStringList paletteIDs() const
    {
        QStringList ids;
        for (const PaletteCommand& command : shell->makePaletteCommands()) ids << command.id;
        return ids;
    }
    void runPaletteCommand(const QString& id) const
    {
        for (const PaletteCommand& command : shell->makePaletteCommands())
            if (command.id == id) return command.run();
        ADD_FAILURE() << "no palette command " << id.toStdString();
    }
    // Presses keys where the focus is, as a person at the keyboard does.
    static void press(QKeyCombination keys)
    {
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
        ASSERT_NE(target, nullptr);
        QTest::keyClick(target, keys.key(), keys.keyboardModifiers());
        settle();
    }
};

QString keyName(const QKeySequence& keys)
{
    return keys.toString(QKeySequence::PortableText);
}

} // namespace

// The table itself: within what can be active at once (the window's and the app's keys, plus
// one of the narrower scopes), a key runs one command.
TEST_F(WindowCommandsTest, TheShortcutTableBindsEachKeyOnceWhereItWorks)
{
    const auto keysIn = [](std::initializer_list<KeyScope> scopes) {
        std::map<QString, QStringList> commandsByKey;
        for (const appcore::ShortcutBinding& binding : appcore::shortcutTable())
            if (std::find(scopes.begin(), scopes.end(), binding.scope) != scopes.end())
                for (const QKeySequence& keys : binding.keys) commandsByKey[keyName(keys)] << binding.command;
        return commandsByKey;
    };
    for (const KeyScope narrow : {KeyScope::window, KeyScope::stage, KeyScope::selectionBar, KeyScope::unhandled}) {
        for (const auto& [key, commands] : keysIn({KeyScope::application, KeyScope::window, narrow}))
            EXPECT_EQ(QSet<QString>(commands.begin(), commands.end()).size(), 1)
                << key.toStdString() << " runs " << commands.join(", ").toStdString();
    }
    // Every command the table names is one of the window's (the stage's own keys excepted).
    for (const appcore::ShortcutBinding& binding : appcore::shortcutTable()) {
        if (binding.scope == KeyScope::stage) continue;
        EXPECT_NE(shell->commands().fixed(binding.command), nullptr) << binding.command.toStdString();
    }
}

// What the window really binds: every shortcut of every action and button in it, with the
// framing inspector and the selection bar up, is one of the table's and is bound once.
TEST_F(WindowCommandsTest, EveryBoundKeyComesFromTheTableAndIsBoundOnce)
{
    startFraming();
    library().setInspectorVisible(true);
    settle();
    std::map<QString, std::set<const QObject*>> owners;
    const auto record = [&](const QObject* owner, const QList<QKeySequence>& keys) {
        for (const QKeySequence& key : keys)
            if (!key.isEmpty()) owners[keyName(key)].insert(owner);
    };
    QList<QWidget*> widgets = shell->findChildren<QWidget*>();
    widgets << shell.get();
    for (QWidget* widget : widgets) {
        if (qobject_cast<QMenu*>(widget)) continue; // a menu's items work only while it is open
        for (const QAction* action : widget->actions()) record(action, action->shortcuts());
        if (const auto* button = qobject_cast<QAbstractButton*>(widget)) record(button, {button->shortcut()});
    }
    QSet<QString> tableKeys;
    for (const appcore::ShortcutBinding& binding : appcore::shortcutTable())
        for (const QKeySequence& keys : binding.keys) tableKeys << keyName(keys);
    for (const auto& [key, bound] : owners) {
        EXPECT_EQ(bound.size(), 1u) << key.toStdString() << " is bound " << bound.size() << " times";
        EXPECT_TRUE(tableKeys.contains(key)) << key.toStdString() << " is bound outside the shortcut table";
    }
    EXPECT_TRUE(owners.count(QStringLiteral("Ctrl+Shift+Z")));
    EXPECT_TRUE(owners.count(QStringLiteral("Ctrl+Y")));
}

// Every palette row is a command of the window with the command's own title and key, and every
// command the palette offers in a state is listed in it.
TEST_F(WindowCommandsTest, ThePaletteListsTheWindowsCommandsAndNothingElse)
{
    QSet<QString> listedSomewhere;
    const auto check = [&](const char* state) {
        const std::vector<PaletteCommand> listed = shell->makePaletteCommands();
        QStringList ids;
        for (const PaletteCommand& entry : listed) {
            ids << entry.id;
            listedSomewhere << entry.id;
            const std::optional<appcore::Command> command = shell->commands().find(entry.id);
            ASSERT_TRUE(command.has_value()) << state << ": " << entry.id.toStdString();
            EXPECT_TRUE(command->places.testFlag(appcore::CommandPlace::palette)) << entry.id.toStdString();
            EXPECT_EQ(entry.title, command->titleFor().key) << entry.id.toStdString();
            EXPECT_EQ(entry.shortcut, appcore::shortcutText(entry.id)) << entry.id.toStdString();
        }
        for (const appcore::Command& command : shell->commands().commands()) {
            if (!command.places.testFlag(appcore::CommandPlace::palette) || !command.offeredFor()) continue;
            EXPECT_TRUE(ids.contains(command.id)) << state << ": " << command.id.toStdString() << " missing";
        }
    };
    check("library");
    openStage();
    check("stage");
    content().toggleFraming();
    check("framing");
    for (const appcore::Command* command : shell->commands().fixedCommands()) {
        if (!command->places.testFlag(appcore::CommandPlace::palette)) continue;
        EXPECT_TRUE(listedSomewhere.contains(command->id)) << command->id.toStdString() << " is never listed";
    }
}

TEST_F(WindowCommandsTest, TheStageAddsItsCommandsToThePalette)
{
    EXPECT_FALSE(paletteIDs().contains(QStringLiteral("stage-next")));
    openStage();
    EXPECT_EQ(paletteIDs().mid(0, 4), (QStringList{"stage-frame", "stage-next", "stage-previous", "stage-close"}));
    content().toggleFraming();
    const QStringList framing = paletteIDs();
    EXPECT_EQ(framing.mid(0, 4),
              (QStringList{"stage-next", "stage-previous", "stage-close", "template-frame-no_frame"}));
    EXPECT_EQ(framing.filter(QStringLiteral("template-")).size(), 28 + 12);
    EXPECT_FALSE(framing.contains(QStringLiteral("stage-frame")));
    for (const PaletteCommand& command : shell->makePaletteCommands()) {
        if (command.id != "stage-next") continue;
        EXPECT_EQ(command.shortcut, QStringLiteral("→"));
    }

    // "stage-close" closes at once, even with an inspector opened from the stage.
    content().toggleInspectorFromStage();
    runPaletteCommand(QStringLiteral("stage-close"));
    EXPECT_FALSE(stage->presented);
}

// Ctrl+Z undoes the last step, and both Ctrl+Shift+Z and Ctrl+Y redo it; the Edit menu names it.
TEST_F(WindowCommandsTest, UndoAndRedoRunFromTheirKeysAndNameTheStep)
{
    startFraming();
    auto& session = *library().framing();
    const framemodel::FramePreset before = session.configuration().preset;
    session.applyPreset(framemodel::FramePreset::film);
    session.commitUndoCheckpoint();
    stage->widget()->setFocus();
    settle();
    QAction* undo = shell->commandActions().action(QStringLiteral("undo"));
    QAction* redo = shell->commandActions().action(QStringLiteral("redo"));
    EXPECT_EQ(undo->text(), QStringLiteral("撤销“调整边框”"));
    EXPECT_FALSE(redo->isEnabled());

    press(Qt::CTRL | Qt::Key_Z);
    EXPECT_EQ(session.configuration().preset, before);
    EXPECT_EQ(redo->text(), QStringLiteral("重做“调整边框”"));
    press(Qt::CTRL | Qt::SHIFT | Qt::Key_Z);
    EXPECT_EQ(session.configuration().preset, framemodel::FramePreset::film);
    press(Qt::CTRL | Qt::Key_Z);
    EXPECT_EQ(session.configuration().preset, before);
    press(Qt::CTRL | Qt::Key_Y);
    EXPECT_EQ(session.configuration().preset, framemodel::FramePreset::film);
}

// A text field keeps its own editing keys: Ctrl+Z there undoes the typing, not the window's step.
TEST_F(WindowCommandsTest, ATextFieldKeepsItsEditingKeys)
{
    startFraming();
    auto& session = *library().framing();
    session.applyPreset(framemodel::FramePreset::film);
    session.commitUndoCheckpoint();
    auto* field = new QLineEdit(shell.get());
    field->show();
    field->setFocus();
    settle();
    QTest::keyClicks(field, QStringLiteral("abc"));
    press(Qt::CTRL | Qt::Key_Z);
    EXPECT_TRUE(field->text().isEmpty());
    EXPECT_EQ(session.configuration().preset, framemodel::FramePreset::film);
    EXPECT_EQ(shell->commandActions().action(QStringLiteral("undo"))->text(), QStringLiteral("撤销"));
}

// Ctrl+K opens the palette and, typed in its field, closes it again; from a text field the
// palette opens too, and what is typed next goes to the palette's query.
TEST_F(WindowCommandsTest, CtrlKOpensAndClosesThePaletteFromAnywhere)
{
    press(Qt::CTRL | Qt::Key_K);
    ASSERT_TRUE(shell->palette().isShown());
    EXPECT_EQ(QApplication::focusWidget(), shell->palette().view()->searchField());
    press(Qt::CTRL | Qt::Key_K);
    EXPECT_FALSE(shell->palette().isShown());

    auto* field = new QLineEdit(shell.get());
    field->show();
    field->setFocus();
    settle();
    QTest::keyClicks(field, QStringLiteral("Cover"));
    field->setCursorPosition(0);
    press(Qt::CTRL | Qt::Key_K);
    ASSERT_TRUE(shell->palette().isShown());
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("grid"));
    EXPECT_EQ(field->text(), QStringLiteral("Cover"));
    EXPECT_EQ(shell->palette().view()->query(), QStringLiteral("grid"));
}

// View › Sort Photos re-sorts the library, keeps the choice, and the command's check mark follows.
TEST_F(WindowCommandsTest, ChoosingASortOrderSortsKeepsAndTicksIt)
{
    QAction* byName = shell->commandActions().action(QStringLiteral("sort-filenameDescending"));
    ASSERT_NE(byName, nullptr);
    ASSERT_TRUE(byName->isEnabled());
    byName->trigger();
    settle();
    EXPECT_EQ(library().sortOrder(), library::PhotoSortOrder::filenameDescending);
    EXPECT_EQ(context.sortOrder(), library::PhotoSortOrder::filenameDescending);
    EXPECT_TRUE(byName->isChecked());
    EXPECT_FALSE(shell->commandActions().action(QStringLiteral("sort-captureDateDescending"))->isChecked());
    QList<QUuid> shown = content().shownPhotoIDs();
    QStringList names;
    for (const QUuid& id : shown) names << store->photo(id)->filename;
    QStringList sorted = names;
    std::sort(sorted.begin(), sorted.end(), std::greater<>());
    EXPECT_EQ(names, sorted);
    // Kept where the window's library keeps its choices.
    EXPECT_EQ(platform::UserDefaults::standard().stringValue(browser::LibraryDefaultsKeys::sortOrder),
              QStringLiteral("filenameDescending"));
}
