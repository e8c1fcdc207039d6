// The menus of the library's header and footer and of the sidebar, laid out from the window's
// commands, and the commands that only they offer: the favourites filter of all photos, the photo
// wall's scale, the grid's layout styles, and the folder and sample-collection entries of the
// sidebar's menus. Their sort orders, thumbnail sizes, zoom steps, collections and folders are the
// menu bar's and the palette's commands (ShellCommands.cpp); the mode switcher runs the
// display-mode commands.

#include "shell/ShellViewController.h"

#include "browser/LibraryBrowserView.h"
#include "browser/model/LibraryModel.h"
#include "browser/spatial/SpatialBrowserView.h"
#include "l10n/AppL10n.h"
#include "shell/ContentViewController.h"
#include "library/PhotoLibraryStore.h"
#include "shell/MenuLayouts.h"
#include "shell/SidebarViewController.h"
#include "ui/CommandActions.h"

#include <QMenu>

#include <cmath>

namespace borealith::shell {

namespace {

using appcore::CommandPlace;
using appcore::CommandTarget;
using appcore::CommandTitle;
using appcore::SidebarSelection;

} // namespace

// The commands read the model and the content view through references taken here, so m_model and
// m_content must be set before this is called and must stay the same objects while the commands
// are in use. Ticks and enabled states are read from the model when asked for; no command keeps a
// copy of its own.
void ShellViewController::declareLibraryMenuCommands()
{
    browser::LibraryModel& model = *m_model;
    ContentViewController& content = *m_content;
    QPointer self(this);

    // The header's filter: only all photos can be narrowed to the favourites (a folder keeps its
    // own photos; the favourites collection is favourites already).
    const auto onAllPhotos = [&model](const CommandTarget&) { return model.selection() == SidebarSelection::all(); };
    m_commands.add({.id = QStringLiteral("filter-all-photos"),
                    .titleKey = L10N_KEY("全部照片"),
                    .places = CommandPlace::headerMenu,
                    .isEnabled = onAllPhotos,
                    .isChecked = [&model] { return !model.favoritesOnly(); },
                    .run =
                        [self, &model](const CommandTarget&) {
                            if (self) model.setFavoritesOnly(false);
                        }});
    // Ticked in the favourites collection too, even when the flag is off, because the photos there
    // are favourites by selection; onAllPhotos greys the entry out at the same time, so it reads
    // as a fact and not as a choice.
    m_commands.add(
        {.id = QStringLiteral("filter-favorites-only"),
         .titleKey = L10N_KEY("仅收藏"),
         .places = CommandPlace::headerMenu,
         .isEnabled = onAllPhotos,
         .isChecked = [&model] { return model.favoritesOnly() || model.selection() == SidebarSelection::favorites(); },
         .run =
             [self, &model](const CommandTarget&) {
                 if (self) model.setFavoritesOnly(true);
             }});

    // The footer's zoom of the photo wall shows its scale, as a whole percentage.
    m_commands.add({.id = QStringLiteral("zoom-scale"),
                    .places = CommandPlace::footerMenu,
                    .title = [&content, &model](const CommandTarget&) -> CommandTitle {
                        // The camera's scale is a factor: 0.678 gives 67.8, rounded to 68 and
                        // shown as 68%. The digits are formatted for the model's language, and the
                        // finished text stands where other commands put a key, with no arguments.
                        // The command is permanently disabled, so it serves as a label and has
                        // nothing to run.
                        const qint64 percent = std::lround(content.browser()->spatial()->camera().scale * 100);
                        return {l10n::AppL10n::locale(model.language()).toString(percent) + QLatin1Char('%'), {}};
                    },
                    .isEnabled = [](const CommandTarget&) { return false; }});

    // The grid's layout styles, which only the grid has.
    for (const browser::GridLayoutStyle style : browser::allGridLayoutStyles) {
        const QString raw = browser::rawValue(style);
        // A style other than justified gets the second title, so a further style in
        // allGridLayoutStyles would need a title of its own here. The closures copy style, since
        // the loop variable is gone by the time they are called.
        m_commands.add(
            {.id = QStringLiteral("layout-") + raw,
             .titleKey = style == browser::GridLayoutStyle::justified ? L10N_KEY("等高行") : L10N_KEY("瀑布流"),
             .placeTitles = {{.place = CommandPlace::footerMenu, .identifier = QStringLiteral("mac-layout-") + raw}},
             .places = CommandPlace::footerMenu,
             .isEnabled =
                 [&model](const CommandTarget&) { return model.displayMode() == browser::LibraryDisplayMode::grid; },
             .isChecked = [&model, style] { return model.gridPreferences().layoutStyle() == style; },
             .run =
                 [self, &model, style](const CommandTarget&) {
                     if (self) model.gridPreferences().setLayoutStyle(style);
                 }});
    }
}

void ShellViewController::declareSidebarMenuCommands()
{
    browser::LibraryModel& model = *m_model;
    library::PhotoLibraryStore& store = *m_stores.library;
    QPointer self(this);

    m_commands.add({.id = QStringLiteral("reindex-current-directory"),
                    .titleKey = L10N_KEY("重新索引当前目录"),
                    .places = CommandPlace::sidebarMenu,
                    .isOffered = [&store](const CommandTarget&) { return store.selectedDirectoryID().has_value(); },
                    .run =
                        [self, &model, &store](const CommandTarget&) {
                            if (!self) return;
                            // The selection is read again here: it may have changed since the menu
                            // was built, and with no directory selected there is nothing to
                            // rescan.
                            if (const std::optional<QUuid> current = store.selectedDirectoryID())
                                model.rescanDirectory(*current);
                        }});
    m_commands.add({.id = QStringLiteral("sample-settings"),
                    .titleKey = L10N_KEY("示例合集设置…"),
                    .places = CommandPlace::sidebarMenu,
                    .run = [self](const CommandTarget&) {
                        if (self) self->openSettings();
                    }});

    // A folder row's menu acts on that folder, whichever is on show.
    m_commands.addGroup([self]() -> std::vector<appcore::Command> {
        // The list is made from the store's state at the time of the call, so a folder added or
        // removed since the last call needs no new declaration. Once the controller is gone the
        // list is empty.
        std::vector<appcore::Command> commands;
        if (!self) return commands;
        browser::LibraryModel* model = self->m_model.get();
        struct Action {
            const char* word;
            QString title;
            void (browser::LibraryModel::*act)(const QUuid&);
        };
        // Each word becomes part of a command id through folderCommandID, so a layout that names
        // one of these commands must use the same word. Two folders give six commands, three for
        // each.
        const Action actions[] = {{"reindex", L10N_KEY("重新索引"), &browser::LibraryModel::rescanDirectory},
                                  {"reveal", L10N_KEY("在文件管理器中显示"), &browser::LibraryModel::revealDirectory},
                                  {"remove", L10N_KEY("移除目录"), &browser::LibraryModel::removeDirectory}};
        for (const library::PhotoDirectory& folder : self->m_stores.library->directories()) {
            for (const Action& action : actions) {
                // The id and the member pointer are copied into the closure, because folder and
                // the actions table are gone when the command runs.
                const QUuid id = folder.id;
                const auto act = action.act;
                commands.push_back({.id = folderCommandID(id, QString::fromLatin1(action.word)),
                                    .titleKey = action.title,
                                    .places = CommandPlace::sidebarMenu,
                                    .run = [self, model, act, id](const CommandTarget&) {
                                        if (self) (model->*act)(id);
                                    }});
            }
        }
        for (const library::SampleCollection& collection : self->m_stores.library->visibleSampleCollections()) {
            const QString id = collection.id;
            commands.push_back({.id = sampleCommandID(id, QStringLiteral("hide")),
                                .titleKey = L10N_KEY("在侧栏中隐藏"),
                                .places = CommandPlace::sidebarMenu,
                                .run = [self, id](const CommandTarget&) {
                                    if (self) self->m_stores.library->setSampleCollectionHidden(id, true);
                                }});
        }
        return commands;
    });
}

// Hands the browser and the sidebar functions that build menus, not menus, so both views must
// exist by now, while m_actions is checked at each opening and may be set later.
void ShellViewController::installLibraryMenus()
{
    QPointer self(this);
    // A menu laid out as it opens, from the commands offered then.
    const auto menu = [self](CommandPlace place, std::function<QStringList()> layout) {
        return [self, place, layout = std::move(layout)](QWidget* parent) -> std::unique_ptr<QMenu> {
            // A null result means that there is no menu to show, so whoever asks for one must
            // check for it.
            if (!self || !self->m_actions) return nullptr;
            // The target is empty: these commands act on the window's state or carry the id of
            // their folder or collection within them.
            return self->m_actions->makeMenu(place, layout(), {}, parent);
        };
    };
    browser::ChromeCommands chrome;
    chrome.filterMenu = menu(CommandPlace::headerMenu, filterMenuCommands);
    chrome.sortMenu = menu(CommandPlace::footerMenu, sortMenuCommands);
    // The zoom entries differ by display mode, so the mode is read at each opening through a
    // closure; the other three layouts here are passed as plain functions.
    chrome.zoomMenu = menu(CommandPlace::footerMenu,
                           [self] { return self ? zoomMenuCommands(self->m_model->displayMode()) : QStringList(); });
    chrome.layoutMenu = menu(CommandPlace::footerMenu, layoutMenuCommands);
    // The switcher's segments are the display-mode commands, which close the stage first.
    chrome.chooseMode = [self](browser::LibraryDisplayMode mode) {
        if (!self) return;
        // The id is built from the mode's raw value and must match the one the command was
        // declared under. If the lookup finds none, the click does nothing.
        if (const appcore::Command* command = self->m_commands.fixed(QStringLiteral("mode-") + browser::rawValue(mode)))
            command->perform();
    };
    m_content->browser()->setChromeCommands(std::move(chrome));

    SidebarViewController::Menus sidebar;
    sidebar.add = menu(CommandPlace::sidebarMenu, sidebarAddMenuCommands);
    sidebar.library = menu(CommandPlace::sidebarMenu, [self] {
        return self ? sidebarLibraryMenuCommands(self->m_stores.library->directories()) : QStringList();
    });
    sidebar.folders = menu(CommandPlace::sidebarMenu, sidebarFoldersMenuCommands);
    sidebar.row = [self](const SidebarSelection& row, QWidget* parent) -> std::unique_ptr<QMenu> {
        // Rows differ in their entries, so the layout depends on the row clicked. A row with no
        // entries gives null, so that no empty menu pops up.
        const QStringList ids = sidebarRowMenuCommands(row);
        if (!self || !self->m_actions || ids.isEmpty()) return nullptr;
        return self->m_actions->makeMenu(CommandPlace::sidebarMenu, ids, {}, parent);
    };
    m_sidebar->setMenus(std::move(sidebar));
}

} // namespace borealith::shell
