/*
 * Assembles a whole night frame. nightTemplate computes the geometry once, lays the photo on its
 * ground and adds one layer for the chosen style. The style layers get their children from the row
 * builders, wrap them in stacks and centre them on a band. Those stacks have a fixed width but no
 * fixed height, so a block taller than its band spreads equally above and below the band's centre.
 */
#include "templates/night/NightTemplate.h"

#include "composition/ColorHex.h"

#include <algorithm>

namespace borealith::templates::night {

using namespace view;

namespace {

Node nightSkyLayer(const composition::TemplateContext& c, const NightFrameGeometry& g)
{
    const auto& config = c.view.configuration;
    // coordinateText checks the location switch itself, so it needs no test here. The order is the
    // reading order, and nightSkyPlaceDateRow drops whichever segment is empty.
    const std::vector<CaptionSegment> segments{
        {config.showsLocation ? c.view.locationText() : QString(), config.captionFont},
        {coordinateText(c.view), std::nullopt},
    };
    std::vector<Node> layers;
    layers.push_back(HStack(nightSkyHeading(c, kNightSkyAccent))
                         .alignment(VerticalAlignment::center)
                         .frame(g.contentWidth, std::nullopt)
                         .position(c.W / 2, g.topBandCentre));
    layers.push_back(VStack(nightSkyDetails(c, segments, kNightSkyAccent))
                         .alignment(HorizontalAlignment::center)
                         .spacing(28 * c.s)
                         .frame(g.contentWidth, std::nullopt)
                         .position(c.W / 2, g.bottomBandCentre));
    // The count is tied to nightSkyMark, which spaces the marks by quarters and treats 0 and 4 as
    // the outer ones. Change both together.
    for (int index = 0; index < 5; ++index) layers.push_back(nightSkyMark(c, index, kNightSkyAccent, g.contentWidth));
    return ZStack(std::move(layers));
}

// No segments are prepared here, because the lunar silver builders read their texts from the
// context themselves.
Node lunarSilverLayer(const composition::TemplateContext& c, const NightFrameGeometry& g)
{
    return ZStack({
        HStack(lunarSilverHeading(c, kLunarSilverAccent))
            .alignment(VerticalAlignment::center)
            .spacing(34 * c.s)
            .frame(g.contentWidth, std::nullopt)
            .position(c.W / 2, g.topBandCentre),
        VStack(lunarSilverDetails(c, kLunarSilverAccent))
            .alignment(HorizontalAlignment::center)
            .spacing(24 * c.s)
            .frame(g.contentWidth, std::nullopt)
            .position(c.W / 2, g.bottomBandCentre),
    });
}

// Fills the bottom band only. The content width is passed on as well, because the caption frames
// its text line to it.
Node nocturneLayer(const composition::TemplateContext& c, const NightFrameGeometry& g)
{
    const auto& v = c.view;
    const auto& config = v.configuration;
    // Switched-off texts are not computed at all.
    const std::vector<CaptionSegment> segments{
        {config.showsDate ? v.takenAtText() : QString(), std::nullopt},
        {config.showsExposure ? v.exposureText(kWideDot) : QString(), std::nullopt},
        {config.showsLocation ? v.locationText() : QString(), config.captionFont},
    };
    return VStack(nocturneCaption(c, segments, g.contentWidth))
        .alignment(HorizontalAlignment::center)
        .spacing(22 * c.s)
        .frame(g.contentWidth, std::nullopt)
        .position(c.W / 2, g.bottomBandCentre);
}

} // namespace

NightFrameGeometry nightFrameGeometry(const framemodel::FrameTemplateOptions& o, double s, double W, double H)
{
    NightFrameGeometry g;
    // The floor keeps the width positive when the side paddings use up the whole of W.
    g.contentWidth = std::max(W - (o.paddingLeft + o.paddingRight) * s, 1.0);
    // Each centre is half an inset from its edge: with H 1000, s 0.5, a top padding of 80 and a
    // bottom padding of 200, the centres lie at 20 and 950.
    g.topBandCentre = o.paddingTop * s * 0.5;
    g.bottomBandCentre = H - o.paddingBottom * s * 0.5;
    return g;
}

Node nightTemplate(const composition::TemplateContext& c, NightTemplateStyle style)
{
    const framemodel::FrameTemplateOptions& o = c.options;
    const double s = c.s;
    const NightFrameGeometry g = nightFrameGeometry(o, s, c.W, c.H);

    // The insets go in as top, left, bottom, right. They are the same scaled paddings the geometry
    // uses, so the bands end where the photo slot begins.
    const Node photoLayer = ZStack(c.view.photoSlot(composition::colorFromHex(o.backgroundColor), o.paddingTop * s,
                                                    o.paddingLeft * s, o.paddingBottom * s, o.paddingRight * s));
    Node styleLayer;
    // There is no default case, so a compiler that warns about unhandled enumerators will point
    // here when a style is added.
    switch (style) {
    case NightTemplateStyle::nightSky: styleLayer = nightSkyLayer(c, g); break;
    case NightTemplateStyle::lunarSilver: styleLayer = lunarSilverLayer(c, g); break;
    case NightTemplateStyle::nocturne: styleLayer = nocturneLayer(c, g); break;
    }
    return ZStack({photoLayer, styleLayer}).frame(c.W, c.H);
}

} // namespace borealith::templates::night
