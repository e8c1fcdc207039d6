/*
 * Takes the photo's own parts out of a frame configuration and puts them into another; of() reads
 * the same two fields that withSpecifics() writes, so a new field has to be added to both.
 */
#include "framing/PhotoSpecifics.h"

namespace borealith::framing {

PhotoSpecifics PhotoSpecifics::none(platform::Date now)
{
    PhotoSpecifics specifics;
    specifics.metadataOverrides.captureDate = now;
    return specifics;
}

PhotoSpecifics PhotoSpecifics::of(const framemodel::FrameConfiguration& configuration)
{
    return {configuration.metadataOverrides, configuration.photoPosition};
}

framemodel::FrameConfiguration withSpecifics(framemodel::FrameConfiguration configuration,
                                             const PhotoSpecifics& specifics)
{
    configuration.metadataOverrides = specifics.metadataOverrides;
    configuration.photoPosition = specifics.photoPosition;
    return configuration;
}

} // namespace borealith::framing
