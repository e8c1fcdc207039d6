#pragma once

// Compositions and dump readers shared by the night templates' tests.

#include "support/TemplateFixtures.h"

namespace borealith::testing {

// A night composition with full metadata and every metadata switch on.
inline composition::FrameCompositionView nightView(framemodel::FramePreset preset)
{
    auto view = templateComposition(preset);
    auto& m = view.photo.metadata;
    m.lens = QStringLiteral("23mm F2");
    m.iso = 3200;
    m.aperture = 2.0;
    m.shutter = QStringLiteral("8s");
    m.focalLength = 23;
    m.captureDate = platform::Date(700000000);
    m.coordinate = photo::PhotoCoordinate{38.7223, -9.1393};
    auto& config = view.configuration;
    config.showsDate = config.showsExposure = config.showsLensModel = true;
    return view;
}

inline framemodel::FrameTemplateOptions& storedOptions(composition::FrameCompositionView& view)
{
    auto& entries = view.configuration.optionsByPreset;
    const auto preset = view.configuration.preset;
    if (!entries.contains(preset)) entries[preset] = framemodel::FrameTemplateOptions::defaults(preset);
    return entries[preset];
}

// The text leaves of the dump, depth first, with every field the engine writes.
inline std::vector<platform::json::Json> textLeaves(const platform::json::Json& dump)
{
    return nodesOfKind(dump, "text");
}

inline std::vector<platform::json::Json> rectangles(const platform::json::Json& dump)
{
    return nodesOfKind(dump, "rectangle");
}

} // namespace borealith::testing
