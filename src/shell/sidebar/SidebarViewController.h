#pragma once

// The sidebar pane of the main window: a top band with the hide and add buttons, the list of
// collections, folders, sample collections and smart filters (SidebarTree), and a bottom band
// with the library switcher and the settings button. It hands the row the user picks to the
// library model, opens the menus of its buttons and rows (the window's commands: add, import,
// the collections and folders, reindex, reveal, remove, hide a sample collection) and imports
// what is dropped onto the list.
//
//   auto* sidebar = new SidebarViewController(model);
//   sidebar->setOnOpenSettings([this] { openSettings(); });
//   sidebar->setMenus({.add = …, .library = …, .folders = …, .row = …});
//
// Its observations rebuild the tree when the language, the counts, the folders (their names,
// counts and reachability) or the visible sample collections change, and select the model's
// entry in the list. Main thread only.

#include "appcore/SidebarSelection.h"
#include "platform/observation/ObservationToken.h"
#include "shell/sidebar/SidebarTree.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class QMenu;
class QModelIndex;

namespace borealith::browser {
class LibraryModel;
}

namespace borealith::ui {
class ChromeButton;
}

namespace borealith::updates {
class UpdateIndicator;
class Updater;
} // namespace borealith::updates

namespace borealith::shell {

class LibrarySwitcherButton;
class SidebarOutlineView;
class SidebarTreeModel;

class SidebarViewController : public QWidget {
    Q_OBJECT
public:
    // The sidebar's menus, laid out by the window from its commands; until it installs them they
    // open empty, and a row has none.
    struct Menus {
        using Menu = std::function<std::unique_ptr<QMenu>(QWidget* parent)>;
        Menu add; // the top band's add button
        Menu library; // the library switcher
        Menu folders; // the folders header's button
        std::function<std::unique_ptr<QMenu>(const appcore::SidebarSelection& row, QWidget* parent)> row;
    };

    explicit SidebarViewController(browser::LibraryModel& model, QWidget* parent = nullptr);
    ~SidebarViewController() override;

    void setOnOpenSettings(std::function<void()> onOpenSettings) { m_onOpenSettings = std::move(onOpenSettings); }
    void setMenus(Menus menus) { m_menus = std::move(menus); }
    // Shows the updater's phase in the bottom band's update indicator; a click runs `check`.
    void showUpdates(updates::Updater& updater, std::function<void()> check);
    updates::UpdateIndicator* updateIndicator() const { return m_updateButton; }

    const SidebarTree& tree() const { return m_tree; }
    SidebarOutlineView* outline() const { return m_outline; }
    ui::ChromeButton* sectionButton() const { return m_sectionButton; }
    SidebarTreeModel* treeModel() const { return m_treeModel; }

    // Actions of the buttons.
    void hideSidebar();
    void openSettings();

    // The menus, built anew each time they open.
    std::unique_ptr<QMenu> makeAddMenu();
    std::unique_ptr<QMenu> makeLibraryMenu();
    std::unique_ptr<QMenu> makeDirectoryMenu();
    std::unique_ptr<QMenu> contextMenu(const QModelIndex& row);

    void rebuildTree();
    void syncSelectionFromModel();
    // Rebuilds the tree when a folder came back or went away since it was built: a card or disk
    // is not watched by the library, so this runs when the app becomes active and every few
    // seconds while the sidebar is shown.
    void recheckReachability();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void buildView();
    void applyLanguage();
    QWidget* makeBottomBand();
    void applyOutlineSelection();
    // Puts the folders header's menu button over that header's row, or hides it.
    void placeSectionButton();

    browser::LibraryModel& m_model;
    std::function<void()> m_onOpenSettings;
    Menus m_menus;
    SidebarTree m_tree;
    SidebarTreeModel* m_treeModel;
    SidebarOutlineView* m_outline = nullptr;
    ui::ChromeButton* m_sectionButton = nullptr;
    LibrarySwitcherButton* m_switcher = nullptr;
    ui::ChromeButton* m_hideButton = nullptr;
    ui::ChromeButton* m_addButton = nullptr;
    ui::ChromeButton* m_settingsButton = nullptr;
    updates::UpdateIndicator* m_updateButton = nullptr;
    bool m_isApplyingSelection = false;
    std::vector<bool> m_reachability; // of the folders as the tree shows them
    std::vector<platform::ObservationToken> m_tokens;
};

} // namespace borealith::shell
