#pragma once

// What the content pane asks of the stage on which one photo is viewed or framed: the framing
// stage view through StageViewHost in the app, a recording fake in tests.
//
// Points the stage reports are normalised to the displayed image (0 to 1 from its top-left
// corner); rectangles handed to present() and returned by closeTarget are in window coordinates.

#include "framing/views/StageView.h"

#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include <functional>
#include <optional>

class QKeyEvent;
class QWidget;

namespace borealith::shell {

class StageHost {
public:
    using Context = framing::StageView::Context;
    using CloseTarget = framing::StageView::CloseTarget;
    using PhotoDrag = framing::StageView::PhotoDrag;
    using Callbacks = framing::StageView::Callbacks;

    virtual ~StageHost() = default;

    virtual QWidget* widget() = 0;
    virtual void setCallbacks(Callbacks callbacks) = 0;

    virtual bool isPresented() const = 0;
    // While the photo flies between its tile and the stage.
    virtual bool isFlying() const = 0;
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
    virtual void handleKeyUp(QKeyEvent* event) = 0;
    virtual void updateBackdropColor() = 0;

    // Framing: the original while comparing, the rendered preview in place of the photo, and
    // the selection outline (normalised) of a cover's text layer.
    virtual void setComparisonImage(std::optional<QImage> image) = 0;
    virtual void setComparing(bool comparing) = 0;
    virtual void setOverrideImage(std::optional<QImage> image) = 0;
    virtual void setSelectedOutline(std::optional<QRectF> rect) = 0;
    virtual std::optional<QRectF> selectedOutline() const = 0;
    // The language of what the stage tells assistive technology.
    virtual void setLanguage(l10n::AppLanguage language) = 0;
};

} // namespace borealith::shell
