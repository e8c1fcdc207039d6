// Shared main of every test executable: a headless QGuiApplication (a QApplication for widget
// tests) on a desktop of the tests' own, so no test ever reads or writes the user's own settings,
// library, caches or desktop.
#ifdef BOREALITH_TEST_WIDGETS
#include <QApplication>
using TestApplication = QApplication;
#else
#include <QGuiApplication>
using TestApplication = QGuiApplication;
#endif
#include "platform/tasks/PaintingPool.h"
#include "platform/tasks/SerialExecutor.h"
#include "support/TestDesktop.h"

#include <QThreadPool>

#include <gtest/gtest.h>

int main(int argc, char* argv[])
{
    static const borealith::testing::TestDesktop desktop;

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
