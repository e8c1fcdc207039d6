#pragma once

// The stage: one photo of a list, large, over the canvas backdrop; zoomed (1 to 8) and panned,
// stepped with the arrow keys. While framing, its owner hands it the rendered framed preview
// (the override image), which it shows in place of the photo, and the unframed source (the
// comparison image), shown while the compare key or button is held. Over the preview it draws
// the hover and selection outlines of the preview's elements and hands drags on them to the
// owner. It decides nothing itself: keys, clicks, zoom and index changes go to its callbacks.
//
// Opening flies the photo from its tile in the browser (or fades it in from 20 points inside the
// fit rect), closing flies it back to the tile the owner names (or shrinks it by 4 % per side
// and fades it); while a flight runs compare, hover, drags and click-to-close are refused, and
// the stage paints what lies beneath it itself (StageUnderlay). The photo shown is decoded for
// the screen (StageMetrics::neededPixels), with a cached thumbnail or the tile's image standing in
// until it arrives, and the neighbours prefetched at the same size; each image reaches the stage
// in the raster engine's own format, with its copy for the screen scaled on a worker.
//
// Keys: ← → step (auto-repeat steps on), Z and space toggle 200 %, \ held compares, G asks for
// the library, Escape asks to close. A hold of \ ends at its release (X11's auto-repeated
// releases are ignored), on focus loss and when the stage hides, and the outlines come back
// whichever way it ends.
//
// Points exchanged with the owner are normalised to the displayed image (0…1 from its top-left
// corner). Main thread only.

#include "framing/views/StageFittedImage.h"
#include "framing/views/StageOutlines.h"
#include "framing/views/StageUnderlay.h"
#include "l10n/AppLanguage.h"
#include "photo/PhotoAsset.h"
#include "platform/tasks/CancellationToken.h"

#include <QImage>
#include <QList>
#include <QTimer>
#include <QUuid>
#include <QVariantAnimation>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <optional>

class QMenu;

namespace borealith::framing {

class StageView : public QWidget {
    Q_OBJECT
public:
    struct Context {
        QList<QUuid> photoIDs;
        int index = 0;
        friend bool operator==(const Context&, const Context&) = default;
    };
    // A drag on the framed preview. begin (normalised point) answers whether a drag is armed;
    // move gets the normalised offset from that point once the pointer travelled 3 points; end
    // follows a started drag, cancel an armed one that never started.
    struct PhotoDrag {
        std::function<bool(QPointF)> begin;
        std::function<void(QPointF)> move;
        std::function<void()> end;
        std::function<void()> cancel;
    };
    // The rectangle (window coordinates) and image of the tile a closing photo flies back to.
    struct CloseTarget {
        QRectF rect;
        std::optional<QImage> image;
    };
    using ImageLoader = std::function<QCoro::Task<std::optional<QImage>>(photo::PhotoAsset photo, int pixelSize,
                                                                         platform::CancellationToken token)>;
    // How images reach the stage: the photo decoded at a long side, a thumbnail only when it is
    // already cached (never a decode), and the neighbours' prefetch at a long side (stopped with
    // the token). The shared image loader's by default; an empty one does nothing.
    struct Loaders {
        ImageLoader image;
        ImageLoader cachedThumbnail;
        std::function<void(QList<photo::PhotoAsset>, int pixelSize, platform::CancellationToken)> prefetch;
        static Loaders shared();
    };
    // The thumbnail sizes looked up, largest first, while the photo decodes.
    static constexpr int kPlaceholderSizes[] = {1536, 1024, 512, 256};

    struct Callbacks {
        std::function<std::optional<photo::PhotoAsset>(const QUuid&)> photoProvider;
        std::function<std::optional<CloseTarget>(const QUuid&)> closeTarget;
        std::function<void(const QUuid&)> onIndexChange;
        std::function<void(double)> onZoomChange;
        std::function<void(bool)> onCompareChange;
        std::function<void()> onLibraryRequest;
        std::function<void()> onCloseRequest;
        std::function<void()> onClickClose;
        std::function<std::unique_ptr<QMenu>()> menuProvider;
        PhotoDrag photoDrag;
        std::function<std::optional<QRectF>(QPointF)> elementHitTest;
    };

    explicit StageView(QWidget* parent = nullptr);
    ~StageView() override;

    void setCallbacks(Callbacks callbacks) { m_callbacks = std::move(callbacks); }
    void setLoaders(Loaders loaders) { m_loaders = std::move(loaders); }

    bool isPresented() const { return m_isPresented; }
    const Context& context() const { return m_context; }
    std::optional<QUuid> currentPhotoID() const;
    std::optional<photo::PhotoAsset> currentPhoto() const;
    double zoomScale() const { return m_zoom; }
    QPointF panOffset() const { return m_pan; }
    double imageAspect() const { return m_imageAspect; }

    void setMargin(QSizeF margin);
    QSizeF margin() const { return m_margin; }
    void setBottomInset(double inset);
    double bottomInset() const { return m_bottomInset; }
    // The device pixels per point used for neededPixels (the screen's, 2 without a window).
    void setDeviceScaleOverride(std::optional<double> scale) { m_deviceScaleOverride = scale; }

    QRectF fitRect() const;
    // Where the image is drawn at the current zoom and pan; clamps the stored pan.
    QRectF displayedRect();
    int neededPixels() const;

    // Opens on the photo at `context.index`, flying from `from` (window coordinates) and showing
    // `image` (the tile's) until the photo loads.
    void present(Context context, std::optional<QRectF> from = std::nullopt,
                 std::optional<QImage> image = std::nullopt);
    // Flies back and hides; `completion` runs once it has (at once when it is not presented).
    void dismiss(std::function<void()> completion = {});

    // An open or close flight: rectangles in the stage's coordinates, the image it carries.
    struct Flight {
        QRectF from, to;
        double fromOpacity = 1, toOpacity = 1;
        bool closing = false;
        std::optional<QImage> image; // in place of the displayed image (the tile's, closing)
    };
    const std::optional<Flight>& flight() const { return m_flight; }
    bool isTransitioning() const { return m_flight.has_value(); }
    // Runs the flight and the step slide to their ends now.
    void finishAnimations();
    void stepPhoto(int count);
    // Zoom clamped to 1…8 about `anchor` (the displayed image's centre when none).
    void setZoom(double zoom, std::optional<QPointF> anchor = std::nullopt, bool animated = true);
    void toggleZoom();
    void layoutPhoto(bool animated);
    bool handleKeyDown(QKeyEvent* event);
    // A key let go: the compare key's release ends the comparison it holds.
    void handleKeyUp(QKeyEvent* event);
    void updateBackdropColor() { update(); }
    // The language of the zoom it reports to assistive technology (Simplified Chinese until set).
    void setLanguage(l10n::AppLanguage language);
    l10n::AppLanguage language() const { return m_language; }

    void setComparisonImage(std::optional<QImage> image) { m_comparisonImage = std::move(image); }
    void setComparing(bool comparing);
    bool isComparing() const { return m_isComparing; }
    void setOverrideImage(std::optional<QImage> image);
    const std::optional<QImage>& overrideImage() const { return m_overrideImage; }

    const StageOutlines& outlines() const { return m_outlines; }
    void setSelectedOutline(std::optional<QRectF> rect);
    bool isHoveringElement() const { return m_isHoveringElement; }
    bool isDraggingPhoto() const { return m_isDraggingPhoto; }

    // The image drawn now: the comparison image while comparing, else the override image, else
    // the photo (null when none has arrived).
    QImage displayedImage() const;
    int loadedPixels() const { return m_loadedPixels; }
    // The image drawn now has its copy scaled for the screen.
    bool hasFittedCopy() const { return m_fittedImage.hasCopyOf(displayedImage()); }
    // Where the photo `image` would rest on this stage, in its device pixels, when a copy of it
    // scaled ahead would serve its draws (the stage on screen, not zoomed, showing the photo).
    std::optional<QRectF> restingDeviceTarget(const QImage& image) const;
    QPointF normalizedPoint(QPointF viewPoint) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void loadImage(std::optional<QImage> placeholder = std::nullopt);
    void showImage(QImage image, std::optional<StageFittedImage::Copy> copy = std::nullopt);
    void startFlight(Flight flight, std::function<void()> done);
    QRectF fromWindow(QRectF rect) const;
    void updateImageAspect(const photo::PhotoAsset* photo);
    void setHover(std::optional<QRectF> rect);
    void setHoveringElement(bool hovering);
    void resetPointer();
    void animateTo(QRectF target, int milliseconds);
    void updateOpaquePainting();
    void paintFlight(const QRect& area, const QColor& backdrop, const QColor& placeholder);
    void startTransition(int milliseconds);
    // The page turn's end: the snapshot goes, the new photo stands alone.
    void endTransition();
    QCoro::Task<void> prepareCopyBuffers();
    void updateAccessibility();
    double deviceScale() const;

    Callbacks m_callbacks;
    Loaders m_loaders = Loaders::shared();
    bool m_isPresented = false;
    Context m_context;
    double m_zoom = 1;
    l10n::AppLanguage m_language = l10n::AppLanguage::simplifiedChinese;
    QPointF m_pan;
    double m_imageAspect = 1.5;
    QSizeF m_margin{28, 20};
    double m_bottomInset = 24;
    std::optional<double> m_deviceScaleOverride;

    QImage m_photo;
    int m_loadedPixels = 0;
    platform::CancellationToken m_load;
    std::optional<QImage> m_overrideImage;
    std::optional<QImage> m_comparisonImage;
    bool m_isComparing = false;

    StageOutlines m_outlines;
    bool m_isHoveringElement = false;

    std::optional<Flight> m_flight;
    QVariantAnimation m_flightAnimation;
    double m_flightProgress = 0;
    std::function<void()> m_flightDone;
    // What lies beneath, painted by the stage itself while it flies opaque; its pixels stay for
    // the next flight.
    StageUnderlay m_underlay;

    // The rect the image is drawn in while a layout animation runs.
    QVariantAnimation m_layoutAnimation;
    std::optional<QRectF> m_animatedRect;
    // A step slides the old image out (the snapshot) while the new one comes in from the side;
    // opening fades the photo in. Progress runs from 0 to 1.
    QVariantAnimation m_transition;
    double m_transitionProgress = 1;
    QImage m_snapshot;
    QRectF m_snapshotRect;
    double m_stepShift = 0;
    // The photo and the snapshot scaled to the device pixels they are shown at.
    StageFittedImage m_fittedImage;
    StageFittedImage m_fittedSnapshot;
    // Lets their buffers and the underlay's go once the stage has stayed closed this long.
    static constexpr int kCopyKeepingMilliseconds = 30'000;
    QTimer m_copyRelease;
    // The compare key's release ends the comparison this long after it, unless a press of the
    // key comes first: the X server sends each repeat of a held key as a release and a press, and
    // a release read before its press is not always known for a repeat.
    static constexpr int kCompareReleaseMilliseconds = 60;
    QTimer m_compareRelease;

    std::optional<QPointF> m_pressPoint;
    QPointF m_lastDragPoint;
    double m_pressTravel = 0;
    std::optional<QPointF> m_photoDragStart;
    bool m_isDraggingPhoto = false;
};

} // namespace borealith::framing
