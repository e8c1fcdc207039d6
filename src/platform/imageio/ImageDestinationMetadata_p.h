#pragma once

// Exiv2 side of the export metadata: the containers behind the snapshot and the destination
// metadata, and their serialisations for each way a format carries metadata.

#include "platform/imageio/ImageDestinationMetadata.h"

#include "platform/imageio/Exiv2Runtime_p.h"

namespace borealith::platform::imageio {

struct SourceMetadataSnapshot::Data {
    Exiv2::ExifData exif;
    Exiv2::IptcData iptc;
};

struct DestinationMetadata::Data {
    Exiv2::ExifData exif;
    Exiv2::IptcData iptc;
};

namespace detail {

// The EXIF block as a TIFF structure (starting with the byte-order mark), little-endian; empty
// when there is nothing to write. `jpegSized` lets Exiv2 drop large tags to fit one APP1 segment.
QByteArray exifTiffBlock(const Exiv2::ExifData& exif);

// The IPTC records as an XMP packet of the IPTC Core properties (keywords as dc:subject, the city
// as photoshop:City, the content location as Iptc4xmpExt:LocationShown, …): the form in which
// HEIF files carry IPTC, having no IIM block of their own. Empty when there is no IPTC.
QByteArray iptcXmpPacket(const Exiv2::IptcData& iptc);

} // namespace detail

} // namespace borealith::platform::imageio
