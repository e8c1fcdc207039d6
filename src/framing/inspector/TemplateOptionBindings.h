#pragma once

// How the template options editor's controls read and write the current preset's options: each
// builder wraps the editor's options binding (or a number binding) and fixes what an absent
// optional field shows, the scale a control shows (percent of a fraction, percent of the
// 4096-pixel canvas), how a written value is limited and rounded, and which fields one write
// sets together. A write always starts from the options of the moment and always stores a
// present value. Pure logic: no widget.

#include "framemodel/FrameTemplateOptions.h"
#include "ui/controls/Binding.h"

#include <optional>

namespace borealith::framing::inspector {

using OptionsBinding = ui::Binding<framemodel::FrameTemplateOptions>;

// The canvas all templates' paddings are measured on.
inline constexpr double kCanvasScale = 4096;

// A field of the options.
template <class T>
ui::Binding<T> optionField(const OptionsBinding& options, T framemodel::FrameTemplateOptions::*field)
{
    return options.map<T>([field](const framemodel::FrameTemplateOptions& o) { return o.*field; },
                          [field](framemodel::FrameTemplateOptions o, T value) {
                              o.*field = std::move(value);
                              return o;
                          });
}

// An optional field read as `absent` while unset; a write stores a present value.
template <class T>
ui::Binding<T> optionalField(const OptionsBinding& options, std::optional<T> framemodel::FrameTemplateOptions::*field,
                             T absent)
{
    return options.map<T>(
        [field, absent](const framemodel::FrameTemplateOptions& o) { return (o.*field).value_or(absent); },
        [field](framemodel::FrameTemplateOptions o, T value) {
            o.*field = std::move(value);
            return o;
        });
}

// Rounds to the nearest whole number, halves away from zero.
double roundedHalfAway(double value);

// Reads pass through; writes are limited to [lower, upper].
ui::Binding<double> clampedBinding(const ui::Binding<double>& inner, double lower, double upper);
// A fraction shown as a whole percentage; writes divide by 100, unlimited.
ui::Binding<double> percentBinding(const ui::Binding<double>& inner);
// A length of the 4096-pixel canvas shown as a percentage with one decimal, limited to the
// range; writes the limited percentage back as pixels, unrounded.
ui::Binding<double> canvasPercentBinding(const ui::Binding<double>& inner, double lower, double upper);

ui::Binding<double> textAlphaPercentBinding(const OptionsBinding& options);
// A fraction field in percent: `absentPercent` while unset, 0 for 0 or less, at most 100;
// writes the value / 100 limited to 0…1.
ui::Binding<double> fractionPercentBinding(const OptionsBinding& options,
                                           std::optional<double> framemodel::FrameTemplateOptions::*field,
                                           double absentPercent);
ui::Binding<double> slideMountScalePercentBinding(const OptionsBinding& options);
// Frame numbers as numbers: 0 while unset; writes round (the slide mount's after limiting to 0…99).
ui::Binding<double> slideFrameNumberBinding(const OptionsBinding& options);
ui::Binding<double> filmEdgeFrameNumberBinding(const OptionsBinding& options);
// An optional number read as `absent` and limited to the range both when read and written.
ui::Binding<double> limitedOptionalNumber(const OptionsBinding& options,
                                          std::optional<double> framemodel::FrameTemplateOptions::*field, double absent,
                                          double lower, double upper);

ui::Binding<framemodel::FilmEdgeFilm> filmEdgeFilmBinding(const OptionsBinding& options);
ui::Binding<framemodel::FilmEdgeStock> filmEdgeStockBinding(const OptionsBinding& options);
ui::Binding<framemodel::FilmEdgeBacklight> filmEdgeBacklightBinding(const OptionsBinding& options);

// The larger of the two side paddings; a write sets both.
ui::Binding<double> sidesPaddingBinding(const OptionsBinding& options);
// Reads the top padding; a write sets all four paddings in one write.
ui::Binding<double> fourSidePaddingBinding(const OptionsBinding& options);
void setUniformPadding(const OptionsBinding& options, double value);

// The second line of the two-line template: its own size, weight and colour while its style is
// on, else the first line's.
ui::Binding<double> doubleLine2SizeBinding(const OptionsBinding& options);
ui::Binding<double> doubleLine2WeightBinding(const OptionsBinding& options);
ui::Binding<QString> doubleLine2ColorBinding(const OptionsBinding& options);

// "#RRGGBB" text of an optional colour that reads `absent` while unset or empty.
ui::Binding<QString> optionalColorBinding(const OptionsBinding& options,
                                          std::optional<QString> framemodel::FrameTemplateOptions::*field,
                                          const QString& absent);

// Removes every line feed before writing.
ui::Binding<QString> lineBreakFreeBinding(const ui::Binding<QString>& inner);

} // namespace borealith::framing::inspector
