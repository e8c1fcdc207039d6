#include "app/BorealithApp.h"
#include "composition/TemplateBuilders.h"
#include "magazine/MagazineCompositionView.h"
#include "platform/files/ResourceLocator.h"
#include "platform/launch/ApplicationInstance.h"
#include "platform/launch/LaunchArguments.h"
#include "platform/launch/QuitOnSignals.h"
#include "platform/observation/SettledWrite.h"
#include "platform/tasks/ApplicationQuit.h"
#include "templates/TemplateFamilies.h"
#include "ui/application/ApplicationBehaviours.h"
#include "ui/look/UnsplitScrollBarStyle.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QStyleFactory>

#include <cstdio>
#include <memory>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Borealith"));
    QApplication::setOrganizationName(QStringLiteral("Borealith"));
    // The running version the about page shows and the update check compares.
    QApplication::setApplicationVersion(QStringLiteral(BOREALITH_VERSION));

    // One app per session: a later launch hands its files and folders to the running window and
    // ends here, before it has read or written anything of the library.
    using borealith::platform::ApplicationInstance;
    const borealith::platform::LaunchArguments arguments = borealith::platform::LaunchArguments::current();
    const ApplicationInstance::Request launch =
        ApplicationInstance::launchRequest(arguments.paths(QDir::currentPath()), QProcessEnvironment::systemEnvironment());
    std::unique_ptr<ApplicationInstance> instance;
    if (!arguments.isScriptedRun()) {
        instance = std::make_unique<ApplicationInstance>();
        switch (instance->claim(launch)) {
        case ApplicationInstance::Claim::primary: break;
        case ApplicationInstance::Claim::handedOver: return 0;
        case ApplicationInstance::Claim::failed:
            std::fputs("Borealith is already running but does not answer; nothing was opened.\n", stderr);
            return 1;
        }
    }
    // The desktop entry named after the application id names the windows' icon and application.
    QGuiApplication::setDesktopFileName(ApplicationInstance::applicationID);
    // One style that draws from the app's palettes, light or dark, on every desktop.
    QApplication::setStyle(new borealith::ui::UnsplitScrollBarStyle(QStyleFactory::create(QStringLiteral("Fusion"))));
    QApplication::setWindowIcon(
        QIcon::fromTheme(ApplicationInstance::applicationID,
                         QIcon(borealith::platform::ResourceLocator::path(QStringLiteral("desktop/borealith.svg")))));
    borealith::ui::installApplicationBehaviours();
    borealith::platform::quitOnTerminationSignals();
    borealith::platform::applicationQuitToken(); // follows this application from now on
    borealith::composition::TemplateBuilders::install(borealith::templates::templateFamilies());
    borealith::magazine::installMagazineCoverComposition();

    // Declared after the application object, so it ends first.
    borealith::app::BorealithApp app;
    app.openMainWindow();
    // Photos and folders given at launch arrive as a drop onto the window would.
    if (!launch.paths.isEmpty()) app.open(launch);
    if (instance) instance->setOnRequest([&app](const ApplicationInstance::Request& request) { app.open(request); });

    const int status = QApplication::exec();
    // Settled writes flush on aboutToQuit too; this catches an event loop left another way.
    borealith::platform::flushAllSettledWrites();
    return status;
}
