// "检查更新…" answers in the main window: up to date, a newer version and where to get it, or
// why the check could not answer.

#include "updates/UpdateCheckAnswer.h"
#include "updates/VersionStore.h"

#include "support/AwaitTask.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QWidget>

namespace borealith::updates {
namespace {

using appcore::UpdateChannel;
using l10n::AppLanguage;

// Only the version and the download page vary between cases. Without a page the expected answer
// points to the package manager, with one it gives the address.
ReleaseManifest manifest(QString latestVersion, std::optional<QString> page = std::nullopt)
{
    ReleaseManifest result{"borealith-app", "stable", std::move(latestVersion), 7, "17.0", "15.0", {"Note"}};
    result.downloadPage = std::move(page);
    return result;
}

TEST(UpdateCheckAnswer, SaysWhatTheCheckFound)
{
    // A failure carries its message in Chinese even when the answer is in English, so that case
    // also checks that the message is translated. Checking and idle have nothing to report yet and
    // must give no answer at all, not an empty text.
    const struct {
        VersionCheckState state;
        AppLanguage language;
        std::optional<QString> answer;
    } cases[] = {
        {VersionCheckState::current(manifest("1.0")), AppLanguage::english,
         "You are running the latest version (1.0)."},
        {VersionCheckState::updateAvailable(manifest("2.0")), AppLanguage::english,
         "Borealith 2.0 is available (you have 1.0). Update it through your system's package manager."},
        {VersionCheckState::updateAvailable(manifest("2.0", "https://example.org/get")), AppLanguage::english,
         "Borealith 2.0 is available (you have 1.0). Get it at https://example.org/get."},
        {VersionCheckState::updateAvailable(manifest("2.0")), AppLanguage::simplifiedChinese,
         "Borealith 2.0 已发布（当前版本 1.0）。请通过系统的软件包管理器更新。"},
        {VersionCheckState::failed("在设定的位置找不到版本清单。"), AppLanguage::english,
         "Could not check for updates: There is no release manifest at the configured location."},
        {VersionCheckState::checking(), AppLanguage::english, std::nullopt},
        {VersionCheckState::idle(), AppLanguage::english, std::nullopt},
    };
    // Optionals are compared whole, so a missing answer matches only std::nullopt. "none" merely
    // labels such a case in the failure output.
    for (const auto& c : cases)
        EXPECT_EQ(updateCheckAnswer(c.state, QStringLiteral("1.0"), c.language), c.answer)
            << c.answer.value_or("none").toStdString();
}

TEST(UpdateCheckAnswer, TheAnswerIsASheetOverTheWindow)
{
    // The fetch finishes without suspending or touching the network. With 1.0 as the running
    // version, its 2.0 counts as an update.
    VersionStore store(
        [](UpdateChannel) -> QCoro::Task<ReleaseManifest> { co_return manifest("2.0"); }, QStringLiteral("1.0"));
    QWidget window;
    window.show();
    // The task has to finish while the sheet is still open; if it waited for the user to close the
    // sheet, this call would not get past it.
    testing::awaitTask(
        checkForUpdatesAndAnswer(store, UpdateChannel::stable, QPointer<QWidget>(&window), AppLanguage::english));
    // The lookup goes through the window's children by object name, so the box must be parented to
    // the window and keep this name.
    auto* sheet = window.findChild<QMessageBox*>(QStringLiteral("update-check-answer"));
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->windowModality(), Qt::WindowModal);
    EXPECT_TRUE(sheet->text().startsWith(QStringLiteral("Borealith 2.0 is available")));
    sheet->close();
}

} // namespace
} // namespace borealith::updates
