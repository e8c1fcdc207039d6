#pragma once

// The backdrop that a template lays under its photo card or mount: a plain colour and, unless the
// options ask for the colour alone, a blurred and dimmed copy of the photo filling the whole area.
// It reads the options it is given (the current preset's), so a slide mount and a blur-backdrop
// card each follow their own. It takes no pointer input: drags reach the photo above it.
//
//   ZStack({blurredBackdropLayer(context, context.W, context.H), card, plate}).frame(W, H)

#include "composition/TemplateBuilders.h"

namespace borealith::templates::shoton {

// Fallbacks of the backdrop options that a preset leaves absent.
inline constexpr double kDefaultBackdropBlur = 0.6;
inline constexpr double kDefaultBackdropDim = 0.12;

// The layer covering exactly width × height points: `backgroundColor` as the base, then, for the
// `blurredPhoto` style (also when absent) and a decoded photo whose blur renders, the photo
// blurred by `backdropBlur` (0 … 1) filling and clipped to the area under a black veil of
// opacity `backdropDim` (0 … 1).
view::Node blurredBackdropLayer(const composition::FrameCompositionView& view,
                                const framemodel::FrameTemplateOptions& options, double width, double height);

// The same with the view and options of a builder's context.
inline view::Node blurredBackdropLayer(const composition::TemplateContext& context, double width, double height)
{
    return blurredBackdropLayer(context.view, context.options, width, height);
}

} // namespace borealith::templates::shoton
