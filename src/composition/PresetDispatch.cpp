#include "composition/FrameCompositionView.h"
#include "composition/TemplateBuilders.h"

#include "composition/ColorHex.h"

#include <algorithm>
#include <cmath>

namespace borealith::composition {

using framemodel::FramePreset;
using namespace view;

namespace {

enum class Placement { stacked, finished };

struct DispatchRow {
    TemplateBuilderSlot slot;
    Placement placement;
    void (*prepare)(TemplateContext&) = nullptr;
};

void prepareGalleryBand(TemplateContext& c)
{
    c.bandCentre = c.H - c.options.paddingBottom * c.s / 2;
}

void prepareCaptionInsets(TemplateContext& c)
{
    if (c.options.paddingInside) return; // the captions lie over the photo
    c.captionInsets = EdgeInsets{c.options.paddingTop * c.s, c.options.paddingLeft * c.s, c.options.paddingBottom * c.s,
                                 c.options.paddingRight * c.s};
}

void prepareCaptionStack(TemplateContext& c)
{
    prepareCaptionInsets(c);
    c.twoLines = true;
}

void prepareTextColour(TemplateContext& c)
{
    c.textColor = colorFromHex(c.options.darkMode ? QStringLiteral("#000000") : QStringLiteral("#ffffff"));
}

void prepareCinemaBands(TemplateContext& c)
{
    const CinemaBands bands = cinemaBands(c.W, c.H);
    c.photoBandHeight = bands.photoBandHeight;
    c.barHeight = bands.barHeight;
}

void prepareGlow(TemplateContext& c)
{
    c.glow = true;
}
void prepareLunar(TemplateContext& c)
{
    c.nightStyle = 1;
}
void prepareNocturne(TemplateContext& c)
{
    c.nightStyle = 2;
}

using S = TemplateBuilderSlot;
using P = Placement;

// The builder of every preset; `single` and `double` are built by the composition itself.
DispatchRow rowFor(FramePreset preset)
{
    switch (preset) {
    case FramePreset::original: return {S::original, P::stacked};
    case FramePreset::border: return {S::border, P::stacked};
    case FramePreset::sequence: return {S::border, P::stacked};
    case FramePreset::galleryLabel: return {S::galleryLabel, P::stacked, prepareGalleryBand};
    case FramePreset::info: return {S::infoStrip, P::finished};
    case FramePreset::single:
    case FramePreset::double_: break;
    case FramePreset::shotLine: return {S::shotLine, P::finished};
    case FramePreset::shotStack: return {S::shotStack, P::stacked};
    case FramePreset::film: return {S::film, P::finished};
    case FramePreset::filmGlow: return {S::film, P::finished, prepareGlow};
    case FramePreset::filmBorder: return {S::filmBorder, P::finished};
    case FramePreset::dataBar: return {S::dataBar, P::finished};
    case FramePreset::metadataBar: return {S::metadataBar, P::finished};
    case FramePreset::captionLine: return {S::caption, P::stacked, prepareCaptionInsets};
    case FramePreset::captionStack: return {S::caption, P::stacked, prepareCaptionStack};
    case FramePreset::poster: return {S::poster, P::stacked, prepareTextColour};
    case FramePreset::editorialNote: return {S::editorialNote, P::stacked, prepareTextColour};
    case FramePreset::cinema: return {S::cinema, P::stacked, prepareCinemaBands};
    case FramePreset::filmRecord: return {S::filmRecord, P::finished};
    case FramePreset::nightSky: return {S::night, P::finished};
    case FramePreset::lunarSilver: return {S::night, P::finished, prepareLunar};
    case FramePreset::nocturne: return {S::night, P::finished, prepareNocturne};
    case FramePreset::darkroomTimestamp: return {S::darkroomTimestamp, P::finished};
    case FramePreset::filmEdge: return {S::filmEdge, P::finished};
    case FramePreset::overlayMark: return {S::overlayMark, P::finished};
    case FramePreset::exhibitCaption: return {S::exhibitCaption, P::finished};
    case FramePreset::slideMount: return {S::slideMount, P::finished};
    case FramePreset::blurBackdrop: return {S::blurBackdrop, P::finished};
    }
    return {S::original, P::stacked};
}

bool hasWholeStackShadow(FramePreset preset)
{
    return preset == FramePreset::poster || preset == FramePreset::editorialNote;
}

} // namespace

CinemaBands cinemaBands(double W, double H)
{
    const auto floored = [](double v) { return std::isfinite(v) ? std::max(0.0, v) : 0.0; };
    CinemaBands bands;
    bands.photoBandHeight = floored(W / 2.35);
    bands.barHeight = floored((H - bands.photoBandHeight) / 2);
    return bands;
}

Node FrameCompositionView::presetContent(double s, double W, double H) const
{
    const FramePreset preset = configuration.preset;
    if (preset == FramePreset::single || preset == FramePreset::double_) {
        return ZStack(infoLineTemplate(preset == FramePreset::double_, s, W, H)).frame(W, H);
    }

    const DispatchRow row = rowFor(preset);
    TemplateContext context{*this, s, W, H, templateOptions()};
    if (row.prepare) row.prepare(context);

    const TemplateBuilder* builder = TemplateBuilders::shared().builder(row.slot);
    if (!builder) {
        // A family not built yet shows the photo alone on its background.
        return ZStack(photoSlot(colorFromHex(context.options.backgroundColor), 0, 0, 0, 0)).frame(W, H);
    }
    Node content = (*builder)(context);
    if (row.placement == Placement::finished) return content;

    Node stack = ZStack({content}).frame(W, H);
    if (hasWholeStackShadow(preset)) {
        // One shadow for the whole stack, applied by the engine to each leaf inside it.
        const QColor shadowColour = context.options.darkMode ? QColor(Qt::white) : QColor(Qt::black);
        stack = stack.shadow(shadowColour, context.options.shadowSize * s, 0, 0);
    }
    return stack;
}

} // namespace borealith::composition
