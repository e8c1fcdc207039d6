/*
 * Builds the lists of command ids from which the library window's menus are laid out. Some are
 * fixed, others are generated from enumerations or the library's folders by joining a prefix and a
 * value. An id is the only link between a menu entry and its command, so each spelling here has to
 * match the one the command is registered under.
 */
#include "shell/commands/MenuLayouts.h"

#include "browser/model/GridLayoutStyle.h"
#include "ui/commands/PhotoOrderTitles.h"

namespace borealith::shell {

// A value added to allSortOrders joins the menu by itself, but also needs a command registered as
// "sort-" plus its raw value.
QStringList sortMenuCommands()
{
    QStringList ids;
    for (const library::PhotoSortOrder order : ui::allSortOrders)
        ids << QStringLiteral("sort-") + ui::rawValueOf(order);
    return ids;
}

QStringList densityMenuCommands()
{
    QStringList ids;
    for (const library::PhotoGridDensity density : ui::allGridDensities)
        ids << QStringLiteral("density-") + ui::rawValueOf(density);
    return ids;
}

QStringList zoomMenuCommands(browser::LibraryDisplayMode mode)
{
    if (mode != browser::LibraryDisplayMode::grid) return {"zoom-out", "zoom-scale", "zoom-in"};
    return densityMenuCommands() + QStringList{"-", "zoom-in", "zoom-out"};
}

QStringList layoutMenuCommands()
{
    QStringList ids;
    for (const browser::GridLayoutStyle style : browser::allGridLayoutStyles)
        ids << QStringLiteral("layout-") + browser::rawValue(style);
    return ids;
}

QStringList filterMenuCommands()
{
    return {"select", "-", "filter-all-photos", "filter-favorites-only"};
}

QStringList sidebarAddMenuCommands()
{
    return {"add-directory", "import"};
}

QStringList sidebarLibraryMenuCommands(const std::vector<library::PhotoDirectory>& folders)
{
    // With no folders the two separators stand side by side, which QMenu shows as one by default.
    QStringList ids{"go-all", "go-raw", "go-favorites", "go-framed", "-"};
    for (const library::PhotoDirectory& folder : folders) ids << folderCommandID(folder.id);
    return ids << "-"
               << "add-directory";
}

QStringList sidebarFoldersMenuCommands()
{
    return {"add-directory", "reindex-current-directory"};
}

QStringList sidebarRowMenuCommands(const appcore::SidebarSelection& row)
{
    using Kind = appcore::SidebarSelection::Kind;
    if (row.kind() == Kind::directory) {
        const QUuid folder = row.directoryID();
        return {folderCommandID(folder, "reindex"), folderCommandID(folder, "reveal"), "-",
                folderCommandID(folder, "remove")};
    }
    if (row.kind() == Kind::sample) return {sampleCommandID(row.sampleID(), "hide"), "sample-settings"};
    return {};
}

QString folderCommandID(const QUuid& folder, const QString& action)
{
    // QUuid writes lower-case digits, so the upper case is part of the id: a folder ending in 0a1b
    // becomes dir-…0A1B, and with the action "reindex" dir-…0A1B-reindex.
    const QString id = QStringLiteral("dir-") + folder.toString(QUuid::WithoutBraces).toUpper();
    return action.isEmpty() ? id : id + QLatin1Char('-') + action;
}

QString sampleCommandID(const QString& collection, const QString& action)
{
    return QStringLiteral("sample-") + collection + QLatin1Char('-') + action;
}

} // namespace borealith::shell
