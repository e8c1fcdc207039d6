#include "platform/tasks/PaintingPool.h"

#include <QThreadPool>

namespace borealith::platform {

QThreadPool& paintingPool()
{
    static QThreadPool* const pool = [] {
        QThreadPool* global = QThreadPool::globalInstance();
        global->setMaxThreadCount(global->maxThreadCount() + kPaintingThreads);
        return global;
    }();
    return *pool;
}

} // namespace borealith::platform
