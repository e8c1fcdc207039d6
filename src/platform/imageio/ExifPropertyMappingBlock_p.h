#pragma once

// The TIFF, EXIF and GPS groups read straight from an Exif block's directories, for the folder
// scan: Exiv2 decodes every entry of a block (a camera's maker note alone holds over a hundred)
// to hand out a dozen, and that was most of the processor time of indexing a folder of JPEGs.
// Private to the metadata reader.

#include "platform/imageio/ImageProperties.h"

#include <cstddef>

namespace borealith::platform::exifmapping {

// Fills the groups as fill() does from Exiv2's parse of the same block (TIFF header first), and
// returns true. Returns false, leaving the properties untouched, for a block that Exiv2 might
// read otherwise: a damaged or unusual structure (an entry out of bounds, a directory read
// twice, a repeated tag, a camera RAW's marker) is left to Exiv2.
bool fillFromBlock(ImageProperties& properties, const unsigned char* block, std::size_t size);

} // namespace borealith::platform::exifmapping
