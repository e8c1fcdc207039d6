#pragma once

// The info strip: the photo on a plain background with a band along the bottom edge that holds
// the exposure, camera, lens, date and signature lines, the location and the maker's mark.
// InfoStripTemplate.cpp prepares the values and places the strip; InfoStripBar.cpp arranges
// what stands inside it, three rows for narrow portraits and three columns for the rest.

#include "composition/TemplateBuilders.h"

#include <array>
#include <optional>

namespace borealith::templates::infobar {

struct CaptionEntry {
    QString text;
    std::optional<framemodel::TextFontFamily> family;
};

struct InfoStripValues {
    bool compact = false;
    double scale = 1;
    QString primaryColour;
    QString secondaryColour;
    QString exposureLine;
    QString cameraLine;
    QString lensLine;
    std::array<CaptionEntry, 2> captionEntries; // the date, then "© " and the signature
    bool showsMakerMark = false;
    framemodel::FrameTemplateOptions options;
};

// Portrait and narrower than 2800 design units.
bool isCompactInfoStrip(double scale, double width, double height);

// The whole template: photo slot below, strip placed in the bottom band.
view::Node infoStripTemplate(const composition::TemplateContext& context);

// The strip of the arrangement `values.compact` selects; its height is that of its content.
view::Node infoStripBar(const composition::FrameCompositionView& view, const InfoStripValues& values);

// The maker's logo, or the maker's name on one line when there is no logo.
view::Node infoStripMakerMark(const composition::FrameCompositionView& view, bool dark, double scale);

} // namespace borealith::templates::infobar
