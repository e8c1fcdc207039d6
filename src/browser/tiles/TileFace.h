#pragma once

// What a tile shows of its photo at one size in device pixels: the image scaled to fill the
// tile, cropped to it, with its corners rounded. A face is drawn once, on a worker thread, so
// that painting a frame only copies its pixels. Scaling a thumbnail and clipping it with
// antialiasing on the main thread would make the main thread wait, for every tile of every
// frame, on Qt's raster helper threads, which a busy machine schedules late.
//
// A tile keeps one face: asking for another size or image starts a new drawing, and the old face
// stays until the new one lands. Main thread only, apart from drawTileFace().

#include <QBrush>
#include <QImage>
#include <QRectF>
#include <QSize>

#include <functional>
#include <memory>

namespace borealith::browser {

// The image scaled to fill a tile of `pixels`, centred and cropped, with corners of `radius`
// pixels cut with antialiasing; transparent outside them. Runs on any thread.
QImage drawTileFace(const QImage& image, QSize pixels, double radius);

// A brush painting `image` scaled to fill `target` (cropping the overflow), centred.
QBrush tileFillingBrush(const QImage& image, const QRectF& target);

class TileFace {
public:
    // Runs `drawing` off the main thread; the standard one queues it on TileFaceQueue::shared().
    // Whatever runs it, a drawing hands its face back through that queue's batched landing.
    using Start = std::function<void(std::function<void()> drawing)>;

    explicit TileFace(Start start = {});
    ~TileFace();
    TileFace(const TileFace&) = delete;
    TileFace& operator=(const TileFace&) = delete;

    // The face of `image` at `pixels` and `radius` when drawn; otherwise null, and its drawing is
    // started (once). `ready` runs on the main thread when it lands.
    const QImage* face(const QImage& image, QSize pixels, double radius, const std::function<void()>& ready);
    // The face drawn last for `image`, whatever its size: what a tile shows while the face of a
    // new size is being drawn. Null when none was drawn for this image.
    const QImage* latest(const QImage& image) const;
    // Forgets the face and ignores a drawing under way.
    void clear();
    bool isDrawing() const;

private:
    struct Key {
        qint64 image = 0;
        QSize pixels;
        double radius = 0;
        friend bool operator==(const Key&, const Key&) = default;
    };
    struct State;

    Start m_start;
    std::shared_ptr<State> m_state;
};

} // namespace borealith::browser
