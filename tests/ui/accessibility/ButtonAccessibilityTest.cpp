// A screen reader's actions on buttons do what a click does: "toggle" on a checkable button
// emits `clicked` (the chips, swatches, segments and button groups of the windows act on it), and
// the role, state and name read as Qt's own buttons read.

#include "ui/accessibility/ButtonAccessibility.h"

#include <QAccessible>
#include <QButtonGroup>
#include <QCheckBox>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace borealith::ui {
namespace {

// A custom-painted button, as the app's chips and swatches are.
class PaintedButton : public QAbstractButton {
public:
    using QAbstractButton::QAbstractButton;

protected:
    // Qt's base button leaves painting to its subclasses, so this override is what makes the class
    // usable. It draws the bare text, since the tests read roles and actions and never pixels.
    void paintEvent(QPaintEvent*) override { QPainter(this).drawText(rect(), text()); }
};

// Qt keeps one interface per widget and owns it: asking again for the same widget returns the same
// pointer, and callers must not delete it.
QAccessibleInterface* interfaceOf(QWidget* widget)
{
    return QAccessible::queryAccessibleInterface(widget);
}

class ButtonAccessibilityTest : public ::testing::Test {
protected:
    // This runs before a test asks for an interface, because Qt keeps the first one it makes for a
    // widget; installing later would leave that widget with the earlier kind.
    void SetUp() override { ButtonAccessibility::install(); }

    // Parent of every widget the tests make, so all of them are deleted with the fixture.
    QWidget window;
};

// Each case hands back a button that is still unchecked, so one toggle must turn it on and emit
// exactly one `clicked`. A plain setChecked() would change the state too but emit no `clicked`,
// hence the spy.
TEST_F(ButtonAccessibilityTest, ToggleClicksACheckableButtonAsAPointerWould)
{
    struct Case {
        const char* name;
        std::function<QAbstractButton*(QWidget*)> make;
        QAccessible::Role role;
        bool checkedAfter;
    };
    const Case cases[] = {
        {"a chip",
         [](QWidget* parent) {
             auto* chip = new PaintedButton(parent);
             chip->setCheckable(true);
             return chip;
         },
         QAccessible::CheckBox, true},
        {"a swatch of a row, read as a radio button",
         [](QWidget* parent) {
             // Auto-exclusive buttons exclude their siblings, so the swatches get a parent of
             // their own; directly in `window` they would share it with the other cases' buttons.
             auto* row = new QWidget(parent);
             PaintedButton* other = nullptr;
             for (int i = 0; i < 2; ++i) {
                 auto* swatch = new PaintedButton(row);
                 swatch->setCheckable(true);
                 swatch->setAutoExclusive(true);
                 // Only the first swatch starts checked. The loop leaves `other` at the second, so
                 // toggling it moves the choice.
                 swatch->setChecked(i == 0);
                 other = swatch;
             }
             return other;
         },
         QAccessible::RadioButton, true},
        {"a segment of a button group",
         [](QWidget* parent) {
             // A button group is exclusive unless told otherwise, yet its segments are expected to
             // read as check boxes: here only the auto-exclusive swatch reads as a radio button.
             auto* group = new QButtonGroup(parent);
             QPushButton* chosen = nullptr; // the one not chosen yet
             for (int i = 0; i < 2; ++i) {
                 auto* segment = new QPushButton(QStringLiteral("S%1").arg(i), parent);
                 segment->setCheckable(true);
                 group->addButton(segment, i);
                 if (i == 0) segment->setChecked(true);
                 else chosen = segment;
             }
             return chosen;
         },
         QAccessible::CheckBox, true},
        {"a check box", [](QWidget* parent) { return new QCheckBox(QStringLiteral("Box"), parent); },
         QAccessible::CheckBox, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QAbstractButton* button = c.make(&window);
        // The spy has to exist before the action, or the click would go uncounted.
        QSignalSpy clicks(button, &QAbstractButton::clicked);
        QAccessibleInterface* read = interfaceOf(button);
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(read->role(), c.role);
        ASSERT_NE(read->actionInterface(), nullptr);
        EXPECT_EQ(read->actionInterface()->actionNames().value(0), QAccessibleActionInterface::toggleAction());
        read->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        // Counted without running the event loop, so a toggle must click before doAction()
        // returns, unlike the press in the next test.
        EXPECT_EQ(clicks.count(), 1);
        EXPECT_EQ(button->isChecked(), c.checkedAfter);
        EXPECT_TRUE(read->state().checkable);
        EXPECT_EQ(read->state().checked, c.checkedAfter);
    }
}

// The same interface pointer is read again after each change to the button, so name, description
// and state have to be looked up live and not copied when it is made.
TEST_F(ButtonAccessibilityTest, ButtonsReadAndPressAsQtsOwn)
{
    // A single ampersand marks the access key and is dropped from the name, while a doubled one
    // stands for a real one: "&Save && Close" reads as "Save & Close".
    auto* plain = new QPushButton(QStringLiteral("&Save && Close"), &window);
    QSignalSpy clicks(plain, &QAbstractButton::clicked);
    QAccessibleInterface* read = interfaceOf(plain);
    EXPECT_EQ(read->role(), QAccessible::Button);
    EXPECT_EQ(read->text(QAccessible::Name), QStringLiteral("Save & Close"));
    EXPECT_FALSE(read->state().checkable);
    EXPECT_EQ(read->actionInterface()->actionNames().value(0), QAccessibleActionInterface::pressAction());
    read->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // A press clicks only after a short animation, so the event loop has to run before the count
    // reaches 1.
    EXPECT_TRUE(QTest::qWaitFor([&] { return clicks.count() == 1; }, 2000));

    // An accessible name set by hand wins over the button's text.
    plain->setAccessibleName(QStringLiteral("Keep"));
    EXPECT_EQ(read->text(QAccessible::Name), QStringLiteral("Keep"));
    plain->setToolTip(QStringLiteral("Saves the settings"));
    EXPECT_EQ(read->text(QAccessible::Description), QStringLiteral("Saves the settings"));

    // With a menu the button changes role, and showing the menu replaces pressing as its first
    // action.
    auto* withMenu = new QPushButton(QStringLiteral("More"), &window);
    withMenu->setMenu(new QMenu(withMenu));
    EXPECT_EQ(interfaceOf(withMenu)->role(), QAccessible::ButtonMenu);
    EXPECT_TRUE(interfaceOf(withMenu)->state().hasPopup);
    EXPECT_EQ(interfaceOf(withMenu)->actionInterface()->actionNames().value(0),
              QAccessibleActionInterface::showMenuAction());

    auto* disabled = new QCheckBox(QStringLiteral("Off"), &window);
    disabled->setEnabled(false);
    QSignalSpy untouched(disabled, &QAbstractButton::clicked);
    QAccessibleInterface* off = interfaceOf(disabled);
    EXPECT_FALSE(off->actionInterface()->actionNames().contains(QAccessibleActionInterface::toggleAction()));
    // The action is asked for although it is not offered: a reader may hold an older list, and a
    // disabled button must still neither click nor change.
    off->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_EQ(untouched.count(), 0);
    EXPECT_FALSE(disabled->isChecked());
}

// A tool button reads as Qt's own reads it; one whose menu opens on a press opens it for "show
// menu" too (Qt's own interface offers that action and then does nothing).
TEST_F(ButtonAccessibilityTest, AToolButtonReadsAsQtsOwnAndShowsItsMenu)
{
    // In this mode the button and its arrow are separate targets, so both actions are offered,
    // with the menu first. The instant popup below has no press of its own and offers only the
    // menu.
    auto* split = new QToolButton(&window);
    split->setMenu(new QMenu(split));
    split->setPopupMode(QToolButton::MenuButtonPopup);
    EXPECT_EQ(interfaceOf(split)->role(), QAccessible::ButtonMenu);
    EXPECT_EQ(interfaceOf(split)->actionInterface()->actionNames().value(0),
              QAccessibleActionInterface::showMenuAction());
    EXPECT_TRUE(interfaceOf(split)->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));

    auto* plain = new QToolButton(&window);
    plain->setCheckable(true);
    EXPECT_EQ(interfaceOf(plain)->role(), QAccessible::CheckBox);
    EXPECT_FALSE(interfaceOf(plain)->state().hasPopup);

    // The menu is given after the button was first read, as views build them.
    auto* opener = new QToolButton(&window);
    // Read before the menu exists, so the checks below fail if role or actions were settled at
    // this point.
    QAccessibleInterface* read = interfaceOf(opener);
    auto* menu = new QMenu(opener);
    menu->addAction(QStringLiteral("Item"));
    opener->setMenu(menu);
    opener->setPopupMode(QToolButton::InstantPopup);
    window.show();
    EXPECT_EQ(read->role(), QAccessible::ButtonMenu);
    EXPECT_TRUE(read->state().hasPopup);
    EXPECT_EQ(read->actionInterface()->actionNames().value(0), QAccessibleActionInterface::showMenuAction());
    EXPECT_FALSE(read->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    bool shown = false;
    // The signal comes just before the menu appears. The zero timer closes it on the next turn of
    // the event loop, even if the menu runs a loop of its own, so the test cannot hang on an open
    // menu.
    QObject::connect(menu, &QMenu::aboutToShow, menu, [&] {
        shown = true;
        QTimer::singleShot(0, menu, &QMenu::close);
    });
    read->actionInterface()->doAction(QAccessibleActionInterface::showMenuAction());
    EXPECT_FALSE(shown); // opened once the reader's call has returned
    EXPECT_TRUE(QTest::qWaitFor([&] { return shown; }, 2000));
}

} // namespace
} // namespace borealith::ui
