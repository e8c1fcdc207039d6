/*
 * Joins the photo grid, the spatial browser (canvas and infinity modes), the header, the footer
 * and the edge fades into one widget driven by the library model. Model state flows down through
 * the apply functions registered in `m_tokens`. User input flows back through `BrowserActions` and
 * the header and footer callbacks, which change the model or call the host. `applyPhotos` is the
 * centre: it compares the model with what was last shown and passes on only what differs. Both
 * browsers exist for the widget's whole life and one of them is hidden.
 */
#include "browser/LibraryBrowserView.h"

#include "browser/spatial/CanvasLayoutStore.h"
#include "browser/grid/GridBrowserView.h"
#include "browser/chrome/LibraryFooterView.h"
#include "browser/chrome/LibraryHeaderView.h"
#include "browser/model/LibraryModel.h"
#include "browser/spatial/SpatialBrowserView.h"
#include "appcore/AppPreferences.h"
#include "l10n/AppL10n.h"
#include "l10n/CountText.h"
#include "library/PhotoLibraryStore.h"
#include "platform/tasks/Detach.h"
#include "ui/controls/ActionButton.h"
#include "ui/controls/ChromeButton.h"

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPointer>

#include <cmath>

namespace borealith::browser {

namespace {

// A change detector over what the browsers draw of each photo, in display order.
std::size_t photosSignature(const std::vector<photo::PhotoAsset>& photos)
{
    // Each photo's hash is seeded with the previous result, so swapping two photos changes the
    // outcome as much as editing one. A missing modification date counts as -1. Changes to fields
    // outside this list do not alter the signature, so a new field that the tiles draw has to be
    // added here to reach the browsers.
    std::size_t seed = photos.size();
    for (const photo::PhotoAsset& photo : photos)
        seed = qHashMulti(seed, photo.id, photo.metadata.pixelWidth, photo.metadata.pixelHeight, photo.isFavorite,
                          photo.hasFrame,
                          photo.sourceModifiedAt ? photo.sourceModifiedAt->secondsSinceReferenceDate : -1.0);
    return seed;
}

QString sidebarKey(const appcore::SidebarSelection& selection)
{
    using Kind = appcore::SidebarSelection::Kind;
    // The prefixes keep a folder's id and a sample's id from ever giving the same key.
    switch (selection.kind()) {
    case Kind::all: return QStringLiteral("all");
    case Kind::raw: return QStringLiteral("raw");
    case Kind::favorites: return QStringLiteral("favorites");
    case Kind::framed: return QStringLiteral("framed");
    case Kind::directory: return QStringLiteral("directory:") + selection.directoryID().toString(QUuid::WithoutBraces);
    case Kind::sample: return QStringLiteral("sample:") + selection.sampleID();
    }
    return {};
}

std::optional<SpatialBrowserMode> spatialMode(LibraryDisplayMode mode)
{
    // An empty result stands for the grid; `applyPhotos` uses it as the test for which of the two
    // browsers to show.
    switch (mode) {
    case LibraryDisplayMode::grid: return std::nullopt;
    case LibraryDisplayMode::canvas: return SpatialBrowserMode::canvas;
    case LibraryDisplayMode::infinity: return SpatialBrowserMode::infinity;
    }
    return std::nullopt;
}

} // namespace

LibraryBrowserView::LibraryBrowserView(LibraryModel& model, QWidget* parent, LibraryBrowserOptions options)
    : QWidget(parent),
      m_model(model),
      m_canvasLayout(options.canvasLayout ? *options.canvasLayout : CanvasLayoutStore::shared())
{
    setObjectName(QStringLiteral("library-browser"));
    GridBrowserOptions gridOptions;
    gridOptions.preferences = &model.gridPreferences();
    gridOptions.clock = options.clock;
    gridOptions.tiles = options.tiles;
    m_grid = new GridBrowserView(this, gridOptions);
    SpatialBrowserOptions spatialOptions;
    spatialOptions.clock = options.clock;
    spatialOptions.tiles = options.tiles;
    spatialOptions.launchArguments = model.stores().launchArguments;
    if (options.cameras) spatialOptions.cameras.emplace(*options.cameras);
    m_spatial = new SpatialBrowserView(this, spatialOptions);
    // The grid is the one on show until `applyPhotos` switches to a spatial mode.
    m_spatial->hide();
    m_topFade = new EdgeFadeView(EdgeFadeView::Edge::top, this);
    m_bottomFade = new EdgeFadeView(EdgeFadeView::Edge::bottom, this);
    m_header = new LibraryHeaderView(this, options.clock ? *options.clock : platform::Clock::system());
    m_footer = new LibraryFooterView(this);
    m_header->stackUnder(m_grid); // read first, as it stands above the photos
    installHeader();
    installFooter();
    // Fills in the model's own behaviour, so that clicks and menus work before the host supplies
    // its actions.
    setActions({});

    // The callback holds a guarded pointer and does nothing once this view is gone.
    QPointer<LibraryBrowserView> self(this);
    m_spatial->onCentersChanged = [self](const SpatialCenters& centers) {
        if (self) self->m_canvasLayout.mergeCenters(centers);
    };
    // Registered last because these functions use the browsers, the header and the footer, which
    // must exist by then. Each covers one concern, so a change of selection, say, need not redo
    // the photo list.
    m_tokens.emplace_back([this] { applyPhotos(); });
    m_tokens.emplace_back([this] { applySelection(); });
    m_tokens.emplace_back([this] { applyChromeVisibility(); });
    m_tokens.emplace_back([this] { applyHeader(); });
    m_tokens.emplace_back([this] { applyLanguage(); });
    m_tokens.emplace_back([this] {
        const std::optional<QUuid>& current = m_model.currentPhotoID();
        m_grid->setCurrentPhoto(current);
        m_spatial->setCurrentPhoto(current);
    });
}

LibraryBrowserView::~LibraryBrowserView()
{
    // Ends the registrations while the child widgets still exist; Qt deletes those later, in the
    // base destructor, and an apply function running then would reach deleted widgets.
    m_tokens.clear();
}

void LibraryBrowserView::setActions(BrowserActions actions)
{
    // The callbacks capture the model, not this view, since copies of them are handed to both
    // browsers.
    LibraryModel* model = &m_model;
    // What the model does by itself, unless the host says otherwise.
    const BrowserActions defaults;
    // `std::function` objects cannot be compared with each other, so the type of the stored
    // callable is compared instead. A field the host left alone has the same type as in
    // `defaults`, whether that is a built-in lambda or nothing at all; a lambda from the host has
    // a type of its own and is kept.
    if (actions.toggleSelection.target_type() == defaults.toggleSelection.target_type())
        actions.toggleSelection = [model](const QUuid& id) { model->toggleSelection(id); };
    if (actions.extendSelection.target_type() == defaults.extendSelection.target_type())
        actions.extendSelection = [model](const QUuid& id) { model->extendSelection(id); };
    if (actions.isSelecting.target_type() == defaults.isSelecting.target_type())
        actions.isSelecting = [model] { return model->isSelecting(); };
    if (actions.setSelection.target_type() == defaults.setSelection.target_type())
        actions.setSelection = [model](const QList<QUuid>& ids) { model->setSelection(ids); };
    if (actions.selectedIDs.target_type() == defaults.selectedIDs.target_type())
        actions.selectedIDs = [model] { return model->selectedIDs(); };
    if (actions.beginSelection.target_type() == defaults.beginSelection.target_type())
        actions.beginSelection = [model](const QUuid& id) {
            // Both calls are toggles, hence the checks: without them, starting on a photo that is
            // already selected would deselect it, and starting during a selection would end the
            // selection mode.
            if (!model->isSelecting()) model->toggleSelectionMode();
            if (!model->selectedIDs().contains(id)) model->toggleSelection(id);
        };
    if (actions.photo.target_type() == defaults.photo.target_type())
        actions.photo = [model](const QUuid& id) { return model->stores().library->photo(id); };
    if (actions.language.target_type() == defaults.language.target_type())
        actions.language = [model] { return model->language(); };
    if (actions.setCurrentPhoto.target_type() == defaults.setCurrentPhoto.target_type())
        actions.setCurrentPhoto = [model](const QUuid& id) { model->setCurrentPhotoID(id); };
    // This view keeps a copy for the footer's framing and contact sheet buttons.
    m_actions = actions;
    m_grid->setActions(actions);
    m_spatial->setActions(std::move(actions));
}

void LibraryBrowserView::installHeader()
{
    LibraryModel* model = &m_model;
    m_header->modeSwitcher()->onSelect = [this](LibraryDisplayMode mode) {
        // `m_chrome` is read at the moment of the click, so a handler set after construction still
        // takes effect. Without one the model's mode is changed directly.
        if (m_chrome.chooseMode)
            m_chrome.chooseMode(mode);
        else
            m_model.setDisplayMode(mode);
    };
    m_header->onQueryChange = [model](const QString& query) { model->setQuery(query); };
    m_header->infoButton()->setOnClick([model] { model->setInspectorVisible(!model->isInspectorVisible()); });
    m_header->filterButton()->setMenuProvider([this] { return chromeMenu(&ChromeCommands::filterMenu); });
}

void LibraryBrowserView::installFooter()
{
    LibraryModel* model = &m_model;
    m_footer->shuffleButton()->setOnClick([model] { model->shufflePhotos(); });
    m_footer->zoomButton()->setMenuProvider([this] { return chromeMenu(&ChromeCommands::zoomMenu); });
    m_footer->layoutButton()->setMenuProvider([this] { return chromeMenu(&ChromeCommands::layoutMenu); });
    m_footer->sortButton()->setMenuProvider([this] { return chromeMenu(&ChromeCommands::sortMenu); });
    connect(m_footer->batchButton(), &QAbstractButton::clicked, this, [this] {
        const QList<QUuid> selected = m_model.selectedIDs();
        // Framing is not started for an empty selection, whereas the contact sheet action below is
        // called with whatever is selected, even an empty list.
        if (!selected.isEmpty()) m_actions.startFraming(selected);
    });
    connect(m_footer->contactSheetButton(), &QAbstractButton::clicked, this,
            [this] { m_actions.openContactSheet(m_model.selectedIDs()); });
    connect(m_footer->doneButton(), &QAbstractButton::clicked, this, [this] {
        // The toggle would start a selection if none were in progress, so it is called only to end
        // one.
        if (m_model.isSelecting()) m_model.toggleSelectionMode();
    });
}

std::unique_ptr<QMenu> LibraryBrowserView::chromeMenu(const ChromeCommands::Menu ChromeCommands::*menu)
{
    // The member pointer picks the menu maker when the menu is asked for, not when the button is
    // set up. A maker that was not supplied gives no menu.
    const ChromeCommands::Menu& make = m_chrome.*menu;
    return make ? make(this) : nullptr;
}

l10n::AppLanguage LibraryBrowserView::language() const
{
    return m_model.language();
}

QString LibraryBrowserView::collectionKey() const
{
    // Combines the sidebar row with the folder or sample chosen in the store, so a change of
    // either counts as another collection. The folder takes precedence over the sample:
    // "favorites|" means neither is chosen, "all|" followed by an id means that folder or sample
    // within all photos.
    const library::PhotoLibraryStore& store = *m_model.stores().library;
    const std::optional<QUuid> folder = store.selectedDirectoryID();
    return sidebarKey(m_model.selection()) + QLatin1Char('|') +
        (folder ? folder->toString(QUuid::WithoutBraces) : store.selectedSampleCollectionID().value_or(QString()));
}

// Both browsers follow the model whether shown or not: the hidden one takes the newest list and
// lays it out once it shows, so a mode switch never reveals another collection's photos. Canvas
// positions are loaded when the canvas is first shown, seeded for photos without one, and laid
// out again whenever the table changes (a drag's own report comes back unchanged).
void LibraryBrowserView::applyPhotos()
{
    // Twenty thousand records are copied only when they changed, once, and shared from there.
    const std::vector<photo::PhotoAsset>& visible = m_model.visiblePhotos();
    const LibraryDisplayMode mode = m_model.displayMode();
    const std::optional<SpatialBrowserMode> spatial = spatialMode(mode);
    const QString collection = collectionKey();
    const std::size_t signature = photosSignature(visible);
    // Read before loading starts and used for the whole pass. Until a pass finds the table loaded,
    // no positions are seeded, so a photo whose saved position is still to be read is not taken
    // for one without a position.
    const bool canvasLoaded = m_canvasLayout.isLoaded();
    if (spatial == SpatialBrowserMode::canvas && !canvasLoaded) {
        platform::detach(m_canvasLayout.loadIfNeeded());
    }

    // Another order of the same photos (a sort order, a shuffle) is shown from its start, as
    // another collection is.
    const std::pair<library::PhotoSortOrder, qint64> order{
        m_model.sortOrder(), m_model.shuffleRanks().isEmpty() ? 0 : m_model.shuffleRevision()};
    // All comparisons are made before the shown values are overwritten below; updating one early
    // would hide its change from the rest of this pass.
    const bool modeChanged = m_shownMode != mode;
    const bool collectionChanged = collection != m_shownCollection;
    // The second half of the pair is 0 while nothing is shuffled. Going from unshuffled to shuffle
    // revision 3 changes it from 0 to 3, and a further shuffle to 4, though the sort order stays
    // the same.
    const bool orderChanged = order != m_shownOrder;
    // The null check forces a list on the first pass, even if the signature happens to equal the
    // initial value, as it could for an empty library.
    const bool photosChanged = signature != m_shownSignature || !m_photos;
    m_shownMode = mode;
    m_shownCollection = collection;
    m_shownOrder = order;
    m_shownSignature = signature;
    if (photosChanged) {
        // A new list replaces the old one instead of being edited in place, so a browser that
        // still holds the old pointer keeps a consistent list.
        m_photos = std::make_shared<const std::vector<photo::PhotoAsset>>(visible);
        QList<QUuid> ids;
        ids.reserve(qsizetype(m_photos->size()));
        for (const photo::PhotoAsset& photo : *m_photos) ids.push_back(photo.id);
        // The model gets the ids now visible, so that photos filtered out or removed need not
        // linger in the selection.
        m_model.pruneSelection(QSet<QUuid>(ids.begin(), ids.end()));
    }

    // `orderChanged` is missing from the condition because the signature depends on order: a real
    // reordering already sets `photosChanged`. It only decides whether the grid starts from the
    // top.
    if (photosChanged || collectionChanged) m_grid->setPhotos(m_photos, collectionChanged || orderChanged);
    if (spatial == SpatialBrowserMode::canvas && canvasLoaded) m_canvasLayout.seedMissingCentersSoon(m_photos);
    const SpatialCenters& centers = m_canvasLayout.centers();
    const bool centersChanged = centers != m_spatial->persistedCenters();
    if (centersChanged) m_spatial->setPersistedCenters(centers);
    // A switch between canvas and infinity also counts as a mode change, but both use the spatial
    // widget, so it simply stays visible.
    if (modeChanged) showBrowser(spatial ? static_cast<QWidget*>(m_spatial) : m_grid);
    if (spatial) m_spatial->setMode(*spatial, collection);
    // A spatial browser without live tiles gets the list even when nothing changed, since it may
    // be showing for the first time.
    if (photosChanged || collectionChanged || centersChanged || (spatial && m_spatial->host().liveCount() == 0))
        m_spatial->setPhotos(m_photos);

    m_footer->setShowsLayoutButton(!spatial);
    // Each `raise` puts its widget on top of its siblings, so the order matters: the footer goes
    // last and ends up above the fades, which lie over the browser.
    m_topFade->raise();
    m_bottomFade->raise();
    m_footer->raise();
    m_header->stackUnder(m_grid); // beside the photos, not over them: read first, as it stands
}

void LibraryBrowserView::applySelection()
{
    const QList<QUuid>& selected = m_model.selectedIDs();
    const bool selecting = m_model.isSelecting();
    // Both browsers get the selection as a set for quick membership tests, including the hidden
    // one, so a mode switch shows the same photos selected.
    const QSet<QUuid> ids(selected.begin(), selected.end());
    m_grid->setSelection(ids, selecting);
    m_spatial->setSelection(ids, selecting);
    m_footer->updateSelection(selecting, int(selected.size()), LibraryModel::maxSelection);
    placeSubviews();
}

void LibraryBrowserView::applyHeader()
{
    const qsizetype count = qsizetype(m_model.visiblePhotos().size());
    m_header->setTitles(m_model.selectionTitle(),
                        l10n::formatCount(L10N_KEY("%lld 张"), language(), qint64(count)));
    m_header->modeSwitcher()->setSelectedMode(m_model.displayMode());
    m_header->infoButton()->setActive(m_model.isInspectorVisible());
    m_header->filterButton()->setActive(m_model.favoritesOnly());
}

void LibraryBrowserView::applyLanguage()
{
    const l10n::AppLanguage language = this->language();
    m_header->setLanguage(language);
    m_footer->setLanguage(language);
    m_grid->setLanguage(language);
    m_spatial->setLanguage(language);
}

void LibraryBrowserView::setCoveredByStage(bool covered)
{
    // Stored first because `applyChromeVisibility` reads it. The flag belongs to this view and not
    // to the model, so the chrome has to be updated by a direct call.
    m_isCoveredByStage = covered;
    m_grid->setCoveredByStage(covered);
    m_spatial->setCoveredByStage(covered);
    applyChromeVisibility();
}

// The footer serves a collection with photos (or a selection in progress); under the stage
// neither bar is on show, so neither is offered to the keyboard or to assistive technologies.
void LibraryBrowserView::applyChromeVisibility()
{
    const bool hasPhotos = !m_model.visiblePhotos().empty();
    const bool selecting = m_model.isSelecting();
    // The two stage conditions are separate. Once the model has a stage photo the footer goes
    // away, while the header stays until the stage is reported to cover the browser.
    const bool staged = m_model.stagePhotoID().has_value();
    m_header->setVisible(!m_isCoveredByStage);
    m_footer->setVisible((hasPhotos || selecting) && !staged && !m_isCoveredByStage);
}

std::optional<TransitionSnapshot> LibraryBrowserView::transitionSnapshot(const QUuid& id)
{
    // Canvas and infinity share the spatial browser, so testing for the grid is enough here and in
    // the methods below.
    return m_model.displayMode() == LibraryDisplayMode::grid ? m_grid->transitionSnapshot(id)
                                                             : m_spatial->transitionSnapshot(id);
}

QWidget* LibraryBrowserView::currentBrowser() const
{
    // Follows the model's mode and not the widgets' visibility, which `applyPhotos` brings into
    // line.
    return m_model.displayMode() == LibraryDisplayMode::grid ? static_cast<QWidget*>(m_grid) : m_spatial;
}

// The browser that goes away hands its keyboard focus to the one that comes, so a mode switch
// never leaves the keys to whatever Qt finds next in the Tab chain (a mode segment, say).
void LibraryBrowserView::showBrowser(QWidget* shown)
{
    QWidget* hidden = shown == m_grid ? static_cast<QWidget*>(m_spatial) : m_grid;
    QWidget* focus = QApplication::focusWidget();
    // Focus may sit on a child of the browser, such as its viewport, so descendants count too. It
    // is noted before anything is shown or hidden, because hiding a focused widget makes Qt move
    // the focus.
    const bool hadFocus = focus && (focus == hidden || hidden->isAncestorOf(focus));
    // Show, focus, then hide: a widget cannot take the focus while hidden, and hiding the old one
    // first would let Qt pass the focus elsewhere.
    shown->setVisible(true);
    if (hadFocus) shown->setFocus(Qt::OtherFocusReason);
    hidden->setVisible(false);
}

bool LibraryBrowserView::hasFailedThumbnail(const QUuid& id) const
{
    return m_model.displayMode() == LibraryDisplayMode::grid ? m_grid->hasFailedThumbnail(id)
                                                             : m_spatial->hasFailedThumbnail(id);
}

void LibraryBrowserView::reloadThumbnail(const QUuid& id)
{
    if (m_model.displayMode() == LibraryDisplayMode::grid)
        m_grid->reloadThumbnail(id);
    else
        m_spatial->reloadThumbnail(id);
}

void LibraryBrowserView::zoom(double factor)
{
    // The grid takes an absolute row height, so the factor is applied here: 200 with a factor of
    // 1.5 becomes 300. The spatial browser takes the factor itself.
    if (m_model.displayMode() == LibraryDisplayMode::grid)
        m_grid->setRowHeight(m_grid->rowHeight() * factor);
    else
        m_spatial->zoom(factor);
}

void LibraryBrowserView::zoomIn()
{
    zoom(zoomInFactor);
}

void LibraryBrowserView::zoomOut()
{
    zoom(zoomOutFactor);
}

void LibraryBrowserView::setHeaderLeadingInset(int inset)
{
    m_header->setLeadingInset(inset);
}

void LibraryBrowserView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    placeSubviews();
}

// The header on top, the browser below it to the bottom edge, the footer floating over the
// browser's bottom with the fades between the browser and the chrome.
void LibraryBrowserView::placeSubviews()
{
    const int top = LibraryHeaderView::height;
    m_header->setGeometry(0, 0, width(), top);
    // A window shorter than the header gives a height of 0 instead of a negative one.
    const QRect browser(0, top, width(), std::max(0, height() - top));
    m_grid->setGeometry(browser);
    // The hidden browser is sized as well, so it already has the right geometry when a mode switch
    // shows it.
    m_spatial->setGeometry(browser);
    m_topFade->setGeometry(0, top, width(), EdgeFadeView::topHeight);
    m_bottomFade->setGeometry(0, height() - EdgeFadeView::bottomHeight, width(), EdgeFadeView::bottomHeight);
    // Leaves a margin of 12 on the left, right and bottom: a width of 800 gives a footer 776 wide,
    // and a width of 20 gives 0 instead of -4.
    m_footer->setGeometry(12, height() - LibraryFooterView::height - 12, std::max(0, width() - 24),
                          LibraryFooterView::height);
}

} // namespace borealith::browser
