#pragma once

// The caption that the overlay mark and the blur backdrop lay over or under the photo: a camera
// line, an exposure line and the camera maker's logo, worked out from the line templates and the
// show switches, and the two rows that show them. Each template sets its own spacing, logo
// height, shadow, width and place around the rows.

#include "composition/PluginMakerLogo.h"
#include "composition/TemplateBuilders.h"

#include <optional>

namespace borealith::templates::shoton {

struct OverlayCaptionContent {
    QString cameraLine; // `template1` expanded; trimmed
    QString exposureLine; // `template2` expanded with the template's separator; trimmed
    std::optional<composition::PluginMakerLogo::OverlayLogo> overlayLogo;

    bool hasTopRow() const { return !cameraLine.isEmpty() || overlayLogo.has_value(); }
    bool hasBottomRow() const { return !exposureLine.isEmpty(); }
    bool isEmpty() const { return !hasTopRow() && !hasBottomRow(); }
};

// The lines from the options' templates and the photo's token values; the logo of
// `overlayLogoBrand` (trimmed, when not empty) or else of the photo's maker and model, none when
// `overlayShowsLogo` is false or the maker is hidden. Main thread (the logo cache).
OverlayCaptionContent overlayCaptionContent(const composition::FrameCompositionView& view,
                                            const framemodel::FrameTemplateOptions& options,
                                            const QString& exposureSeparator);

// The sizes of a caption after limiting the options: title T and detail D in 12 … 320 units,
// row spacing S in 0 … 400 units.
struct OverlayCaptionSizes {
    double title = 0;
    double detail = 0;
    double spacing = 0;
};
OverlayCaptionSizes overlayCaptionSizes(const framemodel::FrameTemplateOptions& options);

// How a template shapes the top row: the gap between its items and the logo's height, as
// fractions of the title size.
struct OverlayCaptionStyle {
    double topRowSpacing = 0.4;
    double logoHeight = 0.875;
};

// The rows in a centred column: the camera line, the divider (only between a camera line and a
// logo) and the logo; under them the exposure line. One line each, shrinking to a fifth.
// Absent content gives an absent node.
view::Node overlayCaptionRows(const composition::FrameCompositionView& view,
                              const framemodel::FrameTemplateOptions& options, const OverlayCaptionContent& content,
                              const OverlayCaptionStyle& style, double scale);

} // namespace borealith::templates::shoton
