/*
 * Follows a share from presentation to its outcome and checks the reported result, the active
 * session and the files on disk. The picker opens no window: it keeps the session it is handed,
 * and the test then calls the outcome on that session as a user's choice would. Results arrive
 * through the event loop, so tests pump events until a condition holds. The active session is
 * static and outlives a single test, which is why teardown closes one that is still open.
 */
#include "render/SharePresenter.h"

#include "render/ShareFileWriter.h"
#include "support/TempFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace borealith::render {
namespace {

using testing::TempFolder;

// Stores the session before answering, so even a refused show leaves it in shown. The shared
// pointer also keeps a session usable after the presenter has dropped it.
class RecordingPicker : public SharePicker {
public:
    bool show(std::shared_ptr<ShareSession> session) override
    {
        shown = session;
        return available;
    }
    bool available = true;
    std::shared_ptr<ShareSession> shown;
};

class SharePresenterTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        // Let any finishing share run to the end so the next test starts with none open.
        if (auto session = SharePresenter::activeSession()) session->pickerClosedWithoutChoice();
        waitUntil([] { return !SharePresenter::activeSession(); });
    }

    // Puts a real file in a real session folder, so a test can tell from the disk whether cleanup
    // ran.
    SharePayload payload()
    {
        SharePayload p;
        p.id = QUuid::createUuid();
        p.cleanupDirectory = writer.makeSessionDirectory();
        p.urls = {writer.writeFile("a.jpeg", p.cleanupDirectory, "x")};
        return p;
    }

    // Gives up after five seconds without failing by itself; the assertions after the call then
    // report what never happened.
    static void waitUntil(const std::function<bool()>& done)
    {
        QElapsedTimer timer;
        timer.start();
        while (!done() && timer.elapsed() < 5000) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }

    TempFolder scratch;
    ShareFileWriter writer{scratch.file("BorealithShare")};
    RecordingPicker picker;
    QList<ShareActivityResult> results;
    // Appends instead of overwriting, so a callback that fires twice shows up as two results.
    std::function<void(ShareActivityResult)> record = [this](ShareActivityResult r) { results.append(r); };
};

TEST_F(SharePresenterTest, ClosingThePickerCancelsRemovesTheFolderAndAllowsTheNextShare)
{
    const SharePayload p = payload();
    SharePresenter::present(p, record, picker, writer);
    picker.shown->pickerClosedWithoutChoice();
    waitUntil([&] { return !results.isEmpty(); });
    ASSERT_EQ(results.size(), 1);
    EXPECT_EQ(results[0].kind, ShareActivityResult::Kind::cancelled);
    EXPECT_FALSE(QFileInfo::exists(p.cleanupDirectory));
    EXPECT_FALSE(SharePresenter::activeSession());
    // Leaves a second share open on purpose; TearDown closes it.
    EXPECT_NO_THROW(SharePresenter::present(payload(), record, picker, writer));
}

TEST_F(SharePresenterTest, OnlyTheFirstOutcomeCounts)
{
    const SharePayload p = payload();
    SharePresenter::present(p, record, picker, writer);
    picker.shown->actionFailed(QStringLiteral("no application"));
    picker.shown->actionSucceeded();
    // Waits for the session to go, not for the first result, so a second callback made before then
    // would be counted too.
    waitUntil([&] { return !SharePresenter::activeSession(); });
    ASSERT_EQ(results.size(), 1);
    EXPECT_EQ(results[0].kind, ShareActivityResult::Kind::failed);
    EXPECT_EQ(results[0].message, QStringLiteral("no application"));
    EXPECT_FALSE(QFileInfo::exists(p.cleanupDirectory));
}

TEST_F(SharePresenterTest, ACompletedShareKeepsItsFilesForTheApplicationTheyWentTo)
{
    const SharePayload p = payload();
    SharePresenter::present(p, record, picker, writer);
    picker.shown->actionSucceeded();
    waitUntil([&] { return !results.isEmpty(); });
    EXPECT_EQ(results[0].kind, ShareActivityResult::Kind::completed);
    EXPECT_TRUE(QFileInfo::exists(p.urls[0]));
}

TEST_F(SharePresenterTest, PresentingWhileAShareIsOpenIsRefused)
{
    const SharePayload open = payload();
    SharePresenter::present(open, record, picker, writer);
    // Kept separately because picker.shown would be replaced if the refused call got as far as the
    // picker.
    auto openSession = picker.shown;
    try {
        SharePresenter::present(payload(), record, picker, writer);
        FAIL() << "expected a refusal";
    } catch (const ShareUnavailableError& error) {
        EXPECT_EQ(error.message(), QStringLiteral("无法准备分享文件。"));
    }
    EXPECT_EQ(SharePresenter::activeSession(), openSession);
    EXPECT_FALSE(openSession->didFinish());
    EXPECT_TRUE(QFileInfo::exists(open.cleanupDirectory));
}

TEST_F(SharePresenterTest, APickerWithoutAWindowIsRefusedAndNeverCompletes)
{
    picker.available = false;
    EXPECT_THROW(SharePresenter::present(payload(), record, picker, writer), ShareUnavailableError);
    EXPECT_FALSE(SharePresenter::activeSession());
    // One turn of the event loop gives a queued callback its chance to run before the list is
    // checked for being empty.
    QCoreApplication::processEvents();
    EXPECT_TRUE(results.isEmpty());
}

} // namespace
} // namespace borealith::render
