#include "platform/tasks/PaintingPool.h"

#include <QThreadPool>

namespace borealith::platform {

QThreadPool& paintingPool()
{
    static QThreadPool* const pool = [] {
        QThreadPool* global = QThreadPool::globalInstance();
        global->setMaxThreadCount(global->maxThreadCount() + kPaintingThreads);
        // Qt keeps fonts and glyph caches per thread: a thread ended after a pause would take a
        // warmed thread's caches with it, and the next preview would set them up again.
        global->setExpiryTimeout(-1);
        return global;
    }();
    return *pool;
}

} // namespace borealith::platform
