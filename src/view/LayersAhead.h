#pragma once

// Internal: the offscreen layers of one paint (compositing groups, blurs, masks, antialiased
// clips) painted on the painting pool while the painter paints what lies under them. A layer
// reads nothing of the paint but its subtree, the transform, the render hints and the device, so
// it comes out the same on any thread; the painter takes one only where all of those match.
// Layers that hold text stay with the painting thread: shaped text belongs to the thread that
// shaped it. Layers inside layers are left to whoever paints the outer one.

#include "view/Layout.h"
#include "view/Painter.h"

#include <QPainter>
#include <QRect>
#include <QTransform>

#include <memory>
#include <optional>
#include <vector>

namespace borealith::view {

class LayersAhead {
public:
    // Starts a job on the painting pool for each layer that painting `root` through `toDevice`
    // with `hints` into `deviceRect` will ask for.
    LayersAhead(const LayoutBox& root, const QTransform& toDevice, QPainter::RenderHints hints, QRect deviceRect);
    // Waits for the jobs that have started; the others never paint.
    ~LayersAhead();
    LayersAhead(const LayersAhead&) = delete;
    LayersAhead& operator=(const LayersAhead&) = delete;

    // The layer of `box` when it was prepared for this transform, hints and device: finished by
    // its job, waited for, or painted now on this thread when no job has started it.
    std::optional<Painter::Layer> take(const LayoutBox& box, const QTransform& toDevice, QPainter::RenderHints hints,
                                       QRect deviceRect);

    // How many layers were handed out (tests).
    size_t size() const { return jobs_.size(); }

private:
    struct Job;
    void prepare(const LayoutBox& box, const QTransform& toDevice);

    QPainter::RenderHints hints_;
    QRect deviceRect_;
    std::vector<std::shared_ptr<Job>> jobs_;
};

} // namespace borealith::view
