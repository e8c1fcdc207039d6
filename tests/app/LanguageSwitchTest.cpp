// The language chosen in the settings takes effect at once in every window: after a live switch
// no text of the main window (library modes, stage, framing) or the settings window is left in
// the language before.

#include "shell/WindowFixture.h"

#include "appcore/AppRoute.h"
#include "contactsheet/views/ContactSheetWindow.h"
#include "framing/FramingSession.h"
#include "l10n/AppL10n.h"
#include "settings/SettingsWindow.h"
#include "shell/content/ContentViewController.h"
#include "shell/ShellViewController.h"
#include "support/LanguageLeftovers.h"
#include "ui/look/DesktopSettings.h"
#include "updates/Updater.h"
#include "updates/VersionStore.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

using namespace borealith;
using l10n::AppLanguage;
using borealith::testing::leftovers;

namespace {

class LanguageSwitchTest : public borealith::testing::WindowTest {
protected:
    // A camera named in no language: the fixture's usual "Camera" reads as an English word left
    // behind wherever the photo's own camera is shown.
    LanguageSwitchTest() { photoContent = "Leica M11\n"; }

    // The event loop's turn, with the widgets views dropped deleted as the running app deletes them.
    static void settleAndDelete()
    {
        settle();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        settle();
    }

    // Switches to `language` and back and forth, checking `root` after each switch.
    void expectFollowsLanguage(QWidget* root, const char* place)
    {
        for (AppLanguage language : {AppLanguage::english, AppLanguage::simplifiedChinese, AppLanguage::english}) {
            preferences->language.set(language);
            settleAndDelete();
            const QStringList stale = leftovers(root, language);
            EXPECT_TRUE(stale.isEmpty()) << place << " in " << l10n::rawValueOf(language).toStdString() << ":\n  "
                                         << stale.join(QStringLiteral("\n  ")).toStdString();
        }
        preferences->language.set(AppLanguage::simplifiedChinese);
        settle();
    }
};

} // namespace

TEST(LanguageLeftovers, TheFinderSeesBothLanguages)
{
    QWidget window;
    auto* label = new QLabel(QStringLiteral("网格"), &window);
    auto* button = new QPushButton(&window);
    button->setToolTip(QStringLiteral("Show Sidebar"));
    EXPECT_EQ(leftovers(&window, AppLanguage::english).size(), 1);
    EXPECT_EQ(leftovers(&window, AppLanguage::simplifiedChinese).size(), 1);
    label->setText(QStringLiteral("Grid"));
    button->setToolTip(QStringLiteral("显示侧栏"));
    EXPECT_EQ(leftovers(&window, AppLanguage::english).size(), 1);
    EXPECT_EQ(leftovers(&window, AppLanguage::simplifiedChinese).size(), 1);
}

TEST_F(LanguageSwitchTest, EveryPlaceOfTheMainWindowFollowsALiveSwitch)
{
    using Mode = browser::LibraryDisplayMode;
    for (Mode mode : {Mode::grid, Mode::canvas, Mode::infinity}) {
        shell->setDisplayMode(mode);
        settle();
        expectFollowsLanguage(shell.get(), qPrintable(QStringLiteral("the library in ") + browser::rawValue(mode)));
    }
    shell->setDisplayMode(Mode::grid);
    shell->model().toggleSelectionMode();
    shell->model().toggleSelection(photos[0]);
    settle();
    expectFollowsLanguage(shell.get(), "the library while selecting");
    shell->model().toggleSelectionMode();

}

TEST_F(LanguageSwitchTest, TheStageFollowsALiveSwitch)
{
    openStage();
    settle();
    expectFollowsLanguage(shell.get(), "the stage");

    // The photo's information titles its rows in the language of the moment, back and forth
    // (built while the inspector pane shows them).
    shell->model().setInspectorVisible(true);
    settle();
    auto* info = shell->findChild<QWidget*>(QStringLiteral("viewer-info-panel"));
    ASSERT_NE(info, nullptr);
    ASSERT_TRUE(info->isVisible());
    const auto shows = [info](const QString& text) {
        const QList<QLabel*> labels = info->findChildren<QLabel*>();
        return std::any_of(labels.begin(), labels.end(), [&](QLabel* label) { return label->text() == text; });
    };
    for (AppLanguage language : {AppLanguage::english, AppLanguage::simplifiedChinese, AppLanguage::english}) {
        preferences->language.set(language);
        settleAndDelete();
        EXPECT_TRUE(shows(l10n::AppL10n::string(QStringLiteral("相机"), language))) << l10n::rawValueOf(language).toStdString();
        EXPECT_TRUE(shows(QStringLiteral("Leica M11")));
    }
}

TEST_F(LanguageSwitchTest, FramingAndTheMagazineFollowALiveSwitch)
{
    startFraming();
    framing::FramingSession* session = shell->model().framing().get();
    ASSERT_NE(session, nullptr);
    expectFollowsLanguage(shell.get(), "framing");
    session->setShowsAdvanced(true);
    settle();
    expectFollowsLanguage(shell.get(), "framing with its advanced settings");
    session->setMode(framemodel::EditorMode::magazine);
    settle();
    expectFollowsLanguage(shell.get(), "the magazine");
}

// A switch made in the settings window while the contact sheet is open rewrites it at once,
// instead of leaving it in the language it opened in until it is reopened.
TEST_F(LanguageSwitchTest, TheContactSheetFollowsALiveSwitch)
{
    content().openContactSheet(photos);
    settle();
    contactsheet::ContactSheetWindow* sheet = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* found = dynamic_cast<contactsheet::ContactSheetWindow*>(top); found && found->isVisible())
            sheet = found;
    ASSERT_NE(sheet, nullptr);
    expectFollowsLanguage(sheet, "the contact sheet");
    sheet->reject();
}

TEST_F(LanguageSwitchTest, TheSettingsWindowFollowsALiveSwitch)
{
    updates::VersionStore versions;
    updates::Updater updater;
    settings::SettingsWindow window(*preferences, versions, *store, updater);
    window.showWindow();
    settle();
    for (const settings::SettingsDestination page : settings::kAllSettingsDestinations) {
        window.select(page);
        settle();
        expectFollowsLanguage(&window, qPrintable(QStringLiteral("settings page ") + settings::rawValue(page)));
    }
}
