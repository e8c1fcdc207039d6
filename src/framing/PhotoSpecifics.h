#pragma once

// The parts of a frame configuration that belong to one photo: the user's corrections of its
// metadata and where the photo sits in its slot. They stay with that photo (its draft) and never
// travel to another one: not through copy and paste, recipes, the last used frame, the settings
// carried to a photo without a draft, nor to the other photos of a session framing several.

#include "framemodel/FrameConfiguration.h"
#include "platform/json/Date.h"

#include <optional>

namespace borealith::framing {

struct PhotoSpecifics {
    framemodel::FrameMetadataOverrides metadataOverrides;
    std::optional<framemodel::FramePhotoPosition> photoPosition;

    // No correction (dated `now`, as a new configuration's are) and the photo centred.
    static PhotoSpecifics none(platform::Date now);
    // The same with a fixed date, for settings kept apart from any photo (the last used frame,
    // recipes, copied settings): equal settings then store equal bytes. The date never reaches
    // a photo: applying such settings keeps the photo's own parts.
    static PhotoSpecifics detached() { return none(platform::Date{}); }
    static PhotoSpecifics of(const framemodel::FrameConfiguration& configuration);

    friend bool operator==(const PhotoSpecifics&, const PhotoSpecifics&) = default;
};

// `configuration` with the photo's own parts replaced by `specifics`.
framemodel::FrameConfiguration withSpecifics(framemodel::FrameConfiguration configuration,
                                             const PhotoSpecifics& specifics);

} // namespace borealith::framing
