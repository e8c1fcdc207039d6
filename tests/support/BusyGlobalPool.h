#pragma once

// Keeps the global pool's one thread busy while this thread paints, and tells whether the
// painting had to wait for it: work handed to the pool queues behind the busy thread until the
// pool gives up waiting for the painting to finish first. Qt 6.4's raster engine hands a blend of
// 96 or more spans to that pool; painting code meant for the main thread must not.
//
//   BusyGlobalPool pool(3s);
//   painter.fillPath(path, colour);
//   EXPECT_FALSE(pool.paintingWaited());
//   EXPECT_FALSE(renderWaitsForThePool(button, 2.0));

#include "platform/tasks/PaintingPool.h"

#include <QImage>
#include <QSemaphore>
#include <QThreadPool>
#include <QWidget>

#include <chrono>

namespace borealith::testing {

class BusyGlobalPool {
public:
    explicit BusyGlobalPool(std::chrono::milliseconds patience)
        : m_threads(freeGlobalPoolThreads())
    {
        QThreadPool::globalInstance()->setMaxThreadCount(1);
        QThreadPool::globalInstance()->start([this, patience] {
            m_started.release();
            m_outwaited = !m_finished.tryAcquire(1, int(patience.count()));
            m_done.release();
        });
        m_started.acquire();
    }
    ~BusyGlobalPool() { QThreadPool::globalInstance()->setMaxThreadCount(m_threads); }

    // Call once the painting is done.
    bool paintingWaited()
    {
        m_finished.release();
        m_done.acquire();
        return m_outwaited;
    }

private:
    // The painting threads hold threads of the pool while they have work, and grow it once.
    static int freeGlobalPoolThreads()
    {
        platform::paintingPool().releaseThreads();
        return QThreadPool::globalInstance()->maxThreadCount();
    }

    int m_threads;
    QSemaphore m_started;
    QSemaphore m_finished;
    QSemaphore m_done;
    bool m_outwaited = false;
};

// Renders `widget` at `devicePixelRatio` while the pool is busy: whether its painting waited.
inline bool renderWaitsForThePool(QWidget& widget, double devicePixelRatio)
{
    using namespace std::chrono_literals;
    QImage image(widget.size() * devicePixelRatio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(devicePixelRatio);
    image.fill(Qt::white);
    BusyGlobalPool pool(3s);
    widget.render(&image);
    return pool.paintingWaited();
}

} // namespace borealith::testing
