#pragma once

// One card of a continuous sequence: a window onto the borderless strip of all cards, so the
// picture runs on across the cards' edges, with the card's caption plate over it.

#include "framemodel/FrameConfiguration.h"
#include "framemodel/SequenceConfiguration.h"
#include "framemodel/SequenceGeometry.h"
#include "photo/PhotoAsset.h"
#include "view/View.h"

#include <QImage>

namespace borealith::render {

struct SequenceBorderlessRenderView {
    QImage image; // the whole decoded photo
    photo::PhotoAsset photo;
    framemodel::FrameConfiguration frame;
    framemodel::SequenceConfiguration sequence;
    framemodel::SequenceGeometry geometry;
    int index = 0; // clamped to the cards there are

    // The card's content, exactly the card's size, clipped to it.
    view::Node body() const;
};

// The metadata line of a continuous card: camera, lens, exposure, capture date and location as
// the show-switches allow, joined by "  ·  "; the placeholders for a missing exposure and an
// unrecorded location never appear.
QString sequenceCardMetadataText(const framemodel::ResolvedFrameMetadata& metadata,
                                 const framemodel::FrameConfiguration& frame);

} // namespace borealith::render
