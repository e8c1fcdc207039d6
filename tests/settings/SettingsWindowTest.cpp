/*
 * Tests the settings window as a whole: moving between pages, language and appearance, the update
 * check, the mouse wheel, and what keyboard and screen reader users get. The tests use the shared
 * fixture directly and open the window themselves, so each can first set a manifest, install
 * application behaviours or bring its own version store. A choice typically travels from a control
 * to the preference and from there back to the window, which updates its texts. After a language
 * change, controls are looked up again instead of reusing old pointers.
 */
#include "SettingsFixture.h"

#include "support/ColumnWheel.h"
#include "ui/look/Appearance.h"
#include "ui/application/ApplicationBehaviours.h"
#include "ui/application/ColumnWheelPolicy.h"

#include <QAccessible>
#include <QApplication>
#include <QCoroTimer>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>

using namespace borealith;
using namespace borealith::testing;
using settings::SettingsDestination;

TEST_F(SettingsFixture, OpensOnTheGeneralPageWithItsRowSelected)
{
    open();
    EXPECT_EQ(window->selection(), SettingsDestination::general);
    EXPECT_TRUE(window->sidebar()->row(SettingsDestination::general)->isChecked());
    EXPECT_EQ(headerText(), "通用");
    EXPECT_EQ(window->windowTitle(), "设置"); // the window's, whichever page it shows
    EXPECT_GE(window->width(), 720);
    EXPECT_GE(window->height(), 500);
    // The footer takes its version from the version store, which the fixture creates with "1.2.0".
    EXPECT_EQ(window->findChild<QLabel*>("settings-version-footer")->text(), "Borealith · 1.2.0");
}

TEST_F(SettingsFixture, RowsAndArrowKeysSwitchPagesAndReopeningStartsOnGeneral)
{
    open();
    QTest::mouseClick(window->sidebar()->row(SettingsDestination::library), Qt::LeftButton);
    settle();
    EXPECT_EQ(window->selection(), SettingsDestination::library);
    EXPECT_EQ(headerText(), "图库");
    EXPECT_EQ(window->currentPage()->objectName(), "settings-page-library");

    // The keys go to the sidebar, and the selection is read without settle(), so each press has to
    // move it at once.
    QTest::keyClick(window->sidebar(), Qt::Key_Down);
    EXPECT_EQ(window->selection(), SettingsDestination::about);
    QTest::keyClick(window->sidebar(), Qt::Key_Down);
    EXPECT_EQ(window->selection(), SettingsDestination::about) << "no wrap-around";
    // Four presses for three steps: about, library, export, general. The fourth has nowhere to go
    // and must leave general selected.
    QTest::keyClick(window->sidebar(), Qt::Key_Up);
    QTest::keyClick(window->sidebar(), Qt::Key_Up);
    QTest::keyClick(window->sidebar(), Qt::Key_Up);
    QTest::keyClick(window->sidebar(), Qt::Key_Up);
    EXPECT_EQ(window->selection(), SettingsDestination::general);
    EXPECT_TRUE(window->sidebar()->row(SettingsDestination::general)->isChecked());

    // Moves away from general first, so that finding it selected afterwards shows a reset. The
    // same window object is closed and shown again; it is not built anew.
    window->select(SettingsDestination::export_);
    window->close();
    window->showWindow();
    settle();
    EXPECT_EQ(window->selection(), SettingsDestination::general);
}

TEST_F(SettingsFixture, ChoosingALanguageRetranslatesTheWindowAtOnce)
{
    open();
    auto* language = find<QComboBox>("app-language");
    ASSERT_NE(language, nullptr);
    EXPECT_EQ(language->currentText(), "简体中文");
    choose(language, "English");
    EXPECT_EQ(preferences->language(), l10n::AppLanguage::english);
    EXPECT_EQ(defaults->stringValue("language"), "en");
    EXPECT_EQ(headerText(), "General");
    EXPECT_EQ(window->sidebar()->row(SettingsDestination::library)->text(), "Library");

    // Only the shipped languages are offered, each named in itself.
    language = find<QComboBox>("app-language");
    ASSERT_NE(language, nullptr);
    EXPECT_EQ(language->currentText(), "English");
    QStringList offered;
    for (int i = 0; i < language->count(); ++i) offered << language->itemText(i);
    // The comparison covers the order too. The window is in English now, yet Chinese is still
    // listed under its own name.
    EXPECT_EQ(offered, (QStringList{"English", "简体中文"}));

    // A change made elsewhere (the menu, another window) shows as well.
    preferences->language.set(l10n::AppLanguage::simplifiedChinese);
    settle();
    EXPECT_EQ(headerText(), "通用");
}

// The window reads as a window named "设置" (or "Settings") whatever page it shows, Escape and
// Ctrl+W close it, and a language chosen from the keyboard leaves the keyboard on the picker.
TEST_F(SettingsFixture, IsAWindowNamedSettingsThatTheKeyboardClosesAndKeepsItsPlaceIn)
{
    open();
    // This interface belongs to the window, which outlives its pages, so the one pointer serves
    // across the page and language changes below.
    QAccessibleInterface* read = QAccessible::queryAccessibleInterface(window.get());
    EXPECT_EQ(read->role(), QAccessible::Window);
    EXPECT_EQ(read->text(QAccessible::Name), "设置");
    EXPECT_EQ(window->windowTitle(), "设置");
    window->select(SettingsDestination::about);
    EXPECT_EQ(read->text(QAccessible::Name), "设置");

    window->select(SettingsDestination::general);
    // Keyboard focus is reported for the active window only, so the window is activated before the
    // picker gets the focus.
    QApplication::setActiveWindow(window.get());
    auto* language = find<QComboBox>("app-language");
    ASSERT_NE(language, nullptr);
    language->setFocus(Qt::TabFocusReason);
    choose(language, "English");
    EXPECT_EQ(window->windowTitle(), "Settings");
    EXPECT_EQ(read->text(QAccessible::Name), "Settings");
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "app-language");
    // The name alone would also fit a picker from before the language change. Comparing with a
    // fresh lookup shows that the focus is on the picker the current page holds.
    EXPECT_EQ(QApplication::focusWidget(), find<QComboBox>("app-language"));

    // Closed, it gives the keyboard back to the window it was opened from, to its control.
    QWidget opener;
    auto* button = new QPushButton(QStringLiteral("Settings"), &opener);
    opener.show();
    // Each key gets a full round: the window is hidden, the opener's button takes the focus, and
    // the window is shown from there. The focus has to be on the button before showWindow(), since
    // that is the place the keyboard must return to.
    for (const QKeyCombination key : {QKeyCombination(Qt::Key_Escape), Qt::ControlModifier | Qt::Key_W}) {
        window->hide();
        QApplication::setActiveWindow(&opener);
        button->setFocus();
        window->showWindow();
        QApplication::setActiveWindow(window.get());
        ASSERT_TRUE(window->isVisible());
        QTest::keyClick(window.get(), key.key(), key.keyboardModifiers());
        EXPECT_FALSE(window->isVisible()) << key.toCombined();
        // The focus may come back only after further events have run, so it is waited for and not
        // read at once.
        EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == button; })) << key.toCombined();
    }
}

TEST_F(SettingsFixture, TheAppearanceChoiceDrawsTheWindowLightOrDark)
{
    open();
    choose(find<QComboBox>("app-appearance"), "深色");
    EXPECT_EQ(preferences->appearance(), appcore::AppAppearance::dark);
    // Checks the look the window really has, not just the stored choice. Going on to light shows
    // that the change works in both directions.
    EXPECT_EQ(ui::appearanceOf(window.get()), ui::Appearance::dark);
    choose(find<QComboBox>("app-appearance"), "浅色");
    EXPECT_EQ(ui::appearanceOf(window.get()), ui::Appearance::light);
}

// The appearance picker's row reads "显示" under the "外观" header (in English "Appearance").
TEST_F(SettingsFixture, TheAppearanceRowIsTitledDisplay)
{
    open();
    EXPECT_TRUE(rowShown(QStringLiteral("显示")));
    EXPECT_FALSE(rowShown(QStringLiteral("外观模式")));
    preferences->language.set(l10n::AppLanguage::english);
    settle();
    EXPECT_TRUE(rowShown(QStringLiteral("Appearance")));
}

TEST_F(SettingsFixture, TheVersionSectionChecksTheChosenChannelAndShowsTheOutcome)
{
    // The version is chosen so that its parts must be compared as numbers: 1.10.0 is newer than
    // the fixture's 1.2.0, though as text it would sort before it.
    manifest = updates::ReleaseManifest{"borealith-app", "stable", "1.10.0", 9, "", "", {"Faster export"}};
    open();
    EXPECT_EQ(find<QWidget>("automatic-update-checks"), nullptr) << "no framework: the manifest section";
    auto* check = find<QAbstractButton>("check-updates");
    ASSERT_NE(check, nullptr);
    EXPECT_TRUE(check->isEnabled());

    // The channel chosen just before the check is the one checked.
    choose(find<QComboBox>("update-channel"), "稳定版");
    QTest::mouseClick(check, Qt::LeftButton);
    settle();
    EXPECT_EQ(versionStore.state().kind, updates::VersionCheckState::Kind::updateAvailable);
    auto* status = find<QWidget>("version-status");
    ASSERT_NE(status, nullptr);
    QStringList texts;
    for (QLabel* label : status->findChildren<QLabel*>()) texts << label->text();
    EXPECT_TRUE(texts.join('|').contains("发现版本 1.10.0")) << texts.join('|').toStdString();
    EXPECT_TRUE(texts.join('|').contains("Faster export"));

    // The beta channel has no manifest here: the failure message.
    choose(find<QComboBox>("update-channel"), "Beta");
    // The fixture's reader ignores the channel and returns the same manifest, which names
    // "stable". It does not throw here, so the failure has to come from the version store's own
    // handling of that manifest.
    QTest::mouseClick(check, Qt::LeftButton);
    settle();
    EXPECT_EQ(versionStore.state().kind, updates::VersionCheckState::Kind::failed);
    // A failed check must not leave the button disabled, or the user could not try again.
    EXPECT_TRUE(check->isEnabled());
}

TEST_F(SettingsFixture, TheCheckButtonWaitsWhileACheckRuns)
{
    // Holds the check open until the test lets it go. The reader below sleeps in steps of 5 ms as
    // a coroutine, so the event loop keeps running and the page can be read meanwhile.
    bool release = false;
    updates::VersionStore slowStore(
        [&](appcore::UpdateChannel) -> QCoro::Task<updates::ReleaseManifest> {
            while (!release) co_await QCoro::sleepFor(std::chrono::milliseconds(5));
            // The same version as the one running, so the check ends as `current` and not as an
            // available update.
            co_return updates::ReleaseManifest{"borealith-app", "beta", "1.2.0", 1, "", "", {}};
        },
        QStringLiteral("1.2.0"));
    // Does the work of open() by hand, because the window has to be built on slowStore and not on
    // the fixture's store.
    window = std::make_unique<settings::SettingsWindow>(*preferences, slowStore, library, updater);
    window->showWindow();
    settle();
    auto* check = find<QAbstractButton>("check-updates");
    QTest::mouseClick(check, Qt::LeftButton);
    settle();
    EXPECT_FALSE(check->isEnabled());
    release = true;
    EXPECT_TRUE(QTest::qWaitFor([&] { return slowStore.state().kind == updates::VersionCheckState::Kind::current; }));
    settle();
    EXPECT_TRUE(check->isEnabled());
}

// A wheel passing over the pickers, sliders and switches of any page scrolls the page and
// stores nothing.
TEST_F(SettingsFixture, TheWheelOverAnyControlScrollsThePageAndStoresNothing)
{
    ui::ColumnWheelPolicy::install();
    open();
    // Takes the whole store as "key=value" texts, so a write under any key shows up as a
    // difference and no list of preferences has to be kept here.
    const auto stored = [this] {
        QStringList all;
        for (const QString& key : defaults->keys())
            all.append(key + "=" + QString::fromStdString(defaults->object(key)->dump()));
        return all;
    };
    // Found once and used for every page, so it must be the scroll area that all pages share.
    auto* column = window->findChild<QScrollArea*>();
    ASSERT_NE(column, nullptr);
    for (const SettingsDestination destination : settings::kAllSettingsDestinations) {
        window->select(destination);
        settle();
        window->resize(window->minimumSize().width(), window->minimumSize().height());
        // Half the height of the content leaves something to scroll even on a short page: content
        // 600 high gets a column of 300.
        column->resize(column->width(), column->widget()->sizeHint().height() / 2); // every page scrolls
        settle();
        QStringList before = stored();
        // The callback tells whether the store has changed since it was last asked. Moving
        // `before` forward each time reports a change once; otherwise one stored value would be
        // blamed on every control checked after it.
        const QStringList faults = controlsThatTookTheWheel(*column, [&] {
            const QStringList now = stored();
            const bool changed = now != before;
            before = now;
            return changed;
        });
        EXPECT_TRUE(faults.isEmpty()) << settings::rawValue(destination).toStdString() << ":\n"
                                      << faults.join('\n').toStdString();
    }
}

// A screen reader names every picker by its row ("App Language") and reads its choice as its
// value ("English"), on every page and in either language: it once announced the language picker
// as "English" and the format picker as "JPEG", with no word of what they set.
TEST_F(SettingsFixture, EveryPickerIsNamedByItsRowAndReadsItsChoiceAsItsValue)
{
    ui::installApplicationBehaviours(); // as the app does before its first window
    open();
    for (const l10n::AppLanguage language : {l10n::AppLanguage::english, l10n::AppLanguage::simplifiedChinese}) {
        preferences->language.set(language);
        settle();
        // Counted anew for each language. Without the count, the test would pass if no picker were
        // found at all.
        int pickers = 0;
        for (const SettingsDestination page : settings::kAllSettingsDestinations) {
            window->select(page);
            settle();
            for (QComboBox* picker : window->currentPage()->findChildren<QComboBox*>()) {
                const QString title = ui::rowTitle(picker->parentWidget());
                // Pickers outside a titled row have no name to compare with, and those in hidden
                // rows, such as one a preference has switched off, are not offered to the user.
                if (title.isEmpty() || !picker->isVisibleTo(window.get())) continue;
                ++pickers;
                QAccessibleInterface* read = QAccessible::queryAccessibleInterface(picker);
                ASSERT_NE(read, nullptr);
                EXPECT_EQ(read->role(), QAccessible::ComboBox) << title.toStdString();
                EXPECT_EQ(read->text(QAccessible::Name), title);
                EXPECT_EQ(read->text(QAccessible::Value), picker->currentText()) << title.toStdString();
                // The pointer is tested first, so a picker without actions fails the check instead
                // of crashing the test. With the action present, a screen reader can open the
                // list.
                EXPECT_TRUE(
                    read->actionInterface() &&
                    read->actionInterface()->actionNames().contains(QAccessibleActionInterface::showMenuAction()))
                    << title.toStdString();
            }
        }
        EXPECT_GE(pickers, 3) << "the language, appearance and export pickers at least";
    }
}
