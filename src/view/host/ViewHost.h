#pragma once

// A widget that shows a node tree and routes pointer input to its nodes: press, drag, release,
// double click, hover and wheel go to the innermost node under the pointer that handles them
// (PointerHandlers), skipping subtrees with allowsHitTesting(false). Pinches on a touch pad or a
// touch screen go to the node under the pinch that handles magnification; help texts show as
// tool tips; labelled nodes, their hints and actions are offered to assistive technologies.
//
//   auto* host = new ViewHost(parent);
//   host->setContent([&](QSizeF size) { return composition(size); });
//   // after a model change: host->invalidate();

#include "view/HitTest.h"
#include "view/Layout.h"

#include <QImage>
#include <QWidget>

#include <functional>
#include <optional>

namespace borealith::view {

class ViewHost : public QWidget {
    Q_OBJECT
public:
    using Builder = std::function<Node(QSizeF size)>;

    explicit ViewHost(QWidget* parent = nullptr);

    // The tree is rebuilt from `builder` for the widget's size on every resize and invalidate().
    void setContent(Builder builder);
    void setRoot(const Node& root);
    // Rebuilds, lays out and repaints.
    void invalidate();

    const LayoutResult& currentLayout() const { return layout_; }

    // Routes a pinch: `phase` begins, changes (factor since the beginning) or ends it.
    enum class MagnifyPhase { begin, change, end };
    void magnify(MagnifyPhase phase, QPointF point, double magnification);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void leaveEvent(QEvent* event) override;
    bool event(QEvent* event) override;

private:
    void relayout();
    void updateHover(QPointF point, Qt::KeyboardModifiers modifiers);
    PointerEvent eventFor(const PointerHit& hit, QPointF point) const;

    Builder builder_;
    LayoutResult layout_;
    QImage frame_;
    bool frameValid_ = false;

    struct Press {
        PointerHit hit;
        QPointF start; // root coordinates
        bool dragging = false;
        Qt::MouseButton button = Qt::NoButton;
    };
    std::optional<Press> press_;
    std::optional<PointerHit> magnify_; // the node receiving the current pinch
    double nativeMagnification_ = 1; // touch pads report steps; this is their product
    std::optional<PointerHit> hover_; // its box may be stale after a relayout: use only the handlers
    const void* hoverNode_ = nullptr;
};

} // namespace borealith::view
