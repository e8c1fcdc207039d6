/*
 * Checks the space the data bar takes from the photo, the colour behind it and the width it hands
 * to its readouts. The band is the bar, at least 100 units high, plus a row for the location when
 * there is one to show. Most tests read the photo slot from a dump, since what the band and
 * paddings take is what the slot loses; the colour test renders pixels, and the last asks the band
 * function directly.
 */
#include "templates/infobar/DataBar.h"

#include "InfoBarFixtures.h"

#include "view/Render.h"

using namespace borealith;
using namespace borealith::testing;
using framemodel::FramePreset;

namespace {

class DataBarTemplateTest : public InfoBarTest {};

TEST_F(DataBarTemplateTest, BandHoldsTheLocationRowAboveTheBar)
{
    struct Case {
        const char* name;
        bool showsLocation;
        QString location;
        double fontSize, paddingBottom;
        double bandHeight;
    };
    // The row adds 72 units at size 70 and 96 at size 120. A location that is hidden, missing,
    // blank or the placeholder text adds none, leaving the bar alone: 100, or 300 with a tall
    // padding, where the location makes it 372.
    const Case cases[] = {
        {"defaults with a location", true, QStringLiteral("Lisbon"), 70, 100, 172},
        {"location hidden", false, QStringLiteral("Lisbon"), 70, 100, 100},
        {"no location", true, QString(), 70, 100, 100},
        {"blank location", true, QStringLiteral("   "), 70, 100, 100},
        {"placeholder location", true, QStringLiteral("未记录地点"), 70, 100, 100},
        {"large text widens the row", true, QStringLiteral("Lisbon"), 120, 100, 196},
        {"bar never below 100", true, QStringLiteral("Lisbon"), 70, 40, 172},
        {"tall bar", true, QStringLiteral("Lisbon"), 70, 300, 372},
    };
    for (const Case& c : cases) {
        auto view = infoBarComposition(FramePreset::dataBar);
        view.image = flatPhoto(40, 30);
        view.configuration.showsLocation = c.showsLocation;
        view.photo.metadata.location = c.location;
        storedOptions(view).fontSize = c.fontSize;
        storedOptions(view).paddingBottom = c.paddingBottom;
        // Scale 1: a 4096 × 3072 composition, the photo above the band.
        const QRectF slot = photoSlotFrame(dumpOf(view, {4096, 3072}));
        EXPECT_EQ(slot, QRectF(0, 0, 4096, 3072 - c.bandHeight)) << c.name;
    }
}

TEST_F(DataBarTemplateTest, PaddingsInsetThePhotoUnlessThePaddingIsInside)
{
    auto view = infoBarComposition(FramePreset::dataBar);
    view.image = flatPhoto(40, 30);
    auto& o = storedOptions(view);
    o.paddingTop = 50;
    o.paddingLeft = 30;
    o.paddingRight = 20;
    // Half scale: a 2048-point long edge halves every design length.
    EXPECT_EQ(photoSlotFrame(dumpOf(view, {2048, 1536})), QRectF(15, 25, 2048 - 25, 1536 - 25 - 86));
    o.paddingInside = true;
    // With the padding inside, neither the paddings nor the band reduce the slot; it covers the
    // whole canvas.
    EXPECT_EQ(photoSlotFrame(dumpOf(view, {2048, 1536})), QRectF(0, 0, 2048, 1536));
}

TEST_F(DataBarTemplateTest, BackgroundColourFillsTheBand)
{
    struct Case {
        QString hex;
        QColor colour;
    };
    const Case cases[] = {{QStringLiteral("ff0000"), Qt::red},
                          {QStringLiteral("#FF0000"), Qt::red},
                          {QStringLiteral("#ff000080"), Qt::black},
                          {QString(), Qt::black}};
    for (const Case& c : cases) {
        auto view = infoBarComposition(FramePreset::dataBar);
        // Without readouts and location there is no text to break the flat colour, and the band is
        // just the bar.
        view.configuration.showsExposure = false;
        view.configuration.showsLocation = false;
        storedOptions(view).backgroundColor = c.hex;
        const QImage image = view::renderImage(view.body(), {400, 300});
        // The bar is 100 × 400 / 4096 = 9.77 pixels high and starts at 290.23, so rows 291 to 299
        // are the ones it covers fully. Six digits work with or without #; eight digits or no
        // colour give black.
        EXPECT_TRUE(isFlat(image, QRect(0, 291, 400, 9), c.colour)) << c.hex.toStdString();
    }
}

TEST_F(DataBarTemplateTest, CompactHalvesTheReadoutWidth)
{
    auto view = infoBarComposition(FramePreset::dataBar);
    EXPECT_DOUBLE_EQ(templates::infobar::dataBarBand(view, storedOptions(view), 3000).readoutWidth, 3000);
    storedOptions(view).compact = true;
    EXPECT_DOUBLE_EQ(templates::infobar::dataBarBand(view, storedOptions(view), 3000).readoutWidth, 1500);
}

} // namespace
