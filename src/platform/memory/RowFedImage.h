#pragma once

// A bitmap whose rows are made as they are drawn, from the top down: an export paints its canvas
// a band of rows at a time, and a photo decoded as those bands reach it never exists whole. The
// image has its full size over reserved memory; only the rows being drawn are held. Rows not made
// yet, and rows given back after the drawing has moved past them, read as black.
//
// Whatever reads the pixels of such an image asks for the rows it reads first (ensureRows), as the
// view's image node and the backdrop blur do; for any other image that costs nothing. Whatever
// draws it in bands says when a band is done (releaseRowsAboveAsked): the rows above the first
// one that band asked for are given back, as no later band reaches them. Any thread; one image is
// filled under its own lock.

#include <QImage>
#include <QSize>

#include <atomic>
#include <functional>
#include <memory>
#include <stdexcept>

namespace borealith::platform {

// Fills rows [first, end) into `into`, whose rows lie `stride` bytes apart, as Format_RGB32;
// `first` is always where the last fill ended. False when the rows cannot be made.
using RowFill = std::function<bool(int first, int end, uchar* into, qsizetype stride)>;

class RowFedImageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// An opaque Format_RGB32 image of `size` filled by `fill`; null when the memory cannot be reserved.
// `fill` is dropped once the last row is made.
QImage makeRowFedImage(QSize size, RowFill fill);

bool isRowFed(const QImage& image);

// Makes rows [first, end) of a row-fed image (clamped to it) hold their pixels, filling on to
// `end` when needed. Throws RowFedImageError when the rows asked for were given back already or
// could not be made. Nothing for any other image.
void ensureRows(const QImage& image, int first, int end);
inline void ensureAllRows(const QImage& image)
{
    ensureRows(image, 0, image.height());
}

// Gives back the rows above the first one asked for since the last call; none when nothing was
// asked, or once the whole image was (something reads it whole, band after band).
void releaseRowsAboveAsked(const QImage& image);

// About the most a row-fed image drawn a band at a time holds: the rows of a band and those above
// it up to a whole huge page, a fill's worth at most. Its whole size for any other image.
qint64 rowFedHeldBytes(const QImage& image);

// The bytes a row-fed image holds in memory now, kept up to date as rows come and go, readable
// after the image is gone; none for any other image.
std::shared_ptr<const std::atomic<qint64>> rowFedResidency(const QImage& image);

} // namespace borealith::platform
