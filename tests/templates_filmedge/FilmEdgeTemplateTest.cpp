/*
 * Checks the film edge template from strip placement up to rendered pixels. The photo's ratio and
 * the options stored for the preset give a layout, the layout's ratio gives a strip fitted into
 * the canvas, and the photo goes into the frame window of that strip. The first two tests call the
 * placement and stock functions directly; the others change the options of a composition and read
 * its view dump or its rendered image.
 */
#include "support/TemplateFixtures.h"

#include "framemodel/filmedge/FilmEdgeLayout.h"
#include "templates/filmedge/FilmEdgeTemplateBuilders.h"
#include "view/View.h"

#include <gtest/gtest.h>

using namespace borealith;
using namespace borealith::testing;
using framemodel::FilmEdgeBacklight;
using framemodel::FilmEdgeFilm;
using framemodel::FilmEdgeFormat;
using framemodel::FilmEdgeStock;
using framemodel::FramePreset;

namespace {

composition::FrameCompositionView filmEdgeComposition(QImage image = flatPhoto(300, 200))
{
    composition::FrameCompositionView view = templateComposition(FramePreset::filmEdge);
    view.image = std::move(image);
    return view;
}

// Returns a reference into the view's configuration, so assigning to a field changes what the next
// body() is built from.
framemodel::FrameTemplateOptions& options(composition::FrameCompositionView& view)
{
    return view.configuration.optionsByPreset[FramePreset::filmEdge];
}

} // namespace

TEST(FilmEdgeTemplate, StripPlacementFitsAndCentres)
{
    struct Case {
        double W, H, ratio;
        QRectF strip;
    };
    // The tighter side decides. At 1000 x 500 the strip is 500 * 1.5 = 750 wide, with (1000 - 750)
    // / 2 = 125 left on either side. At 600 x 1000 it is 600 / 1.5 = 400 high, with 300 above and
    // below. A width of zero or less comes back as the canvas itself, without any fitting.
    for (const Case& c : {Case{1000, 500, 1.5, QRectF(125, 0, 750, 500)},
                          Case{600, 1000, 1.5, QRectF(0, 300, 600, 400)}, Case{900, 600, 1.5, QRectF(0, 0, 900, 600)},
                          Case{0, 400, 1.5, QRectF(0, 0, 0, 400)}, Case{-5, 400, 1.5, QRectF(0, 0, -5, 400)}}) {
        EXPECT_EQ(templates::filmEdgeStripPlacement(c.W, c.H, c.ratio), c.strip) << c.W << "x" << c.H;
    }
}

TEST(FilmEdgeTemplate, StockComesFromTheFilmExceptForTheGenericFilm)
{
    using templates::filmEdgeStripStock;
    EXPECT_EQ(filmEdgeStripStock(FilmEdgeFilm::fujiVelvia50, FilmEdgeStock::blackAndWhite), FilmEdgeStock::slide);
    // A missing film takes the chosen stock; the generic film without a choice falls back to
    // colour negative.
    EXPECT_EQ(filmEdgeStripStock(std::nullopt, FilmEdgeStock::slide), FilmEdgeStock::slide);
    EXPECT_EQ(filmEdgeStripStock(FilmEdgeFilm::generic, std::nullopt), FilmEdgeStock::colorNegative);
    // The film's own stock wins over the chosen one.
    EXPECT_EQ(filmEdgeStripStock(FilmEdgeFilm::ilfordHP5Plus, FilmEdgeStock::slide), FilmEdgeStock::blackAndWhite);
    EXPECT_EQ(filmEdgeStripStock(FilmEdgeFilm::cineStill800T, FilmEdgeStock::slide), FilmEdgeStock::colorNegative);
}

TEST(FilmEdgeTemplate, PhotoFillsTheFrameWindowOfTheFittedStrip)
{
    struct Case {
        FilmEdgeFormat format;
        bool background;
        QImage image;
        QSizeF canvas;
    };
    for (const Case& c : {Case{FilmEdgeFormat::f135, true, flatPhoto(300, 200), QSizeF(1000, 1000)},
                          Case{FilmEdgeFormat::f135, false, flatPhoto(200, 300), QSizeF(800, 1000)},
                          Case{FilmEdgeFormat::f67, true, flatPhoto(300, 200), QSizeF(1200, 900)}}) {
        composition::FrameCompositionView view = filmEdgeComposition(c.image);
        options(view).filmEdgeFormat = c.format;
        options(view).filmEdgeShowsBackground = c.background;
        // The cast keeps the ratio of the 200 x 300 photo at about 0.667; integer division would
        // give 0.
        const auto layout =
            framemodel::FilmEdgeLayout::make(c.format, c.background, double(c.image.width()) / c.image.height());
        const QRectF strip =
            templates::filmEdgeStripPlacement(c.canvas.width(), c.canvas.height(), layout.aspectRatio());
        // viewRect gives the window relative to the strip, so the strip's offset in the canvas has
        // to be added.
        const QRectF window = layout.viewRect(layout.frameWindowRect(), strip.size()).translated(strip.topLeft());
        const QRectF slot = photoSlotFrame(dumpOf(view, c.canvas));
        EXPECT_NEAR(slot.x(), window.x(), 0.01);
        EXPECT_NEAR(slot.y(), window.y(), 0.01);
        EXPECT_NEAR(slot.width(), window.width(), 0.01);
        EXPECT_NEAR(slot.height(), window.height(), 0.01);
    }
}

TEST(FilmEdgeTemplate, BackdropFollowsTheBacklight)
{
    for (auto [backlight, colour] : {std::pair{std::optional<FilmEdgeBacklight>(), QColor(0xF4, 0xF2, 0xEC)},
                                     std::pair{std::optional(FilmEdgeBacklight::black), QColor(2, 2, 2)}}) {
        composition::FrameCompositionView view = filmEdgeComposition();
        options(view).filmEdgeBacklight = backlight;
        // A wide canvas: the backdrop shows left and right of the strip.
        const QImage image = view::renderImage(view.body(), QSizeF(900, 300));
        // The 40 pixel bands at both ends stay clear of the centred strip as long as it is at most
        // 820 wide at a height of 300.
        EXPECT_TRUE(isFlat(image, QRect(0, 0, 40, 300), colour));
        EXPECT_TRUE(isFlat(image, QRect(860, 0, 40, 300), colour));
    }
}

TEST(FilmEdgeTemplate, RendersAreRepeatableAndDifferPerFrame)
{
    composition::FrameCompositionView view = filmEdgeComposition();
    options(view).filmEdgeFrameNumber = 12;
    const QSizeF size(680, 600);
    const QImage a = view::renderImage(view.body(), size);
    const QImage b = view::renderImage(view.body(), size);
    EXPECT_EQ(a, b);
    options(view).filmEdgeFrameNumber = 13;
    EXPECT_NE(view::renderImage(view.body(), size), a);
}
