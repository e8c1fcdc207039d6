#pragma once

// Where everything sits on a contact-sheet page. Pages are laid out in millimetres from the top
// left corner, y growing downward: horizontal 35 mm strips of f frames (36 × 24 each) across a
// 4:5 portrait page, with a footer block at the bottom. Everything depends on f alone. Pure
// functions; any thread.

#include <QRectF>
#include <QSize>
#include <QSizeF>

#include <vector>

namespace borealith::contactsheet::ContactSheetRenderer {

// The frames per strip a page is drawn with: 4 and 5 as given, anything else 6.
int effectiveFramesPerStrip(qint64 framesPerStrip);

// The page's measures for f frames per strip, in millimetres.
struct PageGeometry {
    explicit PageGeometry(int framesPerStrip);

    int framesPerStrip;
    double stripWidth; // W = 38 f + 4
    double margin; // m = 0.03 W
    double pageWidth; // P = W + 2 m
    double pageHeight; // P / 0.8
    double footerHeight; // F = 0.15 P

    QRectF footer() const;
    QRectF strip(int row) const;
    QRectF slot(int row, int column) const;
    QRectF topEdgeBand(int row) const;
    QRectF bottomEdgeBand(int row) const;
};

inline constexpr double kStripHeight = 35;
inline constexpr double kStripPitch = 37.5; // strip height and 2.5 of paper
inline constexpr double kEdgeBandHeight = 2;
inline constexpr QSizeF kSlotSize{36, 24};

// The strips that fit above the footer, keeping 1.2 m clear of it; at least 1.
int stripsPerPage(int framesPerStrip);

// The perforations of a strip, top and bottom row alternating, left to right. Each hole's
// position comes from its index, so the last one lands exactly where the pitch puts it.
std::vector<QRectF> perforations(int row, int framesPerStrip);

// A half-open range of indices into the sheet's photos.
struct FrameRange {
    qint64 begin = 0;
    qint64 end = 0;
    qint64 count() const { return end - begin; }
    friend bool operator==(const FrameRange&, const FrameRange&) = default;
};

// One page of a sheet: its frames and its place among the pages, counted from 0.
struct Page {
    FrameRange frames;
    int pageIndex = 0;
    friend bool operator==(const Page&, const Page&) = default;
};

// The frame ranges of the pages, full pages first; no photos give one empty page.
std::vector<FrameRange> pages(qint64 photoCount, int framesPerStrip);
// The same ranges numbered as pages.
std::vector<Page> sheetPages(qint64 photoCount, int framesPerStrip);

// The page's pixel height: the long edge held to 256 … 16384, so a stored value can neither
// shrink the page to nothing nor ask for a bitmap no machine can hold.
int pagePixelHeight(qint64 longEdge);
// The page's pixel size: four fifths of the height wide (halves rounded away from zero).
QSize pagePixelSize(qint64 longEdge);

// The long side at which frame images are loaded for a page: the frame's width in pixels with
// 15 % to spare, at least 160.
int thumbnailPixelSize(int framesPerStrip, qint64 longEdge);

// The rectangle an image of `imageSize` covers when it fills `target`: centred across and level
// with the top when wider than the target, centred down and flush left otherwise.
QRectF aspectFillRect(QSizeF imageSize, const QRectF& target);

} // namespace borealith::contactsheet::ContactSheetRenderer
