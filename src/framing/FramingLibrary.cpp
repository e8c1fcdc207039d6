#include "framing/FramingLibrary.h"

#include "library/PhotoLibraryStore.h"

namespace borealith::framing {

std::optional<photo::PhotoAsset> LibraryStoreFraming::photo(const QUuid& id) const
{
    return m_store.photo(id);
}

QCoro::Task<void> LibraryStoreFraming::loadMetadata(QUuid id)
{
    auto load = m_store.loadMetadata(id);
    co_await std::move(load);
}

QCoro::Task<void> LibraryStoreFraming::markFramed(photo::PhotoAsset photo)
{
    // The store shows its own message when the receipt cannot be saved.
    auto mark = m_store.markFramed(photo.id);
    co_await std::move(mark);
}

bool LibraryStoreFraming::holdsFile(const QString& path) const
{
    return m_store.holdsFile(path);
}

} // namespace borealith::framing
