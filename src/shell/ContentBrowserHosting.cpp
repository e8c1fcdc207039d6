// The library side of the content pane: which photos the browser shows, the selection it
// marks, and the empty state and index progress over it.

#include "shell/ContentViewController.h"

#include "appcore/AppCommandContext.h"
#include "browser/LibraryModel.h"
#include "library/PhotoLibraryStore.h"
#include "shell/IndexProgressView.h"
#include "shell/LibraryEmptyState.h"

#include <QHash>
#include <QSet>

namespace borealith::shell {

namespace {

// A change detector over what the browser draws of each photo, in display order.
std::size_t photosSignature(const std::vector<photo::PhotoAsset>& photos)
{
    std::size_t seed = photos.size();
    for (const photo::PhotoAsset& photo : photos) {
        seed = qHashMulti(seed, photo.id, photo.metadata.pixelWidth, photo.metadata.pixelHeight, photo.isFavorite);
    }
    return seed;
}

} // namespace

void ContentViewController::applyCollection()
{
    const std::vector<photo::PhotoAsset> photos = m_model.visiblePhotos();
    const std::size_t signature = photosSignature(photos);
    m_lastPhotosSignature = signature;

    QList<QUuid> ids;
    ids.reserve(qsizetype(photos.size()));
    for (const photo::PhotoAsset& photo : photos) ids.push_back(photo.id);
    m_lastPhotoIDs = ids;
    m_model.pruneSelection(QSet<QUuid>(ids.begin(), ids.end()));
    syncCommandContext(ids.size());
}

void ContentViewController::applySelection()
{
    m_model.selectedIDs();
    m_model.isSelecting();
    syncCommandContext(m_lastPhotoIDs.size());
}

void ContentViewController::applyEmptyStateAndProgress()
{
    library::PhotoLibraryStore& store = *m_model.stores().library;
    const bool hasVisible = !m_model.visiblePhotos().empty();
    const bool storeHasPhotos = !store.photos().empty();
    const bool importing = store.isImporting();
    const QString& query = m_model.query();

    std::optional<LibraryEmptyState::Kind> kind;
    if (!hasVisible) {
        if (!query.isEmpty())
            kind = LibraryEmptyState::Kind::search(query);
        else if (storeHasPhotos) {
            switch (m_model.photoFilter()) {
            case library::PhotoLibraryFilter::favorites: kind = LibraryEmptyState::Kind::favorites(); break;
            case library::PhotoLibraryFilter::framed: kind = LibraryEmptyState::Kind::framed(); break;
            default: kind = LibraryEmptyState::Kind::filter(); break;
            }
        } else if (!importing)
            kind = LibraryEmptyState::Kind::library();
    }
    if (kind) m_emptyState->setKind(*kind, !store.visibleSampleCollections().empty());
    m_emptyState->setVisible(kind.has_value());

    if (importing) {
        m_progress->setProgress(store.indexingProgress());
        m_progress->show();
        layoutFloatingViews();
    } else {
        m_progress->hide();
    }
}

} // namespace borealith::shell
