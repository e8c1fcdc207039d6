/*
 * Derives the layout of a contact-sheet page from the number of frames per strip. The constructor
 * works out the page's measures, the rectangle methods place strips, frames and edge bands from
 * them, and the number of strips that fit decides how photos split into pages. The pixel functions
 * then scale that millimetre layout to a bitmap. Nothing is kept between calls.
 */
#include "contactsheet/ContactSheetGeometry.h"

#include <algorithm>
#include <cmath>

namespace borealith::contactsheet::ContactSheetRenderer {

namespace {

// The right inset comes out as 3 too: six frames end at 3 + 38 × 6 − 2 = 229 on a strip of 232.
constexpr double kFrameLeftInset = 3; // film base left of the first frame
constexpr double kFramePitch = 38; // frame width and 2 between frames
constexpr double kFrameTopInset = 5.5;
constexpr double kPerforationStart = 1.385;
constexpr double kPerforationPitch = 4.75;
constexpr QSizeF kPerforationSize{1.98, 2.8};
constexpr int kMinimumLongEdge = 256;
constexpr int kMaximumLongEdge = 16384;
constexpr int kMinimumThumbnailSize = 160;

} // namespace

// Compares before narrowing, so a huge stored value becomes 6 instead of wrapping in the cast.
// Applying it to its own result changes nothing.
int effectiveFramesPerStrip(qint64 framesPerStrip)
{
    return framesPerStrip == 4 || framesPerStrip == 5 ? int(framesPerStrip) : 6;
}

// Members initialise in declaration order and each measure reads earlier ones, so that order must
// hold. Six frames give a strip of 232, a margin of 6.96 and a page of 245.92 × 307.4.
PageGeometry::PageGeometry(int f)
    : framesPerStrip(effectiveFramesPerStrip(f)),
      stripWidth(38.0 * framesPerStrip + 4),
      margin(0.03 * stripWidth),
      pageWidth(stripWidth + 2 * margin),
      pageHeight(pageWidth / 0.8),
      footerHeight(0.15 * pageWidth)
{}

QRectF PageGeometry::footer() const
{
    return {margin, pageHeight - 1.6 * margin - footerHeight, stripWidth, footerHeight};
}

QRectF PageGeometry::strip(int row) const
{
    return {margin, margin + kStripPitch * row, stripWidth, kStripHeight};
}

QRectF PageGeometry::slot(int row, int column) const
{
    const QRectF s = strip(row);
    return {QPointF(s.left() + kFrameLeftInset + kFramePitch * column, s.top() + kFrameTopInset), kSlotSize};
}

QRectF PageGeometry::topEdgeBand(int row) const
{
    const QRectF s = strip(row);
    return {s.left(), s.top(), s.width(), kEdgeBandHeight};
}

QRectF PageGeometry::bottomEdgeBand(int row) const
{
    const QRectF s = strip(row);
    return {s.left(), s.bottom() - kEdgeBandHeight, s.width(), kEdgeBandHeight};
}

int stripsPerPage(int framesPerStrip)
{
    const PageGeometry page(framesPerStrip);
    // The last strip needs no paper below it, so one gap of 2.5 is added back. Six frames leave
    // 246.56, and 246.56 / 37.5 = 6.57 gives 6 strips.
    const double room = page.footer().top() - page.margin - 1.2 * page.margin + 2.5;
    return std::max(1, int(std::floor(room / kStripPitch)));
}

std::vector<QRectF> perforations(int row, int framesPerStrip)
{
    const QRectF strip = PageGeometry(framesPerStrip).strip(row);
    // Holes from their index; a hole may end exactly on the strip's edge (1e-9 absorbs rounding).
    const double room = strip.width() - kPerforationStart - kPerforationSize.width();
    const int count = int(std::floor(room / kPerforationPitch + 1e-9)) + 1;
    std::vector<QRectF> holes;
    holes.reserve(std::size_t(2 * std::max(count, 0)));
    for (int index = 0; index < count; ++index) {
        const double x = strip.left() + kPerforationStart + kPerforationPitch * index;
        holes.emplace_back(QPointF(x, strip.top() + kEdgeBandHeight), kPerforationSize);
        holes.emplace_back(QPointF(x, strip.bottom() - kEdgeBandHeight - kPerforationSize.height()), kPerforationSize);
    }
    return holes;
}

std::vector<FrameRange> pages(qint64 photoCount, int framesPerStrip)
{
    if (photoCount <= 0) return {FrameRange{}};
    const int f = effectiveFramesPerStrip(framesPerStrip);
    // At least one strip fits, so the step is never zero and the loop ends. With six frames a page
    // holds 36, and 40 photos give {0, 36} and {36, 40}.
    const qint64 perPage = qint64(f) * stripsPerPage(f);
    std::vector<FrameRange> ranges;
    for (qint64 begin = 0; begin < photoCount; begin += perPage)
        ranges.push_back({begin, std::min(begin + perPage, photoCount)});
    return ranges;
}

std::vector<Page> sheetPages(qint64 photoCount, int framesPerStrip)
{
    std::vector<Page> result;
    int index = 0;
    for (const FrameRange& range : pages(photoCount, framesPerStrip)) result.push_back({range, index++});
    return result;
}

int pagePixelHeight(qint64 longEdge)
{
    // Clamped as a 64-bit value first, so the cast to int cannot overflow.
    return int(std::clamp<qint64>(longEdge, kMinimumLongEdge, kMaximumLongEdge));
}

QSize pagePixelSize(qint64 longEdge)
{
    const int height = pagePixelHeight(longEdge);
    return {int(std::lround(0.8 * height)), height};
}

int thumbnailPixelSize(int framesPerStrip, qint64 longEdge)
{
    const PageGeometry page(framesPerStrip);
    // Six frames at a long edge of 1600: 1280 / 245.92 × 36 = 187.4 pixels, with the spare 215.5,
    // rounded up to 216.
    const double frameWidth = pagePixelSize(longEdge).width() / page.pageWidth * kSlotSize.width();
    return std::max(kMinimumThumbnailSize, int(std::ceil(frameWidth * 1.15)));
}

QRectF aspectFillRect(QSizeF imageSize, const QRectF& target)
{
    const double aspect = imageSize.width() / std::max(imageSize.height(), 1.0);
    const double targetAspect = target.width() / target.height();
    // A 3:1 image in a 36 × 24 slot becomes 72 × 24 and reaches 18 past each side, so it spills
    // over its neighbours unless the drawing is clipped.
    if (aspect > targetAspect) {
        const double width = aspect * target.height();
        return {target.center().x() - width / 2, target.top(), width, target.height()};
    }
    const double height = target.width() / aspect;
    return {target.left(), target.center().y() - height / 2, target.width(), height};
}

} // namespace borealith::contactsheet::ContactSheetRenderer
