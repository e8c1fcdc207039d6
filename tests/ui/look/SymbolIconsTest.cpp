#include "ui/look/SymbolIcons.h"

#include <gtest/gtest.h>

#include <QImage>

using namespace borealith::ui;

TEST(SymbolIcons, TintColoursTheDrawingAndCutsOutItsWhiteParts)
{
    const QColor tint(200, 40, 10);
    // A filled disc with a white cross: the disc takes the tint, the cross is transparent.
    const QImage image = SymbolIcons::pixmap("plus.circle.fill", 20, tint, 2.0).toImage();
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.width(), 52); // 20 × 1.3 at twice the density
    const QColor centre = image.pixelColor(image.width() / 2, image.height() / 2);
    EXPECT_LT(centre.alpha(), 40) << "the cross should be cut out";
    const QColor disc = image.pixelColor(image.width() / 4, image.height() / 2);
    EXPECT_GT(disc.alpha(), 200);
    EXPECT_EQ(disc.rgb(), tint.rgb());
}

TEST(SymbolIcons, AnUnknownNameDrawsNothing)
{
    EXPECT_FALSE(SymbolIcons::exists("no.such.symbol"));
    EXPECT_TRUE(SymbolIcons::pixmap("no.such.symbol", 14, Qt::black).isNull());
    EXPECT_TRUE(SymbolIcons::exists("sidebar.left"));
}
