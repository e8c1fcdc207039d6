#pragma once

// The menu bar of a main window: File, View, Photos and Help, every item with its shortcut and
// its enabling rule. Items act on the window they belong to, through its command context (flags,
// counts and the actions its panes install), through its shell (import, export, the panes, the
// palette, the display modes, copying and pasting frame settings) or through the app (settings,
// updates, quit). Enabled states and titles follow the context as it changes.
//
//   window->setMenuBar(new AppMenuBar(*window, app));
//
// Main thread only.

#include "platform/observation/ObservationToken.h"

#include <QMenuBar>

#include <vector>

class QAction;

namespace borealith::app {

class BorealithApp;
class MainWindow;

class AppMenuBar : public QMenuBar {
    Q_OBJECT
public:
    AppMenuBar(MainWindow& window, BorealithApp& app);
    ~AppMenuBar() override;

    // The item whose object name is `identifier` ("menu-add-directory", …), for tests.
    QAction* action(const QString& identifier) const;
    // Rebuilds the sort and thumbnail-size submenus from the context (done each time they open).
    void refreshSubmenus();

private:
    QAction* add(QMenu* menu, const QString& identifier, const QString& titleKey, const QKeySequence& keys,
                 std::function<void()> run);
    void buildFileMenu();
    void buildViewMenu();
    void buildPhotosMenu();
    void buildHelpMenu();
    void applyState();
    void requestBatchEditor();

    MainWindow& m_window;
    BorealithApp& m_app;
    QMenu* m_sortMenu = nullptr;
    QMenu* m_densityMenu = nullptr;
    std::vector<platform::ObservationToken> m_tokens;
};

} // namespace borealith::app
