#pragma once

// The template builders the preset dispatch calls, one per template family's operation. Each
// family fills its own slots in its register function (src/templates/<family>/), so adding a
// family never edits the dispatch.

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
    view::EdgeInsets captionInsets; // captionLine, captionStack
    bool twoLines = false; // captionStack
    QColor textColor; // poster, editorialNote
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
    // The process-wide table, filled once by every family's register function.
    static const TemplateBuilders& shared();

    void set(TemplateBuilderSlot slot, TemplateBuilder builder);
    // The slot's builder, or none while its family has not been built.
    const TemplateBuilder* builder(TemplateBuilderSlot slot) const;

private:
    std::array<TemplateBuilder, size_t(TemplateBuilderSlot::count_)> builders_;
};

// One register function per template family.
void registerMinimalTemplates(TemplateBuilders& builders);
void registerInfoBarTemplates(TemplateBuilders& builders);
void registerShotOnTemplates(TemplateBuilders& builders);
void registerFilmTemplates(TemplateBuilders& builders);
void registerFilmEdgeTemplates(TemplateBuilders& builders);
void registerDarkroomTemplates(TemplateBuilders& builders);
void registerCaptionTemplates(TemplateBuilders& builders);
void registerPosterTemplates(TemplateBuilders& builders);
void registerNightTemplates(TemplateBuilders& builders);

} // namespace borealith::composition
