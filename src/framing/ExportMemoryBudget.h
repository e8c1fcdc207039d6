#pragma once

// How much a batch prepares at once, so that it stays within its memory on a machine of any
// size and keeps every core busy: photos are admitted one by one while what they are reckoned to
// hold at their peak fits the budget, at most one a core. What a photo holds follows from its own
// size and the output's:
// - its photo, decoded at the size it is drawn at (4 bytes a pixel; 3 for a JPEG decoded whole),
//   and the decoder's buffers; an upright JPEG painted a band at a time and drawn whole or at
//   16 megapixels or more is decoded as the bands reach it and holds only a few hundred of its
//   rows, which it says once loaded, and the photos after it start in the room it leaves;
// - the band of the canvas being painted and the encoder's strips and file (held twice while it
//   is handed over: a JPEG's of about half a byte a pixel at most, a PNG's or TIFF's up to two
//   and a half);
// - the whole canvas besides, where it cannot be painted a band at a time (HEIC, and compositions
//   that paint through offscreen layers), the largest of those layers, and the HEIC encoder's own
//   frame.
// Measured with the export benchmark (24-megapixel JPEGs, strap, JPEG 0.92): at 3840 pixels (drawn
// at 10 megapixels, decoded at once) a photo held 55 MB of its own at its peak and the process grew
// by 68 MB a photo in flight (reckoned 72 MB, 11 in flight); at the photos' own size (decoded as
// painted) 37 and 57 MB (reckoned 62 MB once loaded, 12 in flight). Decoded at once, as PNG at 3840
// pixels the process grew by 102 MB a photo in flight (reckoned 119 MB); a TIFF of the photos' own
// size by 290 MB.

#include "framemodel/ExportConfiguration.h"
#include "photo/PhotoAsset.h"

#include <QtGlobal>

#include <optional>

namespace borealith::framing {

// What the photos being prepared may hold together (the process itself takes another 100 MB).
inline constexpr qint64 kBatchMemoryBudget = qint64(800) << 20;

// The bytes `photo` holds at its peak while it is prepared for `settings` (a photo whose size or
// format is not known yet, or none, counts as a 24-megapixel JPEG); `wholeCanvas` when its canvas
// is painted whole, `layerShare` what its offscreen layers hold at once per pixel of the canvas
// (view::largestLayerShare).
qint64 preparedPhotoBytes(const framemodel::ExportConfiguration& settings,
                          const std::optional<photo::PhotoAsset>& photo, bool wholeCanvas, double layerShare = 0);

// The part of that the decoded photo takes, reckoned as whole: a photo decoded as it is painted
// holds a few hundred of its rows instead, which the export says once it is loaded.
qint64 decodedPhotoBytes(const framemodel::ExportConfiguration& settings,
                         const std::optional<photo::PhotoAsset>& photo);

// The most photos a batch keeps in flight on a machine of `cores` processors (0: this one's):
// one a core. Each photo decodes on one thread and paints and encodes on two that take turns,
// so that many keep every core busy while some wait for a processor or the disk.
int photosInFlightFor(int cores = 0);

} // namespace borealith::framing
