// Storage figures and maintenance actions of the settings page.
#include "library/PhotoLibraryStore.h"

#include <QPointer>

namespace borealith::library {

// Each call takes a new ticket and compares it after every wait, so a slow older call cannot
// overwrite newer figures. If call 1 is still counting when call 2 raises the ticket to 2, call 1
// resumes, finds 1 != 2 and publishes nothing more.
QCoro::Task<void> PhotoLibraryStore::refreshStorageStats()
{
    QPointer<PhotoLibraryStore> self(this);
    const quint64 ticket = ++m_storageRefreshTicket;
    // The self test must stay first: once the store is gone, reading m_storageRefreshTicket would
    // touch freed memory.
    const auto superseded = [&] { return !self || ticket != m_storageRefreshTicket; };
    auto counting = m_services.indexStore->storageStats();
    PhotoIndexStorageStats index = co_await std::move(counting);
    if (superseded()) co_return;
    m_indexStorageStats.set(index);
    // Without a thumbnail cache the index figures are still published and the thumbnail figures
    // stay as they were.
    if (!m_services.thumbnailCache) co_return;
    auto measuring = m_services.thumbnailCache->diskStats();
    imaging::PhotoThumbnailCacheStats thumbnails = co_await std::move(measuring);
    if (superseded()) co_return;
    m_thumbnailCacheStats.set(thumbnails);
}

QCoro::Task<void> PhotoLibraryStore::clearThumbnailCache()
{
    QPointer<PhotoLibraryStore> self(this);
    // Having no cache counts as a failure, so the user gets the "cannot clear" message.
    bool cleared = static_cast<bool>(m_services.thumbnailCache);
    if (cleared) {
        try {
            auto clearing = m_services.thumbnailCache->removeAll();
            co_await std::move(clearing);
        } catch (const std::exception&) {
            cleared = false;
        }
    }
    if (!self) co_return;
    m_storageActionMessage.set(cleared ? QStringLiteral("缩略图缓存已清除。") : QStringLiteral("无法清除缩略图缓存。"));
    auto refreshing = refreshStorageStats();
    co_await std::move(refreshing);
}

QCoro::Task<void> PhotoLibraryStore::clearIndexFiles()
{
    QPointer<PhotoLibraryStore> self(this);
    bool cleared = true;
    try {
        auto clearing = m_services.indexStore->removeAllIndexes();
        co_await std::move(clearing);
    } catch (const std::exception&) {
        cleared = false;
    }
    if (!self) co_return;
    m_storageActionMessage.set(cleared ? QStringLiteral("索引文件已清除；下次打开目录时将自动重建。")
                                       : QStringLiteral("无法清除索引文件。"));
    // The figures are read again after a failure too, so the page shows what is really stored.
    auto refreshing = refreshStorageStats();
    co_await std::move(refreshing);
}

QCoro::Task<std::optional<QString>> PhotoLibraryStore::prepareIndexStoragePath()
{
    QPointer<PhotoLibraryStore> self(this);
    try {
        auto preparing = m_services.indexStore->ensureRootDirectory();
        // Awaiting inside the try brings a failure of the task to the handler below instead of to
        // the caller.
        co_return co_await std::move(preparing);
    } catch (const std::exception&) {
        if (self) m_storageActionMessage.set(QStringLiteral("无法打开索引存储位置。"));
        co_return std::nullopt;
    }
}

} // namespace borealith::library
