#include "app/LibraryLaunchOptions.h"
#include "framemodel/BundledFontRegistry.h"
#include "library/PhotoLibraryStore.h"
#include "library/store/LibraryServicesDefaults.h"
#include "magazine/MagazineCompositionView.h"
#include "platform/defaults/UserDefaults.h"
#include "platform/launch/QuitOnSignals.h"
#include "platform/observation/SettledWrite.h"
#include "templates/TemplateFamilies.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Borealith"));
    QApplication::setOrganizationName(QStringLiteral("Borealith"));
    borealith::platform::quitOnTerminationSignals();
    // The shipped faces register on a worker thread while the window comes up.
    borealith::framemodel::bundledFontRegistration();
    borealith::composition::TemplateBuilders::install(borealith::templates::templateFamilies());
    borealith::magazine::installMagazineCoverComposition();

    // The app-wide library store, shared by every window: the stored folders and favourites are
    // read here once, and launch arguments such as "-BorealithResetFavorites" take effect before
    // any window asks for photos. Declared after the application object, so it ends first.
    borealith::library::PhotoLibraryStore library(
        {}, borealith::platform::UserDefaults::standard(), borealith::library::defaultLibraryServices(),
        borealith::app::libraryStoreOptions(borealith::platform::LaunchArguments::current()));

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Borealith"));
    window.resize(1200, 760);
    window.show();

    const int status = app.exec();
    // Settled writes flush on aboutToQuit too; this catches an event loop left another way.
    borealith::platform::flushAllSettledWrites();
    return status;
}
