#include "platform/tasks/ApplicationQuit.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <thread>

using namespace borealith::platform;

// One token for the whole process, asked for from any thread, cancelled as the application
// starts quitting (the last test of this program to use it: it stays cancelled).
TEST(ApplicationQuit, TheTokenIsCancelledWhenTheApplicationStartsQuitting)
{
    CancellationToken fromWorker;
    std::thread worker([&] { fromWorker = applicationQuitToken(); });
    worker.join();
    EXPECT_EQ(fromWorker, applicationQuitToken());
    EXPECT_FALSE(fromWorker.isCancelled());

    ASSERT_TRUE(QMetaObject::invokeMethod(QCoreApplication::instance(), "aboutToQuit", Qt::DirectConnection));
    EXPECT_TRUE(fromWorker.isCancelled());
}
