#pragma once

// What a framing session needs of the photo library: a photo by id, its metadata loaded on
// demand, and the framed mark recorded after an export. The app answers with its library store
// (LibraryStoreFraming); tests answer with a table of photos.

#include "photo/PhotoAsset.h"

#include <QUuid>

#include <qcoro/qcorotask.h>

#include <optional>

namespace borealith::library {
class PhotoLibraryStore;
}

namespace borealith::framing {

class FramingLibrary {
public:
    virtual ~FramingLibrary() = default;

    // A copy of the library's photo, or none when the library does not hold it (main thread).
    virtual std::optional<photo::PhotoAsset> photo(const QUuid& id) const = 0;
    // Makes sure the photo's metadata has been read; never throws. Look the photo up again after.
    virtual QCoro::Task<void> loadMetadata(QUuid id) = 0;
    // Records that the photo was exported framed; reports its own failures, never throws.
    virtual QCoro::Task<void> markFramed(photo::PhotoAsset photo) = 0;
    // True when `path` is a file of the library (main thread), which no export may replace. A
    // library of loose photos holds no other file than them.
    virtual bool holdsFile(const QString& /*path*/) const { return false; }
};

// The library store of the app behind the session's interface.
class LibraryStoreFraming final : public FramingLibrary {
public:
    explicit LibraryStoreFraming(library::PhotoLibraryStore& store) : m_store(store) {}

    std::optional<photo::PhotoAsset> photo(const QUuid& id) const override;
    QCoro::Task<void> loadMetadata(QUuid id) override;
    QCoro::Task<void> markFramed(photo::PhotoAsset photo) override;
    bool holdsFile(const QString& path) const override;

private:
    library::PhotoLibraryStore& m_store;
};

} // namespace borealith::framing
