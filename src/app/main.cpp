#include "framemodel/BundledFontRegistry.h"
#include "platform/launch/QuitOnSignals.h"
#include "platform/observation/SettledWrite.h"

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

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Borealith"));
    window.resize(1200, 760);
    window.show();

    const int status = app.exec();
    // Settled writes flush on aboutToQuit too; this catches an event loop left another way.
    borealith::platform::flushAllSettledWrites();
    return status;
}
