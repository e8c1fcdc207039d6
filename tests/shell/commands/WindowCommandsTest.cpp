// The window's commands as a person meets them: each key bound once where it works, the palette
// built from the commands, and the keys that used to be swallowed or bound twice, or lost to
// focus left behind.
#include "shell/WindowFixture.h"

#include "appcore/commands/CommandShortcuts.h"
#include "browser/LibraryBrowserView.h"
#include "browser/model/LibraryDisplayMode.h"
#include "browser/chrome/LibraryHeaderView.h"
#include "browser/model/LibraryModel.h"
#include "browser/chrome/ModeSwitcher.h"
#include "framing/FramingSession.h"
#include "l10n/AppL10n.h"
#include "magazine/MagazineCompositionView.h"
#include "platform/defaults/UserDefaults.h"
#include "shell/palette/CommandPaletteController.h"
#include "shell/palette/CommandPaletteView.h"
#include "shell/palette/PaletteRanking.h"
#include "shell/content/ContentViewController.h"
#include "shell/ShellViewController.h"
#include "ui/commands/CommandActions.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QTest>

#include <map>
#include <set>

using namespace borealith;
using namespace borealith::shell;
using appcore::KeyScope;

namespace {

using WindowCommandsTest = borealith::testing::WindowTest;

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
            EXPECT_EQ(entry.title, command->titleFor({}, appcore::CommandPlace::palette).key) << entry.id.toStdString();
            EXPECT_EQ(entry.shortcut, appcore::shortcutText(entry.id)) << entry.id.toStdString();
        }
        for (const appcore::Command& command : shell->commands().commands()) {
            if (!command.places.testFlag(appcore::CommandPlace::palette) || !command.offeredFor()) continue;
            EXPECT_TRUE(ids.contains(command.id)) << state << ": " << command.id.toStdString() << " missing";
        }
    };
    check("library");
    library().setCurrentPhotoID(photos[1]); // the keyboard moved to a photo
    check("library with a current photo");
    openStage();
    check("stage");
    content().stage().toggleFraming();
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
    content().stage().toggleFraming();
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
    content().stage().toggleInspectorFromStage();
    runPaletteCommand(QStringLiteral("stage-close"));
    EXPECT_FALSE(stage->presented);
}

// From the keyboard alone the palette opens the photo the keyboard is on, and exports what is
// framed: "export" (or "导出") finds File › Export…, "frame" Add Frame before the Framed
// collection.
TEST_F(WindowCommandsTest, ThePaletteOpensTheCurrentPhotoExportsAndFindsAddFrameFirst)
{
    const auto ranked = [&](const QString& query) {
        const l10n::AppLanguage english = l10n::AppLanguage::english;
        QStringList ids;
        for (const PaletteCommand& command :
             shell::rankedCommands(shell->makePaletteCommands(), query,
                                   [english](const QString& title) { return l10n::AppL10n::string(title, english); }))
            ids << command.id;
        return ids;
    };
    EXPECT_FALSE(paletteIDs().contains("open")) << "no photo is current yet";
    library().setCurrentPhotoID(photos[2]);
    EXPECT_EQ(ranked("open").value(0), "open");
    runPaletteCommand("open");
    settle();
    EXPECT_TRUE(stage->presented);
    EXPECT_EQ(library().stagePhotoID(), photos[2]);
    EXPECT_FALSE(paletteIDs().contains("open")) << "the stage shows it already";
    EXPECT_FALSE(paletteIDs().contains("export"));

    EXPECT_EQ(ranked("frame").value(0), "stage-frame");
    EXPECT_LT(ranked("frame").indexOf("stage-frame"), ranked("frame").indexOf("go-framed"));
    content().stage().toggleFraming();
    settle();
    EXPECT_EQ(ranked("export").value(0), "export");
    EXPECT_EQ(ranked(QStringLiteral("导出")).value(0), "export");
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

// A text field keeps its own editing keys: Ctrl+Z there undoes the typing, not the window's step;
// with no typing left to take back, the window's step is next.
TEST_F(WindowCommandsTest, ATextFieldKeepsItsEditingKeys)
{
    startFraming();
    auto& session = *library().framing();
    const framemodel::FramePreset before = session.configuration().preset;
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
    press(Qt::CTRL | Qt::Key_Z);
    EXPECT_EQ(session.configuration().preset, before);
    EXPECT_EQ(QApplication::focusWidget(), field);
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

// The window opens with the keyboard on the photos, and the palette closed with Escape gives it
// back to them in every display mode: no control of the window takes it (nor draws a focus ring).
TEST_F(WindowCommandsTest, EscapeFromThePaletteGivesTheFocusBackToThePhotos)
{
    browser::LibraryBrowserView& libraryView = *content().browser();
    ASSERT_EQ(QApplication::focusWidget(), libraryView.currentBrowser());
    for (const browser::LibraryDisplayMode mode : browser::allLibraryDisplayModes) {
        SCOPED_TRACE(browser::rawValue(mode).toStdString());
        QTest::mouseClick(libraryView.header()->modeSwitcher()->segment(mode), Qt::LeftButton);
        settle();
        ASSERT_EQ(library().displayMode(), mode);
        QWidget* photosView = libraryView.currentBrowser();
        ASSERT_EQ(QApplication::focusWidget(), photosView);

        press(Qt::CTRL | Qt::Key_K);
        ASSERT_TRUE(shell->palette().isShown());
        QTest::keyClick(shell->palette().view()->searchField(), Qt::Key_Escape);
        settle();
        EXPECT_FALSE(shell->palette().isShown());
        EXPECT_EQ(QApplication::focusWidget(), photosView);
    }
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
    EXPECT_TRUE(byName->isChecked());
    EXPECT_FALSE(shell->commandActions().action(QStringLiteral("sort-captureDateDescending"))->isChecked());
    QList<QUuid> shown = content().shownPhotoIDs();
    QStringList names;
    for (const QUuid& id : shown) names << store->photo(id)->filename;
    QStringList sorted = names;
    std::sort(sorted.begin(), sorted.end(), std::greater<>());
    EXPECT_EQ(names, sorted);
    // Kept where the window's library keeps its choices.
    EXPECT_EQ(harness.defaults->stringValue(browser::LibraryDefaultsKeys::sortOrder),
              QStringLiteral("filenameDescending"));
}

// The menu bar's items are enabled, and "选择照片" titled, from the window's library: the photos on
// show, selection mode, the selection and framing.
TEST_F(WindowCommandsTest, TheMenuBarFollowsTheLibrarysState)
{
    const QStringList ids{"select", "select-all",      "clear-selection",        "stage-frame",
                          "export", "edit-select-all", "sort-filenameAscending", "density-large"};
    const auto enabled = [&] {
        shell->commandActions().refresh(); // as a menu does when it opens
        QStringList on;
        for (const QString& id : ids)
            if (shell->commandActions().action(id)->isEnabled()) on << id;
        return on;
    };
    const auto selectTitle = [&] { return shell->commandActions().action(QStringLiteral("select"))->text(); };
    EXPECT_EQ(enabled(), (QStringList{"select", "edit-select-all", "sort-filenameAscending", "density-large"}));
    EXPECT_EQ(selectTitle(), QStringLiteral("选择照片"));

    library().toggleSelectionMode();
    settle();
    EXPECT_EQ(enabled(),
              (QStringList{"select", "select-all", "edit-select-all", "sort-filenameAscending", "density-large"}));
    EXPECT_EQ(selectTitle(), QStringLiteral("完成选择"));
    library().toggleSelection(photos[0]);
    settle();
    EXPECT_EQ(enabled(),
              (QStringList{"select", "select-all", "clear-selection", "stage-frame", "edit-select-all",
                           "sort-filenameAscending", "density-large"}));

    // Nothing on show: selection mode can still be left.
    library().setQuery(QStringLiteral("nothing"));
    settle();
    EXPECT_EQ(enabled(), (QStringList{"select", "sort-filenameAscending", "density-large"}));
    library().toggleSelectionMode();
    settle();
    EXPECT_TRUE(enabled().isEmpty());

    library().setQuery(QString());
    settle();
    startFraming();
    EXPECT_TRUE(enabled().contains(QStringLiteral("export")));
    content().stage().exitFraming();
    settle();
    EXPECT_FALSE(enabled().contains(QStringLiteral("export")));
}

// A drag of a cover's text layer, like a click, hands the keyboard to the layer's text in the
// inspector; Ctrl+Z then undoes the drag at once, as the text has nothing of its own to take
// back, and once something is typed there it undoes the typing first.
TEST_F(WindowCommandsTest, CtrlZUndoesACoverDragAtOnce)
{
    using framemodel::MagazineTextRole;
    magazine::installMagazineCoverComposition();
    QImage source(600, 400, QImage::Format_RGB32);
    source.fill(Qt::darkCyan);
    services->renderer.previews[photos[0]] = source;
    startFraming();
    auto& session = *library().framing();
    session.setMode(framemodel::EditorMode::magazine);
    session.commitUndoCheckpoint();
    ASSERT_TRUE(QTest::qWaitFor([&] { return content().stage().textLayerRect(MagazineTextRole::title).has_value(); },
                                5000));
    const auto titleLayer = [&] {
        for (const framemodel::MagazineTextLayer& layer : session.magazine().currentLayers())
            if (layer.role == MagazineTextRole::title) return layer;
        return framemodel::MagazineTextLayer{};
    };
    const QPointF before(titleLayer().x, titleLayer().y);
    const QPointF title = content().stage().textLayerRect(MagazineTextRole::title)->center();

    // A click on the layer hands the keyboard to its text in the inspector.
    stage->setFocusPolicy(Qt::StrongFocus);
    stage->setFocus(Qt::MouseFocusReason); // as the stage does on every press
    ASSERT_TRUE(content().stage().beginDrag(title));
    content().stage().cancelDrag();
    settle();
    ASSERT_NE(QApplication::focusWidget(), stage);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Y")); // typed before the drag
    session.commitUndoCheckpoint(); // as typing that has settled
    const QString typed = titleLayer().text;

    // A drag: pressed on the stage, moved, released.
    stage->setFocus(Qt::MouseFocusReason);
    ASSERT_TRUE(content().stage().beginDrag(title));
    content().stage().moveDrag({0.1, 0.05});
    content().stage().endDrag();
    settle();
    QWidget* text = QApplication::focusWidget();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->objectName(), QStringLiteral("magazine-layer-text"));
    ASSERT_NE(QPointF(titleLayer().x, titleLayer().y), before);
    press(Qt::CTRL | Qt::Key_Z);
    EXPECT_EQ(QPointF(titleLayer().x, titleLayer().y), before);
    EXPECT_EQ(titleLayer().text, typed) << "the drag is taken back before what was typed earlier";
    EXPECT_EQ(QApplication::focusWidget(), text);

    // Typing there is the text's own to take back first.
    QTest::keyClicks(text, QStringLiteral("X"));
    ASSERT_EQ(titleLayer().text, typed + QStringLiteral("X"));
    press(Qt::CTRL | Qt::Key_Z);
    EXPECT_EQ(titleLayer().text, typed);
}

// Switching the display mode with the mouse leaves the keyboard on the photos: no segment keeps
// it (nor draws a focus ring), and Ctrl+C copies the selection.
TEST_F(WindowCommandsTest, CtrlCCopiesAfterAMouseModeSwitch)
{
    browser::LibraryBrowserView& libraryView = *content().browser();
    libraryView.currentBrowser()->setFocus(Qt::MouseFocusReason);
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    press(Qt::CTRL | Qt::Key_C); // nothing selected: nothing copied
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("before"));

    library().setSelection({photos[1], photos[2]});
    QAbstractButton* canvas = libraryView.header()->modeSwitcher()->segment(browser::LibraryDisplayMode::canvas);
    QTest::mouseClick(canvas, Qt::LeftButton);
    settle();
    ASSERT_EQ(library().displayMode(), browser::LibraryDisplayMode::canvas);
    EXPECT_FALSE(canvas->hasFocus());
    EXPECT_EQ(QApplication::focusWidget(), libraryView.currentBrowser());

    press(Qt::CTRL | Qt::Key_C);
    ASSERT_TRUE(QTest::qWaitFor([] { return QGuiApplication::clipboard()->mimeData()->hasUrls(); }, 5000));
    EXPECT_EQ(QGuiApplication::clipboard()->mimeData()->urls(),
              (QList<QUrl>{*store->photo(photos[1])->fileURL, *store->photo(photos[2])->fileURL}));
}
