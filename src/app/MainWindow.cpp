#include "app/MainWindow.h"

#include "app/AppMenuBar.h"
#include "app/BorealithApp.h"
#include "platform/defaults/UserDefaults.h"
#include "platform/launch/LaunchArguments.h"
#include "shell/ShellViewController.h"
#include "ui/WindowDefaults.h"

#include <QCloseEvent>
#include <QFileDialog>
#include <QGuiApplication>
#include <QScreen>

namespace borealith::app {

namespace {

// Until the library's own import panel arrives: a folder chooser that takes a typed path.
QStringList chooseImportPaths(QWidget* parent)
{
    QFileDialog dialog(parent, QStringLiteral("Borealith"));
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    dialog.setWindowModality(Qt::WindowModal);
    if (dialog.exec() != QDialog::Accepted) return {};
    return dialog.selectedFiles();
}

bool remembersFrame()
{
    return !platform::LaunchArguments::current().isUITest();
}

} // namespace

MainWindow::MainWindow(BorealithApp& app) : m_app(app)
{
    setObjectName(ui::mainWindowSceneID);
    setWindowTitle(QStringLiteral("Borealith"));
    setAttribute(Qt::WA_DeleteOnClose);
    setMinimumSize(ui::minimumMainContentSize);

    browser::AppStores stores;
    stores.library = &app.library();
    stores.preferences = &app.preferences();
    stores.recipeStore = &app.recipeStore();
    stores.versionStore = &app.versionStore();
    stores.commandContext = &m_commandContext;
    m_shell = new shell::ShellViewController(stores, {chooseImportPaths, nullptr}, this);
    m_shell->setOpenSettings([&app] { app.showSettings(); });
    setCentralWidget(m_shell);
    m_menus = new AppMenuBar(*this, app);
    setMenuBar(m_menus);
}

MainWindow::~MainWindow()
{
    // The shell and its model go before the command context they publish into.
    delete m_shell;
    m_shell = nullptr;
}

void MainWindow::showAtDefaultSize()
{
    QSize size;
    auto& defaults = platform::UserDefaults::standard();
    bool maximized = false;
    if (const auto stored = defaults.object(frameKey); remembersFrame() && stored && stored->is_object()) {
        const auto width = stored->value("width", 0);
        const auto height = stored->value("height", 0);
        if (width > 0 && height > 0) size = QSize(width, height);
        maximized = stored->value("maximized", false);
    }
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSize available = screen ? screen->availableGeometry().size() : QSize(1440, 900);
    if (size.isEmpty()) size = ui::defaultMainWindowSize(QSizeF(available)).toSize();
    resize(size.boundedTo(available));
    if (platform::LaunchArguments::current().isUITest() && screen)
        move(screen->availableGeometry().center() - rect().center());
    if (maximized)
        showMaximized();
    else
        show();
}

void MainWindow::saveFrame()
{
    if (!remembersFrame()) return;
    const QSize size = isMaximized() ? normalGeometry().size() : this->size();
    platform::UserDefaults::standard().set(
        frameKey,
        platform::json::Json{{"width", size.width()}, {"height", size.height()}, {"maximized", isMaximized()}});
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    saveFrame();
    QMainWindow::closeEvent(event);
}

} // namespace borealith::app
