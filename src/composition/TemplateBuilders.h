#pragma once

// The template builders the composition draws each preset with, registered by preset. The
// composition does not know the families: the program's entry point fills a table with them
// (templates/TemplateFamilies.h) and hands it over once, before the first composition is built.

#include "composition/FrameCompositionView.h"

#include <array>
#include <functional>

namespace borealith::composition {

// What a builder receives: the composition, the layout scale s, the offered size W × H and the
// preset's options. Whatever else a builder needs it derives from these, or is registered with.
struct TemplateContext {
    const FrameCompositionView& view;
    double s = 1;
    double W = 0;
    double H = 0;
    framemodel::FrameTemplateOptions options;
};

// The cinema layout of W × H: a photo band of W ÷ 2.35 centred between two equal bars. A band
// or bar that is not a finite number (or would be negative) becomes 0.
struct CinemaBands {
    double photoBandHeight = 0;
    double barHeight = 0;
};
CinemaBands cinemaBands(double W, double H);

// A builder returns the finished view of its preset, filling W × H.
using TemplateBuilder = std::function<view::Node(const TemplateContext&)>;

// For builders that return their layers as a Group: the layers in one stack centred in both
// directions, filling W × H.
TemplateBuilder stacked(TemplateBuilder layers);
// The same stack under one shadow of the whole, which the engine applies to each leaf inside it:
// white in dark mode, else black, of radius `shadowSize` × s. The texts over it take the other
// colour (textOverPhotoColor).
TemplateBuilder stackedUnderOneShadow(TemplateBuilder layers);
// Black in dark mode, else white.
QColor textOverPhotoColor(const framemodel::FrameTemplateOptions& options);

class TemplateBuilders {
public:
    // Holds the builders of the `single` and `double` info bars, which the composition draws
    // itself; every other preset draws its photo alone until its family registers.
    TemplateBuilders();

    // The table every composition reads.
    static const TemplateBuilders& shared();
    // Hands the compositions their table. Called once at start, before any composition is built
    // on any thread.
    static void install(TemplateBuilders table);

    void set(framemodel::FramePreset preset, TemplateBuilder builder);
    // The preset's builder, or none while its family has not registered.
    const TemplateBuilder* builder(framemodel::FramePreset preset) const;

private:
    std::array<TemplateBuilder, framemodel::kFramePresetCount> builders_;
};

} // namespace borealith::composition
