/*
 * Checks the width, frame and colours of the logo mark, using a generated logo with a red and a
 * green half. Layout dumps give the frame size, and rendering over grey shows whether the logo's
 * own colours or the text colour come through.
 */
#include "templates/shoton/OverlayLogoMark.h"

#include "support/TemplateFixtures.h"

#include <gtest/gtest.h>

using namespace borealith;
using namespace borealith::testing;
using templates::shoton::overlayLogoMark;
using templates::shoton::overlayLogoWidth;

namespace {

// A logo of two colours on transparency: a red left half and a green right half, opaque.
QImage twoColourLogo(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) image.setPixelColor(x, y, x < width / 2 ? QColor(Qt::red) : QColor(Qt::green));
    return image;
}

framemodel::FrameTemplateOptions withTextColour(const QString& colour)
{
    auto options = framemodel::FrameTemplateOptions::defaults(framemodel::FramePreset::overlayMark);
    options.textColor = colour;
    return options;
}

TEST(OverlayLogoMarkTest, WidthFollowsTheImageProportions)
{
    // The width is the height times the image's aspect ratio: 30 x 400 / 100 = 120.
    EXPECT_DOUBLE_EQ(overlayLogoWidth(QImage(400, 100, QImage::Format_ARGB32), 30), 120);
    EXPECT_DOUBLE_EQ(overlayLogoWidth(QImage(123, 45, QImage::Format_ARGB32), 45), 123);
    // A null image has no height to divide by, and the result must be 0.
    EXPECT_DOUBLE_EQ(overlayLogoWidth(QImage(), 30), 0);

    const composition::PluginMakerLogo::OverlayLogo logo{twoColourLogo(400, 100), false};
    const auto frames = framesOfKind(
        view::layoutDump(view::layout(overlayLogoMark(logo, 30, withTextColour("#ffffff")), {500, 500})), "image");
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_NEAR(frames[0].width(), 120, 1e-9);
    EXPECT_NEAR(frames[0].height(), 30, 1e-9);
}

TEST(OverlayLogoMarkTest, BadgeKeepsItsColoursAndLetteringTakesTheTextColour)
{
    struct Case {
        const char* name;
        // True keeps the image's own colours; false uses only its shape and fills it with the text
        // colour, so both halves come out alike.
        bool solidBadge;
        // The name "red" is expected to give black: a colour name is not accepted in place of the
        // # form.
        QString textColour;
        QColor left, right;
    };
    const Case cases[] = {
        {"Badge", true, QStringLiteral("#0000ff"), Qt::red, Qt::green},
        {"LetteringWhite", false, QStringLiteral("#FFFFFF"), Qt::white, Qt::white},
        {"LetteringRed", false, QStringLiteral("#ff0000"), Qt::red, Qt::red},
        {"LetteringInvalidColourIsBlack", false, QStringLiteral("red"), Qt::black, Qt::black},
    };
    for (const Case& c : cases) {
        const composition::PluginMakerLogo::OverlayLogo logo{twoColourLogo(40, 20), c.solidBadge};
        // The grey backing differs from every expected colour, so a mark that drew nothing would
        // fail.
        const view::Node mark = view::ZStack(
            {view::Color(QColor(0x80, 0x80, 0x80)), overlayLogoMark(logo, 20, withTextColour(c.textColour))});
        const QImage shown = view::renderImage(mark, {40, 20});
        // Columns 5 and 35 lie well inside the two halves, which meet at column 20.
        EXPECT_TRUE(sameColour(pixelAt(shown, 5, 10), c.left, 8))
            << c.name << " " << pixelAt(shown, 5, 10).name().toStdString();
        EXPECT_TRUE(sameColour(pixelAt(shown, 35, 10), c.right, 8)) << c.name;
    }
}

} // namespace
