#pragma once

// The metadata bar: the photo inset on a dark background with a bar of its data centred in the
// bottom band. Narrow portraits get three stacked rows and a taller band; all other compositions
// get one row of three columns with the location under the right one.
//   MetadataBarTemplate.cpp  the compact rule, the band height, the camera line, the photo slot
//   MetadataBarAssembly.cpp  places the stacked or the wide bar (and the wide location line)
//   MetadataBarStacked.cpp   the three rows of the compact bar
//   MetadataBarWide.cpp      the three columns of the wide bar

#include "composition/TemplateBuilders.h"

namespace borealith::templates::infobar {

// Portrait and narrower than 2800 design units.
bool isCompactMetadataBar(double scale, double W, double H);

// The bottom band in design units: paddingBottom, at least 340 when compact.
double metadataBarBandHeight(const framemodel::FrameTemplateOptions& options, bool compact);

// Maker, model and lens as shown, the non-empty ones joined by four spaces.
QString metadataBarCameraLine(const composition::FrameCompositionView& view);

view::Node metadataBarTemplate(const composition::TemplateContext& context);

// The photo slot layer, then the bar arrangement.
std::vector<view::Node> metadataBarContent(const composition::TemplateContext& context, bool compact,
                                           const QString& cameraLine, double bandHeight);

// The arrangement over the photo slot: the placed stacked bar, or the placed wide row and its
// location line.
std::vector<view::Node> metadataBarArrangement(const composition::TemplateContext& context, bool compact,
                                               const QString& cameraLine, double bandHeight);

// Exposure row, camera row, date-and-location row.
std::vector<view::Node> metadataBarStacked(const composition::TemplateContext& context, const QString& cameraLine);
// The date entry, then the location entry.
std::vector<view::Node> metadataBarDateLocation(const composition::TemplateContext& context);

// Left (exposure), centre (camera), right (date) columns, each a flexible third.
std::vector<view::Node> metadataBarWide(const composition::TemplateContext& context, const QString& cameraLine);

// One line of the bar in the template's font, size and weight: shrinks to 28 % after tightening.
view::Node metadataBarLine(const composition::TemplateContext& context, const QString& text, double size);

} // namespace borealith::templates::infobar
