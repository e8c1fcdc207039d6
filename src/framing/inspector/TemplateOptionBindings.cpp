/*
 * Turns a binding to the whole options, or to one number or text, into the binding a single
 * control needs. Most builders give `map` two functions: one reads the shown value out of the
 * source, the other takes the source's current value and the control's new one and returns what to
 * store. As an options writer receives the complete options and returns them changed, the fields
 * it does not name are kept, and fields that belong together are stored in one write. Limits on
 * reading affect the display alone; the stored value stays until a write.
 */
#include "framing/inspector/TemplateOptionBindings.h"

#include "framemodel/filmedge/FilmEdgeStockOfFilm.h"

#include <algorithm>
#include <cmath>

namespace borealith::framing::inspector {

using framemodel::FilmEdgeBacklight;
using framemodel::FilmEdgeFilm;
using framemodel::FilmEdgeStock;
using framemodel::FrameTemplateOptions;

namespace {

// Both bounds are included: 120 in 0 to 99 gives 99. `lower` must not exceed `upper`, as
// std::clamp is undefined otherwise.
double limited(double value, double lower, double upper)
{
    return std::clamp(value, lower, upper);
}

} // namespace

// 12.5 becomes 13 and -12.5 becomes -13.
double roundedHalfAway(double value)
{
    return std::round(value); // std::round rounds halves away from zero
}

// A stored 500 with a range of 0 to 400 still reads 500; writing 500 stores 400. The writer
// ignores the old number because the new one replaces it whole.
ui::Binding<double> clampedBinding(const ui::Binding<double>& inner, double lower, double upper)
{
    return inner.map<double>([](double v) { return v; },
                             [lower, upper](double, double v) { return limited(v, lower, upper); });
}

// The rounding is for display: 0.125 reads 13 and stays 0.125 in the source, but writing that 13
// stores 0.13.
ui::Binding<double> percentBinding(const ui::Binding<double>& inner)
{
    return inner.map<double>([](double v) { return roundedHalfAway(v * 100); },
                             [](double, double v) { return v / 100; });
}

ui::Binding<double> canvasPercentBinding(const ui::Binding<double>& inner, double lower, double upper)
{
    return inner.map<double>(
        [lower, upper](double pixels) {
            // Rounding the thousandths and dividing by 10 leaves one decimal: 205 pixels are 50.05
            // thousandths, rounded to 50, shown as 5.0. Writing 5 gives 204.8 pixels, which reads
            // 5.0 again.
            return limited(roundedHalfAway(pixels / kCanvasScale * 1000) / 10, lower, upper);
        },
        [lower, upper](double, double percent) { return limited(percent, lower, upper) / 100 * kCanvasScale; });
}

// Two mappings in a row: options to the alpha, then alpha to percent. Reading neither rounds nor
// limits; writing limits both ends, so 45 stores 0.45, 150 stores 1 and -5 stores 0.
ui::Binding<double> textAlphaPercentBinding(const OptionsBinding& options)
{
    return optionField(options, &FrameTemplateOptions::textAlpha)
        .map<double>([](double alpha) { return alpha * 100; },
                     [](double, double percent) { return percent <= 0 ? 0.0 : std::min(percent, 100.0) / 100; });
}

ui::Binding<double> fractionPercentBinding(const OptionsBinding& options,
                                           std::optional<double> FrameTemplateOptions::*field, double absentPercent)
{
    return options.map<double>(
        [field, absentPercent](const FrameTemplateOptions& o) {
            const auto value = o.*field;
            // Returned as given, outside the limits below. It is a display value: the field stays
            // unset until a write, and writing the same percentage makes it present.
            if (!value) return absentPercent;
            return *value <= 0 ? 0.0 : std::min(*value, 1.0) * 100;
        },
        [field](FrameTemplateOptions o, double percent) {
            o.*field = limited(percent / 100, 0, 1);
            return o;
        });
}

// Works from 30 to 100 percent and shows 89 while unset. A stored 0.2 reads 30, and a written 20
// stores 0.3.
ui::Binding<double> slideMountScalePercentBinding(const OptionsBinding& options)
{
    return options.map<double>(
        [](const FrameTemplateOptions& o) {
            if (!o.slideMountScale) return 89.0;
            return *o.slideMountScale <= 0.3 ? 30.0 : std::min(*o.slideMountScale, 1.0) * 100;
        },
        [](FrameTemplateOptions o, double percent) {
            o.slideMountScale = limited(percent / 100, 0.3, 1);
            return o;
        });
}

ui::Binding<double> slideFrameNumberBinding(const OptionsBinding& options)
{
    return options.map<double>([](const FrameTemplateOptions& o) { return double(o.slideFrameNumber.value_or(0)); },
                               [](FrameTemplateOptions o, double value) {
                                   // Limited before rounding, so the integer conversion sees
                                   // nothing outside 0 to 99: 12.5 stores 13, 140 stores 99.
                                   // Reading has no limit, so a stored 250 is shown as 250.
                                   o.slideFrameNumber = qint64(roundedHalfAway(limited(value, 0, 99)));
                                   return o;
                               });
}

// Negative numbers are kept here, unlike the slide's. Inside the wide bound a double still holds
// every whole number exactly, as 2^53 is about 9e15.
ui::Binding<double> filmEdgeFrameNumberBinding(const OptionsBinding& options)
{
    return options.map<double>([](const FrameTemplateOptions& o) { return double(o.filmEdgeFrameNumber.value_or(0)); },
                               [](FrameTemplateOptions o, double value) {
                                   // Bounded so the conversion to an integer stays defined.
                                   o.filmEdgeFrameNumber = qint64(roundedHalfAway(limited(value, -1e15, 1e15)));
                                   return o;
                               });
}

ui::Binding<double> limitedOptionalNumber(const OptionsBinding& options,
                                          std::optional<double> FrameTemplateOptions::*field, double absent,
                                          double lower, double upper)
{
    return options.map<double>(
        [field, absent, lower, upper](const FrameTemplateOptions& o) {
            // The limit covers `absent` too: an absent value of 5 with a range of 10 to 50 reads
            // 10.
            return limited((o.*field).value_or(absent), lower, upper);
        },
        [field, lower, upper](FrameTemplateOptions o, double value) {
            o.*field = limited(value, lower, upper);
            return o;
        });
}

// An unset film counts as generic, both for display and for the comparison on writing, so choosing
// generic then leaves the field unset and the label as it was.
ui::Binding<FilmEdgeFilm> filmEdgeFilmBinding(const OptionsBinding& options)
{
    return options.map<FilmEdgeFilm>(
        [](const FrameTemplateOptions& o) { return o.filmEdgeFilm.value_or(FilmEdgeFilm::generic); },
        [](FrameTemplateOptions o, FilmEdgeFilm film) {
            // Choosing the film already shown changes nothing: an edited edge text stays.
            if (o.filmEdgeFilm.value_or(FilmEdgeFilm::generic) == film) return o;
            o.filmEdgeFilm = film;
            // The edge text belongs to the film, so a real change replaces it in the same write,
            // including a text the user had edited.
            o.label = framemodel::defaultEdgeText(film);
            return o;
        });
}

ui::Binding<FilmEdgeStock> filmEdgeStockBinding(const OptionsBinding& options)
{
    // The reading depends on the film as well as on the stored stock, while a write sets the stock
    // alone and leaves film and label untouched.
    return options.map<FilmEdgeStock>(
        [](const FrameTemplateOptions& o) { return framemodel::impliedFilmEdgeStock(o.filmEdgeFilm, o.filmEdgeStock); },
        [](FrameTemplateOptions o, FilmEdgeStock stock) {
            o.filmEdgeStock = stock;
            return o;
        });
}

ui::Binding<FilmEdgeBacklight> filmEdgeBacklightBinding(const OptionsBinding& options)
{
    return options.map<FilmEdgeBacklight>(
        [](const FrameTemplateOptions& o) { return o.filmEdgeBacklight.value_or(FilmEdgeBacklight::white); },
        [](FrameTemplateOptions o, FilmEdgeBacklight backlight) {
            // Choosing the backing already shown changes nothing: a custom colour stays.
            if (o.filmEdgeBacklight.value_or(FilmEdgeBacklight::white) == backlight) return o;
            o.filmEdgeBacklight = backlight;
            // The background goes with the backing in one write: dark for black, the light colour
            // for anything else. With the field unset, which counts as white, choosing black sets
            // both fields.
            o.backgroundColor =
                backlight == FilmEdgeBacklight::black ? QStringLiteral("#020202") : QStringLiteral("#F4F2EC");
            return o;
        });
}

// With 120 on the left and 200 on the right it reads 200; writing 200 then moves the left side to
// 200 as well.
ui::Binding<double> sidesPaddingBinding(const OptionsBinding& options)
{
    return options.map<double>([](const FrameTemplateOptions& o) { return std::max(o.paddingLeft, o.paddingRight); },
                               [](FrameTemplateOptions o, double value) {
                                   o.paddingLeft = value;
                                   o.paddingRight = value;
                                   return o;
                               });
}

ui::Binding<double> fourSidePaddingBinding(const OptionsBinding& options)
{
    // Shows the top alone: with 100 at the top and 400 at the bottom it reads 100, and the
    // difference is lost with the next write.
    return {[options] { return options.get().paddingTop; },
            [options](double value) { setUniformPadding(options, value); }};
}

// Changes a copy and stores it with a single set, so the source goes from the old paddings to the
// new ones with no state between in which the sides differ.
void setUniformPadding(const OptionsBinding& options, double value)
{
    FrameTemplateOptions o = options.get();
    o.paddingTop = o.paddingBottom = o.paddingLeft = o.paddingRight = value;
    options.set(o);
}

ui::Binding<double> doubleLine2SizeBinding(const OptionsBinding& options)
{
    return options.map<double>(
        [](const FrameTemplateOptions& o) {
            // The limit applies to the second line's own size: a stored 400 reads 320, an unset
            // one 50. With the style off or unset, fontSize is passed on unlimited.
            return o.doubleLine2Style.value_or(false) ? limited(o.doubleLine2Size.value_or(50), 8, 320) : o.fontSize;
        },
        [](FrameTemplateOptions o, double value) {
            // Stored as given, without turning the style on; while it is off the reading remains
            // fontSize.
            o.doubleLine2Size = value;
            return o;
        });
}

// Follows the same pattern as the size, with 300 for an unset weight and limits of 100 to 900 on
// reading; the written weight is stored as given.
ui::Binding<double> doubleLine2WeightBinding(const OptionsBinding& options)
{
    return options.map<double>(
        [](const FrameTemplateOptions& o) {
            return o.doubleLine2Style.value_or(false) ? limited(o.doubleLine2Weight.value_or(300), 100, 900)
                                                      : o.fontWeight;
        },
        [](FrameTemplateOptions o, double value) {
            o.doubleLine2Weight = value;
            return o;
        });
}

ui::Binding<QString> doubleLine2ColorBinding(const OptionsBinding& options)
{
    // Which colour is shown is decided by the options' own secondLineColorHex(); a write touches
    // doubleLine2Color alone.
    return options.map<QString>([](const FrameTemplateOptions& o) { return o.secondLineColorHex(); },
                                [](FrameTemplateOptions o, QString value) {
                                    o.doubleLine2Color = std::move(value);
                                    return o;
                                });
}

ui::Binding<QString> optionalColorBinding(const OptionsBinding& options,
                                          std::optional<QString> FrameTemplateOptions::*field, const QString& absent)
{
    return options.map<QString>(
        [field, absent](const FrameTemplateOptions& o) {
            const auto value = o.*field;
            return value && !value->isEmpty() ? *value : absent;
        },
        [field](FrameTemplateOptions o, QString value) {
            // The text is stored without a check of its form. An empty text is stored as present,
            // yet reads as `absent` again.
            o.*field = std::move(value);
            return o;
        });
}

// Nothing takes the place of a removed line feed: "a\nb" is stored as "ab". Reading is unchanged,
// so a line feed already stored shows until the next write.
ui::Binding<QString> lineBreakFreeBinding(const ui::Binding<QString>& inner)
{
    return inner.map<QString>([](const QString& text) { return text; },
                              [](const QString&, QString text) { return text.remove(QLatin1Char('\n')); });
}

} // namespace borealith::framing::inspector
