// The window's commands, each declared once: the menu bar, the command palette, the context
// menus and the keys all show these. Where each part lives:
//   appcore/commands/Command.h, CommandRegistry.h   what a command is, and the window's list
//   appcore/commands/CommandShortcuts.cpp           every key, by command id and where it works
//   ui/CommandActions                               the Qt actions and menu items made from them
//   app/AppMenuBar.cpp                              the menu bar's layout, by command id
//   shell/ShellPaletteCommands.cpp                  the palette's list, in the order declared here
//   shell/ShellPhotoCommands.cpp                    the commands on photos, and the layouts of the
//                                                   browsers' photo menus and the stage's menu
//   shell/ShellLibraryMenus.cpp, MenuLayouts.cpp    the commands only the library's header, footer
//                                                   and sidebar menus offer, and those menus' layouts
// A new command is added here (or there, for photos) with the places that offer it; its key, if
// any, goes into the shortcut table under the same id. Nothing else declares a title, a key or an
// enabling rule for it.

#include "shell/ShellViewController.h"

#include "appcore/AppCommandContext.h"
#include "appcore/AppPreferences.h"
#include "appcore/MakerWebAddresses.h"
#include "browser/model/LibraryModel.h"
#include "framemodel/FrameTemplateFamily.h"
#include "framing/FramingSession.h"
#include "framing/UndoManager.h"
#include "l10n/AppL10n.h"
#include "library/PhotoLibraryStore.h"
#include "shell/CommandPaletteController.h"
#include "shell/ContentViewController.h"
#include "shell/MenuLayouts.h"
#include "ui/PhotoOrderTitles.h"
#include "ui/TextFieldEditing.h"
#include "updates/Updater.h"
#include "updates/VersionStore.h"
#include "updates/WebLink.h"

#include <QApplication>

namespace borealith::shell {

namespace {

using appcore::Command;
using appcore::CommandPlace;
using appcore::CommandTarget;
using appcore::CommandTitle;

constexpr appcore::CommandPlaces inMenuBar = CommandPlace::menuBar;
constexpr appcore::CommandPlaces inPalette = CommandPlace::palette;
// Places are flags joined with |, so a command can add further ones to a constant, as stage-frame
// does with the photo and stage menus.
constexpr appcore::CommandPlaces inMenuAndPalette = CommandPlace::menuBar | CommandPlace::palette;

// The focused text field while it has typing of its own to undo or redo; otherwise the window's
// history answers, as it does in a window whose fields share its history (a layer dragged on
// the cover leaves the keyboard in its text, and Ctrl+Z undoes the drag).
QWidget* typingToTakeBack(ui::TextEdit what)
{
    // Null covers both no focused text field and a focused one with nothing of this kind to take
    // back. Callers then turn to the window's history in either case.
    QWidget* field = ui::focusedTextField();
    return field && ui::canEdit(field, what) ? field : nullptr;
}

// "撤销“调整边框”": the step's name, unless a text field's own history is meant.
CommandTitle historyTitle(const QString& plainKey, const QString& namedKey, const QString& stepName, bool inField)
{
    // With the step name 调整边框 the undo title becomes 撤销“调整边框”. With an empty name, or while a
    // field's own typing is meant, it is plain 撤销.
    if (inField || stepName.isEmpty()) return {plainKey, {}};
    // Undo steps are named by their keys, so the title follows a change of language.
    return {namedKey, {stepName}, true};
}

} // namespace

// Fills m_commands: add() for commands that are there throughout, addGroup() for lists that depend
// on the current state. The closures keep references to the context, the model, the content pane
// and the undo manager, so those must exist before the call and live as long as the commands can
// be used.
void ShellViewController::declareCommands()
{
    appcore::AppCommandContext& context = *m_stores.commandContext;
    browser::LibraryModel& model = *m_model;
    ContentViewController& content = *m_content;
    // Becomes null when the shell is destroyed; the handlers test it before touching anything the
    // shell owns.
    QPointer self(this);
    // A handler that does nothing once the shell is gone.
    const auto weakly = [self](std::function<void()> body) {
        // The wrapper drops the target, so a command wrapped this way acts on the window's state.
        // Commands that need the photos they were opened on, such as select and stage-frame, test
        // self on their own.
        return [self, body = std::move(body)](const CommandTarget&) {
            if (self) body();
        };
    };

    // The stage: stepping, leaving, framing, and every template while framing.
    m_commands.add({.id = QStringLiteral("stage-frame"),
                    .titleKey = L10N_KEY("添加边框"),
                    .symbol = QStringLiteral("square.on.square"),
                    .keywords = QStringLiteral("frame border exif"),
                    .places = inMenuAndPalette | CommandPlace::photoMenu | CommandPlace::stageMenu,
                    .title = [](const CommandTarget& target) -> CommandTitle {
                        // The count is shown from two photos on: five give 批量添加边框（5 张）, while one
                        // photo or no target gets the plain title.
                        if (target.size() >= 2) return {L10N_KEY("批量添加边框（%d 张）"), {qint64(target.size())}};
                        return {L10N_KEY("添加边框"), {}};
                    },
                    // The palette and the stage's menu offer it on the stage while not framing.
                    .isOffered =
                        [&content, &model](const CommandTarget& target) {
                            // A target of photos is enough by itself. Without one, the stage has
                            // to be open and not framing yet.
                            return !target.isEmpty() || (content.stage().isOpen() && !model.framing());
                        },
                    .isEnabled =
                        [&model](const CommandTarget& target) {
                            // Any of three things to frame will do: the target, the selection or
                            // the photo on the stage. They correspond to the cases that frame()
                            // tells apart.
                            return !target.isEmpty() || !model.selectedIDs().isEmpty() ||
                                model.stagePhotoID().has_value();
                        },
                    .run =
                        [self](const CommandTarget& target) {
                            // Calls frame() directly and not through weakly(), which would lose
                            // the target.
                            if (self) self->frame(target);
                        }});
    // This and stage-previous differ only in the sign of the step, and are listed only while the
    // stage is open.
    m_commands.add({.id = QStringLiteral("stage-next"),
                    .titleKey = L10N_KEY("下一张"),
                    .symbol = QStringLiteral("chevron.right"),
                    .keywords = QStringLiteral("next"),
                    .places = inPalette,
                    .isOffered = [&content](auto&&) { return content.stage().isOpen(); },
                    .run = weakly([&content] { content.stage().step(1); })});
    m_commands.add({.id = QStringLiteral("stage-previous"),
                    .titleKey = L10N_KEY("上一张"),
                    .symbol = QStringLiteral("chevron.left"),
                    .keywords = QStringLiteral("previous"),
                    .places = inPalette,
                    .isOffered = [&content](auto&&) { return content.stage().isOpen(); },
                    .run = weakly([&content] { content.stage().step(-1); })});
    m_commands.add({.id = QStringLiteral("stage-close"),
                    .titleKey = L10N_KEY("返回图库"),
                    .symbol = QStringLiteral("square.grid.2x2"),
                    .keywords = QStringLiteral("close back"),
                    .places = inPalette,
                    .isOffered = [&content](auto&&) { return content.stage().isOpen(); },
                    .run = weakly([&content] {
                        // Being offered decides where the command is listed, not when it runs. The
                        // second check keeps a late run from clearing the inspector mark after the
                        // stage has closed.
                        if (!content.stage().isOpen()) return;
                        content.stage().setInspectorOpenedFromStage(false);
                        content.stage().close();
                    })});
    // Registered as a function, because the templates exist only while framing: templateCommands()
    // gives an empty list otherwise. Its place among the calls fixes the place of its commands in
    // the palette.
    m_commands.addGroup([this] { return templateCommands(); });

    // Display modes.
    struct Mode {
        browser::LibraryDisplayMode mode;
        QString title;
        const char* symbol;
    };
    const Mode modes[] = {{browser::LibraryDisplayMode::grid, L10N_KEY("网格"), "square.grid.3x3"},
                          {browser::LibraryDisplayMode::canvas, L10N_KEY("画布"), "rectangle.on.rectangle"},
                          {browser::LibraryDisplayMode::infinity, L10N_KEY("无限"), "infinity"}};
    for (const Mode& mode : modes) {
        // The handlers outlive this loop and the local table, so they capture a copy of the mode
        // and not a reference to the row.
        const browser::LibraryDisplayMode which = mode.mode;
        // The id is the prefix plus the mode's raw value. The mode switcher set up in
        // installLibraryMenus() builds the same string to run these commands, so both have to
        // change together.
        m_commands.add({.id = QStringLiteral("mode-") + browser::rawValue(which),
                        .titleKey = mode.title,
                        .symbol = QString::fromLatin1(mode.symbol),
                        .keywords = QStringLiteral("grid canvas infinity view mode"),
                        .subtitleKey = L10N_KEY("浏览方式"),
                        .places = inMenuAndPalette,
                        .isChecked = [&model, which] { return model.displayMode() == which; },
                        .run = weakly([this, which] { setDisplayMode(which); })});
    }

    // The sidebar's collections and folders.
    struct Collection {
        // The fixed part of the id: raw gives go-raw. It is separate from the title, so a
        // translated or reworded title leaves the id alone.
        const char* word;
        appcore::SidebarSelection selection;
        QString title;
        const char* symbol;
    };
    const Collection collections[] = {
        {"all", appcore::SidebarSelection::all(), L10N_KEY("全部照片"), "square.grid.2x2"},
        {"raw", appcore::SidebarSelection::raw(), L10N_KEY("RAW"), "camera.aperture"},
        {"favorites", appcore::SidebarSelection::favorites(), L10N_KEY("收藏"), "star"},
        {"framed", appcore::SidebarSelection::framed(), L10N_KEY("已导出边框"), "square.on.square"},
    };
    for (const Collection& collection : collections) {
        // Copied for the closures, since the table is gone when this function returns.
        const appcore::SidebarSelection selection = collection.selection;
        // The check mark compares with the model's current selection, so at most one of these is
        // checked, and none while a folder is selected.
        m_commands.add({.id = QStringLiteral("go-") + QLatin1String(collection.word),
                        .titleKey = collection.title,
                        .symbol = QString::fromLatin1(collection.symbol),
                        .keywords = QStringLiteral("go jump"),
                        .subtitleKey = L10N_KEY("跳转"),
                        .places = inPalette | CommandPlace::sidebarMenu,
                        .isChecked = [&model, selection] { return model.selection() == selection; },
                        .run = weakly([&model, selection] { model.select(selection); })});
    }
    // Also a group, so that the commands follow the library's directories. It comes after the
    // collections, and the folders are listed after them.
    m_commands.addGroup([this] { return folderCommands(); });

    // File.
    m_commands.add({.id = QStringLiteral("add-directory"),
                    .titleKey = L10N_KEY("添加照片目录…"),
                    .placeTitles = {{.place = CommandPlace::sidebarMenu,
                                     .titleKey = L10N_KEY("添加目录…"),
                                     .symbol = QStringLiteral("folder.badge.plus")}},
                    .symbol = QStringLiteral("folder.badge.plus"),
                    .keywords = QStringLiteral("import add folder"),
                    .places = inMenuAndPalette | CommandPlace::sidebarMenu,
                    .isEnabled = [&context](auto&&) { return bool(context.importDirectory()); },
                    .run = weakly([&context] { appcore::AppCommandContext::perform(context.importDirectory()); })});
    // Has no enabling rule, unlike add-directory, which is disabled until the context holds a
    // handler for it. The shell itself opens this panel.
    m_commands.add({.id = QStringLiteral("import"),
                    .titleKey = L10N_KEY("导入照片…"),
                    .placeTitles = {{.place = CommandPlace::sidebarMenu, .symbol = QStringLiteral("photo.badge.plus")}},
                    .symbol = QStringLiteral("photo.badge.plus"),
                    .keywords = QStringLiteral("import"),
                    .places = inMenuAndPalette | CommandPlace::sidebarMenu,
                    .run = weakly([this] { importFromPanel(); })});
    // While the photos are shuffled none of the sort orders below is checked, and choosing one of
    // them is the way back to an order.
    m_commands.add({.id = QStringLiteral("shuffle"),
                    .titleKey = L10N_KEY("打乱照片顺序"),
                    .symbol = QStringLiteral("shuffle"),
                    .keywords = QStringLiteral("random shuffle"),
                    .places = inPalette,
                    .run = weakly([&model] { model.shufflePhotos(); })});

    // Photos: selecting.
    // From a photo's menu: start selecting with that photo; otherwise enter or leave selecting.
    m_commands.add(
        {.id = QStringLiteral("select"),
         .titleKey = L10N_KEY("选择照片"),
         .placeTitles = {{.place = CommandPlace::headerMenu, .identifier = QStringLiteral("mac-select-photos")}},
         .symbol = QStringLiteral("checkmark.circle"),
         .keywords = QStringLiteral("select batch"),
         .places = inMenuAndPalette | CommandPlace::photoMenu | CommandPlace::headerMenu,
         .title = [&model](const CommandTarget& target) -> CommandTitle {
             // Only a run without a target can end selecting, so only then does the title say so.
             // From a photo's menu it stays 选择照片, even in the middle of selecting.
             const bool finishes = target.isEmpty() && model.isSelecting();
             return {finishes ? L10N_KEY("完成选择") : L10N_KEY("选择照片"), {}};
         },
         .isOffered = [](const CommandTarget& target) { return target.size() <= 1; },
         .isEnabled =
             [&model](const CommandTarget& target) { return !target.isEmpty() || model.canToggleSelectionMode(); },
         // The header's filter menu offers it only while there is something to select.
         .omittedWhileDisabledIn = CommandPlace::headerMenu,
         .run =
             [self, &model](const CommandTarget& target) {
                 // Tested here because the target is needed, which weakly() would not pass on.
                 if (!self) return;
                 // Without a target the mode is switched on or off. With one, a photo that is
                 // already selected is left alone, as toggling would deselect it. Looking at the
                 // first photo is enough, since the command is offered for one photo at most.
                 if (target.isEmpty())
                     model.toggleSelectionMode();
                 else if (!model.selectedIDs().contains(target.first()))
                     model.toggleSelection(target.first()); // selecting starts with it
             }});
    m_commands.add({.id = QStringLiteral("favorites-only"),
                    .titleKey = L10N_KEY("仅收藏"),
                    .symbol = QStringLiteral("star"),
                    .keywords = QStringLiteral("favorite filter"),
                    .places = inPalette,
                    .title = [&model](auto&&) -> CommandTitle {
                        // The title names what a run will do, not the present state: while only
                        // favourites show, it reads 全部照片.
                        return {model.favoritesOnly() ? L10N_KEY("全部照片") : L10N_KEY("仅收藏"), {}};
                    },
                    .run = weakly([&model] { model.setFavoritesOnly(!model.favoritesOnly()); })});

    // View: panes and the palette.
    m_commands.add({.id = QStringLiteral("sidebar"),
                    .titleKey = L10N_KEY("显示/隐藏侧栏"),
                    .symbol = QStringLiteral("sidebar.left"),
                    .keywords = QStringLiteral("sidebar"),
                    .places = inMenuAndPalette,
                    .run = weakly([this] { toggleSidebar(); })});
    m_commands.add({.id = QStringLiteral("inspector"),
                    .titleKey = L10N_KEY("显示/隐藏检查器"),
                    .symbol = QStringLiteral("sidebar.right"),
                    .keywords = QStringLiteral("inspector info"),
                    .places = inMenuAndPalette,
                    .run = weakly([this] { toggleInspector(); })});
    m_commands.add({.id = QStringLiteral("settings"),
                    .titleKey = L10N_KEY("设置…"),
                    .symbol = QStringLiteral("gearshape"),
                    .keywords = QStringLiteral("settings preferences"),
                    .places = inMenuAndPalette,
                    .run = weakly([this] { openSettings(); })});
    // Placed in the menu bar only, so the palette does not list the command that opens it.
    m_commands.add({.id = QStringLiteral("palette"),
                    .titleKey = L10N_KEY("快速操作…"),
                    .symbol = QStringLiteral("magnifyingglass"),
                    .places = inMenuBar,
                    .run = weakly([this] { togglePalette(); })});

    // View: sort order and thumbnail size.
    for (const library::PhotoSortOrder order : ui::allSortOrders) {
        // One command per sort order, enabled under the same condition as entering selection.
        // During a shuffle the model still remembers its sort order, so choosing that order has to
        // clear the shuffle; setting the same order again is not relied on to do it.
        m_commands.add(
            {.id = QStringLiteral("sort-") + ui::rawValueOf(order),
             .titleKey = ui::sortOrderTitleKey(order),
             .placeTitles = {{.place = CommandPlace::footerMenu,
                              .identifier = QStringLiteral("mac-sort-") + ui::rawValueOf(order)}},
             .symbol = QStringLiteral("arrow.up.arrow.down"),
             .keywords = QStringLiteral("sort"),
             .subtitleKey = L10N_KEY("排序"),
             .places = inMenuAndPalette | CommandPlace::footerMenu,
             .isEnabled = [&model](auto&&) { return model.canToggleSelectionMode(); },
             // While shuffled no order is in force.
             .isChecked = [&model, order] { return model.shuffleRanks().isEmpty() && model.sortOrder() == order; },
             .run = weakly([&model, order] {
                 // The order in force chosen again ends a shuffle, and changes nothing else.
                 if (model.sortOrder() == order)
                     model.setShuffleRanks({});
                 else
                     model.setSortOrder(order);
             })});
    }
    for (const library::PhotoGridDensity density : ui::allGridDensities) {
        // The same pattern as the sort orders, but left out of the palette. The identifier in the
        // footer entry names the item there and is independent of the command's id.
        m_commands.add({.id = QStringLiteral("density-") + ui::rawValueOf(density),
                        .titleKey = ui::gridDensityTitleKey(density),
                        .placeTitles = {{.place = CommandPlace::footerMenu,
                                         .identifier = QStringLiteral("mac-density-") + ui::rawValueOf(density)}},
                        .places = inMenuBar | CommandPlace::footerMenu,
                        .isEnabled = [&model](auto&&) { return model.canToggleSelectionMode(); },
                        // The size the wall's row height stands for; none between sizes.
                        .isChecked = [&model, density] { return model.gridPreferences().density() == density; },
                        .run = weakly([&model, density] {
                            // What is set is the row height that stands for this size, not the
                            // size itself. The check mark reads density() from the same
                            // preferences, so the two have to agree for the chosen item to be
                            // marked.
                            model.gridPreferences().setRowHeight(browser::GridPreferences::rowHeight(density));
                        })});
    }

    // View: zoom. The footer zooms the photo wall of the spatial modes by the same commands.
    const auto onTheWall = [&model] { return model.displayMode() != browser::LibraryDisplayMode::grid; };
    // Zooming belongs to whoever has set the handler in the context; while none is set, the
    // command is disabled. The footer's own title is tied to onTheWall, which is true in every
    // mode but the grid.
    m_commands.add(
        {.id = QStringLiteral("zoom-in"),
         .titleKey = L10N_KEY("放大"),
         .placeTitles = {{.place = CommandPlace::footerMenu, .titleKey = L10N_KEY("放大照片墙"), .when = onTheWall}},
         .places = inMenuBar | CommandPlace::footerMenu,
         .isEnabled = [&context](auto&&) { return bool(context.zoomIn()); },
         .run = weakly([&context] { appcore::AppCommandContext::perform(context.zoomIn()); })});
    // The closure keeps the context and asks it for the handler at each run, so a handler set,
    // replaced or removed after this declaration counts at once.
    m_commands.add(
        {.id = QStringLiteral("zoom-out"),
         .titleKey = L10N_KEY("缩小"),
         .placeTitles = {{.place = CommandPlace::footerMenu, .titleKey = L10N_KEY("缩小照片墙"), .when = onTheWall}},
         .places = inMenuBar | CommandPlace::footerMenu,
         .isEnabled = [&context](auto&&) { return bool(context.zoomOut()); },
         .run = weakly([&context] { appcore::AppCommandContext::perform(context.zoomOut()); })});
    // Follows the two zoom commands in taking its handler from the context, but the footer does
    // not offer it.
    m_commands.add({.id = QStringLiteral("fit"),
                    .titleKey = L10N_KEY("适合窗口"),
                    .places = inMenuBar,
                    .isEnabled = [&context](auto&&) { return bool(context.fitPhoto()); },
                    .run = weakly([&context] { appcore::AppCommandContext::perform(context.fitPhoto()); })});

    // File: export and quitting.
    m_commands.add({.id = QStringLiteral("export"),
                    .titleKey = L10N_KEY("导出…"),
                    .symbol = QStringLiteral("square.and.arrow.up"),
                    .keywords = QStringLiteral("export save write"),
                    .places = inMenuAndPalette,
                    .isOffered = [&model](auto&&) { return model.framing() != nullptr; },
                    .isEnabled = [&model](auto&&) { return model.framing() != nullptr; },
                    .run = weakly([&model] {
                        // Framing can end between showing the item and choosing it, so the session
                        // is fetched and tested again.
                        if (const auto& session = model.framing()) session->startExport(false);
                    })});
    // Acts on the whole application and uses nothing of this shell, so the handler needs no guard.
    m_commands.add({.id = QStringLiteral("quit"),
                    .titleKey = L10N_KEY("退出"),
                    .places = inMenuBar,
                    .run = [](auto&&) {
                        // Windows close first, so they keep their size for the next launch.
                        QApplication::closeAllWindows();
                        // Asked for explicitly, because closing the last window ends a Qt
                        // application only while it is set to quit then.
                        QApplication::quit();
                    }});

    // Edit: the window's history and the focused text field.
    const auto history = [&](const char* id, const QString& plainKey, const QString& namedKey, ui::TextEdit what,
                             bool undoing) {
        // The helper itself lives only during this function. The handlers it makes copy the keys
        // and flags and keep a reference to the undo manager, so it must not be replaced by
        // another object while the commands are in use.
        framing::UndoManager& steps = *m_undoManager;
        m_commands.add({.id = QString::fromLatin1(id),
                        .titleKey = plainKey,
                        .places = inMenuBar,
                        .title = [&steps, plainKey, namedKey, undoing, what](auto&&) {
                            // The title, the enabling rule and the handler all ask
                            // typingToTakeBack() first. If one of them chose differently, the menu
                            // could name a step of the window and then undo typing in a field.
                            return historyTitle(plainKey, namedKey,
                                                undoing ? steps.undoActionName() : steps.redoActionName(),
                                                typingToTakeBack(what) != nullptr);
                        },
                        .isEnabled = [&steps, what, undoing](auto&&) {
                            // Typing that can be taken back enables the command even when the
                            // window's history is empty.
                            if (typingToTakeBack(what)) return true;
                            return undoing ? steps.canUndo() : steps.canRedo();
                        },
                        .run = weakly([&steps, what, undoing] {
                            // The field is looked up anew, as the focus may have moved since the
                            // title was made. The window's history is also asked again before a
                            // step is taken, so a run with nothing left to undo or redo does
                            // nothing.
                            if (QWidget* field = typingToTakeBack(what))
                                ui::edit(field, what);
                            else if (undoing && steps.canUndo())
                                steps.undo();
                            else if (!undoing && steps.canRedo())
                                steps.redo();
                        })});
    };
    // The first key is the plain title. The second has a slot, %@, which historyTitle() fills with
    // the name of the step.
    history("undo", L10N_KEY("撤销"), L10N_KEY("撤销“%@”"), ui::TextEdit::undo, true);
    history("redo", L10N_KEY("重做"), L10N_KEY("重做“%@”"), ui::TextEdit::redo, false);
    // Makes a command that works on the focused text field alone. Only the kind of edit is
    // captured, by value; the field is found when the command is queried and again when it runs.
    const auto fieldEdit = [&](const char* id, const QString& title, ui::TextEdit what) {
        m_commands.add({.id = QString::fromLatin1(id),
                        .titleKey = title,
                        .places = inMenuBar,
                        .isEnabled = [what](auto&&) {
                            // Both have to hold: a text field has the focus, and it can do this
                            // edit at the moment.
                            QWidget* field = ui::focusedTextField();
                            return field && ui::canEdit(field, what);
                        },
                        .run = [what](auto&&) {
                            // The focus may be gone by now, in which case nothing happens. No
                            // shell is touched, so there is no guard.
                            if (QWidget* field = ui::focusedTextField()) ui::edit(field, what);
                        }});
    };
    // Cut and paste have no meaning for photos here: without a focused field they stay disabled,
    // whereas copy, declared between them, falls back to the photos.
    fieldEdit("cut", L10N_KEY("剪切"), ui::TextEdit::cut);
    declarePhotoCopyCommand(); // "拷贝": the field's text, else the photos (ShellPhotoCommands.cpp)
    fieldEdit("paste", L10N_KEY("粘贴"), ui::TextEdit::paste);
    // Not the same as select-all below, which handles photos only and needs selecting to be under
    // way. This one serves text first and can select photos from the plain library.
    m_commands.add({.id = QStringLiteral("edit-select-all"),
                    .titleKey = L10N_KEY("全选"),
                    .places = inMenuBar,
                    .isEnabled =
                        [&model, &content](auto&&) {
                            // A focused field decides alone. If it cannot select its text, the
                            // command is disabled and does not turn to the photos behind it.
                            if (QWidget* field = ui::focusedTextField())
                                return ui::canEdit(field, ui::TextEdit::selectAll);
                            // The photos are a choice only in the library, with the stage closed
                            // and at least one photo visible.
                            return !content.stage().isOpen() && !model.visiblePhotos().empty();
                        },
                    .run = weakly([&model] {
                        // The same order as in the enabling rule, field first, so what runs is
                        // what was enabled.
                        if (QWidget* field = ui::focusedTextField())
                            ui::edit(field, ui::TextEdit::selectAll);
                        else
                            model.selectAll();
                    })});

    // Photos: selection and frame settings.
    m_commands.add({.id = QStringLiteral("select-all"),
                    .titleKey = L10N_KEY("全选照片"),
                    .places = inMenuBar,
                    .isEnabled = [&model](auto&&) { return model.isSelecting() && !model.visiblePhotos().empty(); },
                    .run = weakly([&model] { model.selectAll(); })});
    // Needs at least one selected photo as well as the selection mode, so it is disabled right
    // after selecting starts with none.
    m_commands.add({.id = QStringLiteral("clear-selection"),
                    .titleKey = L10N_KEY("取消选择"),
                    .places = inMenuBar,
                    .isEnabled = [&model](auto&&) { return model.isSelecting() && !model.selectedIDs().isEmpty(); },
                    .run = weakly([&model] { model.clearSelection(); })});
    // Offered only while framing, since the settings come from the session. The framing menu uses
    // a shorter title, 拷贝设置, where the others say 拷贝边框设置.
    m_commands.add({.id = QStringLiteral("copy-frame-settings"),
                    .titleKey = L10N_KEY("拷贝边框设置"),
                    .placeTitles = {{CommandPlace::framingMenu, L10N_KEY("拷贝设置")}},
                    .places = inMenuBar | CommandPlace::stageMenu | CommandPlace::framingMenu,
                    .isOffered = [&model](auto&&) { return model.framing() != nullptr; },
                    .run = weakly([&model] {
                        // The session is taken from the model at each run and never kept in the
                        // closure, which would hold on to one that has ended.
                        if (const auto& session = model.framing()) session->copySettings();
                    })});
    m_commands.add({.id = QStringLiteral("paste-frame-settings"),
                    .titleKey = L10N_KEY("粘贴边框设置"),
                    .placeTitles = {{CommandPlace::framingMenu, L10N_KEY("粘贴设置")}},
                    .places = inMenuBar | CommandPlace::stageMenu | CommandPlace::framingMenu,
                    .isOffered = [&model](auto&&) { return model.framing() != nullptr; },
                    // Settings copied in any window of the process. The menu bar and its key stay
                    // enabled: pasting before anything was copied changes nothing.
                    .isEnabled = [](auto&&) { return framing::FramingSession::copiedSettings().has_value(); },
                    .alwaysEnabledIn = CommandPlace::menuBar,
                    .run = weakly([&model] {
                        // Needs a session to paste into, whatever has been copied. The menu bar
                        // item is always enabled, so this test is what makes it do nothing outside
                        // framing.
                        if (const auto& session = model.framing()) session->pasteSettings();
                    })});

    // Help, and the update check that Linux desktops keep beside it.
    struct Link {
        // The id is plain Latin text, the title a translation key; the page becomes an address
        // only when the command runs.
        const char* id;
        QString title;
        appcore::MakerPage page;
    };
    const Link links[] = {{"guide", L10N_KEY("使用指南"), appcore::MakerPage::guides},
                          {"changelog", L10N_KEY("更新日志"), appcore::MakerPage::changelog},
                          {"support", L10N_KEY("联系支持"), appcore::MakerPage::support}};
    for (const Link& link : links) {
        // Copied so that the handler does not refer to the local table.
        const appcore::MakerPage page = link.page;
        m_commands.add({.id = QString::fromLatin1(link.id),
                        .titleKey = link.title,
                        .places = inMenuBar,
                        .run = [page](auto&&) { updates::openWebLink(appcore::makerWebAddress(page)); }});
    }
    m_commands.add({.id = QStringLiteral("check-updates"),
                    .titleKey = L10N_KEY("检查更新…"),
                    .places = inMenuBar,
                    .isEnabled = [this](auto&&) {
                        // A configured updater decides alone whether a check can start now. The
                        // version store is asked only when there is none.
                        if (m_options.updater && m_options.updater->isConfigured())
                            return m_options.updater->canCheckForUpdates();
                        // Without an updater the command is disabled only while a check is
                        // running. With no version store there is nothing that could be running,
                        // so it stays enabled.
                        return !m_stores.versionStore ||
                            m_stores.versionStore->state().kind != updates::VersionCheckState::Kind::checking;
                    },
                    .run = weakly([this] {
                        // The check is supplied through the options and may be left out; choosing
                        // the command then does nothing.
                        if (m_options.checkForUpdates) m_options.checkForUpdates();
                    })});

    // Escape that nothing else took.
    m_commands.add({.id = QStringLiteral("dismiss"),
                    .titleKey = L10N_KEY("取消"),
                    .isEnabled = [&content, &model](auto&&) {
                        // On the stage, Escape belongs to the stage, as in
                        // PhotoStage::handleKeyDown. In the library the command is enabled only
                        // when there is something to step back from: an open inspector or a
                        // selection in progress. It names no places, so no menu and no palette
                        // lists it.
                        return !content.stage().isOpen() && (model.isInspectorVisible() || model.isSelecting());
                    },
                    .run = weakly([&content] { content.handleEscape(); })});

    // These three add to the same list after everything above, so their commands follow in the
    // palette's order.
    declarePhotoCommands();
    declareLibraryMenuCommands();
    declareSidebarMenuCommands();
}

void ShellViewController::frame(const CommandTarget& target)
{
    // From a photo's menu: those photos. From the menu bar and its key: on the stage, start or
    // end framing the photo shown there; in the library, frame the selection.
    appcore::AppCommandContext& context = *m_stores.commandContext;
    // An explicit target comes before the stage and the selection: framing from a photo's menu
    // ignores what else is selected.
    if (!target.isEmpty()) {
        // One photo opens the editor, two or more the batch editor with the whole target. The
        // context is only told the route; opening it is left to whoever follows the requested
        // route.
        context.setRequestedRoute(target.size() == 1 ? appcore::AppRoute::editor(target.first())
                                                     : appcore::AppRoute::batchEditor(target));
        return;
    }
    // An open stage comes before the selection, so photos still selected in the library are not
    // framed from here. A second run on the stage ends the framing again.
    if (m_content->stage().isOpen()) {
        m_content->stage().toggleFraming();
        return;
    }
    const QList<QUuid>& selected = m_model->selectedIDs();
    // Can be reached although the command was enabled, for instance when the selection was cleared
    // in between; nothing is requested then.
    if (selected.isEmpty()) return;
    // A selection goes to the batch editor even when it holds a single photo, unlike a target of
    // one.
    context.setRequestedRoute(appcore::AppRoute::batchEditor(selected));
}

// Builds the palette's entries for every frame preset and magazine cover. It is the function
// behind a command group, so each call starts from an empty list and must not depend on an earlier
// one.
std::vector<appcore::Command> ShellViewController::templateCommands()
{
    std::vector<Command> commands;
    // Both are required: an open stage and a session to apply a template to. Otherwise the group
    // is empty and the palette shows no templates.
    if (!m_content->stage().isOpen() || !m_model->framing()) return commands;
    QPointer self(this);
    // Finds the session when a template is chosen. Holding the shared pointer in each command
    // would keep an ended session alive and could apply the template to the wrong one.
    const auto session = [self]() -> std::shared_ptr<framing::FramingSession> {
        return self ? self->m_model->framing() : nullptr;
    };
    for (const framemodel::FrameTemplateFamily& family : framemodel::FrameTemplateFamily::catalog()) {
        for (const framemodel::FrameTemplateVariant& variant : family.variants) {
            // Copied for the handler, which is used after the loop has moved on.
            const framemodel::FramePreset preset = variant.preset;
            // The keywords join fixed English words, the family's subtitle and the preset's
            // English title, so typing an English name can find a template whose title is shown in
            // another language. The id rests on the raw value and not on the title, so it is the
            // same in every language.
            commands.push_back({.id = QStringLiteral("template-frame-") + framemodel::rawValueOf(preset),
                                .titleKey = framemodel::FrameTemplateFamily::displayTitle(preset),
                                .symbol = QStringLiteral("square.on.square"),
                                .keywords = QStringLiteral("template frame ") + family.subtitle + QLatin1Char(' ') +
                                    framemodel::englishTitle(preset),
                                .subtitleKey = family.subtitle,
                                .places = inPalette,
                                .run = [session, preset](auto&&) {
                                    // A null session, because the shell is gone or framing has
                                    // ended, makes this a no-op.
                                    if (const auto framing = session()) framing->applyPreset(preset);
                                }});
        }
    }
    // Walks the table that also maps the covers to their raw values, so a cover added there
    // appears in the palette with no change here.
    for (const auto& [templ, raw] : platform::json::EnumTraits<framemodel::MagazineTemplate>::values) {
        const framemodel::MagazineTemplate cover = templ;
        // Covers have a prefix of their own, which keeps their ids apart from a frame preset with
        // the same raw value.
        commands.push_back({.id = QStringLiteral("template-magazine-") + framemodel::rawValueOf(cover),
                            .titleKey = framemodel::displayName(cover),
                            .symbol = QStringLiteral("square.on.square"),
                            .keywords = QStringLiteral("template magazine"),
                            .subtitleKey = L10N_KEY("排版"),
                            .places = inPalette,
                            .run = [session, cover](auto&&) {
                                // A cover is chosen as a template item, whereas the frames above
                                // are applied as presets.
                                if (const auto framing = session())
                                    framing->selectItem(framing::TemplateItem::magazine(cover));
                            }});
    }
    return commands;
}

// One command per folder of the library, made anew at each call, so the list follows folders that
// are added, renamed or removed. An empty library gives an empty list.
std::vector<appcore::Command> ShellViewController::folderCommands()
{
    std::vector<Command> commands;
    QPointer self(this);
    for (const library::PhotoDirectory& folder : m_stores.library->directories()) {
        // The selection is made from the folder's id and captured by value, so neither the check
        // mark nor the handler refers to the directory entry after the loop.
        const appcore::SidebarSelection selection = appcore::SidebarSelection::directory(folder.id);
        // The id comes from the folder's id, so two folders both named 2024 are still separate
        // commands, and a rename does not change it. The path goes into the keywords, where it can
        // tell such folders apart. The title is the folder's own name, in the field that holds a
        // translation key elsewhere.
        commands.push_back({.id = folderCommandID(folder.id),
                            .titleKey = folder.name,
                            .symbol = QStringLiteral("folder"),
                            .keywords = folder.path,
                            .subtitleKey = L10N_KEY("目录"),
                            .places = inPalette | CommandPlace::sidebarMenu,
                            .isChecked = [self, selection] { return self && self->m_model->selection() == selection; },
                            .run =
                                [self, selection](auto&&) {
                                    // Selecting goes through the model, as for the fixed
                                    // collections, so the check marks of both sets follow the same
                                    // value and choosing a folder unchecks the collection.
                                    if (self) self->m_model->select(selection);
                                }});
    }
    return commands;
}

} // namespace borealith::shell
