// When the desktop can show nothing (no file manager on the bus, no application for folders),
// "Show in File Manager" says so over the window, with where the files are.

#include "ui/application/RevealInFileManager.h"

#include "support/PrivateSessionBus.h"

#include <QMessageBox>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

using namespace borealith;

// Gives each test a session bus of its own, so a file manager running on the developer's desktop
// cannot answer.
class RevealInFileManagerTest : public ::testing::Test {
protected:
    borealith::testing::PrivateSessionBus bus;
    QWidget window;
    // Numbers the bus connections: Qt keeps them by name, so each call of desktop() needs a new
    // one ("app-1", then "app-2").
    int connections = 0;

    void SetUp() override
    {
        ASSERT_FALSE(bus.address().isEmpty()) << "no dbus-daemon to start";
        window.resize(600, 400);
        window.show();
    }
    // The desktop's services with a fixed answer to opening a folder: false makes the reveal fail
    // altogether, true lets it succeed that way.
    platform::RevealServices desktop(bool folderOpens)
    {
        return {bus.connect(QStringLiteral("app-%1").arg(++connections)),
                [folderOpens](const QString&) { return folderOpens; }};
    }
    // Null while no notice exists, so callers check it before using it.
    QMessageBox* notice() const { return window.findChild<QMessageBox*>("reveal-failure-notice"); }
};

} // namespace

TEST_F(RevealInFileManagerTest, AFailureIsToldOverTheWindowWithWhereTheFileIs)
{
    ui::revealInFileManager({"/photos/Trip/a.jpg"}, &window, l10n::AppLanguage::english, desktop(false));
    // The bus answers later, so the notice cannot be expected right after the call.
    ASSERT_TRUE(QTest::qWaitFor([&] { return notice() && notice()->isVisible(); }, 10000));
    EXPECT_EQ(notice()->text(), "Could not show it in the file manager. It is here:\n/photos/Trip/a.jpg");
    EXPECT_EQ(notice()->windowModality(), Qt::WindowModal);
    EXPECT_TRUE(notice()->textInteractionFlags().testFlag(Qt::TextSelectableByMouse)) << "the path can be copied";
    notice()->close();
    // Closing must also delete the notice; otherwise the search by name below would still find
    // this one.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !notice(); }, 5000));

    // The folder opened instead: nothing to tell.
    bool answered = false;
    // This call reports nothing when it succeeds. The second request, made alike but with a
    // callback, shows when an answer has come and the absence of a notice can be checked.
    ui::revealInFileManager({"/photos/Trip/a.jpg"}, &window, l10n::AppLanguage::english, desktop(true));
    platform::revealInFileManager({"/photos/Trip/a.jpg"}, [&](bool) { answered = true; }, desktop(true));
    ASSERT_TRUE(QTest::qWaitFor([&] { return answered; }, 10000));
    QCoreApplication::processEvents();
    EXPECT_EQ(notice(), nullptr);
}

TEST(RevealFailureNotice, NamesEveryFileUpToAListsLength)
{
    EXPECT_EQ(ui::revealFailureNotice({"/a/1.jpg"}, l10n::AppLanguage::simplifiedChinese),
              "无法在文件管理器中显示。它在：\n/a/1.jpg");
    // Ten files exceed the list: the text ends after the eighth with an ellipsis, leaving out 9
    // and 10. Several files also take the plural wording.
    QStringList many;
    for (int i = 1; i <= 10; ++i) many << QStringLiteral("/a/%1.jpg").arg(i);
    const QString text = ui::revealFailureNotice(many, l10n::AppLanguage::english);
    EXPECT_TRUE(text.startsWith("Could not show these files in the file manager. They are here:\n/a/1.jpg\n"));
    EXPECT_TRUE(text.endsWith("/a/8.jpg\n…")) << text.toStdString();
}
