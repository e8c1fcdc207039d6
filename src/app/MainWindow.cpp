/*
 * Puts together one main window and carries its size from one showing to the next. The constructor
 * hands the application's shared stores and the window's own command context to a shell, then
 * builds the menu bar from that shell's command actions. showAtDefaultSize reads back what
 * closeEvent stored through saveFrame, both using frameKey in the standard user defaults.
 */
#include "app/MainWindow.h"

#include "app/AppMenuBar.h"
#include "app/BorealithApp.h"
#include "appcore/AppPreferences.h"
#include "browser/chrome/ImportPanel.h"
#include "platform/defaults/UserDefaults.h"
#include "platform/launch/LaunchArguments.h"
#include "shell/ShellViewController.h"
#include "ui/application/WindowActivation.h"
#include "ui/application/WindowDefaults.h"
#include "updates/UpdateCheckAnswer.h"
#include "updates/Updater.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>

namespace borealith::app {

namespace {

// Governs both reading and saving, so the window size in a UI test does not depend on earlier runs
// and leaves the user's stored size alone.
bool remembersFrame()
{
    return !platform::LaunchArguments::current().isUITest();
}

} // namespace

MainWindow::MainWindow(BorealithApp& app) : m_app(app)
{
    setObjectName(ui::mainWindowSceneID);
    setWindowTitle(QStringLiteral("Borealith"));
    // Closing destroys the window; BorealithApp holds it through a QPointer, which then becomes
    // null.
    setAttribute(Qt::WA_DeleteOnClose);
    setMinimumSize(ui::minimumMainContentSize);

    browser::AppStores stores;
    stores.library = &app.library();
    stores.preferences = &app.preferences();
    stores.recipeStore = &app.recipeStore();
    stores.versionStore = &app.versionStore();
    stores.commandContext = &m_commandContext;
    stores.launchArguments = platform::LaunchArguments::current();
    shell::ShellOptions options;
    options.chooseImportPaths = [&app](QWidget* parent) {
        const QStringList chosen = browser::chooseImportURLs(app.preferences().language(), parent);
        // Keys go back to the window the panel was opened from, also without a window manager.
        if (parent) parent->window()->activateWindow();
        return chosen;
    };
    options.updater = &app.updater();
    // The guarded pointer becomes null once the window is destroyed, so a late call does not pass
    // on a dangling one.
    options.checkForUpdates = [&app, window = QPointer<QWidget>(this)] {
        updates::Updater& updater = app.updater();
        if (updater.isConfigured() || updater.simulatedVersion()) {
            updater.checkWithFramework();
            return;
        }
        // Without an update framework the check reads the channel's manifest and answers here.
        updates::checkForUpdatesAndAnswer(app.versionStore(), app.preferences().updateChannel(), window,
                                          app.preferences().language());
    };
    m_shell = new shell::ShellViewController(stores, std::move(options), this);
    m_shell->setOpenSettings([&app] { app.showSettings(); });
    setCentralWidget(m_shell);
    // The menu bar keeps a reference to the shell's command actions, so the shell has to exist
    // first.
    m_menus = new AppMenuBar(m_shell->commandActions(), app.preferences(), this);
    setMenuBar(m_menus);
}

// As a Qt child the shell would otherwise be deleted by a base class destructor, after
// m_commandContext is gone. Deleting it here also takes it off the list of children, so it is not
// deleted twice.
MainWindow::~MainWindow()
{
    // The shell and its model go before the command context they publish into.
    delete m_shell;
    m_shell = nullptr;
}

MainWindow::StoredFrame MainWindow::storedFrame(const platform::UserDefaults& defaults)
{
    // The stored file is the user's to edit: a field of another type or out of range is left out.
    constexpr qint64 largest = 1 << 16;
    const auto width = defaults.integerField(frameKey, "width");
    const auto height = defaults.integerField(frameKey, "height");
    StoredFrame frame;
    // Lengths from 1 to 65536 pass, and the size is taken only when both do: a width of 1200 with
    // a height of 0 leaves it empty, while the maximized flag is still read.
    const auto usable = [](std::optional<qint64> length) { return length && *length > 0 && *length <= largest; };
    if (usable(width) && usable(height)) frame.size = QSize(int(*width), int(*height));
    frame.maximized = defaults.boolField(frameKey, "maximized").value_or(false);
    return frame;
}

void MainWindow::showAtDefaultSize()
{
    const StoredFrame stored = remembersFrame() ? storedFrame(platform::UserDefaults::standard()) : StoredFrame{};
    QSize size = stored.size;
    const bool maximized = stored.maximized;
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSize available = screen ? screen->availableGeometry().size() : QSize(1440, 900);
    if (size.isEmpty()) size = ui::defaultMainWindowSize(QSizeF(available)).toSize();
    // A size stored on a larger screen is cut to the space available here: 2560 x 1400 becomes
    // 1920 x 1040 where that is all there is. A window about to be maximised is resized too, which
    // gives it a size to return to.
    resize(size.boundedTo(available));
    // Subtracting the centre of the window's own rectangle gives the top left corner that centres
    // it. With 1920 x 1040 available from 0,0 and a window of 1000 x 600, that is (959, 519) minus
    // (499, 299), or (460, 220).
    if (platform::LaunchArguments::current().isUITest() && screen)
        move(screen->availableGeometry().center() - rect().center());
    if (maximized)
        showMaximized();
    else
        show();
}

void MainWindow::bringToFront(const QString& activationToken, const QString& startupID)
{
    ui::activateForLaunch(this, activationToken, startupID);
}

void MainWindow::saveFrame()
{
    if (!remembersFrame()) return;
    // While maximised, size() is the maximised size; normalGeometry() holds the one to return to.
    const QSize size = isMaximized() ? normalGeometry().size() : this->size();
    platform::UserDefaults::standard().set(
        frameKey,
        platform::json::Json{{"width", size.width()}, {"height", size.height()}, {"maximized", isMaximized()}});
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // Only a close event saves the frame: a window deleted directly leaves the stored one as it
    // was.
    saveFrame();
    QMainWindow::closeEvent(event);
}

} // namespace borealith::app
