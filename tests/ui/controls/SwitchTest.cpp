/*
 * Checks a switch in two sizes: its fixed dimensions, how clicks and the Space key flip it, and
 * that its states look different. Each size comes with the pixels and the click focus expected of
 * it, and both tests run once per size. One works in a shown window with a second field to hold
 * the focus, the other renders a lone switch into images.
 */
#include "ui/controls/Switch.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

using borealith::ui::Switch;

namespace {

struct SizeCase {
    Switch::Size size;
    QSize pixels;
    bool clickTakesFocus;
};

class SwitchSizes : public testing::TestWithParam<SizeCase> {};

QImage rendered(Switch& toggle)
{
    QImage image(toggle.size(), QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so unpainted corners could differ between renders if it
    // were not filled first.
    image.fill(Qt::transparent);
    toggle.render(&image);
    return image;
}

} // namespace

TEST_P(SwitchSizes, KeepsItsSizeAndFlipsFromClickSpaceAndCode)
{
    const SizeCase& c = GetParam();
    QWidget window;
    auto* field = new QLineEdit(&window);
    auto* toggle = new Switch(c.size, &window);
    toggle->move(0, 40);
    toggle->setAccessibleName(QStringLiteral("Show dates"));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // The field holds the focus first, so the check after the click shows whether the click moved
    // it.
    field->setFocus();

    EXPECT_EQ(toggle->size(), c.pixels);
    EXPECT_EQ(toggle->minimumSizeHint(), c.pixels); // a layout cannot squeeze the track
    EXPECT_TRUE(toggle->isCheckable());

    QSignalSpy toggled(toggle, &QAbstractButton::toggled);
    QTest::mouseClick(toggle, Qt::LeftButton);
    EXPECT_TRUE(toggle->isChecked());
    EXPECT_EQ(toggle->hasFocus(), c.clickTakesFocus);

    toggle->setFocus(Qt::TabFocusReason);
    QTest::keyClick(toggle, Qt::Key_Space);
    EXPECT_FALSE(toggle->isChecked());
    // One signal for the click that turns it on and one for the Space that turns it off.
    EXPECT_EQ(toggled.count(), 2);
}

TEST_P(SwitchSizes, DrawsOnAndOffAndDisabledDifferently)
{
    Switch toggle(GetParam().size);
    const QImage off = rendered(toggle);
    toggle.setChecked(true);
    // No events run between the renders, so the new state must already show in the very next one.
    const QImage on = rendered(toggle);
    toggle.setEnabled(false);
    const QImage disabledOn = rendered(toggle);
    EXPECT_NE(off, on);
    EXPECT_NE(on, disabledOn); // a switch that cannot be used does not look like one that can
}

INSTANTIATE_TEST_SUITE_P(Sizes, SwitchSizes,
                         testing::Values(SizeCase{Switch::Size::mini, {26, 15}, true},
                                         SizeCase{Switch::Size::regular, {36, 20}, false}));
