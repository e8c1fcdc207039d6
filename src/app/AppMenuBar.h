#pragma once

// The menu bar of a main window: File, Edit, View, Photos and Help. Every item is one of the
// window's commands (the shell declares them once; the palette and the context menus show the
// same ones), so its title, key and enabled state are the command's own. Menus re-read the
// commands' state as they open.
//
//   window->setMenuBar(new AppMenuBar(shell->commandActions(), preferences, window));
//
// Main thread only.

#include "platform/observation/ObservationToken.h"

#include <QMenuBar>
#include <QStringList>

#include <vector>

class QAction;

namespace borealith::appcore {
class AppPreferences;
}

namespace borealith::ui {
class CommandActions;
}

namespace borealith::app {

class AppMenuBar : public QMenuBar {
    Q_OBJECT
public:
    // `actions` are the window's commands; menu titles follow the preferences' language.
    AppMenuBar(ui::CommandActions& actions, appcore::AppPreferences& preferences, QWidget* parent = nullptr);
    ~AppMenuBar() override;

    // The item of a command ("sidebar", "sort-filenameAscending", …), for tests.
    QAction* action(const QString& commandID) const;
    // A menu or submenu by its identifier ("menu-edit", "menu-sort", …).
    QMenu* menu(const QString& identifier) const;

private:
    QMenu* addCommandMenu(QWidget* parent, const QString& identifier, const QString& titleKey,
                          const QStringList& commandIDs);
    void applyTitles();
    void applySubmenuStates();

    ui::CommandActions& m_actions;
    appcore::AppPreferences& m_preferences;
    std::vector<QMenu*> m_submenus;
    std::vector<platform::ObservationToken> m_tokens;
};

} // namespace borealith::app
