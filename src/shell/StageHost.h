#pragma once

// What the content pane asks of the stage on which one photo is viewed or framed. The framing
// workspace's stage view answers it; PhotoStage is the plain photo viewer used until then.
//
// Points the stage reports are normalised to the displayed image (0 to 1 from its top-left
// corner); rectangles handed to present() and returned by closeTarget are in window coordinates.

#include "photo/PhotoAsset.h"

#include <QImage>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QUuid>

#include <functional>
#include <memory>
#include <optional>

class QKeyEvent;
class QMenu;
class QWidget;

namespace borealith::shell {

class StageHost {
public:
    struct Context {
        QList<QUuid> photoIDs;
        int index = 0;
        friend bool operator==(const Context&, const Context&) = default;
    };
    // The rectangle (window coordinates) and image a closing photo flies back to.
    struct CloseTarget {
        QRectF rect;
        std::optional<QImage> image;
    };
    // A drag on the framed preview: begin answers whether one starts (normalised point), move
    // reports the normalised translation since then, end follows a drag, cancel a press without one.
    struct PhotoDrag {
        std::function<bool(QPointF)> begin;
        std::function<void(QPointF)> move;
        std::function<void()> end;
        std::function<void()> cancel;
    };
    struct Callbacks {
        std::function<std::optional<photo::PhotoAsset>(const QUuid&)> photoProvider;
        std::function<std::optional<CloseTarget>(const QUuid&)> closeTarget;
        std::function<void(const QUuid&)> onIndexChange;
        std::function<void(double)> onZoomChange;
        std::function<void()> onLibraryRequest; // the library key
        std::function<void()> onCloseRequest; // Escape
        std::function<void()> onClickClose; // a click that did not drag, at fitted zoom
        std::function<std::unique_ptr<QMenu>()> menuProvider;
        PhotoDrag photoDrag;
        std::function<std::optional<QRectF>(QPointF)> elementHitTest; // the hover outline
    };

    virtual ~StageHost() = default;

    virtual QWidget* widget() = 0;
    virtual void setCallbacks(Callbacks callbacks) = 0;

    virtual bool isPresented() const = 0;
    virtual Context context() const = 0;
    virtual double zoomScale() const = 0;
    // Inset of the fitted photo (horizontal, vertical) and the band kept free at the bottom.
    virtual void setMargin(QSizeF margin) = 0;
    virtual QSizeF margin() const = 0;
    virtual void setBottomInset(double inset) = 0;
    virtual double bottomInset() const = 0;
    // The rectangle in which the image is shown at zoom 1 (the stage's coordinates).
    virtual QRectF fitRect() const = 0;

    // Shows the stage on `context`, the photo flying from `from` (with `image`) or fading in.
    virtual void present(Context context, std::optional<QRectF> from, std::optional<QImage> image) = 0;
    // Flies the photo back (to closeTarget) and hides; `completion` runs when it has.
    virtual void dismiss(std::function<void()> completion) = 0;
    virtual void stepPhoto(int count) = 0;
    // Zoom clamped to 1…8 about `anchor` (the centre when none); reported through onZoomChange.
    virtual void setZoom(double zoom, std::optional<QPointF> anchor, bool animated) = 0;
    virtual void layoutPhoto(bool animated) = 0;
    virtual bool handleKeyDown(QKeyEvent* event) = 0;
    virtual void updateBackdropColor() = 0;

    // Framing: the original while comparing, the rendered preview in place of the photo, and
    // the selection outline (normalised) of a cover's text layer.
    virtual void setComparisonImage(std::optional<QImage> image) = 0;
    virtual void setComparing(bool comparing) = 0;
    virtual void setOverrideImage(std::optional<QImage> image) = 0;
    virtual void setSelectedOutline(std::optional<QRectF> rect) = 0;
    virtual std::optional<QRectF> selectedOutline() const = 0;
};

} // namespace borealith::shell
