// The library side of the content pane: the library browser that shows the photos, the actions
// it acts through, and the empty state and index progress over it.

#include "shell/content/ContentViewController.h"

#include "appcore/AppCommandContext.h"
#include "browser/tiles/BrowserActions.h"
#include "browser/grid/GridBrowserView.h"
#include "browser/LibraryBrowserView.h"
#include "browser/model/LibraryModel.h"
#include "contactsheet/views/ContactSheetWindow.h"
#include "library/PhotoLibraryStore.h"
#include "shell/content/IndexProgressView.h"
#include "shell/content/LibraryEmptyState.h"

#include <QPointer>
#include <QSet>

namespace borealith::shell {

// One of the steps armed in armTokens. The stored ids are what the stage receives through its
// pane's shownPhotoIDs, in the order of the visible photos.
void ContentViewController::applyCollection()
{
    // The library browser feeds itself from the model; the pane keeps the shown ids for the stage.
    const std::vector<photo::PhotoAsset>& photos = m_model.visiblePhotos();
    QList<QUuid> ids;
    ids.reserve(qsizetype(photos.size()));
    for (const photo::PhotoAsset& photo : photos) ids.push_back(photo.id);
    m_lastPhotoIDs = ids;
    // Photos no longer visible leave the selection: with A, B and C selected and only A and C
    // shown, B is dropped.
    m_model.pruneSelection(QSet<QUuid>(ids.begin(), ids.end()));
}

// Reached through the stage pane's setLibraryCovered. It only informs the browser; hiding the
// whole container under the framing workspace is applyWorkspaceCover's work.
void ContentViewController::setBrowsersCovered(bool covered)
{
    m_browser->setCoveredByStage(covered);
}

// Gives the stage the tile's frame and image to close onto, or nothing when the browser has no
// snapshot for the photo.
std::optional<StageHost::CloseTarget> ContentViewController::tileOf(const QUuid& photoID)
{
    const auto snapshot = m_browser->transitionSnapshot(photoID);
    if (!snapshot) return std::nullopt;
    return StageHost::CloseTarget{snapshot->frame, snapshot->image};
}

void ContentViewController::openContactSheet(const QList<QUuid>& photoIDs)
{
    contactsheet::openContactSheet(photoIDs, *m_model.stores().library, *m_model.stores().preferences, window());
}

// buildView calls this before the constructor has created m_stage, and the context menus are set
// later still. The closures therefore look both up through self when invoked, and the ones that
// use the stage must not run during construction.
browser::BrowserActions ContentViewController::makeBrowserActions()
{
    // The pointer turns null once the pane is destroyed. The closures test it first, and those
    // that return a value then give false, an empty list, nullopt or a null menu.
    QPointer self(this);
    browser::BrowserActions actions;
    actions.open = [self](const QUuid& id, const QRectF& frame, const std::optional<QImage>& image) {
        // Passes on the tile's frame and image, unlike openPhoto below, which opens the stage with
        // neither.
        if (self) self->m_stage->open(id, frame, image);
    };
    actions.toggleSelection = [self](const QUuid& id) {
        if (self) self->m_model.toggleSelection(id);
    };
    actions.extendSelection = [self](const QUuid& id) {
        if (self) self->m_model.extendSelection(id);
    };
    actions.toggleFavorite = [self](const QUuid& id) {
        if (self) self->m_model.stores().library->toggleFavorite(id);
    };
    actions.revealInFinder = [self](const QUuid& id) {
        if (!self) return;
        const auto photo = self->m_model.stores().library->photo(id);
        if (photo && photo->fileURL) self->m_model.revealInFileManager({photo->filePath()});
    };
    actions.isSelecting = [self] { return self && self->m_model.isSelecting(); };
    actions.setSelection = [self](const QList<QUuid>& ids) {
        if (self) self->m_model.setSelection(ids);
    };
    actions.selectedIDs = [self] { return self ? self->m_model.selectedIDs() : QList<QUuid>(); };
    actions.openPhoto = [self](const QUuid& id) {
        if (self) self->m_stage->open(id, std::nullopt, std::nullopt);
    };
    actions.beginSelection = [self](const QUuid& id) {
        // The model call is a toggle, so a photo that is already selected must be left out or it
        // would be deselected.
        if (self && !self->m_model.selectedIDs().contains(id)) self->m_model.toggleSelection(id);
    };
    actions.startFraming = [self](const QList<QUuid>& ids) {
        if (!self || ids.isEmpty()) return;
        appcore::AppCommandContext& context = *self->m_model.stores().commandContext;
        // The route is only requested here; applyRoute takes it up and enters framing. One id
        // becomes an editor route, which is ignored while a framing session exists; 3 ids become a
        // batch route, which leaves the present framing first.
        context.setRequestedRoute(ids.size() == 1 ? appcore::AppRoute::editor(ids.first())
                                                  : appcore::AppRoute::batchEditor(ids));
    };
    actions.openContactSheet = [self](const QList<QUuid>& ids) {
        if (self) self->openContactSheet(ids);
    };
    actions.setFavorite = [self](const QList<QUuid>& ids, bool wanted) {
        if (!self) return;
        library::PhotoLibraryStore& store = *self->m_model.stores().library;
        // Ids the store does not know are skipped, and photos already in the wanted state are not
        // toggled, since that would reverse them.
        for (const QUuid& id : ids)
            if (const auto photo = store.photo(id); photo && photo->isFavorite != wanted) store.toggleFavorite(id);
    };
    actions.photo = [self](const QUuid& id) -> std::optional<photo::PhotoAsset> {
        if (!self) return std::nullopt;
        return self->m_model.stores().library->photo(id);
    };
    actions.photoMenu = [self](const QList<QUuid>& ids, QWidget* parent) -> std::unique_ptr<QMenu> {
        if (!self || !self->m_contextMenus.photos) return nullptr;
        return self->m_contextMenus.photos(ids, parent);
    };
    return actions;
}

// Chooses at most one reason for an empty wall, then shows or hides the index progress
// independently of it. It runs as an armed token and again when the stage closes.
void ContentViewController::applyEmptyStateAndProgress()
{
    library::PhotoLibraryStore& store = *m_model.stores().library;
    const bool hasVisible = !m_model.visiblePhotos().empty();
    const bool storeHasPhotos = !store.photos().empty();
    const bool importing = store.isImporting();
    const QString& query = m_model.query();

    std::optional<LibraryEmptyState::Kind> kind;
    if (!hasVisible) {
        // A search takes precedence over the filter: with both a query and the favourites filter
        // active, the empty state speaks of the search.
        if (!query.isEmpty())
            kind = LibraryEmptyState::Kind::search(query);
        else if (storeHasPhotos) {
            switch (m_model.photoFilter()) {
            case library::PhotoLibraryFilter::favorites: kind = LibraryEmptyState::Kind::favorites(); break;
            case library::PhotoLibraryFilter::framed: kind = LibraryEmptyState::Kind::framed(); break;
            default: kind = LibraryEmptyState::Kind::filter(); break;
            }
        } else if (!importing && store.directories().empty()) {
            // Only a library without folders asks for one: with folders, the one on its way in
            // (shown in place of one just removed, or not reachable) shows its own wall.
            kind = LibraryEmptyState::Kind::library();
        }
    }
    // The kind is set only when there is one; otherwise the view is just hidden. The second
    // argument tells it whether the store has sample collections to show.
    if (kind) m_emptyState->setKind(*kind, !store.visibleSampleCollections().empty());
    m_emptyState->setVisible(kind.has_value());
    if (kind) m_emptyState->raise();

    if (importing) {
        // The progress is set before the layout, because layoutFloatingViews fits the view to its
        // content and centres it by the resulting width.
        m_progress->setProgress(store.indexingProgress());
        m_progress->show();
        layoutFloatingViews();
    } else {
        m_progress->hide();
    }
}

} // namespace borealith::shell
