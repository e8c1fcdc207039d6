// The menu bar's commands, one function per menu: file, photos, view, edit and help. The palette
// lists those it offers in the order declared, so the order here is the palette's: the file's
// imports, the photos', the view's (settings, of the File menu, among the panes as the palette
// has it), then export and quitting.

#include "shell/commands/WindowCommands.h"

#include "appcore/AppCommandContext.h"
#include "appcore/MakerWebAddresses.h"
#include "browser/model/LibraryModel.h"
#include "framing/FramingSession.h"
#include "framing/UndoManager.h"
#include "l10n/AppL10n.h"
#include "shell/commands/CommandDeclaring.h"
#include "shell/commands/CommandWindow.h"
#include "ui/commands/PhotoOrderTitles.h"
#include "ui/commands/TextFieldEditing.h"
#include "updates/Updater.h"
#include "updates/VersionStore.h"
#include "updates/WebLink.h"

#include <QApplication>

namespace borealith::shell {

using namespace declaring;

namespace {

// The focused text field while it has typing of its own to undo or redo; otherwise the window's
// history answers, as it does in a window whose fields share its history (a layer dragged on
// the cover leaves the keyboard in its text, and Ctrl+Z undoes the drag).
QWidget* typingToTakeBack(ui::TextEdit what)
{
    // The focus is looked up afresh on each call, so the title, the enabling and the run each see
    // the field that has the keyboard at that moment. Null means "ask the window's history": no
    // field has the focus, or the focused one has nothing of its own to take back.
    QWidget* field = ui::focusedTextField();
    return field && ui::canEdit(field, what) ? field : nullptr;
}

// "撤销“调整边框”": the step's name, unless a text field's own history is meant.
CommandTitle historyTitle(const QString& plainKey, const QString& namedKey, const QString& stepName, bool inField)
{
    // A step without a name gets the plain title too, so a quoted title never shows an empty pair
    // of quotes. The name can be empty while there is still a step to undo, so this decides the
    // wording and not whether the command is enabled.
    if (inField || stepName.isEmpty()) return {plainKey, {}};
    // Undo steps are named by their keys, so the title follows a change of language.
    return {namedKey, {stepName}, true};
}

} // namespace

// Adds its three commands to the registry in the order they stand, which is also their order in
// the palette. The handlers run long after this function has returned. What they capture with &
// are references to the context, model and window themselves, not to locals, so those three must
// outlive the registry's use of the handlers.
void WindowCommands::declareFileCommands()
{
    // The context is dereferenced as the commands are declared, so the stores must already hold
    // one.
    appcore::AppCommandContext& context = *m_stores.commandContext;
    browser::LibraryModel& model = m_model;
    CommandWindow& window = m_window;

    // The context hands out the action for this command, and an empty one converts to false and
    // disables it. Both the enabling test and the run ask the context anew, so an action set or
    // cleared after the declaration takes effect without declaring the command again.
    m_registry.add({.id = QStringLiteral("add-directory"),
                    .titleKey = L10N_KEY("添加照片目录…"),
                    .placeTitles = {{.place = CommandPlace::sidebarMenu,
                                     .titleKey = L10N_KEY("添加目录…"),
                                     .symbol = QStringLiteral("folder.badge.plus")}},
                    .symbol = QStringLiteral("folder.badge.plus"),
                    .keywords = QStringLiteral("import add folder"),
                    .places = inMenuAndPalette | CommandPlace::sidebarMenu,
                    .isEnabled = [&context](auto&&) { return bool(context.importDirectory()); },
                    .run = weakly([&context] { appcore::AppCommandContext::perform(context.importDirectory()); })});
    // Unlike adding a directory, this goes straight to the window and not through the context, so
    // it has no action to test for and declares no enabling rule of its own.
    m_registry.add({.id = QStringLiteral("import"),
                    .titleKey = L10N_KEY("导入照片…"),
                    .placeTitles = {{.place = CommandPlace::sidebarMenu, .symbol = QStringLiteral("photo.badge.plus")}},
                    .symbol = QStringLiteral("photo.badge.plus"),
                    .keywords = QStringLiteral("import"),
                    .places = inMenuAndPalette | CommandPlace::sidebarMenu,
                    .run = weakly([&window] { window.importFromPanel(); })});
    // The shuffle gives the model shuffle ranks beside its sort order, which stays as it was. That
    // is why the sort commands show no check mark while ranks are set, and why choosing the order
    // in force brings the photos back to it.
    m_registry.add({.id = QStringLiteral("shuffle"),
                    .titleKey = L10N_KEY("打乱照片顺序"),
                    .symbol = QStringLiteral("shuffle"),
                    .keywords = QStringLiteral("random shuffle"),
                    .places = inPalette,
                    .run = weakly([&model] { model.shufflePhotos(); })});
}

// The File menu's export and quitting, declared after the view's commands: the palette lists
// export there.
void WindowCommands::declareExportAndQuitCommands()
{
    browser::LibraryModel& model = m_model;

    // Offered and enabled follow the same test, a framing session being present. Both are given
    // because they are separate questions: the first is whether a list shows the command at all,
    // the second whether it can run.
    m_registry.add({.id = QStringLiteral("export"),
                    .titleKey = L10N_KEY("导出…"),
                    .symbol = QStringLiteral("square.and.arrow.up"),
                    .keywords = QStringLiteral("export save write"),
                    .places = inMenuAndPalette,
                    .isOffered = [&model](auto&&) { return model.framing() != nullptr; },
                    .isEnabled = [&model](auto&&) { return model.framing() != nullptr; },
                    .run = weakly([&model] {
                        // The session is fetched again and tested here, because it may have ended
                        // between the moment the command was shown and the moment it runs.
                        if (const auto& session = model.framing()) session->startExport(false);
                    })});
    // The handler uses nothing of this object, only the application, so it is not wrapped in
    // weakly as its neighbours are. It is the menu bar's alone and does not appear in the palette.
    m_registry.add({.id = QStringLiteral("quit"),
                    .titleKey = L10N_KEY("退出"),
                    .places = inMenuBar,
                    .run = [](auto&&) {
                        // Windows close first, so they keep their size for the next launch.
                        QApplication::closeAllWindows();
                        QApplication::quit();
                    }});
}

void WindowCommands::declarePhotosCommands()
{
    browser::LibraryModel& model = m_model;
    // Handlers that need the target cannot use weakly, whose body takes no arguments. They hold
    // this handle and test it with live() themselves.
    const Self self = m_self;

    // Photos: selecting.
    // From a photo's menu: start selecting with that photo; otherwise enter or leave selecting.
    m_registry.add(
        {.id = QStringLiteral("select"),
         .titleKey = L10N_KEY("选择照片"),
         .placeTitles = {{.place = CommandPlace::headerMenu, .identifier = QStringLiteral("header-select-photos")}},
         .symbol = QStringLiteral("checkmark.circle"),
         .keywords = QStringLiteral("select batch"),
         .places = inMenuAndPalette | CommandPlace::photoMenu | CommandPlace::headerMenu,
         .title = [&model](const CommandTarget& target) -> CommandTitle {
             // Only a run without a target can end selecting, so only then does the title say so.
             // Opened on one photo while selecting is on, the command still reads "选择照片", since
             // running it adds that photo and does not leave the mode.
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
                 // This test must come before the model is touched: the handler may be held by a
                 // menu that outlives these commands.
                 if (!live(self)) return;
                 // With a target, a photo that is already selected is left alone, because toggling
                 // it would take it out of the selection. Taking the first photo is enough, since
                 // the command is not offered on two or more: a menu opened on three photos does
                 // not list it.
                 if (target.isEmpty())
                     model.toggleSelectionMode();
                 else if (!model.selectedIDs().contains(target.first()))
                     model.toggleSelection(target.first()); // selecting starts with it
             }});
    m_registry.add({.id = QStringLiteral("favorites-only"),
                    .titleKey = L10N_KEY("仅收藏"),
                    .symbol = QStringLiteral("star"),
                    .keywords = QStringLiteral("favorite filter"),
                    .places = inPalette,
                    .title = [&model](auto&&) -> CommandTitle {
                        // The title names what the run will bring about, not the present state:
                        // with the filter on it reads "全部照片", and running it turns the filter off.
                        // The library header's two filter commands work the other way, with fixed
                        // titles and check marks.
                        return {model.favoritesOnly() ? L10N_KEY("全部照片") : L10N_KEY("仅收藏"), {}};
                    },
                    .run = weakly([&model] { model.setFavoritesOnly(!model.favoritesOnly()); })});

    // Photos: selection and frame settings.
    m_registry.add({.id = QStringLiteral("select-all"),
                    .titleKey = L10N_KEY("全选照片"),
                    .places = inMenuBar,
                    .isEnabled = [&model](auto&&) { return model.isSelecting() && !model.visiblePhotos().empty(); },
                    .run = weakly([&model] { model.selectAll(); })});
    // Being in selecting mode is not enough here: with no photo selected there is nothing to
    // clear, and the command is disabled.
    m_registry.add({.id = QStringLiteral("clear-selection"),
                    .titleKey = L10N_KEY("取消选择"),
                    .places = inMenuBar,
                    .isEnabled = [&model](auto&&) { return model.isSelecting() && !model.selectedIDs().isEmpty(); },
                    .run = weakly([&model] { model.clearSelection(); })});
    // Not offered without a framing session. The framing inspector's menu uses the shorter title,
    // and the menu bar and the stage menu use the full one.
    m_registry.add({.id = QStringLiteral("copy-frame-settings"),
                    .titleKey = L10N_KEY("拷贝边框设置"),
                    .placeTitles = {{CommandPlace::framingMenu, L10N_KEY("拷贝设置")}},
                    .places = inMenuBar | CommandPlace::stageMenu | CommandPlace::framingMenu,
                    .isOffered = [&model](auto&&) { return model.framing() != nullptr; },
                    .run = weakly([&model] {
                        // Does nothing if the session ended after the command was offered.
                        if (const auto& session = model.framing()) session->copySettings();
                    })});
    // Two separate conditions apply: a session to paste into decides whether the command is
    // offered, and copied settings decide whether it is enabled. With a session open and nothing
    // copied yet, the stage menu shows it disabled while the menu bar shows it enabled.
    m_registry.add({.id = QStringLiteral("paste-frame-settings"),
                    .titleKey = L10N_KEY("粘贴边框设置"),
                    .placeTitles = {{CommandPlace::framingMenu, L10N_KEY("粘贴设置")}},
                    .places = inMenuBar | CommandPlace::stageMenu | CommandPlace::framingMenu,
                    .isOffered = [&model](auto&&) { return model.framing() != nullptr; },
                    // Settings copied in any window of the process. The menu bar and its key stay
                    // enabled: pasting before anything was copied changes nothing.
                    .isEnabled = [](auto&&) { return framing::FramingSession::copiedSettings().has_value(); },
                    .alwaysEnabledIn = CommandPlace::menuBar,
                    .run = weakly([&model] {
                        if (const auto& session = model.framing()) session->pasteSettings();
                    })});
}

void WindowCommands::declareViewCommands()
{
    appcore::AppCommandContext& context = *m_stores.commandContext;
    browser::LibraryModel& model = m_model;
    CommandWindow& window = m_window;

    // View: panes and the palette.
    m_registry.add({.id = QStringLiteral("sidebar"),
                    .titleKey = L10N_KEY("显示/隐藏侧栏"),
                    .symbol = QStringLiteral("sidebar.left"),
                    .keywords = QStringLiteral("sidebar"),
                    .places = inMenuAndPalette,
                    .run = weakly([&model] { model.setSidebarVisible(!model.isSidebarVisible()); })});
    // The title is fixed and names both directions, as the run flips whatever the state is then. A
    // visible inspector is also one of the two things that enable the dismiss command below.
    m_registry.add({.id = QStringLiteral("inspector"),
                    .titleKey = L10N_KEY("显示/隐藏检查器"),
                    .symbol = QStringLiteral("sidebar.right"),
                    .keywords = QStringLiteral("inspector info"),
                    .places = inMenuAndPalette,
                    .run = weakly([&model] { model.setInspectorVisible(!model.isInspectorVisible()); })});
    m_registry.add({.id = QStringLiteral("settings"),
                    .titleKey = L10N_KEY("设置…"),
                    .symbol = QStringLiteral("gearshape"),
                    .keywords = QStringLiteral("settings preferences"),
                    .places = inMenuAndPalette,
                    .run = weakly([&window] { window.openSettings(); })});
    // Left out of the palette's own list. The run toggles, so the same command that opens the
    // palette closes it.
    m_registry.add({.id = QStringLiteral("palette"),
                    .titleKey = L10N_KEY("快速操作…"),
                    .symbol = QStringLiteral("magnifyingglass"),
                    .places = inMenuBar,
                    .run = weakly([&window] { window.togglePalette(); })});

    // View: sort order and thumbnail size.
    for (const library::PhotoSortOrder order : ui::allSortOrders) {
        // One command for each order, its id made from the order's raw value, so changing a raw
        // value changes the command's id and whatever refers to it. The handlers copy the order,
        // as the loop variable is gone by the time they run. Example: with order A in force and
        // the photos shuffled, no item is checked; choosing A empties the ranks and A is checked
        // again, while choosing B sets the order to B.
        m_registry.add(
            {.id = QStringLiteral("sort-") + ui::rawValueOf(order),
             .titleKey = ui::sortOrderTitleKey(order),
             .placeTitles = {{.place = CommandPlace::footerMenu,
                              .identifier = QStringLiteral("footer-sort-") + ui::rawValueOf(order)}},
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
        // The wall keeps a row height, not a density. The check mark is worked out from that
        // height each time, so no density is checked when the height was set to something in
        // between.
        m_registry.add({.id = QStringLiteral("density-") + ui::rawValueOf(density),
                        .titleKey = ui::gridDensityTitleKey(density),
                        .placeTitles = {{.place = CommandPlace::footerMenu,
                                         .identifier = QStringLiteral("footer-density-") + ui::rawValueOf(density)}},
                        .places = inMenuBar | CommandPlace::footerMenu,
                        .isEnabled = [&model](auto&&) { return model.canToggleSelectionMode(); },
                        // The size the wall's row height stands for; none between sizes.
                        .isChecked = [&model, density] { return model.gridPreferences().density() == density; },
                        .run = weakly([&model, density] {
                            // Writes the height that belongs to this density; the check mark then
                            // follows from it with nothing else to update.
                            model.gridPreferences().setRowHeight(browser::GridPreferences::rowHeight(density));
                        })});
    }

    // View: zoom. The footer zooms the photo wall of the spatial modes by the same commands.
    const auto onTheWall = [&model] { return model.displayMode() != browser::LibraryDisplayMode::grid; };
    // The condition on the footer's title is asked of the model's display mode: in the grid the
    // footer falls back to the plain "放大", in the other modes it says "放大照片墙". The action behind
    // both is the same one from the context, and an empty one disables the command in the menu bar
    // and the footer alike.
    m_registry.add(
        {.id = QStringLiteral("zoom-in"),
         .titleKey = L10N_KEY("放大"),
         .placeTitles = {{.place = CommandPlace::footerMenu, .titleKey = L10N_KEY("放大照片墙"), .when = onTheWall}},
         .places = inMenuBar | CommandPlace::footerMenu,
         .isEnabled = [&context](auto&&) { return bool(context.zoomIn()); },
         .run = weakly([&context] { appcore::AppCommandContext::perform(context.zoomIn()); })});
    // Its action is tested apart from zooming in, so one direction can be disabled at the end of
    // its range while the other stays enabled.
    m_registry.add(
        {.id = QStringLiteral("zoom-out"),
         .titleKey = L10N_KEY("缩小"),
         .placeTitles = {{.place = CommandPlace::footerMenu, .titleKey = L10N_KEY("缩小照片墙"), .when = onTheWall}},
         .places = inMenuBar | CommandPlace::footerMenu,
         .isEnabled = [&context](auto&&) { return bool(context.zoomOut()); },
         .run = weakly([&context] { appcore::AppCommandContext::perform(context.zoomOut()); })});
    // Takes its action from the context like the zoom steps, but is not among the footer's
    // commands.
    m_registry.add({.id = QStringLiteral("fit"),
                    .titleKey = L10N_KEY("适合窗口"),
                    .places = inMenuBar,
                    .isEnabled = [&context](auto&&) { return bool(context.fitPhoto()); },
                    .run = weakly([&context] { appcore::AppCommandContext::perform(context.fitPhoto()); })});

    // Escape that nothing else took.
    m_registry.add({.id = QStringLiteral("dismiss"),
                    .titleKey = L10N_KEY("取消"),
                    .isEnabled = [&window, &model](auto&&) {
                        // Disabled while the stage is open, and also when there is neither an
                        // inspector to hide nor a selection mode to leave. An unhandled key does
                        // not run a disabled command, so runUnhandledKey then returns false. The
                        // command names no places, as it is meant for the key and not for a menu.
                        return !window.isStageOpen() && (model.isInspectorVisible() || model.isSelecting());
                    },
                    .run = weakly([&window] { window.dismiss(); })});
}

// The order of the calls below is the order of declaration: undo, redo, cut, copy, paste, select
// all. The two helper lambdas capture by reference, which is sound because they are called only
// inside this function; the handlers they build outlive it and so copy their keys and kinds of
// edit.
void WindowCommands::declareEditCommands()
{
    browser::LibraryModel& model = m_model;
    CommandWindow& window = m_window;

    // Edit: the window's history and the focused text field.
    const auto history = [&](const char* id, const QString& plainKey, const QString& namedKey, ui::TextEdit what,
                             bool undoing) {
        // The history must be set when this runs, as it is dereferenced here. The handlers keep a
        // plain reference, and the shared pointer held by this object is what keeps the history
        // alive for them.
        framing::UndoManager& steps = *m_history;
        m_registry.add({.id = QString::fromLatin1(id),
                        .titleKey = plainKey,
                        .places = inMenuBar,
                        .title = [&steps, plainKey, namedKey, undoing, what](auto&&) {
                            // With a last step named "调整边框" and no typing to take back, the title
                            // becomes "撤销“调整边框”". As soon as the focused field has typing of its
                            // own, it is plain "撤销", because the run would then undo the typing
                            // and not that step.
                            return historyTitle(plainKey, namedKey,
                                                undoing ? steps.undoActionName() : steps.redoActionName(),
                                                typingToTakeBack(what) != nullptr);
                        },
                        .isEnabled = [&steps, what, undoing](auto&&) {
                            // The field comes first here, in the title and in the run. The three
                            // must agree on that order, or the menu would name one step and take
                            // back another.
                            if (typingToTakeBack(what)) return true;
                            return undoing ? steps.canUndo() : steps.canRedo();
                        },
                        .run = weakly([&steps, what, undoing] {
                            // Focus and history may have changed since the title was made, so both
                            // are asked again. If the field no longer has anything to undo and the
                            // history is empty, nothing happens.
                            if (QWidget* field = typingToTakeBack(what))
                                ui::edit(field, what);
                            else if (undoing && steps.canUndo())
                                steps.undo();
                            else if (!undoing && steps.canRedo())
                                steps.redo();
                        })});
    };
    // The kind of edit and the last argument must point the same way: the first steers the text
    // field, the second the window's history.
    history("undo", L10N_KEY("撤销"), L10N_KEY("撤销“%@”"), ui::TextEdit::undo, true);
    history("redo", L10N_KEY("重做"), L10N_KEY("重做“%@”"), ui::TextEdit::redo, false);
    // For edits that belong to text fields alone: without a focused field the command is disabled
    // and has no photos to fall back on. The handlers use nothing of this object, so they need no
    // weakly.
    const auto fieldEdit = [&](const char* id, const QString& title, ui::TextEdit what) {
        m_registry.add({.id = QString::fromLatin1(id),
                        .titleKey = title,
                        .places = inMenuBar,
                        .isEnabled = [what](auto&&) {
                            QWidget* field = ui::focusedTextField();
                            return field && ui::canEdit(field, what);
                        },
                        .run = [what](auto&&) {
                            if (QWidget* field = ui::focusedTextField()) ui::edit(field, what);
                        }});
    };
    fieldEdit("cut", L10N_KEY("剪切"), ui::TextEdit::cut);
    declarePhotoCopyCommand(); // "拷贝": the field's text, else the photos (WindowPhotoCommands.cpp)
    fieldEdit("paste", L10N_KEY("粘贴"), ui::TextEdit::paste);
    // Not the same command as "select-all", which works only while selecting. With twelve photos
    // visible, no field focused, the stage closed and selecting off, "select-all" is disabled and
    // this one is enabled.
    m_registry.add({.id = QStringLiteral("edit-select-all"),
                    .titleKey = L10N_KEY("全选"),
                    .places = inMenuBar,
                    .isEnabled =
                        [&model, &window](auto&&) {
                            // A focused field decides alone. If it cannot select its text, the
                            // command is disabled even when there are photos that could be
                            // selected.
                            if (QWidget* field = ui::focusedTextField())
                                return ui::canEdit(field, ui::TextEdit::selectAll);
                            return !window.isStageOpen() && !model.visiblePhotos().empty();
                        },
                    .run = weakly([&model] {
                        // The same choice as in the enabling test, made again because the focus
                        // may have moved since.
                        if (QWidget* field = ui::focusedTextField())
                            ui::edit(field, ui::TextEdit::selectAll);
                        else
                            model.selectAll();
                    })});
}

void WindowCommands::declareHelpCommands()
{
    // Help, and the update check that Linux desktops keep beside it.
    struct Link {
        const char* id;
        QString title;
        appcore::MakerPage page;
    };
    const Link links[] = {{"guide", L10N_KEY("使用指南"), appcore::MakerPage::guides},
                          {"changelog", L10N_KEY("更新日志"), appcore::MakerPage::changelog},
                          {"support", L10N_KEY("联系支持"), appcore::MakerPage::support}};
    for (const Link& link : links) {
        // Copied out so that the handler holds the value: the table of links is local and gone
        // when the menu item is chosen.
        const appcore::MakerPage page = link.page;
        m_registry.add({.id = QString::fromLatin1(link.id),
                        .titleKey = link.title,
                        .places = inMenuBar,
                        .run = [page](auto&&) { updates::openWebLink(appcore::makerWebAddress(page)); }});
    }
    m_registry.add({.id = QStringLiteral("check-updates"),
                    .titleKey = L10N_KEY("检查更新…"),
                    .places = inMenuBar,
                    .isEnabled = [this](auto&&) {
                        // A configured updater answers alone, and the version store is not asked.
                        // Without one, the command is disabled only while the store is in the
                        // middle of a check; with no store either, it stays enabled.
                        if (m_updates.updater && m_updates.updater->isConfigured())
                            return m_updates.updater->canCheckForUpdates();
                        return !m_stores.versionStore ||
                            m_stores.versionStore->state().kind != updates::VersionCheckState::Kind::checking;
                    },
                    .run = weakly([this] {
                        // The callback is optional, and calling an empty std::function would
                        // throw, so it is tested first.
                        if (m_updates.checkForUpdates) m_updates.checkForUpdates();
                    })});
}

} // namespace borealith::shell
