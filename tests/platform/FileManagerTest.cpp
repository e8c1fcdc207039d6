// "Show in File Manager": the file manager's own service when the bus has one, else the folder
// opened with the desktop's application for folders, and a false answer when neither could.
// Every case runs on a bus of its own, with an opener of its own.

#include "platform/desktop/FileManager.h"

#include "support/PrivateSessionBus.h"

#include <QDBusConnectionInterface>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>

namespace {

using borealith::platform::RevealServices;

// A file manager on the bus: it records what it was asked to show.
class FakeFileManager : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.FileManager1")
public:
    QStringList shown;
public Q_SLOTS:
    void ShowItems(const QStringList& uris, const QString& startupID)
    {
        Q_UNUSED(startupID);
        shown << uris;
    }
};

class FileManagerTest : public ::testing::Test {
protected:
    borealith::testing::PrivateSessionBus bus;
    QStringList openedFolders;
    bool openerSucceeds = true;

    void SetUp() override { ASSERT_FALSE(bus.address().isEmpty()) << "no dbus-daemon to start"; }

    RevealServices services(const QString& connection)
    {
        return {bus.connect(connection), [this](const QString& folder) {
                    openedFolders << folder;
                    return openerSucceeds;
                }};
    }
    std::optional<bool> reveal(const QStringList& paths, const QString& connection)
    {
        std::optional<bool> shown;
        borealith::platform::revealInFileManager(paths, [&](bool answer) { shown = answer; }, services(connection));
        EXPECT_TRUE(QTest::qWaitFor([&] { return shown.has_value(); }, 10000));
        return shown;
    }
};

} // namespace

TEST_F(FileManagerTest, TheFileManagersServiceShowsTheFilesSelected)
{
    FakeFileManager fileManager;
    QDBusConnection desktop = bus.connect("file-manager");
    ASSERT_TRUE(desktop.registerObject("/org/freedesktop/FileManager1", &fileManager, QDBusConnection::ExportAllSlots));
    ASSERT_TRUE(desktop.registerService("org.freedesktop.FileManager1"));
    EXPECT_EQ(reveal({"/photos/Trip/a b.jpg", "/photos/Trip/c.jpg"}, "app"), true);
    EXPECT_EQ(fileManager.shown, (QStringList{"file:///photos/Trip/a%20b.jpg", "file:///photos/Trip/c.jpg"}));
    EXPECT_TRUE(openedFolders.isEmpty());
}

TEST_F(FileManagerTest, WithoutTheServiceTheFolderIsOpenedAndAFailureOfThatIsReported)
{
    EXPECT_EQ(reveal({"/photos/Trip/a.jpg", "/elsewhere/b.jpg"}, "first"), true);
    EXPECT_EQ(openedFolders, QStringList{"/photos/Trip"}) << "the folder of the first file";

    openerSucceeds = false;
    EXPECT_EQ(reveal({"/photos/Trip/a.jpg"}, "second"), false);
    EXPECT_EQ(reveal({}, "third"), false) << "nothing to show";
}

// Borealith takes folders too (it imports them): opening a folder to show it never picks it, even
// where the desktop names it the default for folders. The desktop here is the test's own: its
// applications and associations only.
namespace {

// Points an environment variable elsewhere for one test.
class EnvironmentSetting {
public:
    EnvironmentSetting(const char* name, const QString& value) : m_name(name), m_was(qgetenv(name)), m_set(qEnvironmentVariableIsSet(name))
    {
        qputenv(name, QFile::encodeName(value));
    }
    ~EnvironmentSetting()
    {
        if (m_set)
            qputenv(m_name, m_was);
        else
            qunsetenv(m_name);
    }

private:
    const char* m_name;
    QByteArray m_was;
    bool m_set;
};

} // namespace

TEST(OpenFolder, TheAppItselfIsNeverTheFolderApplication)
{
    QTemporaryDir desktop;
    const QString data = desktop.filePath("data"), config = desktop.filePath("config");
    QDir().mkpath(data + "/applications");
    QDir().mkpath(config);
    const EnvironmentSetting dataHome("XDG_DATA_HOME", data), dataDirs("XDG_DATA_DIRS", desktop.filePath("none")),
        configHome("XDG_CONFIG_HOME", config);
    const auto write = [](const QString& path, const QString& text) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.toUtf8());
    };
    const QString imported = desktop.filePath("imported"), shown = desktop.filePath("shown");
    const QString entry = "[Desktop Entry]\nType=Application\nName=%1\nExec=/usr/bin/touch %2 %f\nMimeType=inode/directory;\n";
    write(data + "/applications/app.borealith.Borealith.desktop", entry.arg("Borealith", imported));
    write(data + "/applications/borealith-test-files.desktop", entry.arg("Files", shown));
    write(data + "/applications/mimeinfo.cache",
          "[MIME Cache]\ninode/directory=app.borealith.Borealith.desktop;borealith-test-files.desktop;\n");
    write(config + "/mimeapps.list", "[Default Applications]\ninode/directory=app.borealith.Borealith.desktop;\n");

    ASSERT_TRUE(borealith::platform::openFolderWithDefaultApplication(desktop.path()));
    EXPECT_TRUE(QTest::qWaitFor([&] { return QFile::exists(shown); }, 10000));
    EXPECT_FALSE(QFile::exists(imported));
}

#include "FileManagerTest.moc"
