// Shared main of every test executable: a headless QGuiApplication (a QApplication for widget
// tests) and private XDG folders, so no test ever reads or writes the user's own settings,
// library or caches.
#ifdef BOREALITH_TEST_WIDGETS
#include <QApplication>
using TestApplication = QApplication;
#else
#include <QGuiApplication>
using TestApplication = QGuiApplication;
#endif
#include "platform/tasks/PaintingPool.h"
#include "platform/tasks/SerialExecutor.h"

#include <QDir>
#include <QTemporaryDir>
#include <QThreadPool>

#include <gtest/gtest.h>

int main(int argc, char* argv[])
{
    QTemporaryDir scratch;
    const QString root = scratch.path();
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"}) {
        QString folder = root + QLatin1Char('/') + QString::fromLatin1(name);
        QDir().mkpath(folder);
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        qputenv(name, QFile::encodeName(folder));
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("LC_ALL", "C.UTF-8");

    TestApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    // Work a test started and left running ends before the process does: the jobs finish, and
    // the coroutines waiting for them resume and end instead of staying suspended for good.
    for (int round = 0; round < 20; ++round) {
        borealith::platform::SerialExecutor::sharedPool().waitForDone();
        borealith::platform::paintingPool().releaseThreadsForGood();
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return result;
}
