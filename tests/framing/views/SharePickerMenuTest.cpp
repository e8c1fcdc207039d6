/*
 * Drives the share menu through render::SharePresenter::present and checks what the caller is told
 * and where the keyboard ends up. The fixture writes two small files into a session directory,
 * presents them over a shown window and collects the results in a list. The tests find the menu by
 * its object name, trigger or close it, then run the event loop until a result arrives. The picker
 * asks for its window and language through callbacks, so a test can change the language up to the
 * moment it opens the menu.
 */
#include "framing/views/SharePickerMenu.h"

#include "render/ShareFileWriter.h"
#include "support/TempFolder.h"
#include "ui/accessibility/FocusReturn.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QMenu>
#include <QFileInfo>
#include <QMimeData>
#include <QPushButton>
#include <QUrl>

#include <gtest/gtest.h>

namespace borealith::framing {
namespace {

class SharePickerMenuTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        window.resize(400, 300);
        window.show();
        payload.id = QUuid::createUuid();
        payload.cleanupDirectory = writer.makeSessionDirectory();
        payload.urls = {writer.writeFile("a_framed.jpeg", payload.cleanupDirectory, "x"),
                        writer.writeFile("b_framed.jpeg", payload.cleanupDirectory, "y")};
    }

    QMenu* openMenu()
    {
        render::SharePresenter::present(
            payload, [this](render::ShareActivityResult r) { results.append(r); }, picker, writer);
        return window.findChild<QMenu*>(QStringLiteral("share-picker-menu"));
    }

    // Runs the event loop in slices of up to 5 ms until a result is in or 5 seconds have passed.
    // It returns quietly on a timeout, so a test that needs the result checks the list's size
    // afterwards.
    void waitForResult()
    {
        QElapsedTimer timer;
        timer.start();
        while (results.isEmpty() && timer.elapsed() < 5000) QApplication::processEvents(QEventLoop::AllEvents, 5);
    }

    borealith::testing::TempFolder scratch;
    // Declared after scratch because it works inside that folder: members are destroyed in reverse
    // order, so the folder goes after the writer.
    render::ShareFileWriter writer{scratch.file("share")};
    QWidget window;
    l10n::AppLanguage language = l10n::AppLanguage::simplifiedChinese;
    SharePickerMenu picker{[this] { return &window; }, [this] { return language; }};
    render::SharePayload payload;
    QList<render::ShareActivityResult> results;
};

TEST_F(SharePickerMenuTest, CopyingThePathsCompletesTheShare)
{
    QMenu* menu = openMenu();
    ASSERT_NE(menu, nullptr);
    QStringList titles;
    for (QAction* action : menu->actions()) titles.append(action->text());
    EXPECT_EQ(titles, QStringList({"在文件管理器中显示", "用默认应用打开", "拷贝文件路径"}));
    // Hidden before the action fires, so the hide alone must not be reported as a cancel: a single
    // result, completed, is expected.
    menu->hide();
    menu->actions().at(2)->trigger();
    waitForResult();
    ASSERT_EQ(results.size(), 1);
    EXPECT_EQ(results[0].kind, render::ShareActivityResult::Kind::completed);
    EXPECT_EQ(QApplication::clipboard()->text(), payload.urls.join('\n'));
    EXPECT_EQ(QApplication::clipboard()->mimeData()->urls().size(), 2);
}

// The share button that asked is disabled while its files are written, so the keyboard is
// lent to the next control: the menu still opens under the button, and the keyboard goes back to
// the button when the menu closes, whether the button is enabled again before or after that.
TEST_F(SharePickerMenuTest, OpensUnderItsButtonAndGivesTheKeyboardBackToIt)
{
    ui::FocusReturn::install();
    auto* share = new QPushButton(QStringLiteral("分享"), &window);
    share->setGeometry(200, 150, 60, 30);
    auto* next = new QPushButton(QStringLiteral("返回图库"), &window);
    next->setGeometry(20, 20, 80, 30);
    share->show();
    next->show();
    for (const bool enabledWhileOpen : {true, false}) {
        SCOPED_TRACE(enabledWhileOpen ? "enabled while the menu is open" : "enabled after it closed");
        // Both passes share the list; with the first pass's result still in it, waitForResult
        // would return at once.
        results.clear();
        QApplication::setActiveWindow(&window);
        share->setFocus(Qt::TabFocusReason);
        share->setEnabled(false); // the export runs
        ASSERT_FALSE(share->hasFocus());
        QMenu* menu = openMenu();
        ASSERT_NE(menu, nullptr);
        const QPoint under = share->mapToGlobal(QPoint(0, share->height()));
        EXPECT_LE((menu->pos() - under).manhattanLength(), 2);
        if (enabledWhileOpen) share->setEnabled(true);
        menu->close();
        waitForResult();
        // Changes nothing on the first pass; on the second this is the enabling that comes after
        // the menu closed.
        share->setEnabled(true);
        QApplication::processEvents();
        // focusWidget() names the child that has or would get the focus, so the check holds even
        // if the window is not active.
        EXPECT_EQ(window.focusWidget(), share);
    }
}

TEST_F(SharePickerMenuTest, SpeaksTheInterfaceLanguageOfTheMomentItOpens)
{
    language = l10n::AppLanguage::english;
    QMenu* menu = openMenu();
    ASSERT_NE(menu, nullptr);
    QStringList titles;
    for (QAction* action : menu->actions()) titles.append(action->text());
    EXPECT_EQ(titles, QStringList({"Show in File Manager", "Open with Default App", "Copy File Path"}));
    menu->close();
    waitForResult();
}

TEST_F(SharePickerMenuTest, ClosingTheMenuCancels)
{
    QMenu* menu = openMenu();
    ASSERT_NE(menu, nullptr);
    menu->close();
    waitForResult();
    ASSERT_EQ(results.size(), 1);
    EXPECT_EQ(results[0].kind, render::ShareActivityResult::Kind::cancelled);
    EXPECT_FALSE(QFileInfo::exists(payload.cleanupDirectory));
}

TEST_F(SharePickerMenuTest, NoWindowMeansNoPicker)
{
    SharePickerMenu windowless([] { return nullptr; });
    EXPECT_THROW(render::SharePresenter::present(payload, {}, windowless, writer), render::ShareUnavailableError);
}

} // namespace
} // namespace borealith::framing
