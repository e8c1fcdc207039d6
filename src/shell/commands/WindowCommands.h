#pragma once

// The main window's commands, each declared once, and their Qt actions: the menu bar, the
// command palette, the context menus and the keys all show these. A plain class over the
// window's library model, its undo history and the window as commands see it (CommandWindow), so
// it is built and tried without the split view. Where each part lives:
//   appcore/commands/Command.h, CommandRegistry.h   what a command is, and the window's list
//   appcore/commands/CommandShortcuts.cpp           every key, by command id and where it works
//   ui/commands/CommandActions                      the Qt actions and menu items made from them
//   app/AppMenuBar.cpp                              the menu bar's layout, by command id
//   WindowCommands.cpp                              the palette's list (in the order declared),
//                                                   the photo and stage menus' layouts (the
//                                                   framing inspector's menu lists its own ids)
//   WindowMenuBarCommands.cpp                       the menu bar's commands: file, edit, view,
//                                                   photos, help
//   WindowBrowsingCommands.cpp                      the stage's, the display modes', the
//                                                   collections' and the folders'
//   WindowPhotoCommands.cpp                         the commands on photos (the context menus')
//   WindowLibraryMenus.cpp, MenuLayouts.cpp         the commands only the library's header,
//                                                   footer and sidebar menus offer, and their layouts
// ARCHITECTURE.md's "A command" lists every file a new command touches.
//
//   WindowCommands commands(window, model, history, {updater, checkForUpdates});
//   window.setMenuBar(new AppMenuBar(commands.actions(), preferences, &window));
//   palette.presentPalette(window, commands.paletteCommands(), language);
//
// Main thread only.

#include "appcore/commands/CommandRegistry.h"
#include "browser/model/AppStores.h"
#include "browser/model/LibraryDisplayMode.h"
#include "photo/PhotoAsset.h"
#include "shell/palette/PaletteCommand.h"
#include "ui/commands/CommandActions.h"

#include <QKeyCombination>
#include <QPointer>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QMenu;
class QWidget;

namespace borealith::browser {
class LibraryModel;
}

namespace borealith::framing {
class UndoManager;
}

namespace borealith::updates {
class Updater;
}

namespace borealith::shell {

class CommandWindow;

class WindowCommands {
public:
    struct Updates {
        // The process's updater, when there is one (the update command's enabling follows it).
        updates::Updater* updater = nullptr;
        std::function<void()> checkForUpdates; // run by the update command
    };
    using Menu = std::function<std::unique_ptr<QMenu>(QWidget* parent)>;

    WindowCommands(CommandWindow& window, browser::LibraryModel& model,
                   std::shared_ptr<framing::UndoManager> history, Updates updates);
    ~WindowCommands();
    WindowCommands(const WindowCommands&) = delete;
    WindowCommands& operator=(const WindowCommands&) = delete;

    const appcore::CommandRegistry& registry() const { return m_registry; }
    ui::CommandActions& actions() const { return *m_actions; }

    // The palette's list: the commands that the palette offers now, in their order.
    std::vector<PaletteCommand> paletteCommands() const;
    // Runs the command that a key nothing in the window took stands for; false when it stands
    // for none, or for one that is not enabled.
    bool runUnhandledKey(QKeyCombination keys) const;
    // Runs a fixed command by id (the mode switcher's segments), as its key would.
    void perform(const QString& id) const;

    // A menu of the commands `layout` lists as it opens, in `place`.
    Menu menu(appcore::CommandPlace place, std::function<QStringList()> layout) const;
    std::unique_ptr<QMenu> makeMenu(appcore::CommandPlace place, const QStringList& ids,
                                    const appcore::CommandTarget& target, QWidget* parent) const;
    // A browser's menu for the photos it was opened on, and the stage's menu.
    std::unique_ptr<QMenu> photoMenu(const QList<QUuid>& photos, QWidget* parent) const;
    std::unique_ptr<QMenu> stageMenu(QWidget* parent) const;
    // The framing inspector's menu of the commands `ids`, filled as it opens.
    void fillFramingMenu(QMenu* menu, const QStringList& ids) const;

private:
    // A handle that the commands' handlers hold: empty once these commands are gone.
    using Self = std::weak_ptr<WindowCommands* const>;
    static WindowCommands* live(const Self& self);

    // The declarations, in the palette's order (WindowBrowsingCommands.cpp,
    // WindowMenuBarCommands.cpp, WindowPhotoCommands.cpp, WindowLibraryMenus.cpp).
    void declareStageCommands();
    void declareBrowsingCommands();
    void declareFileCommands();
    void declarePhotosCommands();
    void declareViewCommands();
    void declareExportAndQuitCommands();
    void declareEditCommands();
    void declarePhotoCopyCommand();
    void declareHelpCommands();
    void declarePhotoMenuCommands();
    void declareLibraryMenuCommands();
    void declareSidebarMenuCommands();
    std::vector<appcore::Command> templateCommands() const;
    std::vector<appcore::Command> folderCommands() const;
    std::vector<appcore::Command> folderMenuCommands() const;
    std::vector<appcore::Command> openWithCommands(const appcore::CommandTarget& target) const;

    // A handler that does nothing once these commands are gone.
    std::function<void(const appcore::CommandTarget&)> weakly(std::function<void()> body) const;
    void frame(const appcore::CommandTarget& target);
    // Closes a presented stage first, then shows the photos in `mode`.
    void setDisplayMode(browser::LibraryDisplayMode mode);
    // The photos a command acts on: its target, else the staged photo, else the selection.
    QList<QUuid> photosFor(const appcore::CommandTarget& target) const;
    std::vector<photo::PhotoAsset> photoAssets(const QList<QUuid>& ids) const;
    // The photo a command acts on when it acts on exactly one.
    std::optional<photo::PhotoAsset> onePhoto(const appcore::CommandTarget& target) const;

    CommandWindow& m_window;
    browser::LibraryModel& m_model;
    browser::AppStores m_stores;
    std::shared_ptr<framing::UndoManager> m_history;
    Updates m_updates;
    std::shared_ptr<WindowCommands* const> m_self;
    appcore::CommandRegistry m_registry;
    QPointer<ui::CommandActions> m_actions;
};

} // namespace borealith::shell
