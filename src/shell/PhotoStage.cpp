/*
 * Shows one photo of a list at a time and turns keys, pointer and wheel input into stepping,
 * zooming, panning or callbacks to the host. State changes set members and call update();
 * paintEvent then works out what to draw from displayedImage() and displayedRect(), so geometry is
 * derived from the zoom, the pan and the widget's size rather than stored. The exception is a
 * flight, whose animated rectangle and opacity replace the derived ones until it finishes. Preview
 * images arrive later through a coroutine tied to m_load, which is cancelled and replaced for each
 * new photo. present() has to come first: stepping does nothing before it, and dismiss() then only
 * runs its completion.
 */
#include "shell/PhotoStage.h"

#include "imaging/PhotoImageLoader.h"
#include "ui/CanvasBackdrop.h"
#include "ui/Colors.h"
#include "ui/Motion.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QWheelEvent>

#include <cmath>

namespace borealith::shell {

namespace {
constexpr int kPreviewPixelSize = 2200;
constexpr double kMinimumZoom = 1, kMaximumZoom = 8;
// Travel in pixels. A drag starts at 3 and a click ends below 4, so a release 3.5 pixels away
// counts as both: the photo may have moved slightly and the click is still honoured.
constexpr double kDragThreshold = 3;
constexpr double kClickTravel = 4;
} // namespace

PhotoStage::PhotoStage(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("mac-stage"));
    setFocusPolicy(Qt::StrongFocus);
    // Without tracking, Qt sends move events only while a button is held, and the hover outlines
    // in mouseMoveEvent need them without one.
    setMouseTracking(true);
    hide();
    m_flight.setDuration(300);
    // Each animation step interpolates position, size and opacity separately. With x going from
    // 100 to 300, t = 0.25 gives 150. Setting m_flightRect is also what marks a flight as running
    // for paintEvent and mousePressEvent.
    connect(&m_flight, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        const double t = value.toDouble();
        const auto mix = [t](double a, double b) { return a + (b - a) * t; };
        m_flightRect =
            QRectF(mix(m_flightFrom.x(), m_flightTo.x()), mix(m_flightFrom.y(), m_flightTo.y()),
                   mix(m_flightFrom.width(), m_flightTo.width()), mix(m_flightFrom.height(), m_flightTo.height()));
        m_flightOpacity = mix(m_opacityFrom, m_opacityTo);
        update();
    });
}

PhotoStage::~PhotoStage()
{
    m_load.cancel();
}

// Comparing wins over the rendered preview, and the preview over the photo. While comparing
// without a comparison image, the choice falls through to the next one, so something is still
// shown.
const QImage& PhotoStage::displayedImage() const
{
    if (m_isComparing && m_comparisonImage) return *m_comparisonImage;
    if (m_overrideImage) return *m_overrideImage;
    return m_photo;
}

// Scales the image into fitRect() with its proportions kept, and centres it. On a 1056 by 664
// stage with the default margins and inset the area is 1000 by 600 at (28, 20); a 6000 by 4000
// image becomes 900 by 600 at (78, 20). An empty size yields the whole area.
QRectF PhotoStage::fittedRect(QSizeF imageSize) const
{
    const QRectF area = fitRect();
    if (imageSize.isEmpty()) return area;
    const QSizeF fitted = imageSize.scaled(area.size(), Qt::KeepAspectRatio);
    return QRectF(area.center().x() - fitted.width() / 2, area.center().y() - fitted.height() / 2, fitted.width(),
                  fitted.height());
}

QRectF PhotoStage::fitRect() const
{
    // The height stays at least 1 before the margins are taken off, even when the bottom inset is
    // taller than the widget.
    const double height = std::max(1.0, this->height() - m_bottomInset);
    return QRectF(0, 0, width(), height)
        .adjusted(m_margin.width(), m_margin.height(), -m_margin.width(), -m_margin.height());
}

// Zoom grows the fitted rectangle around its own centre and the pan then shifts it. Hit testing,
// drags and outlines all use this rectangle, which knows nothing of a running flight.
QRectF PhotoStage::displayedRect() const
{
    const QRectF fitted = fittedRect(displayedImage().deviceIndependentSize());
    const QSizeF zoomed = fitted.size() * m_zoom;
    return QRectF(fitted.center() - QPointF(zoomed.width(), zoomed.height()) / 2 + m_pan, zoomed);
}

void PhotoStage::present(Context context, std::optional<QRectF> from, std::optional<QImage> image)
{
    // View state left from an earlier presentation is cleared before the photo is shown, so the
    // new one starts fitted, without a preview or outlines.
    m_context = std::move(context);
    m_isPresented = true;
    m_zoom = 1;
    m_pan = {};
    m_overrideImage.reset();
    m_isComparing = false;
    m_selectedOutline.reset();
    m_hoverOutline.reset();
    m_photo = image.value_or(QImage());
    show();
    raise();
    setFocus(Qt::OtherFocusReason);
    showPhotoAt(m_context.index);
    // With no image yet, the flight aims at a 3:2 rectangle, which the placeholder fills.
    const QRectF to = fittedRect(m_photo.isNull() ? QSizeF(3, 2) : m_photo.deviceIndependentSize());
    // The tile's rectangle is in window coordinates and goes through global ones to reach the
    // stage's. Without a tile the photo grows from 20 pixels inside its place and fades in.
    const QRectF start = from ? QRectF(mapFromGlobal(window()->mapToGlobal(from->topLeft().toPoint())), from->size())
                              : to.adjusted(20, 20, -20, -20);
    animateFlight(start, to, from ? 1.0 : 0.0, 1.0, false, {});
}

void PhotoStage::dismiss(std::function<void()> completion)
{
    if (!m_isPresented) {
        if (completion) completion();
        return;
    }
    // An image that arrived during the closing flight would otherwise replace the one being flown
    // back.
    m_load.cancel();
    // The zoom is reset before displayedRect() is read, so the flight leaves from the fitted
    // photo, and the host hears of the change.
    if (m_zoom != 1) {
        m_zoom = 1;
        m_pan = {};
        if (m_callbacks.onZoomChange) m_callbacks.onZoomChange(1);
    }
    const QRectF from = displayedRect();
    std::optional<CloseTarget> target;
    if (m_callbacks.closeTarget && m_context.index < m_context.photoIDs.size())
        target = m_callbacks.closeTarget(m_context.photoIDs[m_context.index]);
    // Without a tile to return to, the photo shrinks by 4 % on each side while fading: 900 wide
    // loses 36 left and right and ends at 828.
    const QRectF to = target
        ? QRectF(mapFromGlobal(window()->mapToGlobal(target->rect.topLeft().toPoint())), target->rect.size())
        : from.adjusted(from.width() * 0.04, from.height() * 0.04, -from.width() * 0.04, -from.height() * 0.04);
    // The stage counts as presented until the flight ends. The completion runs last, when the
    // stage is already hidden and its images are released.
    animateFlight(from, to, 1.0, target ? 1.0 : 0.0, true, [this, completion = std::move(completion)] {
        m_isPresented = false;
        hide();
        m_photo = QImage();
        m_overrideImage.reset();
        if (completion) completion();
    });
}

void PhotoStage::animateFlight(QRectF from, QRectF to, double fromOpacity, double toOpacity, bool dismissing,
                               std::function<void()> done)
{
    // stop() does not emit finished, and the disconnect removes the previous flight's handler.
    // Without it, an opening flight cut short by a dismissal would leave its handler to run at the
    // end of the closing one.
    m_flight.stop();
    disconnect(&m_flight, &QVariantAnimation::finished, this, nullptr);
    m_flightFrom = from;
    m_flightTo = to;
    m_opacityFrom = fromOpacity;
    m_opacityTo = toOpacity;
    m_flight.setStartValue(0.0);
    m_flight.setEndValue(1.0);
    m_flight.setEasingCurve(dismissing ? ui::Motion::stageDismiss() : ui::Motion::stage());
    m_flight.setDuration(ui::Motion::duration(300));
    connect(&m_flight, &QVariantAnimation::finished, this, [this, done = std::move(done)] {
        // Clearing the rectangle hands drawing back to displayedRect(), with its zoom and pan.
        m_flightRect.reset();
        m_flightOpacity = 1;
        update();
        if (done) done();
    });
    m_flight.start();
}

void PhotoStage::showPhotoAt(int index)
{
    if (index < 0 || index >= m_context.photoIDs.size()) return;
    m_context.index = index;
    const QUuid id = m_context.photoIDs[index];
    if (m_callbacks.photoProvider) {
        if (const auto photo = m_callbacks.photoProvider(id)) setAccessibleName(photo->filename);
    }
    loadPhoto(id);
}

void PhotoStage::loadPhoto(const QUuid& id)
{
    m_load.cancel();
    // A cancelled token cannot be used again, so each load gets its own. The coroutine keeps the
    // one it started with and can tell that a later load has replaced it.
    m_load = platform::CancellationToken();
    if (!m_callbacks.photoProvider) return;
    const auto photo = m_callbacks.photoProvider(id);
    if (!photo) return;
    // The coroutine takes everything as parameters, which are copied into its frame. Captures
    // would live in the temporary lambda and be gone after the first suspension.
    [](QPointer<PhotoStage> stage, photo::PhotoAsset asset, platform::CancellationToken token) -> QCoro::Task<void> {
        auto load =
            imaging::PhotoImageLoader::shared().image(asset, kPreviewPixelSize, imaging::PhotoResourceKind::preview,
                                                      imaging::PhotoImageLoadPriority::userInitiated, false, token);
        const std::optional<QImage> image = co_await std::move(load);
        // After the wait the stage may be destroyed, another photo may have been asked for, or the
        // load may have failed. In each case the image already shown is left alone.
        if (!stage || token.isCancelled() || !image) co_return;
        stage->m_photo = *image;
        stage->update();
    }(this, *photo, m_load);
}

void PhotoStage::stepPhoto(int count)
{
    const int target = m_context.index + count;
    // Stepping does not wrap: at index 4 of 5 photos, a step of 1 gives 5 and is ignored.
    if (count == 0 || !m_isPresented || target < 0 || target >= m_context.photoIDs.size()) return;
    m_isComparing = false;
    m_zoom = 1;
    m_pan = {};
    // The old photo is dropped at once, so the placeholder shows until the new one loads, not the
    // previous photo under the new name.
    m_photo = QImage();
    showPhotoAt(target);
    if (m_callbacks.onZoomChange) m_callbacks.onZoomChange(1);
    if (m_callbacks.onIndexChange) m_callbacks.onIndexChange(m_context.photoIDs[target]);
    update();
}

void PhotoStage::setZoom(double zoom, std::optional<QPointF> anchor, bool)
{
    const double clamped = std::clamp(zoom, kMinimumZoom, kMaximumZoom);
    if (clamped == kMinimumZoom) {
        m_pan = {};
    } else {
        // The point under the anchor stays in place.
        const QPointF at = anchor.value_or(fitRect().center());
        const QRectF before = displayedRect();
        const double ratio = clamped / m_zoom;
        // Going from zoom 1 to 2 with the centre at 500 and the anchor at 600, the offset is 100 *
        // (1 - 2) = -100. The centre moves to 400, and the point once 100 to its right is now 200
        // to its right, at 600 again. The clamp below may still shift it near an edge.
        const QPointF offset = (at - before.center()) * (1 - ratio);
        m_pan += offset;
    }
    m_zoom = clamped;
    clampPan();
    update();
    if (m_callbacks.onZoomChange) m_callbacks.onZoomChange(m_zoom);
}

// The pan may not pull a photo's edge inside its fitted place. A fitted width of 900 at zoom 2
// leaves 450 to spare on each side; at zoom 1 nothing is spare and the pan becomes zero.
void PhotoStage::clampPan()
{
    const QRectF fitted = fittedRect(displayedImage().deviceIndependentSize());
    const double spareX = std::max(0.0, (fitted.width() * m_zoom - fitted.width()) / 2);
    const double spareY = std::max(0.0, (fitted.height() * m_zoom - fitted.height()) / 2);
    m_pan.setX(std::clamp(m_pan.x(), -spareX, spareX));
    m_pan.setY(std::clamp(m_pan.y(), -spareY, spareY));
}

// setMargin() and setBottomInset() only store their values; this brings the pan within the new
// limits and repaints. It does not animate.
void PhotoStage::layoutPhoto(bool)
{
    clampPan();
    update();
}

void PhotoStage::setComparing(bool comparing)
{
    m_isComparing = comparing;
    update();
}

void PhotoStage::setOverrideImage(std::optional<QImage> image)
{
    // A preview rendered while the original is held is kept for later without ending the compare
    // or repainting.
    if (m_isComparing && image) {
        m_overrideImage = std::move(image);
        return;
    }
    m_isComparing = false;
    m_overrideImage = std::move(image);
    if (!m_overrideImage) {
        m_selectedOutline.reset();
        m_hoverOutline.reset();
        unsetCursor();
    }
    update();
}

void PhotoStage::setSelectedOutline(std::optional<QRectF> rect)
{
    m_selectedOutline = rect;
    update();
}

QPointF PhotoStage::normalized(QPointF position) const
{
    const QRectF shown = displayedRect();
    if (shown.isEmpty()) return {};
    return {(position.x() - shown.x()) / shown.width(), (position.y() - shown.y()) / shown.height()};
}

// True means the key is taken, even when it had no effect, such as a step past the last photo or a
// callback that is not set.
bool PhotoStage::handleKeyDown(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Left: stepPhoto(-1); return true;
    case Qt::Key_Right: stepPhoto(1); return true;
    case Qt::Key_Escape:
        if (m_callbacks.onCloseRequest) m_callbacks.onCloseRequest();
        return true;
    case Qt::Key_G:
        if (m_callbacks.onLibraryRequest) m_callbacks.onLibraryRequest();
        return true;
    // The margin above 1 treats a zoom that rounding left slightly off 1 as fitted.
    case Qt::Key_Z: setZoom(m_zoom > 1.01 ? 1 : 2, std::nullopt, true); return true;
    case Qt::Key_Backslash:
        // Only the first press starts the compare; repeats of the held key are swallowed.
        if (!event->isAutoRepeat() && m_overrideImage) setComparing(true);
        return true;
    default: return false;
    }
}

void PhotoStage::keyPressEvent(QKeyEvent* event)
{
    if (!handleKeyDown(event)) QWidget::keyPressEvent(event);
}

void PhotoStage::keyReleaseEvent(QKeyEvent* event)
{
    // X11 repeats a held key as release and press pairs: only the real release ends the compare.
    if (event->key() == Qt::Key_Backslash && !event->isAutoRepeat()) {
        setComparing(false);
        return;
    }
    QWidget::keyReleaseEvent(event);
}

void PhotoStage::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
    m_pressAt = event->position();
    m_panAtPress = m_pan;
    m_dragging = false;
    m_photoDrag = false;
    // No photo drag starts during a flight, because normalized() measures against the resting
    // place and not the moving rectangle.
    if (m_overrideImage && !m_flightRect && m_callbacks.photoDrag.begin)
        m_photoDrag = m_callbacks.photoDrag.begin(normalized(event->position()));
}

void PhotoStage::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_pressAt) {
        // Hover: the element under the pointer gets an outline while framing.
        std::optional<QRectF> outline;
        if (m_overrideImage && m_callbacks.elementHitTest)
            outline = m_callbacks.elementHitTest(normalized(event->position()));
        if (outline != m_hoverOutline) {
            m_hoverOutline = outline;
            update();
        }
        return;
    }
    const QPointF moved = event->position() - *m_pressAt;
    if (!m_dragging && std::hypot(moved.x(), moved.y()) < kDragThreshold) return;
    m_dragging = true;
    if (m_photoDrag) {
        const QRectF shown = displayedRect();
        // The distance since the press is passed as a fraction of the shown photo: 90 pixels
        // across a photo 900 wide is 0.1, whatever the zoom.
        if (m_callbacks.photoDrag.move && !shown.isEmpty())
            m_callbacks.photoDrag.move(QPointF(moved.x() / shown.width(), moved.y() / shown.height()));
    } else if (m_zoom > 1) {
        m_pan = m_panAtPress + moved;
        clampPan();
        update();
    }
}

void PhotoStage::mouseReleaseEvent(QMouseEvent* event)
{
    if (!m_pressAt) return QWidget::mouseReleaseEvent(event);
    const QPointF moved = event->position() - *m_pressAt;
    m_pressAt.reset();
    if (m_photoDrag) {
        // A drag that was begun is closed by end if the pointer moved far enough, otherwise by
        // cancel, and never also counts as a click.
        if (m_dragging && m_callbacks.photoDrag.end)
            m_callbacks.photoDrag.end();
        else if (!m_dragging && m_callbacks.photoDrag.cancel)
            m_callbacks.photoDrag.cancel();
        m_photoDrag = false;
        return;
    }
    if (std::hypot(moved.x(), moved.y()) < kClickTravel && m_zoom <= 1.01 && m_callbacks.onClickClose)
        m_callbacks.onClickClose();
}

// Qt sends the second press of a double click here and not to mousePressEvent, so no press is
// recorded and the release that follows is not taken for a click.
void PhotoStage::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (m_overrideImage) return;
    setZoom(m_zoom > 1.01 ? 1 : 2, event->position(), true);
}

void PhotoStage::wheelEvent(QWheelEvent* event)
{
    if (!(event->modifiers() & Qt::ControlModifier)) return;
    // An ordinary wheel notch is 120 units. One notch zooms by 1.25, two by 1.5625, and finer
    // devices get the matching fraction of a step.
    const double steps = event->angleDelta().y() / 120.0;
    setZoom(m_zoom * std::pow(1.25, steps), event->position(), false);
}

void PhotoStage::contextMenuEvent(QContextMenuEvent* event)
{
    if (!m_callbacks.menuProvider) return;
    std::unique_ptr<QMenu> menu = m_callbacks.menuProvider();
    if (!menu) return;
    // popup() returns at once, so the unique_ptr would delete the menu while it is open. From here
    // Qt deletes it on closing, or together with its parent.
    QMenu* shown = menu.release();
    shown->setAttribute(Qt::WA_DeleteOnClose);
    // setParent() without flags resets them, which would turn the popup into an embedded child
    // widget.
    if (!shown->parent()) shown->setParent(this, shown->windowFlags());
    shown->popup(event->globalPos());
}

void PhotoStage::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    clampPan();
}

void PhotoStage::leaveEvent(QEvent* event)
{
    // No move event follows once the pointer has left, so the outline would stay behind.
    m_hoverOutline.reset();
    update();
    QWidget::leaveEvent(event);
}

void PhotoStage::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::Antialiasing);
    // The backdrop fades only in a flight that ends transparent, a dismissal without a tile. When
    // flying to a tile it stays opaque until the stage hides.
    const double backdropOpacity = m_flightRect && m_opacityTo == 0 ? m_flightOpacity : 1.0;
    painter.setOpacity(backdropOpacity);
    painter.fillRect(rect(), ui::canvasBackdropColor(ui::appearanceOf(this)));
    painter.setOpacity(m_flightRect ? m_flightOpacity : 1.0);
    const QImage& image = displayedImage();
    const QRectF target = m_flightRect.value_or(displayedRect());
    if (!image.isNull())
        painter.drawImage(target, image);
    else
        painter.fillRect(target, ui::Colors::placeholder.resolvedFor(this));
    painter.setOpacity(1);
    if (!m_overrideImage || m_isComparing || m_flightRect) return;
    const auto outline = [&](const QRectF& normalizedRect, const QColor& color) {
        const QRectF shown = displayedRect();
        painter.setPen(QPen(color, 1.5, Qt::DashLine));
        painter.setBrush(Qt::NoBrush);
        // Outlines are stored as fractions of the photo, so they follow zoom and pan. A left edge
        // of 0.25 on a photo at x 78 and 900 wide is drawn at 303.
        painter.drawRect(QRectF(shown.x() + normalizedRect.x() * shown.width(),
                                shown.y() + normalizedRect.y() * shown.height(), normalizedRect.width() * shown.width(),
                                normalizedRect.height() * shown.height()));
    };
    if (m_hoverOutline) outline(*m_hoverOutline, ui::Colors::secondaryLabel.resolvedFor(this));
    if (m_selectedOutline) outline(*m_selectedOutline, ui::Colors::accent.resolvedFor(this));
}

} // namespace borealith::shell
