#pragma once

// One main window: its own command context, the window shell (sidebar, content, inspector) on
// the app-wide stores, and the menu bar, which acts on this window. A new window takes its share
// of the screen (defaultMainWindowSize); the size it had when last closed comes back.
//
//   auto* window = new MainWindow(app);
//   window->showAtDefaultSize();

#include "appcore/AppCommandContext.h"

#include <QMainWindow>

#include <memory>

namespace borealith::platform {
class UserDefaults;
}
namespace borealith::shell {
class ShellViewController;
}

namespace borealith::app {

class AppMenuBar;
class BorealithApp;

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    static inline const QString frameKey = QStringLiteral("borealith.mainWindow.v1");

    explicit MainWindow(BorealithApp& app);
    ~MainWindow() override;

    appcore::AppCommandContext& commandContext() { return m_commandContext; }
    shell::ShellViewController* shell() const { return m_shell; }
    AppMenuBar* menus() const { return m_menus; }

    // Shows the window at the size it had when last closed, else at its share of the screen.
    void showAtDefaultSize();
    // Shows the window (out of the dock when minimised) above the others, with the keys, with
    // the permission the desktop gave the launch that asked (ui/application/WindowActivation.h).
    void bringToFront(const QString& activationToken = {}, const QString& startupID = {});

    // The size and state last closed with; an empty size when none is stored or it is unusable.
    struct StoredFrame {
        QSize size;
        bool maximized = false;
    };
    static StoredFrame storedFrame(const platform::UserDefaults& defaults);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void saveFrame();

    BorealithApp& m_app;
    appcore::AppCommandContext m_commandContext; // outlives the shell that publishes into it
    shell::ShellViewController* m_shell = nullptr;
    AppMenuBar* m_menus = nullptr;
};

} // namespace borealith::app
