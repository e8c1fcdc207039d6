#pragma once

// The undoable state of a framing session: what one undo step puts back. Export settings, the
// template-strip category, the variant table and the photo on the stage are not part of it.

#include "framemodel/FrameConfiguration.h"
#include "framemodel/MagazineConfiguration.h"
#include "framemodel/MagazineTypes.h"
#include "framemodel/SequenceConfiguration.h"

#include <QUuid>

namespace borealith::framing {

struct UndoSnapshot {
    framemodel::EditorMode mode = framemodel::EditorMode::frame;
    framemodel::FrameConfiguration configuration;
    framemodel::SequenceConfiguration sequence;
    framemodel::MagazineConfiguration magazine;
    // The photo whose metadata corrections and position `configuration` holds. In a session
    // framing several photos these belong to the photo that was on the stage.
    QUuid specificsPhotoID;

    friend bool operator==(const UndoSnapshot&, const UndoSnapshot&) = default;
};

// Frame and sequence settings copied from one session to paste into another. The configuration
// carries no photo's own parts (see PhotoSpecifics.h).
struct CopiedSettings {
    framemodel::FrameConfiguration configuration;
    framemodel::SequenceConfiguration sequence;

    friend bool operator==(const CopiedSettings&, const CopiedSettings&) = default;
};

} // namespace borealith::framing
