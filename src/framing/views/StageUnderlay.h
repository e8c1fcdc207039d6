#pragma once

// What lies beneath the stage, painted into an image while the photo flies.
//
// During a flight the backdrop fades over the library, which shows through the stage. Left to
// the window, every frame would repaint the whole library under the stage (its tiles, scroll bar
// and fades) before the stage paints over it. The stage paints opaque over this image instead:
// its parent and the siblings stacked below it, painted where it shows (not under the opaque
// photo, nor under an opaque backdrop) the first time it shows there, and one band of it afresh
// each frame, so that what changes beneath (a thumbnail arriving) shows within a few frames.
// Widgets stacked above the stage are not in it: the window paints them over the stage as
// before. The parent is taken to paint all of itself, as the panes that hold the stage do: what
// lies beneath the parent is not in the image. Main thread only.

#include <QImage>
#include <QPointer>
#include <QRect>
#include <QRegion>
#include <QWidget>

namespace borealith::framing {

class StageUnderlay {
public:
    // Bands the image is refreshed in, one a frame.
    static constexpr int kBands = 4;

    // Brings the image up to date where it shows (`shown`, the stage's coordinates) for `stage`:
    // paints what of that it does not hold yet (nothing, for another parent, geometry or pixel
    // ratio) and the next band afresh. False (and no image) when the stage has no parent.
    bool update(const QWidget& stage, const QRegion& shown);
    // At the stage's size and pixel ratio; null until update().
    const QImage& image() const { return m_image; }
    // Where the image holds what lies beneath (the stage's coordinates).
    const QRegion& painted() const { return m_painted; }
    // The next update paints whatever shows afresh; the image's pixels stay for it (a fresh
    // buffer costs a page fault for every 4 KiB on first touch).
    void invalidate();
    // Lets the image go.
    void clear();

private:
    // Paints `area` (the stage's coordinates) of what lies beneath the stage.
    void paint(const QWidget& stage, const QRegion& area);

    QImage m_image;
    QRegion m_painted;
    QPointer<const QWidget> m_parent;
    QRect m_geometry;
    int m_nextBand = 0;
};

} // namespace borealith::framing
