#pragma once

// The photo of the black-and-white cover templates, turned fully grey.

#include <QImage>

namespace borealith::magazine {

// A grey copy of `image` (luma of the encoded sRGB values, Rec. 709 weights), alpha kept; a null
// image stays null. The last preview-sized result is remembered, so a cover redrawn for every
// edit converts its photo once.
QImage greyscalePhoto(const QImage& image);

} // namespace borealith::magazine
