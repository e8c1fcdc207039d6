/*
 * Checks the view that draws a photo inside a strip of film, first through the rectangles it
 * derives from its size and layout, then through rendered pixels. For 35 mm film most sizes are
 * chosen to give a scale of 10 pixels per millimetre, so expected pixels can be read as tenths of
 * a millimetre.
 */
#include "templates/filmedge/FilmEdgeFrameView.h"

#include "support/TemplateFixtures.h"

#include <gtest/gtest.h>

using namespace borealith;
using namespace borealith::testing;
using framemodel::FilmEdgeBacklight;
using framemodel::FilmEdgeFormat;
using framemodel::FilmEdgeLayout;
using templates::FilmEdgeFrameView;

namespace {

// Fills in what a view needs for drawing; the tests then change backlight or glow on the result.
// The size has to suit the format and direction, since the scale follows from it.
FilmEdgeFrameView strip(FilmEdgeFormat format, bool vertical, bool background, QSizeF size)
{
    FilmEdgeFrameView view;
    view.size = size;
    view.layout = FilmEdgeLayout{format, vertical, background};
    view.photo = view::Color(kFlatPhotoColour);
    view.edgeText = QStringLiteral("KODAK PORTRA 400");
    view.frameNumber = 12;
    return view;
}

void expectRect(const QRectF& r, const QRectF& expected)
{
    EXPECT_NEAR(r.x(), expected.x(), 1e-9);
    EXPECT_NEAR(r.y(), expected.y(), 1e-9);
    EXPECT_NEAR(r.width(), expected.width(), 1e-9);
    EXPECT_NEAR(r.height(), expected.height(), 1e-9);
}

} // namespace

TEST(FilmEdgeFrameView, DerivedGeometry)
{
    const FilmEdgeFrameView flat = strip(FilmEdgeFormat::f135, false, false, QSizeF(453.5, 350));
    EXPECT_NEAR(flat.scale(), 10, 1e-9);
    // The window is centred: (453.5 − 362.5) / 2 = 45.5 and (350 − 243) / 2 = 53.5.
    expectRect(flat.windowRect(), QRectF(45.5, 53.5, 362.5, 243));
    EXPECT_NEAR(flat.windowCornerRadius(), 5, 1e-9);
    EXPECT_NEAR(flat.windowFeather(), 0.6, 1e-9);
    expectRect(flat.stripRect(), QRectF(0, 0, 453.5, 350));

    // With the background on, the strip keeps its 350 pixels and the other 49 are split above and
    // below it, 24.5 each.
    expectRect(strip(FilmEdgeFormat::f135, false, true, QSizeF(453.5, 399)).stripRect(), QRectF(0, 24.5, 453.5, 350));
    const FilmEdgeFrameView upright = strip(FilmEdgeFormat::f135, true, false, QSizeF(350, 453.5));
    expectRect(upright.windowRect(), QRectF(53.5, 45.5, 243, 362.5));

    const FilmEdgeFrameView roll = strip(FilmEdgeFormat::f67, false, false, QSizeF(853.6, 610));
    EXPECT_NEAR(roll.windowCornerRadius(), 9, 1e-9);
    // Small views keep a visible feather; a view without size collapses without failing.
    EXPECT_EQ(strip(FilmEdgeFormat::f135, false, false, QSizeF(45.35, 35)).windowFeather(), 0.5);
    const FilmEdgeFrameView empty = strip(FilmEdgeFormat::f135, false, false, QSizeF(0, 0));
    // A scale of 0 must still let body() be rendered, at the size asked for.
    EXPECT_EQ(empty.scale(), 0);
    EXPECT_TRUE(view::renderImage(empty.body(), QSizeF(10, 10)).size() == QSize(10, 10));
}

TEST(FilmEdgeFrameView, HolesShowTheBacklightAndGlowIsOptional)
{
    // Black light is expected as (2, 2, 2), not as pure black.
    for (auto [backlight, colour] : {std::pair{FilmEdgeBacklight::white, QColor(0xF4, 0xF2, 0xEC)},
                                     std::pair{FilmEdgeBacklight::black, QColor(2, 2, 2)}}) {
        FilmEdgeFrameView view = strip(FilmEdgeFormat::f135, false, false, QSizeF(453.5, 350));
        view.backlight = backlight;
        const QImage image = view::renderImage(view.body(), view.size);
        // The first top hole: x 0.31 mm, y 2 mm, 1.98 × 2.8 mm; its middle shows the light.
        EXPECT_TRUE(isFlat(image, QRect(9, 28, 8, 12), colour));
        // Upright, the film's top edge lies on the right: the first hole is at the top right.
        FilmEdgeFrameView upright = strip(FilmEdgeFormat::f135, true, false, QSizeF(350, 453.5));
        upright.backlight = backlight;
        const QImage turned = view::renderImage(upright.body(), upright.size);
        // A point (x, y) of the flat strip lands at (350 − y, x). The sampled patch, y 28 to 40,
        // therefore starts at 350 − 40 = 310, with width and height swapped. Like the flat patch
        // it stays several pixels inside the hole, away from the edges.
        EXPECT_TRUE(isFlat(turned, QRect(350 - 40, 9, 12, 8), colour));
    }
    FilmEdgeFrameView glowing = strip(FilmEdgeFormat::f135, false, false, QSizeF(453.5, 350));
    // Copied before the glow is turned off, so the two views differ in nothing else.
    FilmEdgeFrameView dark = glowing;
    dark.glow = 0;
    EXPECT_NE(view::renderImage(glowing.body(), glowing.size), view::renderImage(dark.body(), dark.size));
}
