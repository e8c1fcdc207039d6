#include "app/BorealithApp.h"
#include "composition/TemplateBuilders.h"
#include "magazine/MagazineCompositionView.h"
#include "platform/files/ResourceLocator.h"
#include "platform/launch/QuitOnSignals.h"
#include "platform/observation/SettledWrite.h"
#include "platform/tasks/ApplicationQuit.h"
#include "templates/TemplateFamilies.h"
#include "ui/ApplicationBehaviours.h"
#include "ui/UnsplitScrollBarStyle.h"

#include <QApplication>
#include <QIcon>
#include <QStyleFactory>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Borealith"));
    QApplication::setOrganizationName(QStringLiteral("Borealith"));
    // The running version the about page shows and the update check compares.
    QApplication::setApplicationVersion(QStringLiteral(BOREALITH_VERSION));
    // The desktop entry "borealith.desktop" names the running windows' icon and application.
    QGuiApplication::setDesktopFileName(QStringLiteral("borealith"));
    // One style that draws from the app's palettes, light or dark, on every desktop.
    QApplication::setStyle(new borealith::ui::UnsplitScrollBarStyle(QStyleFactory::create(QStringLiteral("Fusion"))));
    QApplication::setWindowIcon(
        QIcon::fromTheme(QStringLiteral("borealith"),
                         QIcon(borealith::platform::ResourceLocator::path(QStringLiteral("desktop/borealith.svg")))));
    borealith::ui::installApplicationBehaviours();
    borealith::platform::quitOnTerminationSignals();
    borealith::platform::applicationQuitToken(); // follows this application from now on
    borealith::composition::TemplateBuilders::install(borealith::templates::templateFamilies());
    borealith::magazine::installMagazineCoverComposition();

    // Declared after the application object, so it ends first.
    borealith::app::BorealithApp app;
    app.openMainWindow();

    const int status = QApplication::exec();
    // Settled writes flush on aboutToQuit too; this catches an event loop left another way.
    borealith::platform::flushAllSettledWrites();
    return status;
}
