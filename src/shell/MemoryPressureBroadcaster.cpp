#include "shell/MemoryPressureBroadcaster.h"

#include "imaging/PhotoPreviewCache.h"
#include "imaging/PhotoThumbnailCache.h"
#include "platform/memorypressure/MemoryPressureSource.h"
#include "platform/memorypressure/ReleaseFreedMemory.h"
#include "platform/tasks/MainThread.h"
#include "ui/application/AppNotifications.h"

#include <QThreadPool>

namespace borealith::shell {

MemoryPressureBroadcaster::MemoryPressureBroadcaster(platform::MemoryPressureSource& source,
                                                     std::function<void()> purgeCaches)
    : m_source(source),
      m_purgeCaches(std::move(purgeCaches))
{}

MemoryPressureBroadcaster::~MemoryPressureBroadcaster()
{
    if (m_handlerID) m_source.removeHandler(m_handlerID);
}

MemoryPressureBroadcaster& MemoryPressureBroadcaster::shared()
{
    static auto* broadcaster = new MemoryPressureBroadcaster(platform::MemoryPressureSource::shared(), [] {
        imaging::PhotoThumbnailCache::shared().purgeMemory();
        imaging::PhotoPreviewCache::shared().purgeMemory();
        // The allocator keeps what a batch export freed for the next one; the system needs it now.
        platform::releaseFreedMemory();
    });
    return *broadcaster;
}

void MemoryPressureBroadcaster::start()
{
    if (m_handlerID) return;
    // The source calls from its polling thread; the announcement belongs to the main thread.
    m_handlerID = m_source.addHandler(
        [this](platform::MemoryPressureLevel) { platform::postToMainThread([this] { handleEvent(); }); });
}

void MemoryPressureBroadcaster::handleEvent()
{
    platform::assertMainThread();
    Q_EMIT ui::AppNotifications::shared().memoryPressure();
    if (m_purgeCaches) QThreadPool::globalInstance()->start(m_purgeCaches);
}

} // namespace borealith::shell
