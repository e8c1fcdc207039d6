#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Borealith"));
    QApplication::setOrganizationName(QStringLiteral("Borealith"));

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Borealith"));
    window.resize(1200, 760);
    window.show();
    return app.exec();
}
