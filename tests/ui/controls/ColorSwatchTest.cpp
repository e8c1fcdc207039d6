// The colour swatch of the inspectors and the canvas bar: its chosen state reads as a radio
// button's, a screen reader's toggle clicks it, and what it paints: the disc, the ring while
// chosen, and the ring in the accent colour while it has keyboard focus.

#include "ui/accessibility/ButtonAccessibility.h"
#include "ui/controls/ColorSwatch.h"

#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

namespace borealith::ui {
namespace {

// A disc 26 across, with the middle of its ring 4 outside the edge, the ring 2 wide, and a
// preferred side of 44.
constexpr SwatchGeometry kGeometry{26, 4, 2, 0.35, 44};

// Paints the swatch anew into an image on each call, so a change of state shows at once without
// waiting for a repaint.
QColor pixelAt(ColorSwatch& swatch, QPoint point)
{
    return swatch.grab().toImage().pixelColor(point);
}

// Compares without alpha, and only exact matches count: pixels blended at a smooth edge are left
// out.
int pixelsOf(ColorSwatch& swatch, const QColor& color)
{
    const QImage image = swatch.grab().toImage();
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) count += image.pixelColor(x, y).rgb() == color.rgb();
    return count;
}

TEST(ColorSwatch, ReadsAsARadioButtonCheckedWhileChosenAndAToggleClicksIt)
{
    ButtonAccessibility::install();
    ColorSwatch swatch(kGeometry);
    swatch.setAccessibleName(QStringLiteral("颜色 #D96B3B"));
    int clicks = 0;
    QObject::connect(&swatch, &QAbstractButton::clicked, [&] { ++clicks; });
    QAccessibleInterface* read = QAccessible::queryAccessibleInterface(&swatch);
    EXPECT_EQ(read->role(), QAccessible::RadioButton);
    EXPECT_FALSE(read->state().checked);
    swatch.setChosen(true);
    EXPECT_TRUE(read->state().checked);
    EXPECT_TRUE(swatch.isChosen());
    swatch.setChosen(false);
    EXPECT_FALSE(read->state().checked);
    read->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    // The two setChosen() calls above are not clicks; only the toggle counts.
    EXPECT_EQ(clicks, 1);
}

TEST(ColorSwatch, PaintsTheDiscAndARingOnlyWhileChosenOrFocused)
{
    QWidget window;
    auto* swatch = new ColorSwatch(kGeometry, &window);
    auto* other = new ColorSwatch(kGeometry, &window);
    swatch->setFixedSize(44, 44);
    other->move(50, 0);
    swatch->setColor(QColor(0xD9, 0x6B, 0x3B));
    // Both values are red, so the ring has the same colour in light and dark appearance.
    swatch->setRingColor({QColor(Qt::red), QColor(Qt::red)});
    window.show();
    const QPoint centre(22, 22);
    // The disc's radius is 13 and the ring's middle lies 4 further out, so the point is at y = 22
    // - 13 - 4 = 5.
    const QPoint onRing(22, 22 - 13 - 4); // the ring's middle, above the centre
    EXPECT_EQ(pixelAt(*swatch, centre), QColor(0xD9, 0x6B, 0x3B));
    const QColor ground = pixelAt(*swatch, QPoint(1, 1));
    EXPECT_EQ(pixelAt(*swatch, onRing), ground) << "no ring while not chosen";
    swatch->setChosen(true);
    EXPECT_EQ(pixelAt(*swatch, onRing).rgb(), QColor(Qt::red).rgb());
    swatch->setChosen(false);
    // A widget gets keyboard focus only in the active window, so the window is made active first.
    QApplication::setActiveWindow(&window);
    swatch->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(swatch->hasFocus());
    // Counted over the whole swatch, as a single point could fall in a gap between the dots.
    EXPECT_GT(pixelsOf(*swatch, Colors::accent.resolvedFor(swatch)), 0) << "a dotted ring";
    swatch->clearFocus();
    EXPECT_EQ(pixelsOf(*swatch, Colors::accent.resolvedFor(swatch)), 0);
}

TEST(ColorSwatch, AsksForItsSideAndGivesWayToItsRingAndAPixelEachSide)
{
    struct Case {
        SwatchGeometry geometry;
        int least, preferred;
    };
    // The least side is the disc, twice the ring's distance, the ring's width and a pixel each
    // side, rounded up: 26 + 8 + 2 + 2 = 38, and 13 + 5 + 1.5 + 2 = 21.5 gives 22. Where no
    // preferred side is given, the least one serves as both.
    const Case cases[] = {{{26, 4, 2, 0.35, 44}, 38, 44}, {{15, 2.25, 1.5, 0.22}, 23, 23}, {{13, 2.5, 1.5, 0.3}, 22, 22}};
    for (const Case& c : cases) {
        const ColorSwatch swatch(c.geometry);
        EXPECT_EQ(swatch.minimumSizeHint(), QSize(c.least, c.least));
        EXPECT_EQ(swatch.sizeHint(), QSize(c.preferred, c.preferred));
    }
}

} // namespace
} // namespace borealith::ui
