#pragma once

// The menus of the library window that are laid out from its commands, as command ids in order
// ("-" separates groups). The menu bar's sort and thumbnail-size submenus and the library
// footer's menus list the same commands; what a command does not offer is left out where the
// menu is made (ui::CommandActions).

#include "appcore/SidebarSelection.h"
#include "browser/model/LibraryDisplayMode.h"
#include "library/PhotoDirectory.h"

#include <QStringList>

#include <vector>

namespace borealith::shell {

QStringList sortMenuCommands();
QStringList densityMenuCommands();
// The footer's zoom menu: the thumbnail sizes and zoom steps of the grid, the photo wall's zoom
// and scale in the spatial modes.
QStringList zoomMenuCommands(browser::LibraryDisplayMode mode);
QStringList layoutMenuCommands();
// The header's filter menu.
QStringList filterMenuCommands();

// The sidebar's menus: its add button's, its library switcher's (the collections, then the
// folders in the library's order), its folders header's, and a row's (none for a row without one).
QStringList sidebarAddMenuCommands();
QStringList sidebarLibraryMenuCommands(const std::vector<library::PhotoDirectory>& folders);
QStringList sidebarFoldersMenuCommands();
QStringList sidebarRowMenuCommands(const appcore::SidebarSelection& row);

// The ids of the commands made for each folder and sample collection: "dir-<ID>" shows the
// folder; "dir-<ID>-reindex" and the like are its row's menu entries.
QString folderCommandID(const QUuid& folder, const QString& action = {});
QString sampleCommandID(const QString& collection, const QString& action);

} // namespace borealith::shell
