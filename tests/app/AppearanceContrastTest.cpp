// Every window follows a switch between light and dark while it is open, and in the dark every
// text it shows reads against its ground at a contrast of at least 4.5:1: the library header's
// count read #0D0D0D on #1A1A1A after the switch.
#include "shell/ShellFixture.h"

#include "browser/model/LibraryModel.h"
#include "contactsheet/views/ContactSheetWindow.h"
#include "framing/FramingSession.h"
#include "framing/views/MetadataOverridePanel.h"
#include "framing/views/RecipePanel.h"
#include "settings/SettingsDestination.h"
#include "settings/SettingsWindow.h"
#include "shell/content/ContentViewController.h"
#include "shell/ShellViewController.h"
#include "support/TextContrast.h"
#include "ui/look/DesktopSettings.h"
#include "ui/controls/SegmentedPicker.h"
#include "updates/Updater.h"
#include "updates/UpdateNotesWindow.h"
#include "updates/VersionStore.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QMessageBox>
#include <QPainter>

#include <algorithm>


using namespace borealith;

namespace {

// Opens the application's windows one after another, switches each from light to dark while it
// stands open, and measures the contrast of what it shows. The work runs through inTheDark, which
// takes a step that enters a state and, where needed, a function that finds the window to measure.
// Readings that fall short gather in failures, and each test reports them at its end, so one run
// lists them all. Many states build on the one before, so the order of steps within a test
// matters.
constexpr double kLeastContrast = 4.5;

class AppearanceContrastTest : public borealith::testing::ShellTest {
protected:
    std::unique_ptr<shell::ShellViewController> shell;
    QList<QUuid> photos;
    // Filled by the measuring helpers and reported by nobody else: a test that uses them has to
    // loop over this list at its end, or the readings are lost.
    std::vector<std::string> failures;

    void SetUp() override
    {
        ShellTest::SetUp();
        ui::DesktopSettings::shared().setForTesting(std::nullopt, /*animations*/ false);
        makeModel();
        const QString folder = temp.path() + "/Trip";
        QDir().mkpath(folder);
        // The photos are written before the folder is added, so the scan finds them all. The hues
        // are 0, 80, 160 and 240, all within the 0 to 359 that fromHsv takes, which gives four
        // plainly different pictures.
        for (int i = 0; i < 4; ++i) {
            QImage photo(600, 400, QImage::Format_RGB32);
            photo.fill(QColor::fromHsv(i * 80, 120, 200));
            ASSERT_TRUE(photo.save(folder + QStringLiteral("/IMG_%1.jpg").arg(i), "JPEG"));
        }
        borealith::testing::run(store->addDirectory(folder));
        waitForLibrary();
        browser::AppStores stores = model->stores();
        model.reset(); // the shell makes the window's own model
        shell::ShellOptions options;
        options.defaults = harness.defaults.get();
        shell = std::make_unique<shell::ShellViewController>(stores, options);
        shell->resize(1400, 860);
        shell->show();
        ASSERT_TRUE(QTest::qWaitFor([&] { return shell->content()->shownPhotoIDs().size() == 4; }, 5000));
        photos = shell->content()->shownPhotoIDs();
        settle();
    }
    void TearDown() override
    {
        shell.reset();
        ui::DesktopSettings::shared().setForTesting(std::nullopt, true);
        ShellTest::TearDown();
    }

    void setAppearance(appcore::AppAppearance appearance)
    {
        preferences->appearance.set(appearance);
        // Restyling a window can post further work, such as new layouts and repaints, so the event
        // loop is settled several times before anything is measured.
        for (int turn = 0; turn < 4; ++turn) settle();
    }

    // Every text of `window` at least 4.5:1 against its ground, in `appearance`.
    void expectReadable(QWidget* window, const std::string& where, ui::Appearance appearance)
    {
        ASSERT_NE(window, nullptr) << where;
        // Checks that the window has really taken the look. Without it, a window that ignored the
        // switch would be measured in its old colours and could pass.
        ASSERT_EQ(ui::appearanceOf(window), appearance) << where;
        int texts = 0;
        for (const borealith::testing::TextContrast& text : borealith::testing::textContrasts(window)) {
            ++texts;
            // A ratio of exactly 4.5 passes.
            if (text.ratio < kLeastContrast) failures.push_back(where + ": " + text.describe());
        }
        // A window that yields no texts would otherwise pass without a single measurement.
        EXPECT_GT(texts, 0) << where << " shows no text to measure";
    }

    // In every segmented picker of `window`, the chosen segment's ground against its neighbours'
    // at 3:1 at least, the contrast a control's state needs: in the dark the chosen frame count of
    // the contact sheet once looked like the others.
    void expectChosenSegmentsStandOut(QWidget* window, const std::string& where)
    {
        using namespace borealith::testing::contrast_detail;
        ASSERT_NE(window, nullptr) << where;
        // The grab is in device pixels while widget positions are logical, so each button's
        // rectangle is scaled. At a ratio of 2, a button of 30 by 24 at (10, 20) is read from (20,
        // 40) at 60 by 48.
        const QImage image = window->grab().toImage().convertToFormat(QImage::Format_ARGB32);
        const double scale = image.devicePixelRatio();
        const auto groundUnder = [&](const QWidget* button) {
            const QRect area(button->mapTo(window, QPoint(0, 0)) * scale, button->size() * scale);
            return groundOf(image, area);
        };
        int rows = 0;
        for (ui::SegmentedPicker* picker : window->findChildren<ui::SegmentedPicker*>()) {
            if (!picker->isVisible()) continue;
            const QList<QAbstractButton*> buttons = picker->findChildren<QAbstractButton*>();
            const auto chosen = std::find_if(buttons.begin(), buttons.end(), [](auto* b) { return b->isChecked(); });
            // A picker without a checked button has nothing to compare and is not counted. The
            // final check on rows then makes sure that at least one picker was measured.
            if (chosen == buttons.end()) continue;
            ++rows;
            // The chosen segment is compared with every other one in the picker, not just those
            // next to it.
            for (QAbstractButton* other : buttons) {
                if (other == *chosen) continue;
                const double ratio = borealith::testing::contrastRatio(groundUnder(*chosen), groundUnder(other));
                if (ratio < 3)
                    failures.push_back(where + ": \"" + (*chosen)->text().toStdString() + "\" chosen beside \"" +
                                       other->text().toStdString() + "\" at " + std::to_string(ratio) + ":1");
            }
        }
        EXPECT_GT(rows, 0) << where << " shows no chosen segment";
    }

    // Opens a state in the light, measures `window` (the main window when none), switches to
    // dark with it open, and measures it again.
    void inTheDark(const std::string& where, const std::function<void()>& enter,
                   const std::function<QWidget*()>& window = {})
    {
        // The window is looked up at each measurement rather than once, because it often does not
        // exist until enter has run.
        const auto measured = [&] { return window ? window() : shell.get(); };
        // The previous state left the application in dark, so light is set before enter. This way
        // each state is opened in light and has to live through the switch.
        setAppearance(appcore::AppAppearance::light);
        enter();
        settle();
        expectReadable(measured(), where + " (light)", ui::Appearance::light);
        setAppearance(appcore::AppAppearance::dark);
        expectReadable(measured(), where, ui::Appearance::dark);
    }

    // Dereferences without a check, so it may be called only while framing is active.
    framing::FramingSession& session() const { return *shell->model().framing(); }
};

} // namespace

TEST_F(AppearanceContrastTest, TheLibraryAndTheStageFollowASwitchToDarkAndEveryTextReads)
{
    auto& content = *shell->content();
    using browser::LibraryDisplayMode;
    inTheDark("grid", [&] { shell->setDisplayMode(LibraryDisplayMode::grid); });
    inTheDark("canvas", [&] { shell->setDisplayMode(LibraryDisplayMode::canvas); });
    inTheDark("wall", [&] { shell->setDisplayMode(LibraryDisplayMode::infinity); });
    inTheDark("library inspector", [&] {
        shell->setDisplayMode(LibraryDisplayMode::grid);
        shell->model().setInspectorVisible(true);
    });
    inTheDark("palette", [&] { shell->togglePalette(); });
    // The same toggle closes the palette, so that it does not lie over the states measured next.
    shell->togglePalette();
    shell->model().setInspectorVisible(false);

    inTheDark("stage", [&] { content.stage().open(photos[0], std::nullopt, std::nullopt); });
    for (const std::string& failure : failures) ADD_FAILURE() << failure;
}

// The framing workspace and its panels, settings, the contact sheet, release notes and alerts, in
// light and in dark: the template strip's titles and the inspector's chips once kept the other
// look's colours after a switch, and quieter texts (hints, placeholders, section headers, links)
// read below 4.5:1.
TEST_F(AppearanceContrastTest, EveryWindowFollowsASwitchToDarkAndEveryTextReads)
{
    auto& content = *shell->content();
    inTheDark("stage", [&] { content.stage().open(photos[0], std::nullopt, std::nullopt); });
    inTheDark("framing", [&] { content.stage().toggleFraming(); });
    // An ASSERT, because the steps below go through session(), which needs the framing session to
    // exist.
    ASSERT_TRUE(shell->model().framing());
    inTheDark("framing, advanced", [&] { session().setShowsAdvanced(true); });
    inTheDark("magazine", [&] { session().setMode(framemodel::EditorMode::magazine); });
    session().setMode(framemodel::EditorMode::frame);

    {
        // Held outside the lambdas so that the panel stays open through both measurements. It is
        // destroyed at the end of the block, before the next state is entered.
        std::unique_ptr<framing::MetadataOverridePanel> panel;
        inTheDark(
            "exif corrections",
            [&] {
                panel = std::make_unique<framing::MetadataOverridePanel>(shell->model().framing(), shell.get());
                panel->show();
            },
            [&] { return panel.get(); });
    }
    {
        std::unique_ptr<framing::RecipePanel> panel;
        inTheDark(
            "recipes",
            [&] {
                // Saved before the panel is built, so that the list has an entry whose text can be
                // measured.
                session().saveRecipe(QStringLiteral("Warm"));
                panel = std::make_unique<framing::RecipePanel>(shell->model().framing(), shell.get());
                panel->show();
            },
            [&] { return panel.get(); });
    }
    // Nothing to enter: the recipe saved above remains in the session, and the main window is
    // measured again without the panel over it.
    inTheDark("framing with a recipe", [] {});
    content.stage().toggleFraming();
    content.stage().close();
    settle();

    {
        updates::VersionStore versions(
            [](appcore::UpdateChannel) -> QCoro::Task<updates::ReleaseManifest> { throw std::runtime_error("none"); },
            QStringLiteral("1.2.0"));
        updates::UpdaterOptions updaterOptions;
        updaterOptions.launchArguments = QStringList{"tests"};
        updaterOptions.testHarnessEnvironment = false;
        updates::Updater updater(updates::UpdaterConfiguration::bundled(), updaterOptions);
        // Declared last, so it is destroyed before the updater and the versions it was given. All
        // four pages are shown in this one window.
        settings::SettingsWindow window(*preferences, versions, *store, updater);
        using settings::SettingsDestination;
        for (const SettingsDestination page : {SettingsDestination::general, SettingsDestination::export_,
                                               SettingsDestination::library, SettingsDestination::about}) {
            inTheDark(
                "settings " + settings::rawValue(page).toStdString(),
                [&] {
                    window.showWindow();
                    window.select(page);
                },
                [&] { return &window; });
        }
    }

    // The sheet is a window of its own, so it is sought among the top-level widgets. Null is
    // returned when none is visible, which the measuring helpers report as a failure.
    const auto shownSheet = []() -> QWidget* {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* found = dynamic_cast<contactsheet::ContactSheetWindow*>(top); found && found->isVisible())
                return found;
        return nullptr;
    };
    inTheDark("contact sheet", [&] { content.openContactSheet(photos); }, shownSheet);
    expectChosenSegmentsStandOut(shownSheet(), "contact sheet");
    // inTheDark ends in dark, so the first check of the segments ran there. The switch back
    // measures the same open sheet in light.
    setAppearance(appcore::AppAppearance::light);
    expectChosenSegmentsStandOut(shownSheet(), "contact sheet (light)");
    if (auto* sheet = dynamic_cast<contactsheet::ContactSheetWindow*>(shownSheet())) sheet->reject();

    inTheDark(
        "release notes",
        [] {
            updates::UpdateNotesWindow::show("2.0", "<h1>Borealith 2.0</h1><ul><li>Faster export</li></ul>",
                                             [](bool) {}, l10n::AppLanguage::simplifiedChinese);
        },
        [] { return updates::UpdateNotesWindow::current(); });
    updates::UpdateNotesWindow::current()->close();

    const auto shownAlert = [&]() -> QWidget* {
        for (QMessageBox* alert : shell->findChildren<QMessageBox*>())
            if (alert->isVisible()) return alert;
        return nullptr;
    };
    // The test only records an error in the store; the alert has to come from the shell in answer
    // to it, and shownAlert looks for it among the shell's children.
    inTheDark(
        "alert", [&] { store->setImportError(QStringLiteral("无法读取该目录")); }, shownAlert);
    if (QWidget* alert = shownAlert()) alert->close();

    for (const std::string& failure : failures) ADD_FAILURE() << failure;
}
