#pragma once

// The data bar: the photo on a plain background above a band that holds a centred location
// label and, at the very bottom, the exposure readouts spread evenly across the width.
// DataBarTemplate.cpp measures the band and builds the photo slot; DataBarReadouts.cpp builds the
// readouts and the label and stacks the layers.

#include "composition/TemplateBuilders.h"

namespace borealith::templates::infobar {

// The measurements of the band, worked out once per build. Heights are design units.
struct DataBarBand {
    QString location; // empty: switched off, not recorded, or the placeholder
    double locationRowHeight = 0; // max(0.8 × fontSize, 72) when there is a location, else 0
    double barHeight = 100; // max(paddingBottom, 100)
    double bandHeight = 100; // location row + bar
    double readoutWidth = 0; // points: W, or W ÷ 2 when compact
};

DataBarBand dataBarBand(const composition::FrameCompositionView& view, const framemodel::FrameTemplateOptions& options,
                        double W);

// The whole template: photo slot, readout row, location label, bottom to top.
view::Node dataBarTemplate(const composition::TemplateContext& context);

// One readout: item `index` of `items`, centred on its step of the readout width in the middle of
// the bar. `barHeight` is in design units, `readoutWidth` in points.
view::Node dataBarReadout(const composition::TemplateContext& context, const QStringList& items, int index,
                          double readoutWidth, double barHeight);

// The layers above the photo slot: the readout row (absent when exposure is hidden) and the label.
std::vector<view::Node> dataBarTextLayers(const composition::TemplateContext& context, const DataBarBand& band);

} // namespace borealith::templates::infobar
