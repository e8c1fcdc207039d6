// A second launch of the real program while the app runs: it hands its files and folders to the
// running app over the session bus and ends with success, without reading or writing any of the
// library's state. The running app is this test's own instance, on a bus of the test's own.

#include "platform/launch/ApplicationInstance.h"

#include "support/PrivateSessionBus.h"
#include "support/TempFolder.h"

#include <QDir>
#include <QDirIterator>
#include <QProcess>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using borealith::platform::ApplicationInstance;

// Everything below `folder`, as paths relative to it.
QStringList contentsOf(const QString& folder)
{
    QStringList found;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) found << QDir(folder).relativeFilePath(it.next());
    return found;
}

} // namespace

TEST(SingleInstance, ASecondLaunchHandsOverItsPathsAndEndsHavingWrittenNothing)
{
    borealith::testing::PrivateSessionBus bus;
    ASSERT_FALSE(bus.address().isEmpty()) << "no dbus-daemon to start";
    ApplicationInstance running(bus.connect(QStringLiteral("running")));
    ASSERT_EQ(running.claim({}), ApplicationInstance::Claim::primary);
    std::vector<ApplicationInstance::Request> heard;
    running.setOnRequest([&](const ApplicationInstance::Request& request) { heard.push_back(request); });

    // The later launch's own home: whatever it wrote of its own would land here.
    borealith::testing::TempFolder home;
    QDir(home.path()).mkpath("photos/Trip");
    for (const char* folder : {"config", "data", "cache", "runtime"}) QDir(home.path()).mkpath(folder);
    QFile::setPermissions(home.file("runtime"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QProcessEnvironment environment;
    environment.insert("PATH", qEnvironmentVariable("PATH"));
    environment.insert("HOME", home.path());
    environment.insert("XDG_CONFIG_HOME", home.file("config"));
    environment.insert("XDG_DATA_HOME", home.file("data"));
    environment.insert("XDG_CACHE_HOME", home.file("cache"));
    environment.insert("XDG_RUNTIME_DIR", home.file("runtime"));
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("DBUS_SESSION_BUS_ADDRESS", bus.address());
    environment.insert("XDG_ACTIVATION_TOKEN", "token-from-the-desktop");

    QProcess later;
    later.setProcessEnvironment(environment);
    later.setWorkingDirectory(home.file("photos"));
    later.start(QStringLiteral(BOREALITH_APP_PROGRAM), {"Trip", "a.jpg", home.file("photos/b.jpg")});
    ASSERT_TRUE(later.waitForStarted(10000));
    // The running app answers from this event loop while the launch waits for it.
    EXPECT_TRUE(QTest::qWaitFor([&] { return later.state() == QProcess::NotRunning; }, 30000));
    EXPECT_EQ(later.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(later.exitCode(), 0) << later.readAllStandardError().toStdString();

    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].paths,
              (QStringList{home.file("photos/Trip"), home.file("photos/a.jpg"), home.file("photos/b.jpg")}));
    EXPECT_EQ(heard[0].activationToken, "token-from-the-desktop");
    for (const char* folder : {"config", "data", "cache"})
        EXPECT_EQ(contentsOf(home.file(folder)), QStringList{}) << folder;
}
