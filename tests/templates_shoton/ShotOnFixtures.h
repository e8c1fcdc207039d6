#pragma once

// Compositions of the shot-on family's presets with full, partial or no metadata.

#include "support/TemplateFixtures.h"

#include "framemodel/BundledFontRegistry.h"
#include "framemodel/FrameDateFormat.h"

namespace borealith::testing {

enum class Metadata { full, partial, none };

// FUJIFILM X100V with lens, exposure, a noon capture date written "yyyy.MM.dd" and a location;
// partial: the camera and the aperture only; none: nothing at all.
inline composition::FrameCompositionView shotOnComposition(framemodel::FramePreset preset,
                                                           Metadata metadata = Metadata::full)
{
    composition::FrameCompositionView view;
    view.photo.filename = QStringLiteral("DSCF0001.JPG");
    view.photo.metadata.pixelWidth = 6000;
    view.photo.metadata.pixelHeight = 4000;
    view.configuration.preset = preset;
    view.configuration.showsLocation = true;
    view.configuration.dateFormat = framemodel::FrameDateFormat::dotted;
    auto& m = view.photo.metadata;
    if (metadata != Metadata::none) {
        m.camera = QStringLiteral("FUJIFILM X100V");
        m.cameraCode = QStringLiteral("X100V");
        m.aperture = 2;
    }
    if (metadata == Metadata::full) {
        m.lens = QStringLiteral("23mm F2");
        m.iso = 160;
        m.shutter = QStringLiteral("1/250");
        m.focalLength = 23;
        // 2024-05-01 12:00 UTC in seconds since 2001.
        m.captureDate = platform::Date{736257600};
        m.location = QStringLiteral("Lisbon");
    }
    return view;
}

// The stored options of the composition's preset, starting from the preset's defaults.
inline framemodel::FrameTemplateOptions& presetOptions(composition::FrameCompositionView& view)
{
    auto& options = view.configuration.optionsByPreset;
    const auto preset = view.configuration.preset;
    if (!options.contains(preset)) options[preset] = framemodel::FrameTemplateOptions::defaults(preset);
    return options[preset];
}

inline void registerFontsOnce()
{
    framemodel::bundledFontRegistration();
    framemodel::waitForBundledFonts();
}

} // namespace borealith::testing
