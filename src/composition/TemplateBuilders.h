#pragma once

// The template builders the preset dispatch calls, one per template family's operation. The
// composition does not know the families: the program's entry point fills a table with them
// (templates/TemplateFamilies.h) and hands it over once, before the first composition is built.

#include "composition/FrameCompositionView.h"

#include <array>
#include <functional>

namespace borealith::composition {

// What a builder receives: the composition, the layout scale s, the offered size W × H, the
// preset's options, and the values that the dispatcher prepares for some rows.
struct TemplateContext {
    const FrameCompositionView& view;
    double s = 1;
    double W = 0;
    double H = 0;
    framemodel::FrameTemplateOptions options;

    double bandCentre = 0; // galleryLabel: the centre line of the bottom margin
    view::EdgeInsets captionInsets{}; // captionLine, captionStack
    bool twoLines = false; // captionStack
    QColor textColor{}; // poster, editorialNote
    double photoBandHeight = 0; // cinema
    double barHeight = 0; // cinema
    bool glow = false; // filmGlow
    int nightStyle = 0; // nightSky 0, lunarSilver 1, nocturne 2
};

// The cinema layout of W × H: a photo band of W ÷ 2.35 centred between two equal bars. A band
// or bar that is not a finite number (or would be negative) becomes 0.
struct CinemaBands {
    double photoBandHeight = 0;
    double barHeight = 0;
};
CinemaBands cinemaBands(double W, double H);

// A builder of a "stacked" row returns its layers as a Group, which the dispatcher places in one
// stack centred in both directions filling W × H; the others return their finished view.
using TemplateBuilder = std::function<view::Node(const TemplateContext&)>;

enum class TemplateBuilderSlot {
    original,
    border,
    galleryLabel,
    infoStrip,
    shotLine,
    shotStack,
    film,
    filmBorder,
    dataBar,
    metadataBar,
    caption,
    poster,
    editorialNote,
    cinema,
    filmRecord,
    night,
    darkroomTimestamp,
    filmEdge,
    overlayMark,
    exhibitCaption,
    slideMount,
    blurBackdrop,
    count_
};

class TemplateBuilders {
public:
    // The table every composition reads: empty (each preset draws its photo alone) until one is
    // installed.
    static const TemplateBuilders& shared();
    // Hands the compositions their table. Called once at start, before any composition is built
    // on any thread.
    static void install(TemplateBuilders table);

    void set(TemplateBuilderSlot slot, TemplateBuilder builder);
    // The slot's builder, or none while its family has not been built.
    const TemplateBuilder* builder(TemplateBuilderSlot slot) const;

private:
    std::array<TemplateBuilder, size_t(TemplateBuilderSlot::count_)> builders_;
};

} // namespace borealith::composition
