/*
 * Checks the maker logos in two ways: on the real PNG files found through the resource locator,
 * and on small images drawn in memory where the alpha of each pixel is known. Trimming and the
 * badge decision are tested on their own, then seen together in the overlay logo, whose result
 * carries both.
 */
#include "composition/PluginMakerLogo.h"

#include "framemodel/MakerLogoKey.h"
#include "platform/files/ResourceLocator.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QPainter>

using namespace borealith;
namespace Logo = composition::PluginMakerLogo;

namespace {

QImage transparent(QSize size)
{
    // A new QImage holds uninitialised memory; without the fill, stray alpha could count as ink.
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

TEST(PluginMakerLogoTest, EveryKeyHasBothVariants)
{
    for (const auto& row : framemodel::makerLogoKeyTable) {
        for (const char* variant : {"dark", "light"}) {
            const QString path =
                platform::ResourceLocator::path(QStringLiteral("Maker/%1/%2.png").arg(variant, row.key));
            const auto image = Logo::imageAt(path);
            ASSERT_TRUE(image) << qPrintable(path);
            EXPECT_FALSE(Logo::isSolidBadge(*image)) << qPrintable(path);
        }
    }
    // Dark backgrounds get light lettering, light backgrounds dark lettering.
    const auto dark = Logo::image(QStringLiteral("Canon"), QStringLiteral("EOS R5"), true);
    const auto light = Logo::image(QStringLiteral("Canon"), QStringLiteral("EOS R5"), false);
    ASSERT_TRUE(dark && light);
    // Takes the first fully opaque pixel in row order as the lettering colour. Half-transparent
    // edge pixels are passed over, and an image without an opaque pixel gives an invalid QColor,
    // which equals neither black nor white.
    const auto ink = [](const QImage& image) {
        const QImage trimmed = *Logo::trimmedToOpaqueBounds(image);
        for (int y = 0; y < trimmed.height(); ++y)
            for (int x = 0; x < trimmed.width(); ++x)
                if (qAlpha(trimmed.pixel(x, y)) == 255) return QColor(trimmed.pixel(x, y));
        return QColor();
    };
    EXPECT_EQ(ink(*dark), QColor(Qt::white));
    EXPECT_EQ(ink(*light), QColor(Qt::black));
}

TEST(PluginMakerLogoTest, MakerWithoutKeyGivesNothing)
{
    EXPECT_FALSE(Logo::image(QStringLiteral("Acme"), QString(), true));
    EXPECT_FALSE(Logo::overlayLogo(QStringLiteral("Acme"), QString()));
}

TEST(PluginMakerLogoTest, TrimmingKeepsEveryNonZeroAlpha)
{
    QImage margin = transparent({100, 60});
    // The painter is a temporary that ends with this statement, so painting is finished before
    // margin is read.
    QPainter(&margin).fillRect(QRect(10, 10, 80, 40), Qt::black);
    const auto trimmed = Logo::trimmedToOpaqueBounds(margin);
    ASSERT_TRUE(trimmed);
    EXPECT_EQ(trimmed->size(), QSize(80, 40));

    QImage faint = transparent({30, 30});
    faint.setPixel(7, 9, qRgba(0, 0, 0, 1));
    ASSERT_TRUE(Logo::trimmedToOpaqueBounds(faint));
    EXPECT_EQ(Logo::trimmedToOpaqueBounds(faint)->size(), QSize(1, 1));
    EXPECT_FALSE(Logo::isSolidBadge(faint));

    EXPECT_FALSE(Logo::trimmedToOpaqueBounds(transparent({20, 20})));
    EXPECT_FALSE(Logo::isSolidBadge(transparent({20, 20})));
}

TEST(PluginMakerLogoTest, SolidBadgeThreshold)
{
    struct Case {
        int opaquePixels;
        bool solid;
    };
    // The limit lies between 3481 / 4096 = 0.8499 and 3482 / 4096 = 0.8501 of the whole image. The
    // share is not taken within the opaque bounds: 3481 pixels fill 54 rows and 25 pixels of the
    // next, which would make it 3481 / 3520 = 0.99.
    for (const Case& c : {Case{4096, true}, Case{3482, true}, Case{3481, false}, Case{0, false}}) {
        QImage image = transparent({64, 64});
        for (int i = 0; i < c.opaquePixels; ++i) image.setPixel(i % 64, i / 64, qRgba(200, 0, 0, 200));
        EXPECT_EQ(Logo::isSolidBadge(image), c.solid) << c.opaquePixels;
    }
    const auto badge = Logo::imageAt(platform::ResourceLocator::path(QStringLiteral("Maker/badge/solid-badge.png")));
    ASSERT_TRUE(badge);
    EXPECT_TRUE(Logo::isSolidBadge(*badge));
}

TEST(PluginMakerLogoTest, OverlayLogoIsTheTrimmedDarkVariant)
{
    const auto logo = Logo::overlayLogo(QStringLiteral("NIKON CORPORATION"), QStringLiteral("Z 6"));
    ASSERT_TRUE(logo);
    EXPECT_FALSE(logo->isSolidBadge);
    // Trimming a second time changes nothing, so the image was already cut to its bounds.
    EXPECT_EQ(Logo::trimmedToOpaqueBounds(logo->image)->size(), logo->image.size());
}

} // namespace
