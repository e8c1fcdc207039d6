// The command palette's list, built afresh each time the palette opens so that titles that
// depend on state (select, favourites only) read as they are at that moment.

#include "shell/ShellViewController.h"

#include "appcore/AppCommandContext.h"
#include "l10n/AppL10n.h"
#include "appcore/AppPreferences.h"
#include "browser/LibraryModel.h"
#include "library/PhotoLibraryStore.h"
#include "shell/ContentViewController.h"
#include "ui/PhotoOrderTitles.h"

#include <QKeySequence>

namespace borealith::shell {

namespace {

using appcore::SidebarSelection;

QString shortcutText(const QKeySequence& keys)
{
    return keys.toString(QKeySequence::NativeText);
}

} // namespace

void ShellViewController::selectFromPalette(const SidebarSelection& selection)
{
    m_model->select(selection);
}

std::vector<PaletteCommand> ShellViewController::makePaletteCommands()
{
    const auto language = m_stores.preferences->language();
    const auto tr = [language](const QString& key) { return l10n::AppL10n::string(key, language); };
    QPointer self(this);
    std::vector<PaletteCommand> commands = m_content->stagePaletteCommands();

    struct Mode {
        browser::LibraryDisplayMode mode;
        QString title;
        const char* symbol;
        Qt::Key key;
    };
    const Mode modes[] = {{browser::LibraryDisplayMode::grid, L10N_KEY("网格"), "square.grid.3x3", Qt::Key_1},
                          {browser::LibraryDisplayMode::canvas, L10N_KEY("画布"), "rectangle.on.rectangle", Qt::Key_2},
                          {browser::LibraryDisplayMode::infinity, L10N_KEY("无限"), "infinity", Qt::Key_3}};
    for (const Mode& mode : modes) {
        const auto which = mode.mode;
        commands.push_back({QStringLiteral("mode-") + browser::rawValue(which), mode.title, tr(L10N_KEY("浏览方式")),
                            QString::fromLatin1(mode.symbol), QStringLiteral("grid canvas infinity view mode"),
                            shortcutText(QKeySequence(Qt::CTRL | mode.key)), [self, which] {
                                if (self) self->setDisplayMode(which);
                            }});
    }

    struct Collection {
        const char* word;
        SidebarSelection selection;
        QString title;
        const char* symbol;
    };
    const Collection collections[] = {
        {"all", SidebarSelection::all(), L10N_KEY("全部照片"), "square.grid.2x2"},
        {"raw", SidebarSelection::raw(), L10N_KEY("RAW"), "camera.aperture"},
        {"favorites", SidebarSelection::favorites(), L10N_KEY("收藏"), "star"},
        {"framed", SidebarSelection::framed(), L10N_KEY("已导出边框"), "square.on.square"},
    };
    for (const Collection& collection : collections) {
        const SidebarSelection selection = collection.selection;
        commands.push_back({QStringLiteral("go-") + QLatin1String(collection.word), collection.title,
                            tr(L10N_KEY("跳转")), QString::fromLatin1(collection.symbol), QStringLiteral("go jump"),
                            QString(), [self, selection] {
                                if (self) self->selectFromPalette(selection);
                            }});
    }

    for (const library::PhotoDirectory& folder : m_stores.library->directories()) {
        const SidebarSelection selection = SidebarSelection::directory(folder.id);
        commands.push_back({QStringLiteral("dir-") + folder.id.toString(QUuid::WithoutBraces).toUpper(), folder.name,
                            tr(L10N_KEY("目录")), QStringLiteral("folder"), folder.path, QString(), [self, selection] {
                                if (self) self->selectFromPalette(selection);
                            }});
    }

    const bool selecting = m_model->isSelecting();
    const bool favoritesOnly = m_model->favoritesOnly();
    commands.push_back({QStringLiteral("add-directory"), L10N_KEY("添加目录…"), QString(),
                        QStringLiteral("folder.badge.plus"), QStringLiteral("import add folder"),
                        shortcutText(QKeySequence(Qt::CTRL | Qt::Key_O)), [self] {
                            if (self)
                                appcore::AppCommandContext::perform(self->m_stores.commandContext->importDirectory());
                        }});
    commands.push_back({QStringLiteral("import"), L10N_KEY("导入照片…"), QString(), QStringLiteral("photo.badge.plus"),
                        QStringLiteral("import"), QString(), [self] {
                            if (self) self->importFromPanel();
                        }});
    commands.push_back({QStringLiteral("shuffle"), L10N_KEY("打乱照片顺序"), QString(), QStringLiteral("shuffle"),
                        QStringLiteral("random shuffle"), QString(), [self] {
                            if (self) self->m_model->shufflePhotos();
                        }});
    commands.push_back({QStringLiteral("select"), selecting ? L10N_KEY("完成选择") : L10N_KEY("选择照片"), QString(),
                        QStringLiteral("checkmark.circle"), QStringLiteral("select batch"), QString(), [self] {
                            if (self) self->m_model->toggleSelectionMode();
                        }});
    commands.push_back({QStringLiteral("favorites-only"), favoritesOnly ? L10N_KEY("全部照片") : L10N_KEY("仅收藏"),
                        QString(), QStringLiteral("star"), QStringLiteral("favorite filter"), QString(), [self] {
                            if (self) self->m_model->setFavoritesOnly(!self->m_model->favoritesOnly());
                        }});
    commands.push_back({QStringLiteral("sidebar"), L10N_KEY("显示/隐藏侧栏"), QString(), QStringLiteral("sidebar.left"),
                        QStringLiteral("sidebar"), shortcutText(QKeySequence(Qt::CTRL | Qt::Key_S)), [self] {
                            if (self) self->toggleSidebar();
                        }});
    commands.push_back({QStringLiteral("inspector"), L10N_KEY("显示/隐藏检查器"), QString(),
                        QStringLiteral("sidebar.right"), QStringLiteral("inspector info"),
                        shortcutText(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_I)), [self] {
                            if (self) self->toggleInspector();
                        }});
    commands.push_back({QStringLiteral("settings"), L10N_KEY("设置…"), QString(), QStringLiteral("gearshape"),
                        QStringLiteral("settings preferences"), shortcutText(QKeySequence(Qt::CTRL | Qt::Key_Comma)),
                        [self] {
                            if (self) self->openSettings();
                        }});

    for (const library::PhotoSortOrder order : ui::allSortOrders) {
        commands.push_back({QStringLiteral("sort-") + ui::rawValueOf(order), ui::sortOrderTitleKey(order),
                            tr(L10N_KEY("排序")), QStringLiteral("arrow.up.arrow.down"), QStringLiteral("sort"),
                            QString(), [self, order] {
                                if (self) self->m_model->setSortOrder(order);
                            }});
    }
    return commands;
}

} // namespace borealith::shell
