#pragma once

// The stage's photo scaled once to the device pixels it is shown at.
//
// Drawing a photo scaled (smoothly) into its rect costs a few milliseconds a frame on the
// window's thread; a page turn slides and cross-fades two of them for a dozen frames, and every
// hover outline repaints the photo under it. A photo that keeps its size on screen is scaled into
// a copy of exactly its device pixels the first time it is drawn (or ahead, on a worker), and that
// copy is blitted after: at rest it gives the same pixels as the scaled draw; while sliding it may
// sit up to half a device pixel off. A photo whose size changes every frame (a flight, a zoom) is
// drawn scaled, as is one larger than the painter's device (zoomed in), which would make a copy
// too large.
// Main thread only.

#include <QImage>
#include <QPainter>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QSizeF>

namespace borealith::framing {

class StageFittedImage {
public:
    enum class Motion {
        still, // the rect stays where it is
        sliding, // the rect moves but keeps its size
        resizing, // the rect changes size from frame to frame
    };

    // Draws `image` into `target` as `painter.drawImage(target, image)` with smooth scaling does,
    // through the copy when it can. Clipping, opacity and band painting are the caller's.
    void draw(QPainter& painter, const QRectF& target, const QImage& image, Motion motion);

    // A copy scaled elsewhere (on a worker, ahead of its first draw): `pixels` holds `image` drawn
    // at `deviceTarget` as `draw` would copy it. Adopted, it serves every draw of that image at
    // that size and sub-pixel place, as a copy made by `draw` does.
    struct Copy {
        QImage pixels;
        qint64 source = 0;
        QRectF deviceTarget;
    };
    static Copy copyOf(const QImage& image, const QRectF& deviceTarget, bool smooth = true);
    void adopt(Copy copy);

    // The next draw scales its photo again; the pixel buffer stays for it.
    void forgetPhoto();
    // Lets the copy and its buffer go.
    void clear();

    bool hasCopy() const { return !m_copy.isNull(); }
    // A copy of `image` is ready (made ahead, or at an earlier draw).
    bool hasCopyOf(const QImage& image) const { return !m_copy.isNull() && m_source == image.cacheKey(); }

    // The raster engine scales and blends RGB32 and premultiplied ARGB32 images on its fast paths;
    // other formats (the decoders' RGBX8888) are converted pixel by pixel at every draw, two to
    // three times slower. Photos are converted once as they reach the stage (the same pixels).
    static bool isDrawingFormat(const QImage& image);
    static QImage inDrawingFormat(const QImage& image);

    // The buffer copies for a view of `logical` points at `scale` pixels a point take their
    // views of. Made ahead on a worker (every page touched), it spares the window's thread the
    // page faults of a fresh one; `adoptBuffer` takes it unless a buffer is there already.
    static QSize bufferSize(QSizeF logical, double scale);
    static QImage makeBuffer(QSize size);
    void adoptBuffer(QImage buffer);
    bool hasBuffer() const { return !m_buffer.isNull(); }

private:
    bool matches(const QImage& image, const QRectF& deviceTarget, Motion motion) const;
    void makeCopy(const QImage& image, const QRectF& deviceTarget, bool smooth, QSize deviceSize);
    // Paints `image` at `deviceTarget` into `copy`, which covers it rounded out to whole pixels.
    static void scaleInto(QImage& copy, const QImage& image, const QRectF& deviceTarget, bool smooth);

    // The copies are views of one buffer as large as the painter's device, taken on first use and
    // kept: a buffer fresh from the system costs a page fault for every 4 KiB on first touch
    // (about 10 ms for a screenful here), and photos, framed previews and the same photo a
    // fraction of a pixel along all want copies of slightly different sizes.
    QImage m_buffer;
    QImage m_copy;
    qint64 m_source = 0;
    // Where the copy was scaled for; the copy covers it rounded out to whole pixels. It serves
    // that size anywhere a whole number of pixels along (the same pixels there).
    QRectF m_deviceTarget;
};

} // namespace borealith::framing
