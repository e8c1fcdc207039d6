// The shell's side of the window's commands: the window as they see it (its stage, browser, panes
// and dialogs), and the menus made from them that the panes open (the photos', the stage's, the
// library's header and footer, the sidebar's).

#include "shell/ShellViewController.h"

#include "browser/LibraryBrowserView.h"
#include "browser/model/LibraryModel.h"
#include "browser/spatial/SpatialBrowserView.h"
#include "library/PhotoLibraryStore.h"
#include "shell/commands/CommandWindow.h"
#include "shell/content/ContentViewController.h"
#include "shell/commands/MenuLayouts.h"
#include "shell/sidebar/SidebarViewController.h"
#include "shell/commands/WindowCommands.h"
#include "shell/stage/StageController.h"

#include <QMenu>

namespace borealith::shell {

namespace {

using appcore::CommandPlace;

// Forwards what commands ask of a window to the shell and the parts below it. It keeps no state
// and looks the parts up on each call, so an answer reflects the window at that moment.
class ShellCommandWindow final : public CommandWindow {
public:
    explicit ShellCommandWindow(ShellViewController& shell) : m_shell(shell) {}

    QWidget* widget() const override { return &m_shell; }

    bool isStageOpen() const override { return stage().isOpen(); }
    void openStage(const QUuid& photo) override { stage().open(photo, std::nullopt, std::nullopt); }
    void stepStage(int count) override { stage().step(count); }
    void closeStage() override
    {
        // The mark is cleared before closing, so close() already finds it off. The stage-close
        // command in ShellCommands.cpp keeps the same order; change both together.
        stage().setInspectorOpenedFromStage(false);
        stage().close();
    }
    void leaveStage() override { stage().leave(); }
    void toggleFraming() override { stage().toggleFraming(); }
    void finishFraming() override { stage().exitFraming(); }
    void centerPhoto() override { stage().centerPhoto(); }

    bool hasFailedThumbnail(const QUuid& photo) const override
    {
        return m_shell.content()->browser()->hasFailedThumbnail(photo);
    }
    void reloadThumbnail(const QUuid& photo) override { m_shell.content()->browser()->reloadThumbnail(photo); }
    // Reads the camera of the spatial browser whatever the display mode is, so a caller that cares
    // about the mode has to check it separately.
    double wallScale() const override { return m_shell.content()->browser()->spatial()->camera().scale; }

    void openContactSheet(const QList<QUuid>& photos) override { m_shell.content()->openContactSheet(photos); }
    // Shares handleEscape() with the dismiss command, so both step back in the same way.
    void dismiss() override { m_shell.content()->handleEscape(); }
    void openSettings() override { m_shell.openSettings(); }
    void importFromPanel() override { m_shell.importFromPanel(); }
    void togglePalette() override { m_shell.togglePalette(); }

private:
    StageController& stage() const { return m_shell.content()->stage(); }

    // A plain reference: this object must not outlive the shell.
    ShellViewController& m_shell;
};

} // namespace

// The caller owns the result, which refers back to this shell and has to be destroyed before it.
std::unique_ptr<CommandWindow> ShellViewController::makeCommandWindow()
{
    return std::make_unique<ShellCommandWindow>(*this);
}

void ShellViewController::installContextMenus()
{
    // The content pane keeps these functions for later, so they hold a guarded pointer, which
    // turns null when the shell is destroyed.
    QPointer self(this);
    ContentViewController::ContextMenus menus;
    menus.photos = [self](const QList<QUuid>& photos, QWidget* parent) -> std::unique_ptr<QMenu> {
        // The commands are looked up when a menu is opened, so this may be installed before they
        // exist. A null menu stands for nothing to show, as PhotoStage::contextMenuEvent reads it.
        if (!self || !self->m_windowCommands) return nullptr;
        return self->m_windowCommands->photoMenu(photos, parent);
    };
    menus.stage = [self](QWidget* parent) -> std::unique_ptr<QMenu> {
        if (!self || !self->m_windowCommands) return nullptr;
        return self->m_windowCommands->stageMenu(parent);
    };
    m_content->setContextMenus(std::move(menus));
}

void ShellViewController::installLibraryMenus()
{
    QPointer self(this);
    // Unlike the context menus above, these are made from the commands right away, so
    // m_windowCommands must be set before this is called.
    const WindowCommands& commands = *m_windowCommands;
    browser::ChromeCommands chrome;
    chrome.filterMenu = commands.menu(CommandPlace::headerMenu, filterMenuCommands);
    chrome.sortMenu = commands.menu(CommandPlace::footerMenu, sortMenuCommands);
    // The list is given as a function because it depends on the display mode, which can change
    // after installation.
    chrome.zoomMenu = commands.menu(
        CommandPlace::footerMenu, [self] { return self ? zoomMenuCommands(self->m_model->displayMode()) : QStringList(); });
    chrome.layoutMenu = commands.menu(CommandPlace::footerMenu, layoutMenuCommands);
    // The switcher's segments are the display-mode commands, which close the stage first.
    chrome.chooseMode = [self](browser::LibraryDisplayMode mode) {
        if (self && self->m_windowCommands)
            self->m_windowCommands->perform(QStringLiteral("mode-") + browser::rawValue(mode));
    };
    m_content->browser()->setChromeCommands(std::move(chrome));

    SidebarViewController::Menus sidebar;
    sidebar.add = commands.menu(CommandPlace::sidebarMenu, sidebarAddMenuCommands);
    // The directories are read inside the function, so folders added or removed later are taken
    // into account.
    sidebar.library = commands.menu(CommandPlace::sidebarMenu, [self] {
        return self ? sidebarLibraryMenuCommands(self->m_stores.library->directories()) : QStringList();
    });
    sidebar.folders = commands.menu(CommandPlace::sidebarMenu, sidebarFoldersMenuCommands);
    sidebar.row = [self](const appcore::SidebarSelection& row, QWidget* parent) -> std::unique_ptr<QMenu> {
        const QStringList ids = sidebarRowMenuCommands(row);
        // A row without commands gets no menu at all, not an empty one.
        if (!self || !self->m_windowCommands || ids.isEmpty()) return nullptr;
        return self->m_windowCommands->makeMenu(CommandPlace::sidebarMenu, ids, {}, parent);
    };
    m_sidebar->setMenus(std::move(sidebar));
}

} // namespace borealith::shell
