#include "view/LayersAhead.h"

#include "view/NodeImpl.h"

#include "platform/tasks/PaintingPool.h"

#include <QImage>
#include <QThreadPool>

#include <condition_variable>
#include <exception>
#include <mutex>

namespace borealith::view {

namespace {

bool holdsText(const LayoutBox& box)
{
    if (box.text) return true;
    for (const LayoutBox& child : box.children) {
        if (holdsText(child)) return true;
    }
    return false;
}

// QTransform's own comparison is fuzzy; a layer painted for a transform a hair away from the
// painter's would not be the layer the painter makes.
bool sameTransform(const QTransform& a, const QTransform& b)
{
    return a.m11() == b.m11() && a.m12() == b.m12() && a.m13() == b.m13() && a.m21() == b.m21() &&
        a.m22() == b.m22() && a.m23() == b.m23() && a.m31() == b.m31() && a.m32() == b.m32() && a.m33() == b.m33();
}

} // namespace

struct LayersAhead::Job {
    const LayoutBox* box;
    QTransform toDevice;
    std::mutex mutex;
    std::condition_variable made;
    bool started = false;
    bool ready = false;
    Painter::Layer layer;
    std::exception_ptr error;

    // Claims the job for the calling thread; false when another thread has it already.
    bool claim()
    {
        const std::lock_guard lock(mutex);
        return !std::exchange(started, true);
    }

    // Paints the claimed layer with a painter in the state the paint will be in when it gets there.
    void paint(QPainter::RenderHints hints, QRect deviceRect)
    {
        Painter::Layer painted;
        std::exception_ptr thrown;
        try {
            QImage device(1, 1, QImage::Format_ARGB32_Premultiplied); // the layer has an image of its own
            QPainter qpainter(&device);
            qpainter.setRenderHints(hints);
            qpainter.setTransform(toDevice);
            Painter painter(qpainter, deviceRect);
            painted = box->node->makeLayer(*box, painter);
        } catch (...) {
            thrown = std::current_exception();
        }
        {
            const std::lock_guard lock(mutex);
            layer = std::move(painted);
            error = thrown;
            ready = true;
        }
        made.notify_all();
    }

    void waitUntilReady()
    {
        std::unique_lock lock(mutex);
        made.wait(lock, [this] { return ready; });
    }
};

LayersAhead::LayersAhead(const LayoutBox& root, const QTransform& toDevice, QPainter::RenderHints hints,
                         QRect deviceRect)
    : hints_(hints),
      deviceRect_(deviceRect)
{
    prepare(root, toDevice);
}

LayersAhead::~LayersAhead()
{
    // A job left waiting for a thread must not reach boxes that are gone by then.
    for (const std::shared_ptr<Job>& job : jobs_) {
        if (!job->claim()) job->waitUntilReady();
    }
}

void LayersAhead::prepare(const LayoutBox& box, const QTransform& toDevice)
{
    if (box.node && box.node->paintsThroughLayer()) {
        if (holdsText(box)) return;
        auto job = std::make_shared<Job>();
        job->box = &box;
        job->toDevice = toDevice;
        jobs_.push_back(job);
        platform::paintingPool().start([job, hints = hints_, deviceRect = deviceRect_] {
            if (job->claim()) job->paint(hints, deviceRect);
        });
        return;
    }
    const std::optional<QTransform> drawing = drawingTransform(box);
    const QTransform childrenToDevice = drawing ? *drawing * toDevice : toDevice;
    for (const LayoutBox& child : box.children) prepare(child, childrenToDevice);
}

std::optional<Painter::Layer> LayersAhead::take(const LayoutBox& box, const QTransform& toDevice,
                                                QPainter::RenderHints hints, QRect deviceRect)
{
    if (hints != hints_ || deviceRect != deviceRect_) return std::nullopt;
    for (const std::shared_ptr<Job>& job : jobs_) {
        if (job->box != &box || !sameTransform(job->toDevice, toDevice)) continue;
        if (job->claim()) job->paint(hints_, deviceRect_);
        job->waitUntilReady();
        if (job->error) std::rethrow_exception(job->error);
        return job->layer;
    }
    return std::nullopt;
}

} // namespace borealith::view
