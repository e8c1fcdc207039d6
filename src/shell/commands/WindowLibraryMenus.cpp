// The commands that only the menus of the library's header and footer and of the sidebar offer:
// the favourites filter of all photos, the photo wall's scale, the grid's layout styles, and the
// folder and sample-collection entries of the sidebar's menus (MenuLayouts.cpp lays those menus
// out). Their sort orders, thumbnail sizes, zoom steps, collections and folders are the menu bar's
// and the palette's commands (WindowMenuBarCommands.cpp, WindowBrowsingCommands.cpp); the mode
// switcher runs the display-mode commands.

#include "shell/commands/WindowCommands.h"

#include "browser/model/LibraryModel.h"
#include "l10n/AppL10n.h"
#include "library/PhotoLibraryStore.h"
#include "shell/commands/CommandDeclaring.h"
#include "shell/commands/CommandWindow.h"
#include "shell/commands/MenuLayouts.h"

#include <cmath>

namespace borealith::shell {

using namespace declaring;

namespace {

using appcore::SidebarSelection;

} // namespace

void WindowCommands::declareLibraryMenuCommands()
{
    browser::LibraryModel& model = m_model;
    CommandWindow& window = m_window;
    const Self self = m_self;

    // The header's filter: only all photos can be narrowed to the favourites (a folder keeps its
    // own photos; the favourites collection is favourites already).
    const auto onAllPhotos = [&model](const CommandTarget&) { return model.selection() == SidebarSelection::all(); };
    m_registry.add({.id = QStringLiteral("filter-all-photos"),
                    .titleKey = L10N_KEY("全部照片"),
                    .places = CommandPlace::headerMenu,
                    .isEnabled = onAllPhotos,
                    .isChecked = [&model] { return !model.favoritesOnly(); },
                    .run =
                        [self, &model](const CommandTarget&) {
                            if (live(self)) model.setFavoritesOnly(false);
                        }});
    m_registry.add(
        {.id = QStringLiteral("filter-favorites-only"),
         .titleKey = L10N_KEY("仅收藏"),
         .places = CommandPlace::headerMenu,
         .isEnabled = onAllPhotos,
         .isChecked = [&model] { return model.favoritesOnly() || model.selection() == SidebarSelection::favorites(); },
         .run =
             [self, &model](const CommandTarget&) {
                 if (live(self)) model.setFavoritesOnly(true);
             }});

    // The footer's zoom of the photo wall shows its scale, as a whole percentage.
    m_registry.add({.id = QStringLiteral("zoom-scale"),
                    .places = CommandPlace::footerMenu,
                    .title = [&window, &model](const CommandTarget&) -> CommandTitle {
                        const qint64 percent = std::lround(window.wallScale() * 100);
                        return {l10n::AppL10n::locale(model.language()).toString(percent) + QLatin1Char('%'), {}};
                    },
                    .isEnabled = [](const CommandTarget&) { return false; }});

    // The grid's layout styles, which only the grid has.
    for (const browser::GridLayoutStyle style : browser::allGridLayoutStyles) {
        const QString raw = browser::rawValue(style);
        m_registry.add(
            {.id = QStringLiteral("layout-") + raw,
             .titleKey = style == browser::GridLayoutStyle::justified ? L10N_KEY("等高行") : L10N_KEY("瀑布流"),
             .placeTitles = {{.place = CommandPlace::footerMenu, .identifier = QStringLiteral("footer-layout-") + raw}},
             .places = CommandPlace::footerMenu,
             .isEnabled =
                 [&model](const CommandTarget&) { return model.displayMode() == browser::LibraryDisplayMode::grid; },
             .isChecked = [&model, style] { return model.gridPreferences().layoutStyle() == style; },
             .run =
                 [self, &model, style](const CommandTarget&) {
                     if (live(self)) model.gridPreferences().setLayoutStyle(style);
                 }});
    }
}

void WindowCommands::declareSidebarMenuCommands()
{
    browser::LibraryModel& model = m_model;
    library::PhotoLibraryStore& store = *m_stores.library;
    CommandWindow& window = m_window;
    const Self self = m_self;

    m_registry.add({.id = QStringLiteral("reindex-current-directory"),
                    .titleKey = L10N_KEY("重新索引当前目录"),
                    .places = CommandPlace::sidebarMenu,
                    .isOffered = [&store](const CommandTarget&) { return store.selectedDirectoryID().has_value(); },
                    .run =
                        [self, &model, &store](const CommandTarget&) {
                            if (!live(self)) return;
                            if (const std::optional<QUuid> current = store.selectedDirectoryID())
                                model.rescanDirectory(*current);
                        }});
    m_registry.add({.id = QStringLiteral("sample-settings"),
                    .titleKey = L10N_KEY("示例合集设置…"),
                    .places = CommandPlace::sidebarMenu,
                    .run = [self, &window](const CommandTarget&) {
                        if (live(self)) window.openSettings();
                    }});

    m_registry.addGroup([this] { return folderMenuCommands(); });
}

// A folder row's menu acts on that folder, whichever is on show; a sample collection's row hides it.
std::vector<appcore::Command> WindowCommands::folderMenuCommands() const
{
    std::vector<appcore::Command> commands;
    const Self self = m_self;
    browser::LibraryModel* model = &m_model;
    struct Action {
        const char* word;
        QString title;
        void (browser::LibraryModel::*act)(const QUuid&);
    };
    const Action actions[] = {{"reindex", L10N_KEY("重新索引"), &browser::LibraryModel::rescanDirectory},
                              {"reveal", L10N_KEY("在文件管理器中显示"), &browser::LibraryModel::revealDirectory},
                              {"remove", L10N_KEY("移除目录"), &browser::LibraryModel::removeDirectory}};
    for (const library::PhotoDirectory& folder : m_stores.library->directories()) {
        for (const Action& action : actions) {
            const QUuid id = folder.id;
            const auto act = action.act;
            commands.push_back({.id = folderCommandID(id, QString::fromLatin1(action.word)),
                                .titleKey = action.title,
                                .places = CommandPlace::sidebarMenu,
                                .run = [self, model, act, id](const CommandTarget&) {
                                    if (live(self)) (model->*act)(id);
                                }});
        }
    }
    for (const library::SampleCollection& collection : m_stores.library->visibleSampleCollections()) {
        const QString id = collection.id;
        commands.push_back({.id = sampleCommandID(id, QStringLiteral("hide")),
                            .titleKey = L10N_KEY("在侧栏中隐藏"),
                            .places = CommandPlace::sidebarMenu,
                            .run = [self, id](const CommandTarget&) {
                                if (const WindowCommands* commands = live(self))
                                    commands->m_stores.library->setSampleCollectionHidden(id, true);
                            }});
    }
    return commands;
}

} // namespace borealith::shell
