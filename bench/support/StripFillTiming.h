#pragma once

// The template strip's first fill of a frame category, timed as the strip draws it: the
// session's source image (decoded at the size a framing session decodes it), each family at the
// variant it opens with, the previews drawn one after another on the painting pool through a
// rendered-preview cache that holds none of them yet. Each fill also pays for the source's
// shrunk copy the previews are drawn from, as the strip's first fill after a photo opens does.

#include "framemodel/FrameConfiguration.h"
#include "framemodel/FrameTemplateFamily.h"
#include "photo/PhotoAsset.h"

#include <QImage>
#include <QString>

#include <optional>
#include <vector>

namespace borealith::bench {

struct StripFill {
    framemodel::FrameTemplateGroup group;
    int cells = 0;
    int drawn = 0; // previews that came back with an image
    double firstCellMs = 0; // from the request to the first cell's preview
    double fillMs = 0; // from the request to the last cell's preview
};

// "minimal" … "night", or none for another name.
std::optional<framemodel::FrameTemplateGroup> stripGroupFromName(const QString& name);

// Fills the strip for each group in turn (each with a cache of its own under `cacheRoot`).
// The strip's pause before it starts drawing is left out of the times.
std::vector<StripFill> timeStripFills(const QImage& source, const photo::PhotoAsset& photo,
                                      const framemodel::FrameConfiguration& configuration,
                                      const std::vector<framemodel::FrameTemplateGroup>& groups,
                                      const QString& cacheRoot);

} // namespace borealith::bench
