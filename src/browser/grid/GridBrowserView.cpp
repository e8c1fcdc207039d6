/*
 * Keeps the photo wall's layout, scroll position and tiles in step with the photo list, the
 * preferences and the view's size. m_offset is the one scroll position: both scroll bars mirror
 * it, and coordinate conversions and tile passes read it. A change of list, style or row height
 * notes an anchor photo in the old layout, calls relayout, scrolls the anchor back and then forces
 * a tile pass. Plain scrolling goes through scrollToY, which makes a pass only after enough
 * movement. While hidden, the wall makes no passes and holds the newest list until showEvent.
 */
#include "browser/grid/GridBrowserView.h"

#include "browser/grid/GridCanvasView.h"
#include "browser/grid/GridPass.h"
#include "l10n/AppL10n.h"
#include "platform/observation/ObservationTracking.h"
#include "platform/tasks/MainThread.h"
#include "ui/look/Colors.h"

#include <QEvent>
#include <QResizeEvent>
#include <QScrollBar>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace borealith::browser {

namespace {

constexpr int kScrollStep = 40;

} // namespace

// Members are initialised in the order the class declares them: m_ownPreferences has to exist
// before m_preferences binds to it, and m_rowHeight and m_layoutStyle read through that reference.
GridBrowserView::GridBrowserView(QWidget* parent, GridBrowserOptions options)
    : QAbstractScrollArea(parent),
      m_ownPreferences(options.preferences
                           ? nullptr
                           : std::make_unique<GridPreferences>(
                                 options.defaults ? *options.defaults : platform::UserDefaults::standard(),
                                 options.launchArguments, options.clock ? *options.clock : platform::Clock::system())),
      m_preferences(options.preferences ? *options.preferences : *m_ownPreferences),
      m_clock(options.clock ? *options.clock : platform::Clock::system()),
      m_host(options.tiles.value_or(TileEnvironment::standard())),
      m_photos(std::make_shared<const std::vector<photo::PhotoAsset>>()),
      m_rowHeight(m_preferences.rowHeight()),
      m_layoutStyle(m_preferences.layoutStyle()),
      m_lastRefreshOrigin(std::numeric_limits<double>::quiet_NaN())
{
    platform::assertMainThread();
    setObjectName(QStringLiteral("photo-grid-scroll"));
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The area's own bar stays hidden and keeps the keyboard's page and arrow steps.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFocusPolicy(Qt::StrongFocus);
    // The canvas has to exist before setLanguage, which names it, and before it becomes the
    // viewport.
    m_canvas = new GridCanvasView(this, m_clock);
    setLanguage(l10n::AppLanguage::simplifiedChinese);
    setViewport(m_canvas);
    m_host.container().onNeedsDisplay = [this] { m_canvas->update(); };
    m_host.onTileImageArrived = [this] { m_canvas->dropAccessibilityCache(); };
    m_overlayBar = new QScrollBar(Qt::Vertical, this);
    m_overlayBar->hide();
    for (QScrollBar* bar : {verticalScrollBar(), m_overlayBar}) {
        bar->setSingleStep(kScrollStep);
        connect(bar, &QScrollBar::valueChanged, this, &GridBrowserView::scrollBarMoved);
    }
    // Last, because followPreferences can lay the wall out, which uses the canvas and both scroll
    // bars.
    m_preferencesToken.emplace([this] { followPreferences(); });
}

GridBrowserView::~GridBrowserView()
{
    // The observation ends first, so no preference change can start a layout during teardown. The
    // host's callbacks capture this view and are cleared before the host, a member, is destroyed.
    m_preferencesToken.reset();
    m_host.container().onNeedsDisplay = nullptr;
    m_host.onTileImageArrived = nullptr;
}

QRectF GridBrowserView::visibleRect() const
{
    return QRectF(0, m_offset, viewport()->width(), viewport()->height());
}

QPointF GridBrowserView::canvasPoint(QPointF viewportPoint) const
{
    return viewportPoint + QPointF(0, m_offset);
}

QRectF GridBrowserView::canvasRectToWindow(const QRectF& rect) const
{
    const QPointF origin = viewport()->mapTo(window(), QPoint(0, 0));
    // Window position is wall position minus the scroll offset plus the viewport's origin: a top
    // of 900 at offset 700 with the viewport 52 below the window's top gives 252.
    return rect.translated(origin.x(), origin.y() - m_offset);
}

QRectF GridBrowserView::canvasRectToScreen(const QRectF& rect) const
{
    const QPointF origin = viewport()->mapToGlobal(QPoint(0, 0));
    return rect.translated(origin.x(), origin.y() - m_offset);
}

void GridBrowserView::relayout()
{
    // Only computes frames and clamps the offset. Callers must follow with a forced refreshTiles,
    // since the tiles still have their old places even when the offset is unchanged.
    const QSize visible = viewport()->size();
    m_layout = GridLayout::make(m_layoutStyle, m_aspectRatios, visible.width(), m_rowHeight, GridMetrics::spacing,
                                GridMetrics::insets);
    // A short wall is stretched to the visible height, so the canvas covers the view and the
    // scroll range is zero.
    m_canvasSize = QSizeF(visible.width(), std::max(m_layout.contentHeight, double(visible.height())));
    m_host.container().setFrame(QRectF(QPointF(0, 0), m_canvasSize));
    syncScrollBar();
}

void GridBrowserView::syncScrollBar()
{
    const double maximum = std::max(0.0, m_canvasSize.height() - viewport()->height());
    // The range may have shrunk since the last call, so the offset is clamped before the bars copy
    // it.
    m_offset = std::clamp(m_offset, 0.0, maximum);
    for (QScrollBar* bar : {verticalScrollBar(), m_overlayBar}) {
        // Without the blocker, setRange and setValue would emit valueChanged and come back through
        // scrollBarMoved in the middle of the update.
        const QSignalBlocker quiet(bar);
        // Bars hold whole numbers, so the range rounds up to let them reach the end: a maximum of
        // 1200.4 gives 1201, which scrollToY clamps back to 1200.4.
        bar->setRange(0, int(std::ceil(maximum)));
        bar->setPageStep(std::max(1, viewport()->height()));
        bar->setValue(int(std::lround(m_offset)));
    }
    m_overlayBar->setVisible(maximum > 0);
    placeOverlayScrollBar();
}

void GridBrowserView::placeOverlayScrollBar()
{
    const QRect area = viewport()->geometry();
    const int width = m_overlayBar->sizeHint().width();
    // QRect::right() is left + width - 1, hence the + 1: an area from 0 with width 800 and a bar
    // 12 wide puts the bar at 788.
    m_overlayBar->setGeometry(area.right() + 1 - width, area.top(), width, area.height());
    m_overlayBar->raise();
}

void GridBrowserView::scrollBarMoved(int value)
{
    // The bar shows the rounded offset, so an equal value is no move. Otherwise an offset of 500.4
    // would be pulled to 500.
    if (value == int(std::lround(m_offset))) return;
    scrollToY(value);
}

void GridBrowserView::scrollToY(double y)
{
    const double maximum = std::max(0.0, m_canvasSize.height() - viewport()->height());
    // NaN or infinity goes to the top, because std::clamp would let NaN through into m_offset.
    const double clamped = std::isfinite(y) ? std::clamp(y, 0.0, maximum) : 0.0;
    if (clamped == m_offset) return;
    m_offset = clamped;
    syncScrollBar();
    m_canvas->update();
    clipBoundsChanged();
}

void GridBrowserView::refreshTiles(bool force, bool deferTiers)
{
    const QRectF visible = visibleRect();
    // A hidden grid loads nothing; it makes its pass when shown.
    if (!isVisible() || visible.height() <= 0) return;
    // The distance is measured from the last pass, not the last scroll step, so small steps add
    // up: with steps of 0.4 the third, at 1.2, makes a pass.
    if (!force && std::abs(visible.top() - m_lastRefreshOrigin) < 1) return;
    m_lastRefreshOrigin = visible.top();

    const double pixelsPerUnit = window()->windowHandle() ? devicePixelRatioF() : 2;
    // m_isZooming covers the pass that scrollToY starts inside applyRowHeight, which by itself
    // asks for no deferral.
    m_host.applyPass(gridTilePass(m_layout, m_keys, visible, pixelsPerUnit, deferTiers || m_isZooming));
    updateHover();
    m_canvas->dropAccessibilityCache();
}

std::optional<QUuid> GridBrowserView::photoID(int index) const
{
    if (index < 0 || index >= int(m_photos->size())) return std::nullopt;
    return (*m_photos)[std::size_t(index)].id;
}

std::optional<int> GridBrowserView::indexOf(const QUuid& id) const
{
    const auto found = m_indexByID.constFind(id);
    return found == m_indexByID.constEnd() ? std::nullopt : std::optional(*found);
}

std::optional<double> GridBrowserView::anchorOffset(const QUuid& id) const
{
    const std::optional<int> index = indexOf(id);
    if (!index || std::size_t(*index) >= m_layout.frames.size()) return std::nullopt;
    // Negative when the photo's top is already scrolled past the upper edge.
    return m_layout.frames[std::size_t(*index)].top() - m_offset;
}

void GridBrowserView::setPhotos(std::vector<photo::PhotoAsset> photos, bool resetScroll)
{
    setPhotos(std::make_shared<const std::vector<photo::PhotoAsset>>(std::move(photos)), resetScroll);
}

void GridBrowserView::setPhotos(std::shared_ptr<const std::vector<photo::PhotoAsset>> photos, bool resetScroll)
{
    // A null list becomes an empty one, so m_photos can be dereferenced without a check.
    auto list = photos ? std::move(photos) : std::make_shared<const std::vector<photo::PhotoAsset>>();
    if (!isVisible()) {
        // Laid out when shown: a hidden grid loads no tiles, and a scroll reset asked for on the
        // way stays asked for.
        const bool reset = resetScroll || (m_pendingPhotos && m_pendingPhotos->resetScroll);
        // Only the newest list is kept. Until the grid is shown, photos() and indexOf still answer
        // from the list laid out before.
        m_pendingPhotos = PendingPhotos{std::move(list), reset};
        return;
    }
    m_pendingPhotos.reset();
    showPhotos(std::move(list), resetScroll);
}

void GridBrowserView::showPhotos(std::shared_ptr<const std::vector<photo::PhotoAsset>> list, bool resetScroll)
{
    // A wall at its very top stays there as its list grows (a folder whose photos arrive in
    // batches opens at its first photo); scrolled down, it keeps its first visible photo in place.
    std::optional<QUuid> anchor;
    double offset = 0;
    if (!resetScroll && m_offset > 0) {
        // The anchor comes from the old layout and list, so it must be taken before the arrays
        // below are rebuilt.
        const IndexRange range = m_layout.indexRange(visibleRect());
        if (!range.isEmpty()) {
            anchor = photoID(range.lower);
            offset = anchor ? anchorOffset(*anchor).value_or(0) : 0;
        }
    }

    // Ratios, keys and the id index run parallel to the photo list: position i means the same
    // photo in each, and in the layout's frames after relayout.
    m_aspectRatios.clear();
    m_aspectRatios.reserve(list->size());
    m_keys.clear();
    m_keys.reserve(list->size());
    m_indexByID.clear();
    m_indexByID.reserve(qsizetype(list->size()));
    for (std::size_t i = 0; i < list->size(); ++i) {
        const photo::PhotoAsset& photo = (*list)[i];
        m_aspectRatios.push_back(gridAspectRatio(photo.metadata));
        m_keys.push_back(photo.id.toString(QUuid::WithoutBraces));
        // If an id occurs twice, the later position replaces the earlier one, and indexOf finds
        // the last.
        m_indexByID.insert(photo.id, int(i));
    }
    m_photos = std::move(list);
    m_host.setPhotos(m_photos);
    relayout();

    if (resetScroll) {
        scrollToY(0);
    } else if (anchor) {
        // An anchor that is gone from the new list is replaced by the first photo, which brings
        // the wall near its top.
        const std::optional<QUuid> target = m_indexByID.contains(*anchor) ? anchor : photoID(0);
        if (target) {
            const std::optional<double> top = anchorOffset(*target);
            // With the anchor's top at 1180 and the offset at 1200, its old distance is -20. If
            // the new layout puts it at 1500, the distance is 300, and 1200 + 300 + 20 = 1520
            // shows it at -20 again.
            if (top) scrollToY(m_offset + *top - offset);
        }
    }
    refreshTiles(true, false);
}

void GridBrowserView::setSelection(const QSet<QUuid>& ids, bool showsSelectionChecks)
{
    m_host.setSelectedIDs(ids);
    m_host.applySelectionState();
    m_host.setShowsSelectionChecks(showsSelectionChecks);
    m_host.applySelectionState();
    m_canvas->dropAccessibilityCache();
}

void GridBrowserView::setLayoutStyle(GridLayoutStyle style)
{
    // Stored and applied at once. When the observation reports the same change later,
    // applyLayoutStyle finds the style already in place and returns.
    m_preferences.setLayoutStyle(style);
    applyLayoutStyle();
}

void GridBrowserView::setRowHeight(double height, std::optional<QPointF> anchor)
{
    // applyRowHeight reads the value back from the preferences, so the wall uses what they hold
    // rather than the raw argument.
    m_preferences.setRowHeight(height);
    applyRowHeight(anchor);
}

void GridBrowserView::followPreferences()
{
    // What the wall follows; laying it out reads nothing more for this observation.
    m_preferences.rowHeight();
    m_preferences.layoutStyle();
    platform::withoutObservationTracking([this] {
        applyLayoutStyle();
        applyRowHeight(std::nullopt);
    });
}

void GridBrowserView::applyLayoutStyle()
{
    const GridLayoutStyle style = m_preferences.layoutStyle();
    if (style == m_layoutStyle) return;
    std::optional<QUuid> anchor;
    const QRectF visible = visibleRect();
    const IndexRange range = m_layout.indexRange(visible);
    for (int i = range.lower; i < range.upper; ++i) {
        // Skips photos cut by the upper edge and takes the first whose top is visible. If there is
        // none, the offset is only clamped to the new height.
        if (m_layout.frames[std::size_t(i)].top() >= visible.top()) {
            anchor = photoID(i);
            break;
        }
    }
    m_layoutStyle = style;
    relayout();
    if (anchor) {
        if (const std::optional<int> index = indexOf(*anchor))
            scrollToY(std::max(0.0, m_layout.frames[std::size_t(*index)].top() - GridMetrics::insets.top));
    }
    refreshTiles(true, false);
}

void GridBrowserView::applyRowHeight(std::optional<QPointF> anchor)
{
    const double height = m_preferences.rowHeight();
    if (height == m_rowHeight) return;
    // The new height is only noted here; the next relayout uses it.
    if (m_layout.frames.empty()) { // nothing laid out to keep in place
        m_rowHeight = height;
        return;
    }
    const QRectF visible = visibleRect();
    const QPointF point = anchor.value_or(QPointF(visible.width() / 2, visible.height() / 2));
    const QPointF document = visible.topLeft() + point;
    std::optional<int> index = m_layout.index(document);
    // A point in a gap or margin lies in no frame, so the nearest photo serves, and the clamp
    // below ties the point to that photo's top or bottom edge.
    if (!index) index = m_layout.nearestIndex(document);
    double fraction = 0;
    if (index) {
        const QRectF frame = m_layout.frames[std::size_t(*index)];
        const double along = document.y() - frame.top();
        // How far down the photo the point lies, from 0 to 1. A frame less than 1 high skips the
        // division, which could blow up or divide by zero.
        fraction = std::clamp(frame.height() < 1 ? along : along / frame.height(), 0.0, 1.0);
    }

    m_rowHeight = height;
    // Must stay set until the final pass is done, so that the passes caused by the scroll below
    // are deferred as well.
    m_isZooming = true;
    relayout();
    if (index) {
        const QRectF frame = m_layout.frames[std::size_t(*index)];
        const double maximum = std::max(0.0, m_layout.contentHeight - visible.height());
        // Say the point is 250 down the view and a quarter into a photo. If the photo's new frame
        // has top 1500 and height 300, the offset becomes 1500 + 75 - 250 = 1325, and the same
        // spot is under the point again.
        scrollToY(std::clamp(frame.top() + fraction * frame.height() - point.y(), 0.0, maximum));
    }
    refreshTiles(true, true);
    m_isZooming = false;
}

void GridBrowserView::setLanguage(l10n::AppLanguage language)
{
    // The area takes the keyboard for the wall: a reader names it as the wall it scrolls.
    setAccessibleName(l10n::AppL10n::string(QStringLiteral("照片"), language));
    m_canvas->setAccessibleName(l10n::AppL10n::string(QStringLiteral("照片"), language));
    m_canvas->dropAccessibilityCache();
}

void GridBrowserView::setCoveredByStage(bool covered)
{
    if (covered == m_isCoveredByStage) return;
    // Set before the canvas announces the change, so that anything asking during the announcement
    // gets the new state.
    m_isCoveredByStage = covered;
    m_canvas->dropAccessibilityCache();
    m_canvas->announceLayoutChange();
    // Under the stage the browser takes no keyboard focus: Tab goes to the stage's controls.
    setFocusPolicy(covered ? Qt::NoFocus : Qt::StrongFocus);
}

std::optional<GridBrowserView::Snapshot> GridBrowserView::transitionSnapshot(const QUuid& id)
{
    const std::optional<int> index = indexOf(id);
    if (!index || std::size_t(*index) >= m_layout.frames.size()) return std::nullopt;
    const QRectF frame = m_layout.frames[std::size_t(*index)];
    const QRectF visible = visibleRect();
    // The photo must lie at least 40 inside the upper and lower edges, otherwise it is centred. At
    // offset 1000 with a height of 800, a frame from 1700 to 1900 passes the limit of 1760, and
    // the wall scrolls to 1800 - 400 = 1400.
    if (!visible.adjusted(0, 40, 0, -40).contains(frame)) {
        scrollToY(frame.center().y() - visible.height() / 2);
        // Forced so that a pass for the new position has been made before the live tile is looked
        // up below.
        refreshTiles(true, false);
    }
    // Converted only after the scroll, because the window rectangle depends on m_offset.
    Snapshot snapshot{canvasRectToWindow(frame), std::nullopt};
    if (TileLayer* tile = m_host.liveTile(m_keys[std::size_t(*index)])) snapshot.image = tile->currentImage();
    return snapshot;
}

void GridBrowserView::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    // Rows depend on the width, so only a changed width needs a new layout; a change of height
    // alone just moves the scroll limits.
    if (std::abs(viewport()->width() - m_layout.width) > 0.5) {
        relayout();
        refreshTiles(true, false);
        return;
    }
    // A taller or shorter view shows another part of the wall: fill it at once.
    syncScrollBar();
    refreshTiles(true, false);
}

void GridBrowserView::changeEvent(QEvent* event)
{
    QAbstractScrollArea::changeEvent(event);
    if (event->type() == QEvent::PaletteChange) applyAppearance();
}

void GridBrowserView::showEvent(QShowEvent* event)
{
    QAbstractScrollArea::showEvent(event);
    // The pending list is emptied before it is shown. Qt already counts the widget as visible
    // here, so the pass inside showPhotos is not skipped.
    if (std::optional<PendingPhotos> pending = std::exchange(m_pendingPhotos, std::nullopt))
        showPhotos(std::move(pending->photos), pending->resetScroll);
    // Also makes the forced pass the grid skipped while hidden, even when no list was waiting.
    applyAppearance();
}

void GridBrowserView::applyAppearance()
{
    // The host is given resolved colours, not dynamic ones, so they have to be resolved again
    // after each palette change.
    m_host.setPlaceholderColor(ui::Colors::placeholder.resolvedFor(this));
    m_host.setAccentColor(ui::Colors::accent.resolvedFor(this));
    refreshTiles(true, false);
    m_canvas->update();
}

} // namespace borealith::browser
