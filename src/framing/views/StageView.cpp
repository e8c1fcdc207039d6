/*
 * Shows one photo of a list and takes it through opening, stepping, zooming, comparing and
 * closing. Input handlers change the zoom, pan, index or images; displayedRect() derives the
 * photo's place from them, and paintEvent draws it there, or at the animated rect while one is
 * set. A flight, a page turn and a layout change have an animation each, and an active flight
 * takes over painting. Images arrive from detached coroutines that check the current photo before
 * they apply anything. A framed override image stands in for the plain photo until it is removed,
 * and stepping drops it.
 */
#include "framing/views/StageView.h"

#include "framing/views/StageAccessibility.h"

#include "appcore/commands/CommandShortcuts.h"
#include "l10n/AppL10n.h"
#include "l10n/AppLanguage.h"
#include "framing/views/StageMetrics.h"
#include "imaging/PhotoImageLoader.h"
#include "imaging/PhotoPreviewCache.h"
#include "imaging/PhotoResourceKey.h"
#include "platform/tasks/AwaitJob.h"
#include "platform/tasks/Detach.h"
#include "platform/tasks/PaintingPool.h"
#include "ui/look/Appearance.h"
#include "ui/look/CanvasBackdrop.h"
#include "ui/look/Colors.h"
#include "ui/look/Motion.h"
#include "ui/look/UnsplitPainting.h"

#include <QAccessible>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QPointer>
#include <QTimer>
#include <QWindow>

#include <cmath>

namespace borealith::framing {

namespace {
// Pointer travel in points. A photo drag starts at 3 and a press counts as a click below 4, so a
// travel of 3.5 is a drag where the photo can be dragged and a click where it can't.
constexpr double kDragThreshold = 3;
constexpr double kClickTravel = 4;
constexpr int kLayoutMilliseconds = 200;
constexpr int kOverrideMilliseconds = 120;

constexpr int kFlightMilliseconds = 300;
// Without a tile to fly from, the photo opens from its fitted rect drawn in by 20 points a side;
// without one to fly to, it closes by losing 4% of its size on each side, so 1000 wide ends at
// 920.
constexpr double kOpeningInset = 20;
constexpr double kClosingShrink = 0.04;

// Everything one load needs, held by value: the coroutine outlives loadImage(), and the stage may
// have moved to another photo by then.
struct LoadRequest {
    photo::PhotoAsset photo;
    QUuid photoID;
    int pixels = 0;
    bool wantsPlaceholder = false;
    QList<photo::PhotoAsset> neighbours;
};

using FittedCopy = std::optional<StageFittedImage::Copy>;

// The copy of `image` the stage will draw at rest, scaled on a worker before the image is shown
// (none when the stage would not use one).
QCoro::Task<FittedCopy> copyAhead(QPointer<StageView> stage, QImage image)
{
    // The target is worked out here, before the wait; the worker gets the image and the rect and
    // never touches the stage.
    const std::optional<QRectF> target = stage ? stage->restingDeviceTarget(image) : std::nullopt;
    if (!target) co_return std::nullopt;
    auto scale = [image = std::move(image), target = *target] { return StageFittedImage::copyOf(image, target); };
    StageFittedImage::Copy copy = co_await platform::awaitJob(platform::paintingPool(), scale);
    co_return copy;
}

// Thumbnail first (largest cached size), then the photo at the size the screen needs, then the
// neighbours' prefetch; each result applies, with its copy made ahead, only while the photo is
// still the current one.
QCoro::Task<void> loadInto(QPointer<StageView> stage, StageView::Loaders loaders, LoadRequest request,
                           platform::CancellationToken token, std::function<void(QImage, FittedCopy)> placeholder,
                           std::function<void(QImage, int, FittedCopy)> apply)
{
    // Asked again after each wait, because the stage may have been destroyed, stepped on or
    // reloaded meanwhile. The stage pointer is tested before it is used for the photo id.
    const auto stale = [&] { return token.isCancelled() || !stage || stage->currentPhotoID() != request.photoID; };
    if (request.wantsPlaceholder && loaders.cachedThumbnail) {
        for (const int size : StageView::kPlaceholderSizes) {
            const std::optional<QImage> thumbnail = co_await loaders.cachedThumbnail(request.photo, size, token);
            if (stale()) co_return;
            if (thumbnail && !thumbnail->isNull()) {
                FittedCopy copy = co_await copyAhead(stage, *thumbnail);
                if (stale()) co_return;
                placeholder(*thumbnail, std::move(copy));
                break;
            }
        }
    }
    if (request.pixels >= 1 && loaders.image) {
        const std::optional<QImage> image = co_await loaders.image(request.photo, request.pixels, token);
        if (stale()) co_return;
        if (image && !image->isNull()) {
            FittedCopy copy = co_await copyAhead(stage, *image);
            if (stale()) co_return;
            apply(*image, request.pixels, std::move(copy));
        }
    }
    // Last in line, so the neighbours are not fetched until the photo itself has been dealt with.
    // They are asked for at the same pixel size, ready for a step either way.
    if (loaders.prefetch && !request.neighbours.isEmpty() && !token.isCancelled())
        loaders.prefetch(request.neighbours, request.pixels, token);
}

// Converted on a worker as they arrive: every scaled draw of the photo (a flight, a zoom, its
// scaled copy) then takes the raster engine's fast path.
QCoro::Task<std::optional<QImage>> inDrawingFormat(QCoro::Task<std::optional<QImage>> load)
{
    std::optional<QImage> image = co_await std::move(load);
    if (!image || StageFittedImage::isDrawingFormat(*image)) co_return image;
    auto convert = [image = std::move(*image)] { return StageFittedImage::inDrawingFormat(image); };
    QImage converted = co_await platform::awaitJob(platform::paintingPool(), convert);
    co_return converted;
}

// Linear from `a` at 0 to `b` at 1, position and size alike; any easing is already in `t`. At 0.5,
// widths of 200 and 900 give 550.
QRectF mixed(const QRectF& a, const QRectF& b, double t)
{
    const auto mix = [t](double x, double y) { return x + (y - x) * t; };
    return QRectF(mix(a.x(), b.x()), mix(a.y(), b.y()), mix(a.width(), b.width()), mix(a.height(), b.height()));
}

// The whole points `image` drawn into `target` at `opacity` paints over: none unless it is
// opaque, and none at a pixel ratio that splits points (their edges would blend).
QRect coveredPixels(const QRectF& target, const QImage& image, double opacity, double scale)
{
    if (opacity < 1 || image.isNull() || image.hasAlphaChannel() || scale != std::round(scale)) return {};
    // Rounded inward, since points the photo covers in part still need what lies beneath: a left
    // of 10.4 and a right of 50.6 count as 11 to 50.
    const int left = int(std::ceil(target.left())), top = int(std::ceil(target.top()));
    const int right = int(std::floor(target.right())), bottom = int(std::floor(target.bottom()));
    return right > left && bottom > top ? QRect(left, top, right - left, bottom - top) : QRect();
}
} // namespace

StageView::StageView(QWidget* parent) : QWidget(parent)
{
    installStageAccessibility();
    setObjectName(QStringLiteral("viewer-photo"));
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    hide();
    m_flightAnimation.setStartValue(0.0);
    m_flightAnimation.setEndValue(1.0);
    connect(&m_flightAnimation, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        m_flightProgress = value.toDouble();
        update();
    });
    connect(&m_flightAnimation, &QVariantAnimation::finished, this, [this] {
        // The flight goes before updateOpaquePainting(), which reads it. The callback is taken out
        // of its member before it runs, so that a flight started from within it keeps its own
        // callback.
        m_flight.reset();
        updateOpaquePainting();
        if (auto done = std::exchange(m_flightDone, nullptr)) done();
        update();
    });
    m_layoutAnimation.setEasingCurve(ui::Motion::stage());
    connect(&m_layoutAnimation, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        m_animatedRect = value.toRectF();
        update();
    });
    connect(&m_layoutAnimation, &QVariantAnimation::finished, this, [this] {
        m_animatedRect.reset();
        update();
    });
    m_compareRelease.setSingleShot(true);
    m_compareRelease.setInterval(kCompareReleaseMilliseconds);
    connect(&m_compareRelease, &QTimer::timeout, this, [this] { setComparing(false); });
    m_copyRelease.setSingleShot(true);
    m_copyRelease.setInterval(kCopyKeepingMilliseconds);
    connect(&m_copyRelease, &QTimer::timeout, this, [this] {
        if (m_isPresented) return;
        m_fittedImage.clear();
        m_fittedSnapshot.clear();
        m_underlay.clear();
    });
    m_transition.setStartValue(0.0);
    m_transition.setEndValue(1.0);
    m_transition.setEasingCurve(ui::Motion::stage());
    connect(&m_transition, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        m_transitionProgress = value.toDouble();
        update();
    });
    connect(&m_transition, &QVariantAnimation::finished, this, [this] {
        endTransition();
        update();
    });
    updateAccessibility();
}

StageView::~StageView()
{
    // The load is detached and may outlive the view; cancelling lets it stop at its next check.
    m_load.cancel();
}

std::optional<QUuid> StageView::currentPhotoID() const
{
    // An empty list or an index outside it means no photo, which callers take as nothing to load,
    // name or fly to.
    if (m_context.index < 0 || m_context.index >= m_context.photoIDs.size()) return std::nullopt;
    return m_context.photoIDs.at(m_context.index);
}

std::optional<photo::PhotoAsset> StageView::currentPhoto() const
{
    const auto id = currentPhotoID();
    if (!id || !m_callbacks.photoProvider) return std::nullopt;
    return m_callbacks.photoProvider(*id);
}

void StageView::setMargin(QSizeF margin)
{
    if (m_margin == margin) return;
    m_margin = margin;
    if (m_isPresented) layoutPhoto(true);
}

void StageView::setBottomInset(double inset)
{
    if (m_bottomInset == inset) return;
    m_bottomInset = inset;
    if (m_isPresented) layoutPhoto(true);
}

QRectF StageView::fitRect() const
{
    return StageMetrics::fitRect(size(), m_bottomInset, m_margin, m_imageAspect);
}

// Writes the clamped pan back, so dragging past an edge stores no extra travel that the pointer
// would have to undo before the photo moves again.
QRectF StageView::displayedRect()
{
    const auto displayed = StageMetrics::displayedRect(size(), fitRect(), m_zoom, m_pan);
    m_pan = displayed.pan;
    return displayed.rect;
}

// A widget inside a window usually has no window handle of its own, so the top-level one is asked
// next; before either exists the answer is 2.
double StageView::deviceScale() const
{
    if (m_deviceScaleOverride) return *m_deviceScaleOverride;
    if (const QWindow* window = windowHandle()) return window->devicePixelRatio();
    if (const QWidget* top = window(); top && top->windowHandle()) return top->windowHandle()->devicePixelRatio();
    return 2;
}

int StageView::neededPixels() const
{
    return StageMetrics::neededPixels(fitRect(), deviceScale(), m_zoom);
}

// Measured against the rect now on screen, so a hit during a layout animation matches what is
// seen. With the rect at x 50 and 900 wide, a pointer at 500 gives 0.5; points beside the photo
// fall outside 0 to 1.
QPointF StageView::normalizedPoint(QPointF viewPoint) const
{
    const QRectF rect = m_animatedRect.value_or(StageMetrics::displayedRect(size(), fitRect(), m_zoom, m_pan).rect);
    return QPointF((viewPoint.x() - rect.x()) / std::max(rect.width(), 1.0),
                   (viewPoint.y() - rect.y()) / std::max(rect.height(), 1.0));
}

QImage StageView::displayedImage() const
{
    if (m_overrideImage) return m_isComparing && m_comparisonImage ? *m_comparisonImage : *m_overrideImage;
    return m_photo;
}

// ---- Opening, closing, stepping ----------------------------------------------------------------

StageView::Loaders StageView::Loaders::shared()
{
    const auto loader = [](imaging::PhotoResourceKind kind) -> ImageLoader {
        return [kind](photo::PhotoAsset photo, int pixels, platform::CancellationToken token) {
            return inDrawingFormat(imaging::PhotoImageLoader::shared().image(
                std::move(photo), pixels, kind, imaging::PhotoImageLoadPriority::userInitiated, true,
                std::move(token)));
        };
    };
    Loaders loaders;
    loaders.image = loader(imaging::PhotoResourceKind::preview);
    loaders.cachedThumbnail = [](photo::PhotoAsset photo, int pixels, platform::CancellationToken token) {
        const QString key = imaging::PhotoResourceKey::cacheKey(photo, pixels, imaging::PhotoResourceKind::thumbnail);
        return inDrawingFormat(imaging::PhotoImageLoader::shared().cachedThumbnail(
            key, imaging::PhotoImageLoadPriority::userInitiated, std::move(token)));
    };
    loaders.prefetch = [](QList<photo::PhotoAsset> photos, int pixels, platform::CancellationToken token) {
        // The tasks run on detached and stop at their next check once the token is cancelled.
        platform::detach(
            imaging::PhotoImageLoader::shared().prefetch(photos, pixels, imaging::PhotoResourceKind::preview,
                                                         imaging::PhotoImageLoadPriority::utility, true, token));
    };
    return loaders;
}

QRectF StageView::fromWindow(QRectF rect) const
{
    const QWidget* top = window();
    if (!top || top == this) return rect;
    // mapFrom gives the window's origin in this view: with the stage at 200, 50 in the window that
    // is -200, -50, and a rect at 300, 150 becomes 100, 100.
    return rect.translated(mapFrom(top, QPointF(0, 0)));
}

// Resets the view to the fitted state, flies the photo in and starts the load. `from` is in window
// coordinates; `image`, when given, is shown at once and spares the thumbnail lookup.
void StageView::present(Context context, std::optional<QRectF> from, std::optional<QImage> image)
{
    m_context = std::move(context);
    m_isPresented = true;
    m_copyRelease.stop();
    if (!m_fittedImage.hasBuffer() || !m_fittedSnapshot.hasBuffer()) platform::detach(prepareCopyBuffers());
    m_zoom = 1;
    m_pan = {};
    m_overrideImage.reset();
    m_loadedPixels = 0;
    m_isComparing = false;
    m_outlines.isSuppressed = false;
    if (image && image->isNull()) image.reset();
    if (image) image = StageFittedImage::inDrawingFormat(*image); // a tile's: small
    m_photo = image.value_or(QImage());
    // The aspect has to be settled before fitRect() is asked for the flight's end. A photo of
    // unknown size keeps the aspect left from before.
    if (image)
        m_imageAspect = StageMetrics::aspectOf(*image);
    else if (auto photo = currentPhoto())
        updateImageAspect(&*photo);
    show();
    raise();
    setFocus(Qt::OtherFocusReason);
    const QRectF fit = fitRect();
    Flight flight;
    flight.to = fit;
    if (from) {
        flight.from = fromWindow(*from);
    } else {
        flight.from = fit.adjusted(kOpeningInset, kOpeningInset, -kOpeningInset, -kOpeningInset);
        flight.fromOpacity = 0;
    }
    QPointer self(this);
    // Runs when the flight lands; a stage destroyed or closed by then is left alone.
    startFlight(std::move(flight), [self] {
        if (self && self->m_isPresented) self->layoutPhoto(true);
    });
    loadImage(image);
    updateAccessibility();
    update();
}

// Replaces a flight under way and drops its callback unrun, so a stage opened again while closing
// is not hidden by the old flight's end.
void StageView::startFlight(Flight flight, std::function<void()> done)
{
    m_flightAnimation.stop();
    m_flightDone = nullptr;
    const int duration = ui::Motion::duration(kFlightMilliseconds);
    m_flightAnimation.setEasingCurve(flight.closing ? ui::Motion::stageDismiss() : ui::Motion::stage());
    m_flight = std::move(flight);
    updateOpaquePainting();
    m_flightProgress = 0;
    m_flightDone = std::move(done);
    if (duration <= 0) {
        finishAnimations();
        return;
    }
    m_flightAnimation.setDuration(duration);
    m_flightAnimation.start();
}

void StageView::finishAnimations()
{
    // Stopping an animation before its end emits no finished signal, so what the signal would do
    // is done here by hand.
    m_transition.stop();
    endTransition();
    if (m_flight) {
        m_flightAnimation.stop();
        m_flight.reset();
        updateOpaquePainting();
        if (auto done = std::exchange(m_flightDone, nullptr)) done();
    }
    update();
}

void StageView::updateOpaquePainting()
{
    // Outside a flight the backdrop covers the whole view, so the library beneath need not be
    // painted again for every frame of a page turn or a hover outline. During one it shows
    // through the fading backdrop: the stage paints it from the underlay, or, without a parent
    // to paint it from, leaves it to the window.
    if (!m_flight) m_underlay.invalidate();
    setAttribute(Qt::WA_OpaquePaintEvent, !m_flight || parentWidget());
}

void StageView::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // Whether a flight can paint itself opaque depends on having a parent, so a new parent means
    // making the choice again.
    if (event->type() == QEvent::ParentChange) updateOpaquePainting();
}

QCoro::Task<void> StageView::prepareCopyBuffers()
{
    // Made while the photo flies in: its first frame at rest, and the first page turn, would
    // otherwise take fresh buffers on this thread.
    const QSize size = StageFittedImage::bufferSize(QSizeF(this->size()), devicePixelRatioF());
    auto make = [size] {
        return std::make_pair(StageFittedImage::makeBuffer(size), StageFittedImage::makeBuffer(size));
    };
    QPointer self(this);
    auto buffers = co_await platform::awaitJob(platform::SerialExecutor::sharedPool(), make);
    if (!self || !m_isPresented) co_return;
    m_fittedImage.adoptBuffer(std::move(buffers.first));
    m_fittedSnapshot.adoptBuffer(std::move(buffers.second));
}

// Progress 1 is the state at rest: the current photo fully opaque and unshifted, and no snapshot
// held.
void StageView::endTransition()
{
    m_transitionProgress = 1;
    m_snapshot = QImage();
    m_fittedSnapshot.forgetPhoto();
    m_stepShift = 0;
}

void StageView::startTransition(int milliseconds)
{
    m_transition.stop();
    const int duration = ui::Motion::duration(milliseconds);
    if (duration <= 0 || !isVisible()) {
        endTransition();
        return;
    }
    m_transitionProgress = 0;
    m_transition.setDuration(duration);
    m_transition.start();
}

// Flies the photo back to its tile, or fades it out slightly smaller when there is none, and
// closes when the flight lands. Until then the stage still counts as presented. Already closed, it
// just runs `completion`.
void StageView::dismiss(std::function<void()> completion)
{
    if (!m_isPresented) {
        if (completion) completion();
        return;
    }
    m_load.cancel();
    // Before the flight starts, as setComparing() does nothing during one.
    if (m_isComparing) setComparing(false);
    std::optional<CloseTarget> target;
    if (const auto id = currentPhotoID(); id && m_callbacks.closeTarget) target = m_callbacks.closeTarget(*id);
    Flight flight;
    flight.closing = true;
    // Taken before the zoom and pan are reset below, so a zoomed photo leaves from where it is
    // seen. Closed while still opening, it turns back from the point the flight has reached.
    flight.from =
        m_flight ? mixed(m_flight->from, m_flight->to, m_flightProgress) : m_animatedRect.value_or(displayedRect());
    if (target) {
        flight.to = fromWindow(target->rect);
        // A framed preview turns back into the plain tile as it flies.
        if (m_overrideImage && target->image && !target->image->isNull())
            flight.image = StageFittedImage::inDrawingFormat(*target->image);
    } else {
        const double dx = flight.from.width() * kClosingShrink, dy = flight.from.height() * kClosingShrink;
        flight.to = flight.from.adjusted(dx, dy, -dx, -dy);
        flight.toOpacity = 0;
    }
    m_zoom = 1;
    m_pan = {};
    m_layoutAnimation.stop();
    m_animatedRect.reset();
    resetPointer();
    if (m_callbacks.onZoomChange) m_callbacks.onZoomChange(1);
    QPointer self(this);
    // The photo is kept until here because the flight draws it; `completion` runs after the stage
    // is hidden.
    startFlight(std::move(flight), [self, completion = std::move(completion)] {
        if (!self) return;
        self->m_isPresented = false;
        self->m_photo = QImage();
        self->m_overrideImage.reset();
        self->m_loadedPixels = 0;
        // The scaled copies' buffers serve the next opening; they go if none comes soon.
        self->m_fittedImage.forgetPhoto();
        self->m_fittedSnapshot.forgetPhoto();
        self->m_copyRelease.start();
        self->hide();
        // Previews of the closed photo's neighbourhood go; the disk copies stay.
        QTimer::singleShot(0, [] { imaging::PhotoPreviewCache::shared().purgeMemory(); });
        if (completion) completion();
    });
}

// Moves `count` places along the list and turns the page. A step past either end does nothing; the
// list does not wrap round.
void StageView::stepPhoto(int count)
{
    if (count == 0 || !m_isPresented) return;
    const int index = m_context.index + count;
    if (index < 0 || index >= m_context.photoIDs.size()) return;
    if (m_isComparing) {
        m_isComparing = false;
        m_outlines.isSuppressed = false;
        if (m_callbacks.onCompareChange) m_callbacks.onCompareChange(false);
    }
    // The leaving photo and its place are recorded first, since the zoom, pan, override and photo
    // are cleared below.
    m_snapshot = displayedImage();
    m_snapshotRect = m_animatedRect.value_or(displayedRect());
    // The photo leaving slides out at the size it had: its scaled copy goes with it, and the
    // snapshot's old pixel buffer serves the photo coming in.
    std::swap(m_fittedSnapshot, m_fittedImage);
    m_fittedImage.forgetPhoto();
    // The shift is 18% of the width, signed by direction. In a view 1000 wide a step forward
    // brings the new photo in from 180 to the right while the old one slides 180 to the left.
    m_stepShift = (count > 0 ? 1 : -1) * width() * 0.18;
    // From here currentPhotoID() names the new photo, so a result still on its way for the old one
    // is found stale, and the callbacks below see the new index.
    m_context.index = index;
    m_zoom = 1;
    m_pan = {};
    m_overrideImage.reset();
    m_outlines.hover.reset();
    m_outlines.selected.reset();
    setHoveringElement(false);
    m_loadedPixels = 0;
    m_photo = QImage();
    if (m_callbacks.onZoomChange) m_callbacks.onZoomChange(1);
    if (m_callbacks.onIndexChange) m_callbacks.onIndexChange(m_context.photoIDs.at(index));
    if (auto photo = currentPhoto()) updateImageAspect(&*photo);
    startTransition(220);
    loadImage();
    updateAccessibility();
    update();
}

// ---- Zoom and layout ---------------------------------------------------------------------------

void StageView::setZoom(double zoom, std::optional<QPointF> anchor, bool animated)
{
    zoom = StageMetrics::clampZoom(zoom);
    // The old rect is read before the zoom changes, as panForZoom() needs the photo's place at
    // that moment. Without an anchor the centre of the photo is the point to hold. The pan that
    // comes back is clamped by layoutPhoto().
    const QRectF old = displayedRect();
    const QPointF point = anchor.value_or(old.center());
    m_zoom = zoom;
    m_pan = StageMetrics::panForZoom(old, point, fitRect(), zoom);
    layoutPhoto(animated);
    if (m_callbacks.onZoomChange) m_callbacks.onZoomChange(m_zoom);
    updateAccessibility();
    // Both numbers are multiples of 512, so a margin of 256 means one full step: with 2048 loaded,
    // a need of 2560 loads again and 2048 does not. Zooming out keeps the larger image.
    if (!m_overrideImage && neededPixels() > m_loadedPixels + 256) loadImage();
}

void StageView::toggleZoom()
{
    // At 1.01 or below the view goes to 2, above it back to 1, so a zoom left a hair over 1 by the
    // wheel still counts as fitted.
    setZoom(m_zoom > StageMetrics::kZoomedThreshold ? 1 : 2, std::nullopt, true);
}

// displayedRect() also clamps the pan, so callers change the zoom or pan first and then come here.
void StageView::layoutPhoto(bool animated)
{
    const QRectF target = displayedRect();
    if (animated && isVisible())
        animateTo(target, kLayoutMilliseconds);
    else {
        m_layoutAnimation.stop();
        m_animatedRect.reset();
    }
    update();
}

void StageView::animateTo(QRectF target, int milliseconds)
{
    const int duration = ui::Motion::duration(milliseconds);
    // A layout animation under way is taken over from where the photo stands at that moment, so it
    // doesn't jump.
    const QRectF from = m_animatedRect.value_or(target);
    m_layoutAnimation.stop();
    if (duration <= 0 || from == target) {
        m_animatedRect.reset();
        return;
    }
    m_layoutAnimation.setDuration(duration);
    m_layoutAnimation.setStartValue(from);
    m_layoutAnimation.setEndValue(target);
    m_animatedRect = from;
    m_layoutAnimation.start();
}

void StageView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // An animation in progress aims at a rect made for the old size; without it displayedRect()
    // works the place out from the new one.
    m_layoutAnimation.stop();
    m_animatedRect.reset();
}

// ---- Images ------------------------------------------------------------------------------------

void StageView::updateImageAspect(const photo::PhotoAsset* photo)
{
    if (!photo) return;
    // Unknown dimensions leave the aspect as it was; the decoded image corrects it in showImage().
    if (auto aspect = StageMetrics::aspectOf(*photo)) m_imageAspect = *aspect;
}

void StageView::loadImage(std::optional<QImage> placeholder)
{
    // One load at a time: the old token is cancelled and a new one made, so a late result of the
    // former load is dropped.
    m_load.cancel();
    m_load = platform::CancellationToken();
    const auto id = currentPhotoID();
    const auto photo = currentPhoto();
    if (!id || !photo) return;
    LoadRequest request{*photo, *id, neededPixels(), !placeholder.has_value(), {}};
    for (const int neighbour : {m_context.index - 1, m_context.index + 1}) {
        if (neighbour < 0 || neighbour >= m_context.photoIDs.size() || !m_callbacks.photoProvider) continue;
        if (auto asset = m_callbacks.photoProvider(m_context.photoIDs.at(neighbour)))
            request.neighbours.push_back(std::move(*asset));
    }
    // The lambdas hold `this` with no guard of their own and rely on loadInto(), which calls them
    // straight after its check that the stage still exists.
    platform::detach(loadInto(
        this, m_loaders, std::move(request), m_load,
        [this](QImage thumbnail, FittedCopy copy) {
            // A thumbnail fills an empty stage and never replaces an image already there.
            if (!m_overrideImage && m_photo.isNull()) showImage(std::move(thumbnail), std::move(copy));
        },
        [this](QImage image, int loaded, FittedCopy copy) {
            if (m_overrideImage) return; // a framed preview stands in for the photo
            // The size asked for counts as loaded, not the image's own: a photo smaller than that
            // would otherwise be fetched again at each zoom change.
            m_loadedPixels = loaded;
            showImage(std::move(image), std::move(copy));
        }));
}

void StageView::showImage(QImage image, std::optional<StageFittedImage::Copy> copy)
{
    const double old = m_imageAspect;
    m_photo = std::move(image);
    m_imageAspect = StageMetrics::aspectOf(m_photo);
    // A change of more than 0.01 in aspect, as when the metadata or the last photo gave another
    // shape, ends a layout animation aimed at the old fit. Less than that, say 1.500 to 1.502,
    // leaves it running.
    if (std::abs(old - m_imageAspect) > 0.01) layoutPhoto(false);
    if (copy) m_fittedImage.adopt(std::move(*copy));
    update();
}

std::optional<QRectF> StageView::restingDeviceTarget(const QImage& image) const
{
    // Zoomed, the photo is drawn scaled; a framed preview takes its place.
    if (image.isNull() || !isVisible() || m_zoom != 1 || m_overrideImage) return std::nullopt;
    const QRectF rest = StageMetrics::fitRect(size(), m_bottomInset, m_margin, StageMetrics::aspectOf(image));
    if (rest.isEmpty()) return std::nullopt;
    // In device pixels: a fit rect at 50, 50 of 900 by 600 at ratio 2 becomes 100, 100 of 1800 by
    // 1200.
    const double scale = devicePixelRatioF();
    return QRectF(rest.topLeft() * scale, rest.size() * scale);
}

// Puts a framed preview in place of the photo, or with no image brings the photo back and loads it
// again, as loads that end during framing are not applied.
void StageView::setOverrideImage(std::optional<QImage> image)
{
    m_overrideImage = image;
    if (m_isComparing && image) return; // shown when comparing ends
    m_isComparing = false;
    if (image) {
        // The place before the aspect changes becomes the animation's start, since animateTo()
        // sets out from the animated rect.
        const QRectF before = m_animatedRect.value_or(displayedRect());
        m_imageAspect = StageMetrics::aspectOf(*image);
        const QRectF target = displayedRect();
        m_animatedRect = before;
        animateTo(target, kOverrideMilliseconds);
        update();
        return;
    }
    m_outlines.selected.reset();
    m_outlines.hover.reset();
    setHoveringElement(false);
    if (auto photo = currentPhoto()) {
        updateImageAspect(&*photo);
        m_loadedPixels = 0;
        loadImage();
    }
    update();
}

// ---- Comparing ---------------------------------------------------------------------------------

void StageView::setComparing(bool comparing)
{
    // Comparing needs a framed preview to compare with and is refused during a flight, which moves
    // the photo between rects of its own. Asking for the present state does nothing, so
    // onCompareChange reports real changes.
    if (comparing == m_isComparing || !m_isPresented || m_flight || !m_overrideImage) return;
    if (comparing && !m_comparisonImage) return;
    m_isComparing = comparing;
    m_outlines.isSuppressed = comparing;
    m_imageAspect = StageMetrics::aspectOf(comparing ? *m_comparisonImage : *m_overrideImage);
    layoutPhoto(false);
    if (m_callbacks.onCompareChange) m_callbacks.onCompareChange(comparing);
}

void StageView::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    // The key's release would go to the widget that now has focus, so the hold ends here.
    setComparing(false);
}

void StageView::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    setComparing(false);
}

// ---- Keys --------------------------------------------------------------------------------------

bool StageView::handleKeyDown(QKeyEvent* event)
{
    // True means the key is used up, even when a repeat is ignored; false lets keyPressEvent()
    // hand it on. Held down, the zoom and library keys act once, while previous and next keep
    // stepping.
    const std::optional<QString> command = appcore::commandForKey(event->keyCombination(), appcore::KeyScope::stage);
    if (!command) return false;
    const bool repeat = event->isAutoRepeat();
    if (*command == QLatin1String("stage-library")) {
        if (!repeat && m_callbacks.onLibraryRequest) m_callbacks.onLibraryRequest();
    } else if (*command == QLatin1String("stage-zoom")) {
        if (!repeat) toggleZoom();
    } else if (*command == QLatin1String("stage-compare")) {
        // A press right after a release is the key still held, repeating.
        const bool held = m_compareRelease.isActive();
        m_compareRelease.stop();
        if (!repeat && !held) setComparing(true);
    } else if (*command == QLatin1String("stage-close")) {
        if (m_callbacks.onCloseRequest) m_callbacks.onCloseRequest();
    } else if (*command == QLatin1String("stage-previous")) {
        stepPhoto(-1);
    } else if (*command == QLatin1String("stage-next")) {
        stepPhoto(1);
    } else {
        return false;
    }
    return true;
}

void StageView::keyPressEvent(QKeyEvent* event)
{
    if (!handleKeyDown(event)) QWidget::keyPressEvent(event);
}

void StageView::keyReleaseEvent(QKeyEvent* event)
{
    handleKeyUp(event);
    if (!event->isAccepted()) QWidget::keyReleaseEvent(event);
}

void StageView::handleKeyUp(QKeyEvent* event)
{
    const bool compareKey =
        appcore::isCommandKey(Qt::Key(event->key()), QStringLiteral("stage-compare"), appcore::KeyScope::stage);
    event->setAccepted(compareKey);
    // X11 auto-repeat sends a release before every repeated press: only the real release ends
    // the hold, and the press that may still follow it tells.
    if (compareKey && !event->isAutoRepeat() && m_isComparing) m_compareRelease.start();
}

// ---- Pointer -----------------------------------------------------------------------------------

void StageView::setHoveringElement(bool hovering)
{
    if (m_isHoveringElement == hovering) return;
    m_isHoveringElement = hovering;
    // The closed hand of a running drag stays when the pointer leaves the element.
    if (hovering)
        setCursor(Qt::OpenHandCursor);
    else if (!m_isDraggingPhoto)
        unsetCursor();
}

void StageView::setHover(std::optional<QRectF> rect)
{
    const bool changed = m_outlines.hover != rect;
    m_outlines.hover = rect;
    if (changed) update();
    setHoveringElement(rect.has_value());
}

void StageView::setSelectedOutline(std::optional<QRectF> rect)
{
    if (m_outlines.selected == rect) return;
    m_outlines.selected = rect;
    update();
}

void StageView::resetPointer()
{
    m_pressPoint.reset();
    m_photoDragStart.reset();
    if (m_isDraggingPhoto) unsetCursor();
    m_isDraggingPhoto = false;
    m_outlines.hover.reset();
    setHoveringElement(false);
}

void StageView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
    setFocus(Qt::MouseFocusReason);
    m_pressPoint = event->position();
    m_lastDragPoint = event->position();
    m_pressTravel = 0;
    m_isDraggingPhoto = false;
    m_photoDragStart.reset();
    const bool ready = m_isPresented && !m_flight && m_overrideImage;
    // `begin` decides whether the press takes hold of the photo. The starting point is stored in
    // normalised form, and the hover outline goes while the button is down.
    if (ready && m_callbacks.photoDrag.begin) {
        const QPointF point = normalizedPoint(event->position());
        if (m_callbacks.photoDrag.begin(point)) {
            m_photoDragStart = point;
            setHover(std::nullopt);
        }
    }
}

void StageView::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_pressPoint) {
        const bool hoverable = m_isPresented && !m_flight && m_overrideImage && m_callbacks.elementHitTest;
        setHover(hoverable ? m_callbacks.elementHitTest(normalizedPoint(event->position())) : std::nullopt);
        return;
    }
    const QPointF travel = event->position() - *m_pressPoint;
    // The farthest distance from the press, not the present one, so a pointer that goes out and
    // comes back doesn't count as a click.
    m_pressTravel = std::max(m_pressTravel, std::hypot(travel.x(), travel.y()));
    const QPointF delta = event->position() - m_lastDragPoint;
    m_lastDragPoint = event->position();
    if (m_photoDragStart) {
        if (!m_isDraggingPhoto) {
            if (m_pressTravel < kDragThreshold) return;
            m_isDraggingPhoto = true;
            setCursor(Qt::ClosedHandCursor);
        }
        // Moves carry the whole offset since the press, not a step: 90 points across a photo 900
        // wide is 0.1.
        if (m_callbacks.photoDrag.move)
            m_callbacks.photoDrag.move(normalizedPoint(event->position()) - *m_photoDragStart);
        return;
    }
    if (m_zoom > StageMetrics::kFittedThreshold) {
        m_pan += delta;
        layoutPhoto(false);
    }
}

void StageView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !m_pressPoint) return QWidget::mouseReleaseEvent(event);
    if (m_photoDragStart) {
        // A drag that really moved ends here and is no click. One that never reached 3 points is
        // cancelled below and may still be a click.
        const bool started = m_isDraggingPhoto;
        m_photoDragStart.reset();
        m_isDraggingPhoto = false;
        if (started) {
            unsetCursor();
            if (m_callbacks.photoDrag.end) m_callbacks.photoDrag.end();
            m_pressPoint.reset();
            return;
        }
        if (m_callbacks.photoDrag.cancel) m_callbacks.photoDrag.cancel();
    }
    const QPointF travel = event->position() - *m_pressPoint;
    m_pressTravel = std::max(m_pressTravel, std::hypot(travel.x(), travel.y()));
    m_pressPoint.reset();
    // A click closes when the pointer stayed within 4 points and the view isn't zoomed, since a
    // zoomed photo takes presses for panning.
    if (m_isPresented && !m_flight && m_pressTravel < kClickTravel && m_zoom <= StageMetrics::kZoomedThreshold &&
        m_callbacks.onClickClose)
        m_callbacks.onClickClose();
}

void StageView::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    if (!m_pressPoint) setHover(std::nullopt);
}

void StageView::wheelEvent(QWheelEvent* event)
{
    if (!m_isPresented) return;
    const bool precise = !event->pixelDelta().isNull();
    if (event->modifiers() & Qt::ControlModifier) {
        // A wheel notch counts as 8 of a touchpad's points.
        const double d = precise ? event->pixelDelta().y() : event->angleDelta().y() / 120.0 * 8;
        // The exponential makes equal turns cancel out: a notch in multiplies the zoom by about
        // 1.027, a notch out divides by the same, and 26 notches double it.
        setZoom(m_zoom * std::exp(d / 300), event->position(), false);
        return;
    }
    if (m_zoom <= StageMetrics::kFittedThreshold) return;
    const QPointF delta = precise ? QPointF(event->pixelDelta()) : QPointF(event->angleDelta()) / 120.0 * 8;
    m_pan += delta;
    layoutPhoto(false);
}

void StageView::contextMenuEvent(QContextMenuEvent* event)
{
    if (!m_callbacks.menuProvider) return;
    if (std::unique_ptr<QMenu> menu = m_callbacks.menuProvider()) menu->exec(event->globalPos());
}

// ---- Painting ----------------------------------------------------------------------------------

void StageView::paintEvent(QPaintEvent* event)
{
    const ui::Appearance appearance = ui::appearanceOf(this);
    const QColor backdrop = ui::canvasBackdropColor(appearance);
    if (m_flight) {
        paintFlight(event->rect(), backdrop, ui::Colors::placeholder.resolved(appearance));
        return;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The backdrop and the photo are blends as tall as the view: painted in bands, they stay on
    // this thread.
    const auto inBands = [&](auto&& paint) { ui::paintInBands(painter, event->rect(), paint, ui::kUnsplitFillRows); };
    // Fills the whole view even with no photo: outside a flight the widget is marked opaque, so
    // nothing else clears these pixels.
    inBands([&] { painter.fillRect(rect(), backdrop); });
    if (!m_isPresented) return;
    const QImage image = displayedImage();
    QRectF target = m_animatedRect.value_or(displayedRect());
    const double progress = m_transitionProgress;
    using Motion = StageFittedImage::Motion;
    if (!m_snapshot.isNull() && progress < 1) {
        // The page turn is a cross-fade: the old photo goes from 1 to 0 as the new one goes from 0
        // to 1, both sliding the same way.
        painter.setOpacity(1 - progress);
        const QRectF snapshotTarget = m_snapshotRect.translated(-m_stepShift * progress, 0);
        inBands([&] { m_fittedSnapshot.draw(painter, snapshotTarget, m_snapshot, Motion::sliding); });
    }
    if (!image.isNull()) {
        painter.setOpacity(progress);
        const QRectF imageTarget = target.translated(m_stepShift * (1 - progress), 0);
        // Zooming and layout animations change the size every frame; a zoomed photo is larger
        // than the view.
        const Motion motion = m_animatedRect || m_zoom != 1 ? Motion::resizing
            : progress < 1                                  ? Motion::sliding
                                                            : Motion::still;
        inBands([&] { m_fittedImage.draw(painter, imageTarget, image, motion); });
    }
    painter.setOpacity(1);
    if (m_overrideImage) m_outlines.paint(painter, target, ui::Colors::accent.resolved(appearance));
}

void StageView::paintFlight(const QRect& area, const QColor& backdrop, const QColor& placeholder)
{
    // The backdrop fades with the flight (in while opening, out while closing) over what lies
    // beneath; the photo moves between the tile and the stage, covering what lies under it when
    // it is opaque.
    const double t = m_flightProgress;
    const double backdropOpacity = m_flight->closing ? 1 - t : t;
    const double photoOpacity = m_flight->fromOpacity + (m_flight->toOpacity - m_flight->fromOpacity) * t;
    const QImage image = m_flight->image.value_or(displayedImage());
    const QRectF target = mixed(m_flight->from, m_flight->to, t);
    const QRegion uncovered = QRegion(rect()) - coveredPixels(target, image, photoOpacity, devicePixelRatioF());
    // Opaque, the stage paints what lies beneath where it shows through the backdrop; the
    // widgets beneath paint into the underlay before this view's painter begins.
    const bool seeThrough = backdropOpacity * backdrop.alphaF() < 1;
    // Without the opaque mark the window has already painted what lies beneath, so the underlay
    // isn't asked.
    const bool underlaid = seeThrough && testAttribute(Qt::WA_OpaquePaintEvent) && m_underlay.update(*this, uncovered);
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Blends as tall as the view: painted in bands, they stay on this thread.
    const auto inBands = [&](const QRect& part, auto&& paint) {
        ui::paintInBands(painter, part, paint, ui::kUnsplitFillRows);
    };
    const double scale = m_underlay.image().devicePixelRatio();
    const QRegion uncoveredHere = uncovered & area;
    for (const QRect& part : uncoveredHere) {
        // The source rect of drawImage is in the image's pixels: a part at 10, 20 of 100 by 50 at
        // ratio 2 reads 20, 40 of 200 by 100.
        const QRectF pixels(QPointF(part.topLeft()) * scale, QSizeF(part.size()) * scale);
        // Each band blended while it is fresh in the cache.
        inBands(part, [&] {
            if (underlaid) painter.drawImage(QRectF(part), m_underlay.image(), pixels);
            if (backdropOpacity <= 0) return;
            painter.setOpacity(backdropOpacity);
            painter.fillRect(part, backdrop);
            painter.setOpacity(1);
        });
    }
    if (photoOpacity <= 0) return;
    painter.setOpacity(photoOpacity);
    // Rounded outward so that edge pixels covered in part are painted too, then cut to the area
    // being repainted.
    const QRect photoArea = target.toAlignedRect() & area;
    if (!image.isNull())
        inBands(photoArea, [&] { painter.drawImage(target, image); });
    else
        inBands(photoArea, [&] { painter.fillRect(target, placeholder); });
}

void StageView::updateAccessibility()
{
    const auto photo = currentPhoto();
    setAccessibleName(photo ? photo->filename : QString());
    // The zoom is the image's value (StageAccessibility.cpp).
    if (!QAccessible::isActive()) return;
    // The zoom as a whole percentage: 1.5 is reported as 150.
    QAccessibleValueChangeEvent event(this, int(m_zoom * 100));
    QAccessible::updateAccessibility(&event);
}

void StageView::setLanguage(l10n::AppLanguage language)
{
    m_language = language;
    updateAccessibility();
}

} // namespace borealith::framing
