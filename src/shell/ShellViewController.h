#pragma once

// The main window's content: the split view of sidebar, content and inspector, which owns the
// window's library model and the three panes. It keeps each pane's collapsed state in step with
// the model's visibility flags (animated, 0.2 s; ShellPanes.cpp), remembers the pane widths under
// "borealith.mac.shell.v3", applies the chosen appearance to its window, answers Escape and the
// toggle commands, and holds the window's commands (WindowCommands, which sees the window through
// ShellCommandWindow.cpp), handing their menus to its panes and opening their palette.
//
//   auto* shell = new ShellViewController(stores, {chooseImportPaths});
//   window->setCentralWidget(shell);
//   shell->setOpenSettings([app] { app->showSettings(); });
//
// The menus reach the most recently made shell through current(). Main thread only.

#include "appcore/SidebarSelection.h"
#include "browser/model/AppStores.h"
#include "browser/model/LibraryDisplayMode.h"
#include "platform/observation/ObservationToken.h"
#include "platform/observation/SettledWrite.h"
#include "shell/palette/PaletteCommand.h"
#include "shell/commands/WindowCommands.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <map>
#include <memory>
#include <vector>

class QSplitter;
class QVariantAnimation;

namespace borealith::browser {
class LibraryModel;
}

namespace borealith::framing {
class FramingSession;
class UndoManager;
} // namespace borealith::framing

namespace borealith::platform {
class UserDefaults;
}

namespace borealith::ui {
class AppearanceBinding;
class CommandActions;
} // namespace borealith::ui

namespace borealith::updates {
class Updater;
}

namespace borealith::shell {

class CommandPaletteController;
class CommandWindow;
class ContentViewController;
class SlidingPane;
class StageHost;
class InspectorViewController;
class SidebarViewController;

struct ShellOptions {
    // Asks for photo files and folders to import; empty when cancelled.
    std::function<QStringList(QWidget* parent)> chooseImportPaths;
    platform::UserDefaults* defaults = nullptr; // the window's and its library's; the standard defaults when none
    // The process's updater, whose state the sidebar's update indicator shows; none in tests.
    updates::Updater* updater = nullptr;
    // Run by a click on the update indicator and the update command.
    std::function<void()> checkForUpdates;
    // The stage and the framing sessions of the content pane; the real ones when none (tests).
    std::function<std::shared_ptr<framing::FramingSession>(const QList<QUuid>& targets, const QUuid& current)>
        makeSession;
    StageHost* stage = nullptr; // owned by the content pane
};

class ShellViewController : public QWidget {
    Q_OBJECT
public:
    static constexpr int sidebarMinimum = 220, sidebarMaximum = 320, sidebarDefault = 240;
    static constexpr int inspectorMinimum = 292, inspectorMaximum = 320;
    static constexpr int contentMinimum = 520;
    static inline const QString splitKey = QStringLiteral("borealith.mac.shell.v3");
    // The pane widths stored under splitKey, each brought into its range; a default for a width
    // that is missing or unusable.
    struct PaneWidths {
        int sidebar = sidebarDefault;
        int inspector = inspectorMinimum;
    };
    static PaneWidths storedPaneWidths(const platform::UserDefaults& defaults);

    ShellViewController(browser::AppStores stores, ShellOptions options, QWidget* parent = nullptr);
    ~ShellViewController() override;

    // The most recently made shell, or null.
    static ShellViewController* current();

    browser::LibraryModel& model() const { return *m_model; }
    CommandPaletteController& palette() const { return *m_palette; }
    SidebarViewController* sidebar() const { return m_sidebar; }
    ContentViewController* content() const { return m_content; }
    InspectorViewController* inspector() const { return m_inspector; }
    // The window's commands and their actions (the menu bar shows these).
    WindowCommands& windowCommands() const { return *m_windowCommands; }
    const appcore::CommandRegistry& commands() const { return m_windowCommands->registry(); }
    ui::CommandActions& commandActions() const { return m_windowCommands->actions(); }
    QSplitter* splitter() const { return m_splitter; }

    void setOpenSettings(std::function<void()> openSettings) { m_openSettings = std::move(openSettings); }
    void openSettings();

    // Closes a presented stage first, then shows the photos in `mode`.
    void setDisplayMode(browser::LibraryDisplayMode mode);
    void importFromPanel();
    // Closes the palette when it is shown, else opens it with a fresh list.
    void togglePalette();
    // The palette's list: the window's commands that the palette offers now, in their order.
    std::vector<PaletteCommand> makePaletteCommands() const { return m_windowCommands->paletteCommands(); }

    // True while a pane's collapse or expansion animates (the model is not updated from it).
    bool isAnimatingPanes() const { return !m_paneMotions.empty(); }
    // Pane widths: expanded widths remembered for each side pane.
    int sidebarWidth() const { return m_sidebarWidth; }
    int inspectorWidth() const { return m_inspectorWidth; }

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // Tab follows the panes as they stand: sidebar, content (header first), inspector.
    bool focusNextPrevChild(bool next) override;

private:
    enum Pane { sidebarPane = 0, contentPane = 1, inspectorPane = 2 }; // their indexes in the splitter

    void installFramingInspector(); // ShellFramingInspector.cpp
    void applyAppearance();

    // The split view and the panes' motion (ShellPanes.cpp).
    void buildSplitView();
    void restoreWidths();
    SlidingPane* sidePane(int pane) const;
    // The model's visibility of a pane, once nothing keeps it waiting.
    void applyModelPaneVisibility(int pane);
    void applyPaneVisibility(int pane, bool visible);
    // The content's width once the panes in motion stand where they go.
    int finalContentWidth() const;
    void holdContent();
    void movePanes(double progress);
    void finishPaneMotions();
    void splitterMoved();

    // The window as its commands see it, and the menus the panes open (ShellCommandWindow.cpp).
    std::unique_ptr<CommandWindow> makeCommandWindow();
    void installContextMenus();
    void installLibraryMenus();

    browser::AppStores m_stores;
    ShellOptions m_options;
    platform::UserDefaults& m_defaults;
    bool m_persistsSplit;
    std::unique_ptr<browser::LibraryModel> m_model;
    std::unique_ptr<CommandPaletteController> m_palette;
    std::function<void()> m_openSettings;
    QSplitter* m_splitter = nullptr;
    SidebarViewController* m_sidebar = nullptr;
    ContentViewController* m_content = nullptr;
    InspectorViewController* m_inspector = nullptr;
    // The splitter's panes around the sidebar, content and inspector.
    SlidingPane* m_sidebarPane = nullptr;
    SlidingPane* m_contentPane = nullptr;
    SlidingPane* m_inspectorPane = nullptr;
    ui::AppearanceBinding* m_appearance = nullptr;
    int m_sidebarWidth = sidebarDefault;
    int m_inspectorWidth = inspectorMinimum;
    // A side pane opening or closing: its width when the animation (re)started, and its target.
    struct PaneMotion {
        int from = 0;
        int to = 0;
        bool visible = false;
    };
    std::map<int, PaneMotion> m_paneMotions; // by the pane's index in the splitter
    QVariantAnimation* m_paneAnimation = nullptr;
    bool m_didConfigureWindow = false;
    std::unique_ptr<platform::SettledWrite<QList<int>>> m_widthsWrite;
    std::shared_ptr<framing::UndoManager> m_undoManager; // the window's undo history
    std::unique_ptr<CommandWindow> m_commandWindow;
    std::unique_ptr<WindowCommands> m_windowCommands;
    std::vector<platform::ObservationToken> m_tokens;
};

} // namespace borealith::shell
