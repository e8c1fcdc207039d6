#pragma once

// Compositions and dump readers shared by the night templates' tests.

#include "support/TemplateFixtures.h"

#include <functional>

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
    m.coordinate = library::PhotoCoordinate{38.7223, -9.1393};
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

// Every node of the dump for which `keep` holds, depth first.
inline std::vector<platform::json::Json> dumpNodes(const platform::json::Json& dump,
                                                   const std::function<bool(const platform::json::Json&)>& keep)
{
    std::vector<platform::json::Json> nodes;
    std::function<void(const platform::json::Json&)> walk = [&](const platform::json::Json& node) {
        if (node.is_array()) {
            for (const auto& child : node) walk(child);
            return;
        }
        if (!node.is_object()) return;
        if (keep(node)) nodes.push_back(node);
        for (const char* key : {"nodes", "children"})
            if (node.contains(key)) walk(node.at(key));
    };
    walk(dump);
    return nodes;
}

inline std::vector<platform::json::Json> textLeaves(const platform::json::Json& dump)
{
    return dumpNodes(dump, [](const platform::json::Json& n) { return n.contains("sourceText"); });
}

inline std::vector<platform::json::Json> rectangles(const platform::json::Json& dump)
{
    return dumpNodes(dump, [](const platform::json::Json& n) { return n.value("kind", std::string()) == "rectangle"; });
}

inline QString sourceOf(const platform::json::Json& leaf)
{
    return QString::fromStdString(leaf.at("sourceText").get<std::string>());
}

} // namespace borealith::testing
