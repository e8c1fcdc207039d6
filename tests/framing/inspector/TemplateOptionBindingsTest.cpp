// What the editor's controls show for stored options and what their writes store.

#include "framing/inspector/TemplateOptionBindings.h"

#include <gtest/gtest.h>

namespace borealith::framing::inspector {
namespace {

using framemodel::FilmEdgeBacklight;
using framemodel::FilmEdgeFilm;
using framemodel::FilmEdgeStock;
using framemodel::FramePreset;
using Options = framemodel::FrameTemplateOptions;

// Options held in the test, counting the writes that reach them.
struct Store {
    // The tests start from the film edge defaults, so one that needs an absent field first sets it
    // to std::nullopt.
    Options options = Options::defaults(FramePreset::filmEdge);
    // Counts only writes made through the binding; the tests also assign to options directly, and
    // those assignments are not counted.
    int writes = 0;
    // Both functions capture this, so a binding must not outlive its Store, and the Store must
    // stay where it is while bindings exist. Nothing is cached here: a get() after a direct change
    // to options is handed the new values.
    OptionsBinding binding()
    {
        return {[this] { return options; },
                [this](Options next) {
                    // Writing equal options is not counted, so a count of 0 means that nothing
                    // changed, not that the setter was never called. The comparison has to come
                    // before the move below, which empties next.
                    if (next == options) return;
                    ++writes;
                    options = std::move(next);
                }};
    }
};

TEST(TemplateOptionBindings, CanvasPercentagesShowOneDecimalAndStoreUnroundedPixels)
{
    struct Case {
        double stored, shown;
    };
    // The full canvas is 4096 pixels, so 205 is 5.0049 percent and shows as 5.0, while 2.1 is
    // 0.051 percent and shows as 0.1. A stored 4096 would be 100 percent and is held to the upper
    // limit of 30.
    for (const Case& c :
         {Case{204.8, 5.0}, Case{205, 5.0}, Case{4096, 30.0}, Case{1.2, 0.0}, Case{2.1, 0.1}, Case{409.6, 10.0}}) {
        Store s;
        s.options.paddingTop = c.stored;
        EXPECT_DOUBLE_EQ(canvasPercentBinding(optionField(s.binding(), &Options::paddingTop), 0, 30).get(), c.shown)
            << c.stored;
    }
    struct Write {
        double percent, upper, stored;
    };
    // Writes are limited but not rounded to whole pixels: 0.5 percent stores 20.48. The two 45
    // percent cases differ only in their limit: under 60 it stores 1843.2, under 30 it stores 30
    // percent, 1228.8.
    for (const Write& w : {Write{5, 30, 204.8}, Write{12.5, 30, 512}, Write{0.5, 30, 20.48}, Write{0, 30, 0},
                           Write{45, 60, 1843.2}, Write{45, 30, 1228.8}, Write{2.5, 30, 102.4}}) {
        Store s;
        canvasPercentBinding(optionField(s.binding(), &Options::paddingBottom), 0, w.upper).set(w.percent);
        EXPECT_NEAR(s.options.paddingBottom, w.stored, 1e-9) << w.percent;
    }
}

TEST(TemplateOptionBindings, FrameNumbersAreRoundedAndTheSlideMountsHeldTo99)
{
    struct Case {
        double written;
        qint64 slide, filmEdge;
    };
    // Halves round up here, also to an odd number: 4.5 gives 5, where rounding to even would give
    // 4. Only the slide number has a range, 0 to 99, so 120 and -3 reach the film edge number
    // unchanged.
    for (const Case& c :
         {Case{42.5, 43, 43}, Case{42.6, 43, 43}, Case{4.5, 5, 5}, Case{120, 99, 120}, Case{-3, 0, -3}}) {
        Store s;
        slideFrameNumberBinding(s.binding()).set(c.written);
        filmEdgeFrameNumberBinding(s.binding()).set(c.written);
        EXPECT_EQ(s.options.slideFrameNumber, c.slide) << c.written;
        EXPECT_EQ(s.options.filmEdgeFrameNumber, c.filmEdge) << c.written;
    }
    Store absent;
    EXPECT_EQ(slideFrameNumberBinding(absent.binding()).get(), 0);
}

TEST(TemplateOptionBindings, TheFrameNumberRowStoresAtMost99OnTheFilmEdgeToo)
{
    Store s;
    // The limit comes from the wrapper alone; the inner binding would store 120, as the test above
    // shows.
    clampedBinding(filmEdgeFrameNumberBinding(s.binding()), 0, 99).set(120);
    EXPECT_EQ(s.options.filmEdgeFrameNumber, 99);
}

TEST(TemplateOptionBindings, FractionsInPercentReadTheirAbsentValueAndStoreLimitedFractions)
{
    Store s;
    // The last argument is the reading for an absent value and is given in percent, although the
    // field itself holds a fraction from 0 to 1.
    auto x = fractionPercentBinding(s.binding(), &Options::darkroomTimestampX, 50);
    auto y = fractionPercentBinding(s.binding(), &Options::overlayPositionY, 92);
    EXPECT_EQ(x.get(), 50);
    EXPECT_EQ(y.get(), 92);
    x.set(150);
    EXPECT_EQ(s.options.darkroomTimestampX, 1.0);
    x.set(-5);
    EXPECT_EQ(s.options.darkroomTimestampX, 0.0);
    EXPECT_EQ(x.get(), 0); // a stored 0 is not the absent value
    // Limits apply to reading as well: a stored 1.3 would be 130 percent and reads as 100.
    s.options.overlayPositionY = 1.3;
    EXPECT_EQ(y.get(), 100);
    // No rounding to whole percent takes place in this binding, so the half survives.
    s.options.overlayPositionY = 0.925;
    EXPECT_DOUBLE_EQ(y.get(), 92.5);
    y.set(40);
    EXPECT_DOUBLE_EQ(*s.options.overlayPositionY, 0.4);
}

TEST(TemplateOptionBindings, SlideMountScaleReadsAtLeast30AndStoresAtLeast03)
{
    Store s;
    auto scale = slideMountScalePercentBinding(s.binding());
    EXPECT_EQ(scale.get(), 89);
    // Assigned directly to get below the minimum, which a write through the binding cannot do: the
    // write of 10 below ends up as 0.3.
    s.options.slideMountScale = 0.25;
    EXPECT_EQ(scale.get(), 30);
    scale.set(10);
    EXPECT_DOUBLE_EQ(*s.options.slideMountScale, 0.3);
    scale.set(100);
    EXPECT_DOUBLE_EQ(*s.options.slideMountScale, 1.0);
}

TEST(TemplateOptionBindings, OpacityPercentages)
{
    Store s;
    s.options.textAlpha = 0.85;
    auto alpha = textAlphaPercentBinding(s.binding());
    EXPECT_DOUBLE_EQ(alpha.get(), 85);
    alpha.set(60);
    EXPECT_DOUBLE_EQ(s.options.textAlpha, 0.6);
    alpha.set(-10);
    EXPECT_EQ(s.options.textAlpha, 0);
    alpha.set(250);
    EXPECT_EQ(s.options.textAlpha, 1);
    // This reading is rounded to whole percent, 35.4 to 35. The 0.35 passed below is the fallback
    // for an absent glow.
    s.options.filmEdgeGlow = 0.354;
    EXPECT_EQ(percentBinding(limitedOptionalNumber(s.binding(), &Options::filmEdgeGlow, 0.35, 0, 1)).get(), 35);
}

TEST(TemplateOptionBindings, ChoosingAFilmRewritesTheEdgeTextOnlyWhenTheFilmChanges)
{
    Store s;
    auto film = filmEdgeFilmBinding(s.binding());
    // An absent film reads as generic, which makes choosing generic below a choice of the film
    // already shown.
    s.options.filmEdgeFilm = std::nullopt;
    s.options.label = QStringLiteral("MY OWN TEXT");
    film.set(FilmEdgeFilm::generic); // already shown: nothing changes
    EXPECT_EQ(s.options.label, "MY OWN TEXT");
    EXPECT_EQ(s.writes, 0);
    film.set(FilmEdgeFilm::fujiVelvia50);
    EXPECT_EQ(s.options.label, framemodel::defaultEdgeText(FilmEdgeFilm::fujiVelvia50));
    // An edited text survives choosing the same film again but not a change of film: the switch to
    // generic below replaces it.
    s.options.label = QStringLiteral("EDITED");
    film.set(FilmEdgeFilm::fujiVelvia50);
    EXPECT_EQ(s.options.label, "EDITED");
    film.set(FilmEdgeFilm::generic);
    EXPECT_EQ(s.options.label, "SAFETY FILM");
}

TEST(TemplateOptionBindings, ChoosingTheShownBackingKeepsACustomColour)
{
    Store s;
    // An absent backing counts as white, so the first choice of white is no change and the custom
    // colour stays. Once black has been chosen, going back to white stores the standard white, not
    // the custom colour.
    s.options.filmEdgeBacklight = std::nullopt;
    auto backlight = filmEdgeBacklightBinding(s.binding());
    s.options.backgroundColor = QStringLiteral("#123456");
    backlight.set(FilmEdgeBacklight::white); // the segment already selected
    EXPECT_EQ(s.options.backgroundColor, "#123456");
    backlight.set(FilmEdgeBacklight::black);
    EXPECT_EQ(s.options.backgroundColor, "#020202");
    backlight.set(FilmEdgeBacklight::white);
    EXPECT_EQ(s.options.backgroundColor, "#F4F2EC");
}

TEST(TemplateOptionBindings, TheStockFollowsASpecificFilmAndIsKeptForTheGenericOne)
{
    Store s;
    s.options.filmEdgeFilm = std::nullopt;
    // Each call builds a new binding on the same Store, so the slide choice has to last in the
    // stored options while a specific film is selected.
    filmEdgeStockBinding(s.binding()).set(FilmEdgeStock::slide);
    filmEdgeFilmBinding(s.binding()).set(FilmEdgeFilm::kodakTriX400);
    filmEdgeFilmBinding(s.binding()).set(FilmEdgeFilm::generic);
    EXPECT_EQ(filmEdgeStockBinding(s.binding()).get(), FilmEdgeStock::slide);
}

TEST(TemplateOptionBindings, PaddingsOfSeveralSidesAreOneWrite)
{
    Store s;
    s.options.paddingTop = 40;
    s.options.paddingBottom = s.options.paddingLeft = s.options.paddingRight = 80;
    // With unequal sides the control shows one of the stored values, 40, and not their average of
    // 70.
    auto four = fourSidePaddingBinding(s.binding());
    EXPECT_EQ(four.get(), 40);
    four.set(100);
    // All four sides change here, so setting them one at a time would count 4 writes.
    EXPECT_EQ(s.writes, 1);
    EXPECT_EQ(s.options.paddingBottom, 100);
    EXPECT_EQ(s.options.paddingRight, 100);

    s.options.paddingLeft = 10;
    s.options.paddingRight = 30;
    auto sides = sidesPaddingBinding(s.binding());
    EXPECT_EQ(sides.get(), 30);
    sides.set(12);
    EXPECT_EQ(s.options.paddingLeft, 12);
    EXPECT_EQ(s.options.paddingRight, 12);
}

TEST(TemplateOptionBindings, TheSecondLineFollowsTheFirstUntilItHasAStyleOfItsOwn)
{
    Store s;
    s.options.fontSize = 90;
    s.options.textColor = QStringLiteral("#111111");
    EXPECT_EQ(doubleLine2SizeBinding(s.binding()).get(), 90);
    EXPECT_EQ(doubleLine2ColorBinding(s.binding()).get(), "#111111");
    // Writing the second line's size leaves the first line's alone, even though the reading came
    // from there until now.
    doubleLine2SizeBinding(s.binding()).set(40);
    EXPECT_EQ(s.options.doubleLine2Size, 40);
    EXPECT_EQ(s.options.fontSize, 90);
    // From here on the first line's 90 and #111111 no longer show through. The size is limited
    // when read, 500 to 320, and weight and colour read their own fallbacks.
    s.options.doubleLine2Style = true;
    s.options.doubleLine2Size = 500;
    EXPECT_EQ(doubleLine2SizeBinding(s.binding()).get(), 320);
    EXPECT_EQ(doubleLine2WeightBinding(s.binding()).get(), 300);
    EXPECT_EQ(doubleLine2ColorBinding(s.binding()).get(), "#888888");
}

TEST(TemplateOptionBindings, OptionalFieldsReadTheirFallbacksAndStorePresentValues)
{
    Store s;
    EXPECT_EQ(optionalField(s.binding(), &Options::overlayShowsLogo, true).get(), true);
    EXPECT_EQ(optionalField(s.binding(), &Options::darkroomShowsShutter, false).get(), false);
    EXPECT_EQ(limitedOptionalNumber(s.binding(), &Options::blurCornerRadius, 16, 0, 400).get(), 16);
    EXPECT_EQ(optionalColorBinding(s.binding(), &Options::exhibitHairlineColor, "#000000").get(), "#000000");
    // An absent optional never equals a present value, so the check below would fail if an empty
    // text were stored as std::nullopt.
    optionalField(s.binding(), &Options::overlayLogoBrand, QString()).set(QString());
    EXPECT_EQ(s.options.overlayLogoBrand, QString()); // present, though empty
    limitedOptionalNumber(s.binding(), &Options::exhibitHairlineWidth, 2, 0, 200).set(500);
    EXPECT_EQ(s.options.exhibitHairlineWidth, 200);
    // Line breaks are removed, not turned into spaces, including the one at the end.
    lineBreakFreeBinding(optionField(s.binding(), &Options::text)).set(QStringLiteral("a\nb\n"));
    EXPECT_EQ(s.options.text, "ab");
}

} // namespace
} // namespace borealith::framing::inspector
