// Opening a photo with another application: the desktop's own application list, the default
// marked, at most twelve listed, and the photo handed over as one argument whatever its name.

#include "browser/model/DesktopWorkspace.h"
#include "browser/tiles/PhotoMenus.h"
#include "imaging/AsyncTestSupport.h"
#include "platform/defaults/UserDefaults.h"
#include "support/TempFolder.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <algorithm>

#include <gtest/gtest.h>

namespace {

using namespace borealith;

// Works on the desktop's real lookup files: desktop entries and a MIME cache under XDG_DATA_HOME,
// which must be set and point to a folder the tests may write to.
class DesktopWorkspaceTest : public ::testing::Test {
protected:
    borealith::testing::TempFolder temp;
    QString applications = QDir(qEnvironmentVariable("XDG_DATA_HOME")).filePath("applications");

    void SetUp() override
    {
        QDir().mkpath(applications);
        platform::UserDefaults::standard().setString("language", "zh-Hans");
    }
    // The language sits in the process-wide standard defaults, so it is removed here to keep it
    // from reaching later tests.
    void TearDown() override { platform::UserDefaults::standard().remove("language"); }

    // The ids registered so far by this test. install rewrites the whole cache on each call, so
    // leaving out the earlier ids would unregister them.
    QStringList installed;

    // An application whose command copies the opened file to `copyTo`, registered for JPEG files
    // in the folder's MIME cache as the desktop's database tool would.
    void install(const QString& id, const QString& name, const QString& copyTo)
    {
        QFile entry(QDir(applications).filePath(id));
        ASSERT_TRUE(entry.open(QIODevice::WriteOnly));
        // arg fills %1 and %2 and leaves %f alone, which is the desktop entry's own code for the
        // path of the opened file. A failed ASSERT ends just this helper, not the test that called
        // it.
        entry.write(QString("[Desktop Entry]\nType=Application\nName=%1\nExec=/bin/cp %f %2\nMimeType=image/jpeg;\n")
                        .arg(name, copyTo)
                        .toUtf8());
        installed << id;
        QFile cache(QDir(applications).filePath("mimeinfo.cache"));
        ASSERT_TRUE(cache.open(QIODevice::WriteOnly));
        cache.write(("[MIME Cache]\nimage/jpeg=" + installed.join(';') + ";\n").toUtf8());
    }
    QString photo(const QString& name)
    {
        const QString path = temp.file(name);
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write("\xFF\xD8\xFF\xE0 not much of a JPEG");
        // The file is closed on return, so its bytes are on disk before another process opens it.
        return path;
    }
    QStringList namesFor(const QString& path)
    {
        QStringList names;
        for (const auto& application : browser::applicationsForFile(path)) names << application.name;
        return names;
    }
};

TEST_F(DesktopWorkspaceTest, ANameFullOfShellCharactersStaysOneArgument)
{
    const QString copy = temp.file("copied.jpg");
    install("borealith-test-copier.desktop", "Copier", copy);
    // A shell would run `touch pwned` from this name, split it at the spaces and the semicolon,
    // and expand the star.
    const QString path = photo("it's $(touch pwned); `x` & \"y\" *.jpg");
    // Polled for up to five seconds, because the application list may take a while to pick up new
    // entries.
    ASSERT_TRUE(borealith::testing::spinUntil([&] { return namesFor(path).contains("Copier"); }, 5000));
    ASSERT_TRUE(browser::openFileWithApplication(path, "borealith-test-copier.desktop"));
    // The copy is made by another process, after the call that started it has returned. A missing
    // file reads as empty and a half-written one does not match, so both keep the wait going.
    const auto copiedBytes = [&] {
        QFile copied(copy);
        return copied.open(QIODevice::ReadOnly) ? copied.readAll() : QByteArray();
    };
    EXPECT_TRUE(borealith::testing::spinUntil(
        [&] { return copiedBytes() == QByteArray("\xFF\xD8\xFF\xE0 not much of a JPEG"); }, 5000));
    // Looked for once the copy has arrived, when the command line has surely been carried out.
    EXPECT_FALSE(QFile::exists(QDir::current().filePath("pwned")));
    EXPECT_FALSE(browser::openFileWithApplication(path, "borealith-no-such-application.desktop"));
}

TEST_F(DesktopWorkspaceTest, TwelveChoicesWithTheDefaultMarked)
{
    // Fourteen is two more than the menu lists. The numbers are padded to two digits, so i = 3
    // gives "Viewer 03".
    for (int i = 0; i < 14; ++i)
        install(QString("borealith-test-viewer-%1.desktop").arg(i, 2, 10, QChar('0')),
                QString("Viewer %1").arg(i, 2, 10, QChar('0')), temp.file("unused"));
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    QFile mimeapps(QDir(config).filePath("mimeapps.list"));
    ASSERT_TRUE(mimeapps.open(QIODevice::WriteOnly));
    mimeapps.write("[Default Applications]\nimage/jpeg=borealith-test-viewer-03.desktop\n");
    // Closed by hand, because the lookup below must see the written text while the QFile object is
    // still in scope.
    mimeapps.close();

    const QString path = photo("a.jpg");
    ASSERT_TRUE(borealith::testing::spinUntil(
        [&] {
            // At least fourteen, as the system may offer viewers of its own. Waiting for the
            // default too keeps the choices from being built on half-updated data.
            return namesFor(path).size() >= 14 &&
                browser::defaultApplicationForFile(path) == "borealith-test-viewer-03.desktop";
        },
        5000));
    const std::vector<browser::OpenWithChoice> choices = browser::openWithChoices(path);
    EXPECT_EQ(choices.size(), 12u);
    const auto chosen = std::find_if(choices.begin(), choices.end(), [](const auto& choice) { return choice.isDefault; });
    ASSERT_NE(chosen, choices.end());
    EXPECT_EQ(chosen->name, "Viewer 03");
    EXPECT_EQ(std::count_if(choices.begin(), choices.end(), [](const auto& choice) { return choice.isDefault; }), 1);
}

TEST_F(DesktopWorkspaceTest, AFileNoApplicationOpensHasNoChoices)
{
    const QString path = temp.file("notes.borealith-unknown-type");
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    // Control bytes keep the content from passing for plain text, which an installed editor might
    // open.
    file.write(QByteArray(64, '\x01'));
    file.close();
    EXPECT_TRUE(browser::openWithChoices(path).empty());
}

} // namespace
