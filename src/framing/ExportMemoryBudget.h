#pragma once

// How many photos of a batch are prepared at once, so that the batch stays within its memory on
// a machine of any size. At its peak a photo being decoded, framed and encoded holds its decoded
// and framed pixels and the encoder's buffers, about 8 bytes an output pixel, beside some 64 MB
// that do not grow with the output (libvips' buffers while it decodes, some 50 MB, and what the
// allocator keeps of the photos before): 85 MB for a 2048-pixel export of a 24-megapixel photo,
// 145 MB at 3840 pixels and 220 MB at its own size, measured with every photo decoding at once.
// A smaller reckoning would fit a sixth such photo at 3840 pixels, but on a loaded machine the
// window then waits behind the batch. Without a bound a batch keeps as many photos in memory as
// the machine has cores.

#include "framemodel/ExportConfiguration.h"

#include <QList>
#include <QUuid>
#include <QtGlobal>

namespace borealith::framing {

class FramingLibrary;

// What the photos being prepared may hold together.
inline constexpr qint64 kBatchMemoryBudget = qint64(768) << 20;

// The bytes one photo prepared for an output of `longEdge` pixels holds at its peak (the short
// edge taken as two thirds of the long one, the usual photo).
qint64 preparedPhotoBytes(qint64 longEdge);

// The long edge of the largest output of a batch of `targets`. For an export at the photos' own
// size, a photo whose size the library does not know yet counts as 24 megapixels.
qint64 largestOutputLongEdge(const framemodel::ExportConfiguration& settings, const QList<QUuid>& targets,
                             const FramingLibrary& library);

// As many photos as fit the budget at the batch's largest output, at least 1, at most `cap` (what
// the machine's cores keep busy).
int photosWithinBudget(const framemodel::ExportConfiguration& settings, const QList<QUuid>& targets,
                       const FramingLibrary& library, int cap);

} // namespace borealith::framing
