/*
 * Checks the settings window's about page and update section, and the text helpers and version
 * view behind them. The window tests go through the fixture: they open a window, let it settle,
 * find controls by object name and click them as a user would. Web links are caught by a replaced
 * opener, and the update framework is a small object that only answers questions, so neither a
 * browser nor an update check is started. The remaining tests call the formatting code or fill a
 * view directly, with the language passed in.
 */
#include "SettingsFixture.h"

#include "appcore/MakerWebAddresses.h"
#include "settings/UpdateSettingsSection.h"
#include "settings/VersionStatusView.h"
#include "settings/form/LinkButton.h"
#include "support/FocusRingProbe.h"
#include "ui/look/Colors.h"
#include "updates/UpdateFramework.h"
#include "updates/WebLink.h"

using namespace borealith;
using namespace borealith::testing;
using settings::SettingsDestination;

namespace {

// A framework that only answers the updater's questions.
struct IdleFramework : updates::UpdateFramework {
    // A reference to the test's own flag, so the test keeps control of the answer after the
    // updater has taken the framework. The flag has to outlive this object.
    bool& canCheck;
    bool automatic = true;
    int userChecks = 0;
    explicit IdleFramework(bool& canCheckFlag) : canCheck(canCheckFlag) {}
    void start() override {}
    bool canCheckForUpdates() const override { return canCheck; }
    std::optional<platform::Date> lastUpdateCheckDate() const override { return std::nullopt; }
    bool automaticallyChecksForUpdates() const override { return automatic; }
    void setAutomaticallyChecksForUpdates(bool value) override { automatic = value; }
    void checkForUpdatesInBackground() override {}
    void checkForUpdates() override { ++userChecks; }
    void setChangeHandlers(std::function<void()>, std::function<void()>) override {}
};

} // namespace

TEST_F(SettingsFixture, TheAboutPageShowsTheVersionAndOpensEveryLinkInTheBrowser)
{
    std::vector<QUrl> opened;
    // Replaces the opener for the whole process, and the function writes to a local vector. It
    // therefore has to be reset before this test ends, or a later click would write to a vector
    // that is gone.
    updates::setWebLinkOpenerForTesting([&](const QUrl& url) {
        opened.push_back(url);
        return true;
    });
    open();
    window->select(SettingsDestination::about);
    settle();
    auto* version = find<QLabel>("about-version");
    ASSERT_NE(version, nullptr);
    EXPECT_EQ(version->text(), "1.2.0");
    EXPECT_TRUE(version->textInteractionFlags() & Qt::TextSelectableByMouse);

    const auto links = window->currentPage()->findChildren<settings::LinkButton*>();
    ASSERT_EQ(links.size(), 5);
    for (auto* link : links) QTest::mouseClick(link, Qt::LeftButton);
    using appcore::MakerPage;
    std::vector<QUrl> expected;
    for (const MakerPage page : {MakerPage::changelog, MakerPage::guides, MakerPage::privacyPolicy,
                                 MakerPage::termsOfService, MakerPage::support})
        expected.push_back(appcore::makerWebAddress(page));
    // Comparing the vectors checks the order too: links are clicked in the order findChildren
    // returns them, which must match the list of pages above.
    EXPECT_EQ(opened, expected);
    for (const QUrl& url : opened) EXPECT_EQ(url.scheme(), "https");
    updates::setWebLinkOpenerForTesting(nullptr);

    // The links and the sidebar's selected page show the keyboard's focus with the kit's ring.
    for (QWidget* control : {static_cast<QWidget*>(links.first()), static_cast<QWidget*>(window->sidebar())}) {
        SCOPED_TRACE(control->metaObject()->className());
        // The accent colour is resolved for each control before its pixels are counted. The
        // sidebar has a flat minimum of 100, as its ring goes round the selected page and not
        // round the whole widget; the link needs half of what the helper computes for its size.
        EXPECT_GE(borealith::testing::focusRingPixels(*control, ui::Colors::accent.resolvedFor(control)),
                  control == window->sidebar() ? 100 : borealith::testing::minimumRingPixels(*control) / 2);
    }
}

TEST_F(SettingsFixture, ARunningFrameworkGetsItsOwnSectionInsteadOfTheManifestCheck)
{
    bool canCheck = false;
    IdleFramework* framework = nullptr;
    updates::UpdaterConfiguration config{"key", "https://updates.example/feed", {}};
    // The updater receives ownership of the framework, and the raw pointer is kept only so that
    // the test can look at it afterwards.
    config.makeFramework = [&](updates::UpdateUserDriver&) {
        auto made = std::make_unique<IdleFramework>(canCheck);
        framework = made.get();
        return made;
    };
    updates::Updater configured(std::move(config), unconfiguredOptions());
    ASSERT_TRUE(configured.isConfigured());
    window = std::make_unique<settings::SettingsWindow>(*preferences, versionStore, library, configured);
    window->showWindow();
    settle();

    EXPECT_EQ(find<QWidget>("version-status"), nullptr) << "never both sections";
    EXPECT_EQ(find<QComboBox>("update-channel"), nullptr);
    auto* automatic = find<QAbstractButton>("automatic-update-checks");
    ASSERT_NE(automatic, nullptr);
    EXPECT_TRUE(automatic->isChecked()) << "the framework's own setting";
    QTest::mouseClick(automatic, Qt::LeftButton);
    // The click has to reach the framework's own setting, not just change the look of the box.
    EXPECT_FALSE(framework->automatic);
    // Follows from the framework returning no date for its last check.
    EXPECT_EQ(find<QLabel>("last-update-check")->text(), "尚未检查");

    auto* check = find<QAbstractButton>("check-updates");
    EXPECT_FALSE(check->isEnabled()) << "the framework cannot check yet";
    // Opening the window must not have started the manifest check on the side.
    EXPECT_EQ(versionStore.state().kind, updates::VersionCheckState::Kind::idle);
}

TEST(UpdateSettingsSection, TheLastCheckReadsInTheWindowsLanguage)
{
    EXPECT_EQ(settings::lastCheckText(std::nullopt, l10n::AppLanguage::english), "Not checked yet");
    // Built in local time, so the expected 9:26 holds in whatever time zone the test runs.
    const QDateTime date(QDate(2026, 3, 14), QTime(9, 26), Qt::LocalTime);
    const QString english = settings::lastCheckText(date, l10n::AppLanguage::english);
    EXPECT_TRUE(english.startsWith("2026 Mar 14")) << english.toStdString();
    EXPECT_TRUE(english.contains("9:26")) << english.toStdString();
    const QString german = settings::lastCheckText(date, l10n::AppLanguage::german);
    // Both short names for March are accepted, as the abbreviation depends on the locale data in
    // use.
    EXPECT_TRUE(german.startsWith("2026 März 14") || german.startsWith("2026 Mär 14")) << german.toStdString();
}

TEST(VersionStatusView, NotesAreTextAndOnlyWebLinksBecomeLinks)
{
    struct Case {
        const char* note;
        const char* html;
    };
    // Everything outside a recognised link is escaped, quotation marks included, so markup in a
    // note shows as plain characters. The full stop after a bare address stays outside the link,
    // and an ampersand within one becomes &amp; in the href. Links with the file or javascript
    // scheme remain as the text that was typed.
    const std::vector<Case> cases = {
        {"Faster <b>export</b> & more", "Faster &lt;b&gt;export&lt;/b&gt; &amp; more"},
        {"See https://example.org/notes.",
         "See <a href=\"https://example.org/notes\" style=\"color:#123456\">https://example.org/notes</a>."},
        {"[Read more](https://example.org/a?b=1&c=2)",
         "<a href=\"https://example.org/a?b=1&amp;c=2\" style=\"color:#123456\">Read more</a>"},
        {"[Run](file:///usr/bin/xterm)", "[Run](file:///usr/bin/xterm)"},
        {"[x](javascript:alert(1))", "[x](javascript:alert(1))"},
        {"<a href=\"file:///etc\">x</a>", "&lt;a href=&quot;file:///etc&quot;&gt;x&lt;/a&gt;"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(settings::VersionStatusView::noteHtml(c.note, QColor("#123456")), c.html) << c.note;
}

TEST(VersionStatusView, ShowsEachStateOfTheCheck)
{
    using updates::VersionCheckState;
    const updates::ReleaseManifest manifest{"borealith-app", "stable", "2.0", 1, "", "", {"One", "Two"}};
    struct Case {
        VersionCheckState state;
        QStringList expected;
    };
    // Notes appear as bullets below the advice, and an empty list adds no labels. When the
    // manifest carries an address, that line takes the place of the advice to use the package
    // manager.
    const std::vector<Case> cases = {
        {VersionCheckState::idle(), {"状态", "尚未检查"}},
        {VersionCheckState::checking(), {"正在检查…"}},
        {VersionCheckState::current(manifest), {"已是最新版本 2.0"}},
        // A newer version says where to get it, as the main window's answer does.
        {VersionCheckState::updateAvailable(manifest),
         {"发现版本 2.0", "请通过系统的软件包管理器更新。", "• One", "• Two"}},
        {VersionCheckState::updateAvailable({"borealith-app", "stable", "2.0", 1, "", "", {}}),
         {"发现版本 2.0", "请通过系统的软件包管理器更新。"}},
        {VersionCheckState::updateAvailable(
             {"borealith-app", "stable", "2.0", 1, "", "", {}, QStringLiteral("https://example.org/borealith")}),
         {"发现版本 2.0", "可在 https://example.org/borealith 获取。"}},
        {VersionCheckState::failed(updates::VersionStore::unavailableMessage()), {"无法读取版本清单。"}},
    };
    for (const Case& c : cases) {
        // A new view for each case keeps text from the previous state out of the comparison.
        settings::VersionStatusView view;
        view.setState(c.state, l10n::AppLanguage::simplifiedChinese);
        // Empty labels are skipped, so only text a reader would see counts, in the order
        // findChildren returns it.
        QStringList texts;
        for (QLabel* label : view.findChildren<QLabel*>())
            if (!label->text().isEmpty()) texts << label->text();
        EXPECT_EQ(texts, c.expected) << int(c.state.kind);
    }
}
