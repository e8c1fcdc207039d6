// The library side of the content pane: the browser that shows the photos, the selection it
// marks, the actions it acts through, and the empty state and index progress over it.

#include "shell/ContentViewController.h"

#include "appcore/AppCommandContext.h"
#include "browser/BrowserActions.h"
#include "browser/DesktopWorkspace.h"
#include "browser/GridBrowserView.h"
#include "browser/LibraryModel.h"
#include "contactsheet/views/ContactSheetWindow.h"
#include "library/PhotoLibraryStore.h"
#include "shell/IndexProgressView.h"
#include "shell/LibraryEmptyState.h"

#include <QGridLayout>
#include <QHash>
#include <QPointer>
#include <QSet>

namespace borealith::shell {

namespace {

// A change detector over what the browser draws of each photo, in display order.
std::size_t photosSignature(const std::vector<photo::PhotoAsset>& photos)
{
    // Each photo is hashed into the running seed, so the same photos in another order give another
    // value. The id, pixel size and favourite flag count; a change to another field does not by
    // itself make applyCollection() refill the grid.
    std::size_t seed = photos.size();
    for (const photo::PhotoAsset& photo : photos)
        seed = qHashMulti(seed, photo.id, photo.metadata.pixelWidth, photo.metadata.pixelHeight, photo.isFavorite);
    return seed;
}

// Gives each kind of selection its own text, with the id included for directories and samples, so
// that two directories never share a key. A sample with the id beach becomes sample("beach").
QString textForm(const appcore::SidebarSelection& selection)
{
    using Kind = appcore::SidebarSelection::Kind;
    switch (selection.kind()) {
    case Kind::all: return QStringLiteral("all");
    case Kind::raw: return QStringLiteral("raw");
    case Kind::favorites: return QStringLiteral("favorites");
    case Kind::framed: return QStringLiteral("framed");
    case Kind::directory:
        return QStringLiteral("directory(") + selection.directoryID().toString(QUuid::WithoutBraces).toUpper() +
            QLatin1Char(')');
    case Kind::sample: return QStringLiteral("sample(\"") + selection.sampleID() + QStringLiteral("\")");
    }
    return {};
}

} // namespace

// Names what the pane is showing, so that a later call can tell whether it is still the same
// collection. The folder's id wins over its name: with an id set, a new name leaves the key as it
// was. Without one, the selection all and the folder name Trips give all|Trips.
QString ContentViewController::collectionKey(const appcore::SidebarSelection& selection,
                                             const std::optional<QUuid>& folder, const QString& folderName)
{
    return textForm(selection) + QLatin1Char('|') +
        (folder ? folder->toString(QUuid::WithoutBraces).toUpper() : folderName);
}

// Brings the grid in line with the model's visible photos. The collection key and the photo
// signature are compared with those of the last run and stored at once, so a run where neither has
// changed leaves the grid's photos alone but still prunes the selection and updates the command
// context.
void ContentViewController::applyCollection()
{
    const std::vector<photo::PhotoAsset> photos = m_model.visiblePhotos();
    library::PhotoLibraryStore& store = *m_model.stores().library;
    const QString key = collectionKey(m_model.selection(), store.selectedDirectoryID(), store.folderName());
    const bool collectionChanged = m_lastCollectionKey != key;
    m_lastCollectionKey = key;
    const std::size_t signature = photosSignature(photos);
    const bool photosChanged = signature != m_lastPhotosSignature;
    m_lastPhotosSignature = signature;
    m_model.displayMode(); // a change of mode brings the browser it needs

    // The grid serves every display mode until the spatial browser arrives.
    if (!m_grid) {
        m_grid = new browser::GridBrowserView(m_browserContainer);
        m_grid->setActions(makeBrowserActions());
        static_cast<QGridLayout*>(m_browserContainer->layout())->addWidget(m_grid, 0, 0);
        // A newly added widget is stacked above its siblings, so the empty state has to be lifted
        // over the grid again.
        m_emptyState->raise();
        m_grid->setPhotos(photos, false);
    } else if (photosChanged || collectionChanged) {
        // The key is tested as well as the photos, because two collections can hold the same ones:
        // if all photos are raw, going from all to raw changes only the key, and the grid still
        // has to hear of it.
        m_grid->setPhotos(photos, collectionChanged);
    }

    QList<QUuid> ids;
    ids.reserve(qsizetype(photos.size()));
    for (const photo::PhotoAsset& photo : photos) ids.push_back(photo.id);
    // Kept for applySelection(), which needs the number of shown photos without asking the model
    // for the list again.
    m_lastPhotoIDs = ids;
    // Has to run before syncCommandContext(), which reads the selected ids from the model and
    // publishes them.
    m_model.pruneSelection(QSet<QUuid>(ids.begin(), ids.end()));
    syncCommandContext(ids.size());
}

// Marks the model's selection in the grid and publishes it to the command context. Before the
// first applyCollection() there is no grid, and only the publishing is done.
void ContentViewController::applySelection()
{
    const QList<QUuid>& selected = m_model.selectedIDs();
    const bool selecting = m_model.isSelecting();
    if (m_grid) m_grid->setSelection(QSet<QUuid>(selected.begin(), selected.end()), selecting);
    syncCommandContext(m_lastPhotoIDs.size());
}

void ContentViewController::applyGridDensity()
{
    const library::PhotoGridDensity density = m_model.stores().commandContext->gridDensity();
    if (!m_lastAppliedDensity) { // the first run only records it
        m_lastAppliedDensity = density;
        return;
    }
    // With an unchanged density the grid keeps whatever row height it has at the moment, instead
    // of being put back to the preset.
    if (density == *m_lastAppliedDensity) return;
    m_lastAppliedDensity = density;
    if (!m_grid) return;
    switch (density) {
    case library::PhotoGridDensity::compact: m_grid->setRowHeight(140); break;
    case library::PhotoGridDensity::comfortable: m_grid->setRowHeight(200); break;
    case library::PhotoGridDensity::large: m_grid->setRowHeight(300); break;
    }
}

void ContentViewController::setBrowsersCovered(bool covered)
{
    if (m_grid) m_grid->setCoveredByStage(covered);
}

void ContentViewController::openContactSheet(const QList<QUuid>& photoIDs)
{
    contactsheet::openContactSheet(photoIDs, *m_model.stores().library, *m_model.stores().preferences, window());
}

// Builds the callbacks through which the grid acts on this pane, the model and the stores. Each
// one holds a QPointer instead of a bare this, so a callback that outlives the pane does nothing,
// or answers with false, an empty list or no photo.
browser::BrowserActions ContentViewController::makeBrowserActions()
{
    QPointer self(this);
    browser::BrowserActions actions;
    actions.open = [self](const QUuid& id, const QRectF& frame, const std::optional<QImage>& image) {
        if (self) self->openStage(id, frame, image);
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
        // Passes over an id the store does not know and a photo without a file URL.
        if (photo && photo->fileURL) browser::revealInFileManager({photo->filePath()});
    };
    actions.isSelecting = [self] { return self && self->m_model.isSelecting(); };
    actions.setSelection = [self](const QList<QUuid>& ids) {
        if (self) self->m_model.setSelection(ids);
    };
    actions.selectedIDs = [self] { return self ? self->m_model.selectedIDs() : QList<QUuid>(); };
    // Opens the same stage as the open action, but without a frame or an image to hand over.
    actions.openPhoto = [self](const QUuid& id) {
        if (self) self->openStage(id, std::nullopt, std::nullopt);
    };
    actions.beginSelection = [self](const QUuid& id) {
        // Toggling an id that is already selected would take it out, so only a new one is toggled.
        if (self && !self->m_model.selectedIDs().contains(id)) self->m_model.toggleSelection(id);
    };
    actions.startFraming = [self](const QList<QUuid>& ids) {
        // An empty list has to stop here, since first() needs an element and a batch of none has
        // nothing to edit.
        if (!self || ids.isEmpty()) return;
        appcore::AppCommandContext& context = *self->m_model.stores().commandContext;
        // Only asks for a route: one id leads to the editor, two or more to the batch editor.
        context.setRequestedRoute(ids.size() == 1 ? appcore::AppRoute::editor(ids.first())
                                                  : appcore::AppRoute::batchEditor(ids));
    };
    actions.openContactSheet = [self](const QList<QUuid>& ids) {
        if (self) self->openContactSheet(ids);
    };
    actions.setFavorite = [self](const QList<QUuid>& ids, bool wanted) {
        if (!self) return;
        library::PhotoLibraryStore& store = *self->m_model.stores().library;
        // The store is driven by toggling, so only photos whose flag differs are touched. With one
        // favourite and one other photo and wanted true, just the other is toggled; ids the store
        // does not know are skipped.
        for (const QUuid& id : ids)
            if (const auto photo = store.photo(id); photo && photo->isFavorite != wanted) store.toggleFavorite(id);
    };
    actions.photo = [self](const QUuid& id) -> std::optional<photo::PhotoAsset> {
        if (!self) return std::nullopt;
        return self->m_model.stores().library->photo(id);
    };
    return actions;
}

// Chooses what to show when no photo is visible, and shows the import progress independently of
// that choice.
void ContentViewController::applyEmptyStateAndProgress()
{
    library::PhotoLibraryStore& store = *m_model.stores().library;
    const bool hasVisible = !m_model.visiblePhotos().empty();
    const bool storeHasPhotos = !store.photos().empty();
    const bool importing = store.isImporting();
    const QString& query = m_model.query();

    // Stays empty when there are photos to show, and also during an import into an empty library
    // with no query; the empty state is then hidden.
    std::optional<LibraryEmptyState::Kind> kind;
    if (!hasVisible) {
        // The query is tested first, so a search without results is reported as such even if a
        // filter is set or the library is empty.
        if (!query.isEmpty())
            kind = LibraryEmptyState::Kind::search(query);
        else if (storeHasPhotos) {
            // The store has photos but none is visible, so the filter decides the message; filters
            // other than favorites and framed share the general one.
            switch (m_model.photoFilter()) {
            case library::PhotoLibraryFilter::favorites: kind = LibraryEmptyState::Kind::favorites(); break;
            case library::PhotoLibraryFilter::framed: kind = LibraryEmptyState::Kind::framed(); break;
            default: kind = LibraryEmptyState::Kind::filter(); break;
            }
        } else if (!importing)
            kind = LibraryEmptyState::Kind::library();
    }
    // The kind is set before the view is made visible, so it does not appear with the previous
    // message.
    if (kind) m_emptyState->setKind(*kind, !store.visibleSampleCollections().empty());
    m_emptyState->setVisible(kind.has_value());
    if (kind) m_emptyState->raise();

    if (importing) {
        m_progress->setProgress(store.indexingProgress());
        m_progress->show();
        // Runs on each pass during an import, after the progress view has its new value and is
        // shown.
        layoutFloatingViews();
    } else {
        m_progress->hide();
    }
}

} // namespace borealith::shell
