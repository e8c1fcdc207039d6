// "Show in File Manager": the file manager's own service when the bus has one, else the folder
// opened with the desktop's application for folders, and a false answer when neither could.
// Every case runs on a bus of its own, with an opener of its own.

#include "platform/desktop/FileManager.h"

#include "support/PrivateSessionBus.h"

#include <QDBusConnectionInterface>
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

#include "FileManagerTest.moc"
