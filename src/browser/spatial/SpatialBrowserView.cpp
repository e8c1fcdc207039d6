/*
 * Lays photos out on a plane, hands the tiles near the visible part to the tile host and paints
 * them through the camera. Changes of photos or mode go through relayout, which settles the
 * places, and then spatialPass, which turns camera and places into one TilePass; a camera move
 * skips the layout and often the pass too. Both do nothing useful while the widget is hidden, so
 * showEvent catches up. The accessibility list is a cache built from the current tiles, and
 * whatever changes tiles, camera or selection has to drop it.
 */
#include "browser/spatial/SpatialBrowserView.h"

#include "browser/spatial/CanvasLayout.h"
#include "browser/spatial/InfinityLayout.h"
#include "browser/tiles/TilePainter.h"
#include "l10n/AppL10n.h"
#include "platform/tasks/AwaitJob.h"
#include "platform/tasks/Detach.h"
#include "platform/tasks/MainThread.h"
#include "ui/look/Colors.h"

#include <QEvent>
#include <QPainter>
#include <QPaintEvent>
#include <QPointer>
#include <QWindow>

#include <algorithm>
#include <cmath>

namespace borealith::browser {

namespace {

constexpr int kCanvasQueryLimit = 640;
constexpr double kCornerRadius = 6; // view points
constexpr double kRingWidth = 2;

// Fractions of the visible width and height added on each side.
struct PassMargins {
    double materialize;
    double placement;
};

// Placement reaches further than materialize, so a tile has its place before it comes near enough
// to be materialized. On the canvas, a 1000 point wide view at scale 1 places tiles over 4000
// points (1000 plus 1500 on each side) and materializes over 2500.
PassMargins passMargins(SpatialBrowserMode mode)
{
    return mode == SpatialBrowserMode::canvas ? PassMargins{0.75, 1.5} : PassMargins{0.5, 0.75};
}

QRectF grown(const QRectF& rect, double fraction)
{
    const double dx = rect.width() * fraction;
    const double dy = rect.height() * fraction;
    return rect.adjusted(-dx, -dy, dx, dy);
}

// Width over height, kept between 0.1 and 10 so that one extreme photo cannot distort the layout:
// 4000 by 3000 gives about 1.33, 20000 by 1000 is cut from 20 to 10. A photo with a missing or
// zero dimension counts as 1.5.
double spatialAspectRatio(const photo::PhotoAsset& photo)
{
    const double width = photo.metadata.pixelWidth;
    const double height = photo.metadata.pixelHeight;
    if (width < 1 || height < 1) return 1.5;
    const double ratio = width / height;
    return std::isfinite(ratio) ? std::clamp(ratio, 0.1, 10.0) : 1.5;
}

} // namespace

// One slot for the whole process. Each new browser overwrites it, and its guarded pointer makes
// the slot answer none after that browser is destroyed, so the destructor need not clear it.
std::function<std::optional<QString>()>& spatialCameraSignatureProvider()
{
    static std::function<std::optional<QString>()> provider;
    return provider;
}

SpatialBrowserView::SpatialBrowserView(QWidget* parent, SpatialBrowserOptions options)
    : TileAccessibleWidget(parent),
      m_clock(options.clock ? *options.clock : platform::Clock::system()),
      m_host(options.tiles.value_or(TileEnvironment::standard())),
      m_photos(std::make_shared<const std::vector<photo::PhotoAsset>>()),
      m_longPress(m_clock),
      m_camera(options.cameras ? std::move(*options.cameras) : SpatialCameraPersistence(options.launchArguments), m_clock)
{
    platform::assertMainThread();
    setObjectName(QStringLiteral("spatial-browser"));
    setLanguage(l10n::AppLanguage::simplifiedChinese);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    // Paints the window's background under its tiles itself, so that a pan step repaints this
    // view alone and not every widget beneath it as well.
    setAttribute(Qt::WA_OpaquePaintEvent, true);
    m_host.container().onNeedsDisplay = [this] { update(); };
    // An arriving image invalidates the accessibility elements, which are then rebuilt on the next
    // request.
    m_host.onTileImageArrived = [this] { m_cachedAccessibility.reset(); };
    QPointer<SpatialBrowserView> self(this);
    spatialCameraSignatureProvider() = [self]() -> std::optional<QString> {
        if (!self) return std::nullopt;
        return self->camera().signature();
    };
}

// The host's callbacks hold a bare this, and the host is destroyed only after this body has run.
// Clearing them first keeps a late callback from reaching a half-destroyed widget.
SpatialBrowserView::~SpatialBrowserView()
{
    m_host.container().onNeedsDisplay = nullptr;
    m_host.onTileImageArrived = nullptr;
}

void SpatialBrowserView::setLanguage(l10n::AppLanguage language)
{
    setAccessibleName(l10n::AppL10n::string(QStringLiteral("照片"), language));
    m_cachedAccessibility.reset();
}

QPointF SpatialBrowserView::planePoint(QPointF viewPoint) const
{
    return camera().canvasPoint(viewPoint, size());
}

QRectF SpatialBrowserView::planeRectToView(const QRectF& rect) const
{
    return camera().viewRect(rect, size());
}

QRectF SpatialBrowserView::planeRectToWindow(const QRectF& rect) const
{
    const QPointF origin = mapTo(window(), QPoint(0, 0));
    return planeRectToView(rect).translated(origin);
}

// Empty until the window has a native handle, because there is no real screen position to report
// before that.
QRectF SpatialBrowserView::planeRectToScreen(const QRectF& rect) const
{
    if (!window()->windowHandle()) return {};
    return planeRectToView(rect).translated(mapToGlobal(QPoint(0, 0)));
}

void SpatialBrowserView::setPhotos(std::vector<photo::PhotoAsset> photos)
{
    // Wraps the vector in a new shared pointer, so this overload never matches the list in force
    // and always lays out again.
    setPhotos(std::make_shared<const std::vector<photo::PhotoAsset>>(std::move(photos)));
}

void SpatialBrowserView::setPhotos(std::shared_ptr<const std::vector<photo::PhotoAsset>> photos)
{
    // Lists are compared by pointer, not by content, so a caller that wants the cheap path has to
    // hand back the very same shared list. A null pointer becomes an empty list, which keeps
    // m_photos safe to dereference everywhere.
    auto list = photos ? std::move(photos) : std::make_shared<const std::vector<photo::PhotoAsset>>();
    // The list already laid out, handed again to bring the tiles back (after a change of mode):
    // only the pass is owed.
    const bool laidOut = mode() == SpatialBrowserMode::infinity || m_laidOutPhotos == list;
    if (list == m_photos && laidOut && !m_layoutIsStale && !m_centersChanged) {
        spatialPass(false);
        return;
    }
    // Ratios run parallel to the photo list by index, and both layouts read them that way, so they
    // are rebuilt together with the list and before relayout.
    m_aspectRatios.clear();
    m_aspectRatios.reserve(list->size());
    for (const photo::PhotoAsset& photo : *list) m_aspectRatios.push_back(spatialAspectRatio(photo));
    m_photos = list;
    m_host.setPhotos(list);
    relayout();
    spatialPass(false);
}

void SpatialBrowserView::setMode(SpatialBrowserMode mode, const QString& scopeID)
{
    if (!m_camera.setMode(mode, scopeID)) return;
    applyCameraTransform();
    // Tiles of the old mode go before the new layout is made, so that none of them is carried into
    // the first pass of the new mode.
    m_host.recycleAllTiles();
    relayout();
    spatialPass(false);
}

void SpatialBrowserView::setCamera(double centerX, double centerY, double scale)
{
    // The camera state decides whether the move was large enough for a new pass. Without one, the
    // existing tiles are just repainted under the new transform; the margins around the view cover
    // such small steps.
    const std::optional<SpatialPassRequest> pass = m_camera.setCamera(centerX, centerY, scale);
    applyCameraTransform();
    if (pass) spatialPass(pass->deferTierChanges);
    m_cachedAccessibility.reset();
}

void SpatialBrowserView::zoom(double factor)
{
    const SpatialCamera next = camera().zoomed(factor, QPointF(width() / 2.0, height() / 2.0), size());
    setCamera(next.centerX, next.centerY, next.scale);
}

void SpatialBrowserView::probeMagnify(double delta)
{
    zoom(1 + delta);
}

namespace {

struct CanvasPlan {
    std::vector<SpatialPhotoPlacement> placements;
    SpatialPhotoIndex index;
};

// Works from its arguments alone and touches no member, because it also runs on a worker thread.
// The index is built from these very placements, so the two have to be stored together.
CanvasPlan planCanvas(const std::vector<photo::PhotoAsset>& photos, const std::vector<double>& ratios,
                      const SpatialCenters& centers)
{
    std::vector<QUuid> ids;
    ids.reserve(photos.size());
    for (const photo::PhotoAsset& photo : photos) ids.push_back(photo.id);
    CanvasPlan plan;
    plan.placements = canvasLayout(ids, ratios, centers);
    plan.index = SpatialPhotoIndex::build(plan.placements, SpatialPhotoIndex::defaultBinSize);
    return plan;
}

} // namespace

void SpatialBrowserView::relayout()
{
    // While hidden, only the debt is recorded: m_centersChanged stays set and showEvent calls here
    // again.
    m_layoutIsStale = !isVisible();
    if (m_layoutIsStale) return;
    m_centersChanged = false;
    // Counted up for every layout, including the wall's and the immediate ones, so that a worker
    // result still under way is recognised as out of date.
    const std::uint64_t generation = ++m_layoutGeneration;
    if (mode() == SpatialBrowserMode::infinity) {
        m_canvasPlacements.clear();
        m_laidOutPhotos.reset();
        return;
    }
    // New centres for the photos on show (the stored ones arriving, a drag): the canvas keeps its
    // places until the new ones land, and a large library's layout is worked out off the main
    // thread. Other photos are laid out at once, so no tile ever shows another photo's place.
    const bool samePhotos = m_laidOutPhotos == m_photos && !m_canvasPlacements.empty();
    // With 1999 photos the layout is done here at once; with 2000 it goes to the worker, but only
    // if the same list is already laid out. After the wall the list is never the same, since that
    // branch resets m_laidOutPhotos.
    if (!samePhotos || m_photos->size() < kAsyncLayoutPhotoCount) {
        CanvasPlan plan = planCanvas(*m_photos, m_aspectRatios, m_persistedCenters);
        m_canvasPlacements = std::move(plan.placements);
        m_canvasIndex = std::move(plan.index);
        m_laidOutPhotos = m_photos;
        return;
    }
    platform::detach(layOutOffMainThread(generation));
}

QCoro::Task<void> SpatialBrowserView::layOutOffMainThread(std::uint64_t generation)
{
    // The job owns its input: the shared list plus copies of ratios and centres. The members may
    // therefore change, or the view may go, while it runs.
    auto plan = [photos = m_photos, ratios = m_aspectRatios, centers = m_persistedCenters] {
        return planCanvas(*photos, ratios, centers);
    };
    QPointer<SpatialBrowserView> self(this);
    CanvasPlan laidOut = co_await platform::awaitJob(platform::SerialExecutor::sharedPool(), plan);
    // A newer layout, another mode or another list of photos since: this one is out of date.
    if (!self || generation != m_layoutGeneration || mode() != SpatialBrowserMode::canvas) co_return;
    m_canvasPlacements = std::move(laidOut.placements);
    m_canvasIndex = std::move(laidOut.index);
    spatialPass(false);
}

void SpatialBrowserView::spatialPass(bool deferTierChanges)
{
    const QSizeF viewSize = size();
    // Without a visible area there is nothing to place. Nothing is lost by returning, since
    // showing the widget ends in a pass of its own.
    if (!isVisible() || viewSize.width() <= 0 || viewSize.height() <= 0) return;
    // Lets resizeEvent skip a size that has already had its pass.
    m_lastPassSize = viewSize;
    m_camera.notePass();

    const SpatialCamera& now = camera();
    const QRectF visible = now.visibleRect(viewSize);
    const PassMargins margins = passMargins(mode());
    const QRectF placementRect = grown(visible, margins.placement);

    TilePass pass;
    if (mode() == SpatialBrowserMode::infinity) {
        pass.placements =
            infinityLayout(int(m_photos->size()), m_aspectRatios, InfinityLayoutMetrics::maximumCells, placementRect);
    } else {
        const auto found = querySpatialIndex(m_canvasPlacements, m_canvasIndex.bins, kCanvasQueryLimit,
                                             m_canvasIndex.binSize, placementRect, 0);
        pass.placements.reserve(found.size());
        for (const SpatialPhotoPlacement& placement : found)
            pass.placements.push_back({placement.id, placement.photoIndex, placement.frame});
    }
    pass.visibleRect = visible;
    pass.materializeRect = grown(visible, margins.materialize);
    // Device pixels per plane unit, the measure for image sharpness: a ratio of 2 at scale 0.5
    // gives 1. A ratio of 2 is assumed until there is a native window.
    pass.pixelsPerUnit = (window()->windowHandle() ? devicePixelRatioF() : 2) * now.scale;
    // Divided by the scale because painting multiplies by it again: at scale 2 the radius is 3
    // plane units and shows as 6 view points. The ring width works the same way.
    pass.cornerRadius = kCornerRadius / now.scale;
    pass.ringWidth = kRingWidth / now.scale;
    pass.deferTierChanges = deferTierChanges;
    m_host.applyPass(std::move(pass));
    followCurrentPhoto();
    m_cachedAccessibility.reset();
}

void SpatialBrowserView::setSelection(const QSet<QUuid>& ids, bool showsSelectionChecks)
{
    m_host.setSelectedIDs(ids);
    m_host.applySelectionState();
    m_host.setShowsSelectionChecks(showsSelectionChecks);
    m_host.applySelectionState();
    m_cachedAccessibility.reset();
}

void SpatialBrowserView::setCoveredByStage(bool covered)
{
    if (covered == m_isCoveredByStage) return;
    m_isCoveredByStage = covered;
    // The flag is set and the cache dropped before the announcement, so a client that reacts by
    // asking for the children gets the list for the new state.
    m_cachedAccessibility.reset();
    announceLayoutChange();
    // Under the stage the browser takes no keyboard focus: Tab goes to the stage's controls.
    setFocusPolicy(covered ? Qt::NoFocus : Qt::StrongFocus);
}

std::optional<SpatialBrowserView::Snapshot> SpatialBrowserView::transitionSnapshot(const QUuid& id)
{
    if (!m_host.tileForPhotoID(id) && mode() == SpatialBrowserMode::canvas) {
        const auto placement = std::find_if(m_canvasPlacements.begin(), m_canvasPlacements.end(),
                                            [&](const SpatialPhotoPlacement& p) { return p.photoID == id; });
        if (placement != m_canvasPlacements.end()) {
            setCamera(placement->frame.center().x(), placement->frame.center().y(), camera().scale);
            // setCamera makes a pass only past its thresholds, and even then may defer tier
            // changes. This one is unconditional, so the tile can be looked up right afterwards.
            spatialPass(false);
        }
    }
    const TileLayer* tile = m_host.tileForPhotoID(id);
    if (!tile) return std::nullopt;
    return Snapshot{planeRectToWindow(tile->frame()), tile->currentImage()};
}

// The returned reference points into the cache and holds only until the next reset, so callers
// should not keep it across camera, photo or selection changes.
const std::vector<std::shared_ptr<TileAccessibilityElement>>& SpatialBrowserView::accessibilityChildren()
{
    static const std::vector<std::shared_ptr<TileAccessibilityElement>> none;
    if (m_isCoveredByStage) return none;
    if (!m_cachedAccessibility) {
        // The elements are shared and may outlive the view, hence the guarded pointer in both
        // closures. The frame is worked out when asked for, from the camera of that moment.
        QPointer<SpatialBrowserView> self(this);
        m_cachedAccessibility = m_host.accessibilityElements(
            [self](const QUuid& id) {
                if (self) self->accessibilityPress(id);
            },
            [self](const QRectF& frame) { return self ? self->planeRectToScreen(frame) : QRectF(); },
            m_actions.language());
    }
    return *m_cachedAccessibility;
}

void SpatialBrowserView::accessibilityPress(const QUuid& id)
{
    const TileLayer* tile = m_host.tileForPhotoID(id);
    // The tile may have been recycled since the element was handed out; the press then does
    // nothing.
    if (!tile) return;
    if (m_actions.isSelecting()) {
        m_actions.toggleSelection(id);
        return;
    }
    m_actions.open(id, planeRectToWindow(tile->frame()), tile->currentImage());
}

void SpatialBrowserView::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.fillRect(event->rect(), ui::Colors::windowBackground.resolvedFor(this));
    const SpatialCamera& now = camera();
    const QRectF exposed = now.visibleRect(size());
    painter.save();
    // The calls apply to a point in reverse order: subtract the centre, scale, then move to the
    // middle of the view. With the centre at (100, 50), scale 2 and a view of 800 by 600, plane
    // point (110, 50) lands on (420, 300). Hit testing goes through planePoint and has to agree
    // with this.
    painter.translate(width() / 2.0, height() / 2.0);
    painter.scale(now.scale, now.scale);
    painter.translate(-now.centerX, -now.centerY);
    const bool animating =
        !exposed.isEmpty() && paintTiles(painter, m_host.container(), exposed, QPointF(0, 0), m_clock.now());
    // From here on drawing is in view points, so the focus ring and the marquee keep their
    // thickness at every zoom.
    painter.restore();
    if (const std::optional<QRectF> current = currentFrame(); current && showsKeyboardFocus())
        paintTileFocus(painter, *this, planeRectToView(*current), kCornerRadius);
    if (m_marquee) {
        const QColor accent = ui::Colors::accent.resolvedFor(this);
        QColor fill = accent;
        fill.setAlphaF(0.12f);
        QColor stroke = accent;
        stroke.setAlphaF(0.8f);
        painter.setPen(QPen(stroke, 1));
        painter.setBrush(fill);
        // The half point inset centres the one point outline within the marquee's edge instead of
        // straddling it.
        painter.drawRect(m_marquee->adjusted(0.5, 0.5, -0.5, -0.5));
    }
    // Asks for another frame only while paintTiles reports movement, so a view at rest stops
    // repainting.
    if (animating) requestAnimationFrame(this, m_animationFrameQueued);
}

void SpatialBrowserView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (QSizeF(size()) == m_lastPassSize) return;
    applyCameraTransform();
    spatialPass(false);
}

void SpatialBrowserView::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange) applyAppearance();
}

void SpatialBrowserView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Qt already reports the widget as visible here, so relayout goes through. It has to come
    // before applyAppearance, whose pass needs the new places.
    if (m_layoutIsStale) relayout();
    applyAppearance();
}

// Resolves the colours for the current palette before the pass, which then also serves as the
// first pass after showing.
void SpatialBrowserView::applyAppearance()
{
    m_host.setPlaceholderColor(ui::Colors::placeholder.resolvedFor(this));
    m_host.setAccentColor(ui::Colors::accent.resolvedFor(this));
    applyCameraTransform();
    spatialPass(false);
}

void SpatialBrowserView::updateHover(QPointF viewPoint)
{
    TileLayer* tile = m_host.tileAtPoint(planePoint(viewPoint));
    // Hover is held by tile key rather than photo, since on the wall one photo can appear in
    // several cells.
    m_host.setHoveredKey(tile ? std::optional(tile->key()) : std::nullopt);
}

void SpatialBrowserView::leaveEvent(QEvent*)
{
    m_host.setHoveredKey(std::nullopt);
}

} // namespace borealith::browser
