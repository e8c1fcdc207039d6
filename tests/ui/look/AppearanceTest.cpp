/*
 * Checks how a chosen appearance, the colour scheme the desktop reports and the palettes of
 * widgets fit together. The first tests take the pure steps one at a time: choice plus desktop to
 * appearance, appearance to palette and back, portal answer to appearance. The binding tests then
 * run the whole path, from a change in the shared desktop settings to the palette a window ends up
 * with. Those settings outlive each test, so every binding test first sets them to a known state.
 */
#include "ui/look/Appearance.h"
#include "ui/look/AppearanceBinding.h"
#include "ui/look/DesktopSettings.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDBusVariant>
#include <QWidget>

using namespace borealith;
using namespace borealith::ui;

TEST(Appearance, SystemFollowsTheDesktopAndIsLightWhenItStatesNothing)
{
    using appcore::AppAppearance;
    struct Case {
        AppAppearance choice;
        std::optional<Appearance> desktop;
        Appearance expected;
    };
    const Case cases[] = {
        {AppAppearance::system, std::nullopt, Appearance::light},
        {AppAppearance::system, Appearance::dark, Appearance::dark},
        {AppAppearance::system, Appearance::light, Appearance::light},
        {AppAppearance::light, Appearance::dark, Appearance::light},
        {AppAppearance::dark, Appearance::light, Appearance::dark},
        {AppAppearance::dark, std::nullopt, Appearance::dark},
    };
    for (const Case& c : cases) EXPECT_EQ(appearanceFor(c.choice, c.desktop), c.expected);
}

TEST(Appearance, WidgetsReadTheAppearanceBackFromTheWindowPalette)
{
    for (Appearance appearance : {Appearance::light, Appearance::dark}) {
        QWidget window;
        // The child gets no palette of its own, so a right answer shows that the window's palette
        // reaches it by inheritance.
        auto* child = new QWidget(&window);
        window.setPalette(paletteFor(appearance));
        EXPECT_EQ(appearanceOf(child), appearance);
    }
}

TEST(DesktopSettings, PortalColorSchemeValues)
{
    struct Case {
        QVariant value;
        std::optional<Appearance> expected;
    };
    // The type counts as well as the number: the text "1" and the bool true would both convert to
    // 1, yet neither is taken as dark. A number outside the known values, such as 7, reads as no
    // preference.
    const Case cases[] = {
        {QVariant::fromValue(uint(0)), std::nullopt}, // no preference
        {QVariant::fromValue(uint(1)), Appearance::dark}, {QVariant::fromValue(uint(2)), Appearance::light},
        {QVariant::fromValue(uint(7)), std::nullopt},     {QVariant::fromValue(QStringLiteral("1")), std::nullopt},
        {QVariant::fromValue(true), std::nullopt},        {QVariant(), std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DesktopSettings::colorSchemeFromPortal(c.value), c.expected) << c.value.typeName();
}

TEST(DesktopSettings, AnswersNestedInVariantsAreUnwrapped)
{
    const QVariant once = QVariant::fromValue(QDBusVariant(QVariant::fromValue(uint(1))));
    // Here the number sits two variants deep, so peeling off a single layer would leave a variant
    // that is not a uint, which reads as no preference.
    const QVariant twice = QVariant::fromValue(QDBusVariant(once));
    EXPECT_EQ(DesktopSettings::colorSchemeFromPortal(DesktopSettings::unwrapped(once)), Appearance::dark);
    EXPECT_EQ(DesktopSettings::colorSchemeFromPortal(DesktopSettings::unwrapped(twice)), Appearance::dark);
}

TEST(AppearanceBinding, SystemChoiceFollowsDesktopChangesAndAFixedChoiceDoesNot)
{
    auto& desktop = DesktopSettings::shared();
    desktop.setForTesting(std::nullopt, true);
    QWidget window;
    auto* binding = new AppearanceBinding(&window, AppearanceBinding::Scope::window);
    EXPECT_EQ(appearanceOf(&window), Appearance::light);

    desktop.setForTesting(Appearance::dark, true);
    EXPECT_EQ(appearanceOf(&window), Appearance::dark);

    binding->setChoice(appcore::AppAppearance::light);
    EXPECT_EQ(appearanceOf(&window), Appearance::light);
    // The desktop is already dark at this point, so it goes to light first: the second call is
    // then a real change to dark, which the fixed light choice has to ignore.
    desktop.setForTesting(Appearance::light, true);
    desktop.setForTesting(Appearance::dark, true);
    EXPECT_EQ(appearanceOf(&window), Appearance::light);
    desktop.setForTesting(std::nullopt, true);
}

TEST(AppearanceBinding, TheApplicationScopeColoursMenusAndDialogsToo)
{
    auto& desktop = DesktopSettings::shared();
    desktop.setForTesting(std::nullopt, true);
    // The application scope recolours the whole process, so the palette is kept here and put back
    // once the window is gone. Otherwise later tests would start out dark.
    const QPalette before = QApplication::palette();
    {
        QWidget window;
        auto* binding = new AppearanceBinding(&window, AppearanceBinding::Scope::application);
        binding->setChoice(appcore::AppAppearance::dark);
        QWidget unrelatedWindow; // a dialog or popup that is not the window's child
        EXPECT_EQ(appearanceOf(&unrelatedWindow), Appearance::dark);
    }
    QApplication::setPalette(before);
}
