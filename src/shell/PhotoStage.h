#pragma once

// A plain stage for one photo at a time: the photo fitted on the backdrop, flown in from its
// tile and back, stepped with the arrow keys, zoomed (1 to 8) and panned, and, while framing,
// the rendered preview in place of the photo with the photo drag and the hover and selection
// outlines. It answers StageHost for the content pane until the framing workspace's own stage
// takes its place.
//
// Keys: ← → step, Escape closes (onCloseRequest), G goes back to the library, Z toggles 200 %,
// \ holds the original while framing. Main thread only.

#include "platform/tasks/CancellationToken.h"
#include "shell/StageHost.h"

#include <QVariantAnimation>
#include <QWidget>

namespace borealith::shell {

class PhotoStage : public QWidget, public StageHost {
    Q_OBJECT
public:
    explicit PhotoStage(QWidget* parent = nullptr);
    ~PhotoStage() override;

    QWidget* widget() override { return this; }
    void setCallbacks(Callbacks callbacks) override { m_callbacks = std::move(callbacks); }

    bool isPresented() const override { return m_isPresented; }
    Context context() const override { return m_context; }
    double zoomScale() const override { return m_zoom; }
    void setMargin(QSizeF margin) override { m_margin = margin; }
    QSizeF margin() const override { return m_margin; }
    void setBottomInset(double inset) override { m_bottomInset = inset; }
    double bottomInset() const override { return m_bottomInset; }
    QRectF fitRect() const override;

    void present(Context context, std::optional<QRectF> from, std::optional<QImage> image) override;
    void dismiss(std::function<void()> completion) override;
    void stepPhoto(int count) override;
    void setZoom(double zoom, std::optional<QPointF> anchor, bool animated) override;
    void layoutPhoto(bool animated) override;
    bool handleKeyDown(QKeyEvent* event) override;
    void updateBackdropColor() override { update(); }

    void setComparisonImage(std::optional<QImage> image) override { m_comparisonImage = std::move(image); }
    void setComparing(bool comparing) override;
    void setOverrideImage(std::optional<QImage> image) override;
    void setSelectedOutline(std::optional<QRectF> rect) override;
    std::optional<QRectF> selectedOutline() const override { return m_selectedOutline; }

    // The image shown now: the rendered preview, the original while comparing, else the photo.
    const QImage& displayedImage() const;
    // Where the displayed image is drawn now (stage coordinates), zoom and pan applied.
    QRectF displayedRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void showPhotoAt(int index);
    void loadPhoto(const QUuid& id);
    QPointF normalized(QPointF position) const;
    QRectF fittedRect(QSizeF imageSize) const;
    void animateFlight(QRectF from, QRectF to, double fromOpacity, double toOpacity, bool dismissing,
                       std::function<void()> done);
    void clampPan();

    Callbacks m_callbacks;
    bool m_isPresented = false;
    Context m_context;
    QSizeF m_margin{28, 20};
    double m_bottomInset = 24;
    double m_zoom = 1;
    QPointF m_pan;
    QImage m_photo;
    std::optional<QImage> m_comparisonImage;
    std::optional<QImage> m_overrideImage;
    bool m_isComparing = false;
    std::optional<QRectF> m_selectedOutline;
    std::optional<QRectF> m_hoverOutline;
    platform::CancellationToken m_load;

    // Flights: the rectangle and opacity drawn while one runs.
    QVariantAnimation m_flight;
    std::optional<QRectF> m_flightRect;
    double m_flightOpacity = 1;
    QRectF m_flightFrom, m_flightTo;
    double m_opacityFrom = 1, m_opacityTo = 1;

    // Pointer: a press, whether it became a drag, and what it drags.
    std::optional<QPointF> m_pressAt;
    QPointF m_panAtPress;
    bool m_dragging = false;
    bool m_photoDrag = false;
};

} // namespace borealith::shell
