#pragma once

// One card of a sequence as the export writes it, and the strip of all cards the stage shows:
// both come from sequenceCardContent, so a card on the stage is the card in the file, drawn at
// another size (captions, their wrapping and the metadata line included).

#include "framemodel/FrameConfiguration.h"
#include "framemodel/SequenceConfiguration.h"
#include "framemodel/SequenceGeometry.h"
#include "photo/PhotoAsset.h"
#include "view/View.h"

#include <QImage>

namespace borealith::render {

// Card `index` of `geometry`, exactly the card's size: a window onto the continuous strip, or
// the card's own crop framed by the template. Throws FrameRenderError when an independent
// card's crop lies outside the photo.
view::Node sequenceCardContent(const QImage& image, const photo::PhotoAsset& photo,
                               const framemodel::FrameConfiguration& configuration,
                               const framemodel::SequenceConfiguration& sequence,
                               const framemodel::SequenceGeometry& geometry, int index);

// Every card side by side along the direction, the master's size; with `marks`, the dashed cut
// lines between the cards and each card's number over them, as the stage shows them.
view::Node sequenceStripContent(const QImage& image, const photo::PhotoAsset& photo,
                                const framemodel::FrameConfiguration& configuration,
                                const framemodel::SequenceConfiguration& sequence,
                                const framemodel::SequenceGeometry& geometry, bool marks = true);

} // namespace borealith::render
