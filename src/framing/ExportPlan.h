#pragma once

// What one export of a framing session renders, fixed when the export starts: edits made while
// it runs never reach it. Each target is rendered with the shared settings and its own metadata
// corrections and photo position.

#include "framemodel/ExportConfiguration.h"
#include "framemodel/FrameConfiguration.h"
#include "framemodel/MagazineConfiguration.h"
#include "framemodel/MagazineTypes.h"
#include "framemodel/SequenceConfiguration.h"
#include "framing/FramingRenderer.h"
#include "framing/PhotoSpecifics.h"

#include <QList>
#include <QUuid>

#include <map>
#include <memory>

namespace borealith::framing {

struct ExportPlan {
    framemodel::EditorMode mode = framemodel::EditorMode::frame;
    framemodel::FrameConfiguration configuration;
    framemodel::SequenceConfiguration sequence;
    framemodel::MagazineConfiguration magazine;
    framemodel::ExportConfiguration exportSettings;
    QList<QUuid> targetIDs;
    std::map<QUuid, PhotoSpecifics> specifics; // every target's own parts

    // One in magazine mode and for single output, else the sequence's card count.
    int cardsPerPhoto() const;
    // Outputs planned: targets times cards.
    int total() const { return int(targetIDs.size()) * cardsPerPhoto(); }
    framemodel::FrameConfiguration configurationFor(const QUuid& photoID) const;
};

// The outputs of one photo in the plan's mode: a magazine cover, the sequence's cards, or the
// framed photo. Throws what the renderer throws. `footprint` (optional) hears what the framed
// photo holds as it is prepared.
QCoro::Task<QList<render::RenderedExport>> renderExports(FramingRenderer& renderer,
                                                         std::shared_ptr<const ExportPlan> plan,
                                                         photo::PhotoAsset photo, platform::CancellationToken token,
                                                         std::shared_ptr<render::ExportFootprint> footprint = {});

} // namespace borealith::framing
