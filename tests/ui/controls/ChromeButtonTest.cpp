/*
 * Drives a toolbar-style button by mouse, hover and accessibility action, and checks what it runs,
 * shows and fills. A press runs either the click handler or, once a menu provider is set, the
 * menu, and both kinds of input must agree on that. Presses through accessibility and menus finish
 * only when events are processed, so the helpers wait for them before a test counts anything. The
 * remaining tests read symbol, fill, corner radius and menu position directly from the button.
 */
#include "ui/look/Appearance.h"
#include "ui/controls/ChromeButton.h"
#include "ui/look/Colors.h"
#include "ui/commands/MenuItem.h"

#include "ui/UiEvents.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QEnterEvent>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>

using namespace borealith::ui;
using borealith::testing::hover;

namespace {

// Returns void because the ASSERT macros need it. A failed one leaves only this function, and the
// calling test goes on.
void pressThroughAccessibility(QAbstractButton& button)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&button);
    ASSERT_NE(accessible, nullptr);
    ASSERT_NE(accessible->actionInterface(), nullptr);
    QSignalSpy clicked(&button, &QAbstractButton::clicked);
    accessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    ASSERT_TRUE(clicked.wait(2000)); // the press clicks after a short animation
    QApplication::processEvents(); // a menu opens once the click has been answered
}

// Makes a new menu on each call and hands over its ownership, as a menu provider must. Its item
// does nothing.
std::unique_ptr<QMenu> oneItemMenu()
{
    return makeMenu({new MenuItem(QStringLiteral("One"), [] {})});
}

} // namespace

TEST(ChromeButton, CarriesItsTooltipAsAccessibleNameAndItsIdentifier)
{
    ChromeButton button("gearshape", QStringLiteral("设置"), QStringLiteral("sidebar-settings"), 28, 14);
    EXPECT_EQ(button.accessibleName(), QStringLiteral("设置"));
    EXPECT_EQ(button.toolTip(), QStringLiteral("设置"));
    EXPECT_EQ(button.objectName(), QStringLiteral("sidebar-settings"));
    EXPECT_EQ(button.size(), QSize(28, 28));
}

TEST(ChromeButton, WithAMenuItNeverClicksByMouseOrAccessibility)
{
    QWidget window;
    auto* button = new ChromeButton("plus", QStringLiteral("添加菜单"), QStringLiteral("add"), 28, 14, &window);
    int clicks = 0;
    int menus = 0;
    button->setOnClick([&] { ++clicks; });
    button->setMenuProvider([&] {
        ++menus;
        return oneItemMenu();
    });
    window.show();

    QTest::mouseClick(button, Qt::LeftButton);
    QApplication::processEvents();
    pressThroughAccessibility(*button);
    // One press by mouse and one by accessibility open two menus. The button still emits
    // `clicked`, which the helper waits for; it is the handler given to setOnClick() that must
    // stay silent.
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(menus, 2);
    // The opened menus are children of the button; they are closed here so that none is still up
    // when the window goes away.
    for (QMenu* menu : button->findChildren<QMenu*>()) menu->close();
}

TEST(ChromeButton, WithoutAMenuMouseAndAccessibilityPressesClick)
{
    QWidget window;
    auto* button = new ChromeButton("plus", QStringLiteral("添加"), QStringLiteral("add"), 28, 14, &window);
    int clicks = 0;
    button->setOnClick([&] { ++clicks; });
    window.show();
    QTest::mouseClick(button, Qt::LeftButton);
    pressThroughAccessibility(*button);
    EXPECT_EQ(clicks, 2);
}

// The symbol is chosen at the moment the state changes. An active symbol given while the button is
// already active therefore waits until it has been switched off and on again.
TEST(ChromeButton, ActiveSymbolSwapsOnlyWhenTheStateChanges)
{
    ChromeButton button("info.circle", QStringLiteral("信息"), QStringLiteral("info"), 28, 14);
    button.setActive(true); // no active symbol yet: only the background changes
    EXPECT_EQ(button.currentSymbol(), QStringLiteral("info.circle"));
    button.setActiveSymbol(QStringLiteral("info.circle.fill"));
    button.setActive(true); // the same state again: the symbol stays
    EXPECT_EQ(button.currentSymbol(), QStringLiteral("info.circle"));
    button.setActive(false);
    EXPECT_EQ(button.currentSymbol(), QStringLiteral("info.circle"));
    button.setActive(true);
    EXPECT_EQ(button.currentSymbol(), QStringLiteral("info.circle.fill"));
}

TEST(ChromeButton, FillFollowsHoverAndActiveState)
{
    // Each colour has a light and a dark value, so the fills are checked under both palettes. The
    // button takes the palette from its window.
    for (Appearance appearance : {Appearance::light, Appearance::dark}) {
        QWidget window;
        window.setPalette(paletteFor(appearance));
        auto* button = new ChromeButton("star", QStringLiteral("收藏"), QStringLiteral("fav"), 28, 14, &window);
        // Only the alpha is compared: a clear fill may carry any colour.
        EXPECT_EQ(button->backgroundFill().alpha(), 0);
        hover(*button, true);
        EXPECT_EQ(button->backgroundFill(), Colors::hoverFill.resolved(appearance));
        hover(*button, false);
        EXPECT_EQ(button->backgroundFill().alpha(), 0); // an inactive button goes back to clear
        button->setActive(true);
        // Hovering an active button must not replace its fill with the hover fill: the active
        // state wins.
        hover(*button, true);
        EXPECT_EQ(button->backgroundFill(), Colors::activeFill.resolved(appearance));
        hover(*button, false);
        EXPECT_EQ(button->backgroundFill(), Colors::activeFill.resolved(appearance)); // keeps the active fill
    }
}

// For a side of 28 the default style gives a radius of 7; the circle takes half the side, 14.
TEST(ChromeButton, CornerRadiusByStyle)
{
    ChromeButton button("plus", QStringLiteral("加"), QStringLiteral("p"), 28, 14);
    EXPECT_EQ(button.cornerRadius(), 7);
    button.setCornerStyle(ChromeButton::CornerStyle::circle);
    EXPECT_EQ(button.cornerRadius(), 14);
}

TEST(ChromeButton, MenuOpensFourPointsBelowOrAboveTheButton)
{
    for (bool above : {false, true}) {
        QWidget window;
        // Placed so that the button has room on both sides; near a screen edge the menu could be
        // moved and the distances would no longer hold.
        window.setGeometry(100, 150, 300, 300);
        auto* button = new ChromeButton("plus", QStringLiteral("加"), QStringLiteral("p"), 28, 14, &window);
        button->move(40, 120);
        button->setOpensMenuAbove(above);
        button->setMenuProvider(oneItemMenu);
        window.show();
        QMenu* menu = button->openMenu();
        ASSERT_NE(menu, nullptr);
        // The menu's geometry is in screen coordinates, so the button's has to be mapped to them
        // first.
        const QRect buttonOnScreen(button->mapToGlobal(QPoint(0, 0)), button->size());
        const QRect menuOnScreen = menu->geometry();
        EXPECT_EQ(menuOnScreen.left(), buttonOnScreen.left());
        // QRect::bottom() is the last row inside, one less than top plus height, hence the + 1.
        // With the button's top at 270 and a height of 28, bottom() is 297: a menu below starts at
        // 302, and one above has its last row at 265.
        if (above)
            EXPECT_EQ(menuOnScreen.bottom() + 1, buttonOnScreen.top() - 4);
        else
            EXPECT_EQ(menuOnScreen.top(), buttonOnScreen.bottom() + 1 + 4);
        menu->close();
    }
}
