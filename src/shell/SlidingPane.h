#pragma once

// A pane of the main window's split view, around one view (the sidebar, the content or the
// inspector). The split view gives the panes new widths at every frame of a side pane's slide;
// a view laid out and painted again at each of those widths costs a whole layout and paint of
// the pane per frame. A held view keeps one width instead and only moves, against one edge of
// its pane, clipped by it: a sliding side pane holds its view at its open width against its inner
// edge (the one beside the content), the content holds the width it ends at while it grows.
// A held side pane can also stand a picture of its view in for it, taken once, so that nothing
// of the view is painted on the way; clicks go through the picture to the view beneath, and
// the view keeps the keyboard if it had it.
//
//   auto* pane = new SlidingPane(inspector);
//   pane->hold(openWidth, SlidingPane::Edge::left);
//   pane->showPicture();   // at the first frame that moves
//   pane->release();       // the view fills the pane again, live
//
// Out of a hold the view fills the pane, shut ones included (a view hidden at its open width
// would still read as shown to assistive technologies). The pane takes over its view's width
// limits. Main thread only.

#include <QWidget>

#include <optional>

namespace borealith::shell {

class SlidingPane : public QWidget {
public:
    enum class Edge { left, right };

    explicit SlidingPane(QWidget* view, QWidget* parent = nullptr);

    QWidget* view() const { return m_view; }

    // Holds the view at `width` against `edge` until release; a pane wider than that holds it
    // at the pane's width.
    void hold(int width, Edge edge);
    void release();
    bool isHolding() const { return m_hold.has_value(); }

    // While held, shows a picture of the view instead of the live view. Taken now, and again
    // only when the view's size changes.
    void showPicture();
    bool showsPicture() const;

    // The split view sizes the pane by the widths the shell gives it, not by its view (which
    // would ask the view's layout at every frame).
    QSize sizeHint() const override { return {}; }
    QSize minimumSizeHint() const override { return {}; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    class Picture;
    struct Hold {
        int width = 0;
        Edge edge = Edge::left;
    };

    void placeView();

    QWidget* m_view;
    Picture* m_picture = nullptr;
    std::optional<Hold> m_hold;
};

} // namespace borealith::shell
