// Modifiers that change layout: frames, padding, position, aspect ratio, fixed size, and the
// secondary layers of background and overlay.

#include "view/NodeImpl.h"
#include "view/Painter.h"
#include "view/Shapes.h"

#include <algorithm>
#include <cmath>

namespace borealith::view {

namespace {

std::shared_ptr<const NodeImpl> ptr(const Node& n)
{
    return n.impl();
}

// A set dimension is both what the child is offered and what the frame reports; an unset one
// passes the offer through and takes the child's size. The child may ignore its offer: a child 140
// wide in a centred frame of 100 sticks out by 20 on each side.
class FixedFrameImpl final : public ModifierImpl {
public:
    FixedFrameImpl(std::shared_ptr<const NodeImpl> child, std::optional<double> w, std::optional<double> h, Alignment a)
        : ModifierImpl(std::move(child)),
          width_(w),
          height_(h),
          alignment_(a)
    {}
    const char* kind() const override { return "frame"; }

    void place(LayoutBox& box, LayoutContext& ctx) const override
    {
        // The box carries only the final frame, so the child is measured again with that frame as
        // the offer. On an unset axis this is the size granted to the frame, not the offer first
        // made to it.
        const QSizeF s = child().sizeThatFits(childProposal({box.frame.width(), box.frame.height()}), ctx);
        placeChild(child(), QRectF(alignedOrigin(s, box.frame, alignment_), s), box, ctx);
    }

protected:
    QSizeF computeSize(const ProposedSize& p, LayoutContext& ctx) const override
    {
        const QSizeF s = child().sizeThatFits(childProposal(p), ctx);
        // Negative dimensions count as 0, here and in childProposal, so the reported size and the
        // child's offer agree.
        return {width_ ? std::max(0.0, *width_) : s.width(), height_ ? std::max(0.0, *height_) : s.height()};
    }

private:
    ProposedSize childProposal(const ProposedSize& p) const
    {
        return {width_ ? std::optional(std::max(0.0, *width_)) : p.width,
                height_ ? std::optional(std::max(0.0, *height_)) : p.height};
    }
    std::optional<double> width_, height_;
    Alignment alignment_;
};

// Works in two steps: the bounds first clamp the offer that the child sees, then resolve() weighs
// the child's answer against that clamped offer.
class FlexibleFrameImpl final : public ModifierImpl {
public:
    FlexibleFrameImpl(std::shared_ptr<const NodeImpl> child, FlexibleFrame b) : ModifierImpl(std::move(child)), b_(b) {}
    const char* kind() const override { return "frame"; }

    void place(LayoutBox& box, LayoutContext& ctx) const override
    {
        const ProposedSize p{box.frame.width(), box.frame.height()};
        const QSizeF s = child().sizeThatFits(childProposal(p), ctx);
        placeChild(child(), QRectF(alignedOrigin(s, box.frame, b_.alignment), s), box, ctx);
    }

protected:
    QSizeF computeSize(const ProposedSize& p, LayoutContext& ctx) const override
    {
        const ProposedSize q = childProposal(p);
        const QSizeF s = child().sizeThatFits(q, ctx);
        return {resolve(s.width(), q.width, b_.minWidth, b_.maxWidth),
                resolve(s.height(), q.height, b_.minHeight, b_.maxHeight)};
    }

private:
    // `ideal` counts only when nothing is offered. With min 50 and max 200, an offer of 300
    // becomes 200 and one of 20 becomes 50. The maximum is applied last, so it wins if the bounds
    // cross. With neither offer nor ideal, the axis stays unspecified.
    static std::optional<double> axisProposal(std::optional<double> offered, std::optional<double> min,
                                              std::optional<double> ideal, std::optional<double> max)
    {
        std::optional<double> q = offered ? offered : ideal;
        if (q && min && *min > *q) q = min;
        if (q && max && *max < *q) q = max;
        return q;
    }
    ProposedSize childProposal(const ProposedSize& p) const
    {
        return {axisProposal(p.width, b_.minWidth, b_.idealWidth, b_.maxWidth),
                axisProposal(p.height, b_.minHeight, b_.idealHeight, b_.maxHeight)};
    }
    // The frame's size on one axis: the child's, pulled towards the (clamped) proposal by the
    // bounds that are set. maxWidth infinity with a proposal of 300 takes 300 whatever the child.
    static double resolve(double child, std::optional<double> proposed, std::optional<double> min,
                          std::optional<double> max)
    {
        double r = child;
        // Without an offer or an ideal there is nothing to be pulled towards, so the child's size
        // is merely clamped.
        if (!proposed) {
            if (min) r = std::max(*min, r);
            if (max) r = std::min(*max, r);
            return r;
        }
        // With only min 50 and an offer of 60, a child of 80 gives 60 and a child of 30 gives 50.
        // With only max 200 and an offer of 150, a child of 80 grows to 150 but one of 170 stays
        // 170. With both bounds set, the result is the clamped offer whatever the child chose,
        // provided they do not cross.
        if (min) r = std::max(*min, std::min(r, *proposed));
        if (max) r = std::min(*max, std::max(r, *proposed));
        return r;
    }
    FlexibleFrame b_;
};

// Takes the insets off the offer, then adds them to whatever size the child chose.
class PaddingImpl final : public ModifierImpl {
public:
    PaddingImpl(std::shared_ptr<const NodeImpl> child, EdgeInsets insets) : ModifierImpl(std::move(child)), in_(insets)
    {}
    const char* kind() const override { return "padding"; }

    void place(LayoutBox& box, LayoutContext& ctx) const override
    {
        const QSizeF s = child().sizeThatFits(inner({box.frame.width(), box.frame.height()}), ctx);
        // The child starts at the leading and top insets and is not aligned, so a child smaller
        // than the remaining space leaves the slack at the trailing and bottom edges.
        placeChild(child(), QRectF(box.frame.topLeft() + QPointF(in_.leading, in_.top), s), box, ctx);
    }

protected:
    QSizeF computeSize(const ProposedSize& p, LayoutContext& ctx) const override
    {
        const QSizeF s = child().sizeThatFits(inner(p), ctx);
        return {s.width() + in_.leading + in_.trailing, s.height() + in_.top + in_.bottom};
    }

private:
    ProposedSize inner(const ProposedSize& p) const
    {
        // An absent dimension stays absent. The floor of 0 means that insets of 8 and 8 turn an
        // offer of 10 into 0, and the padded size is then at least 16 for a child of 0 or more,
        // larger than was offered.
        auto shrink = [](std::optional<double> v, double by) -> std::optional<double> {
            if (!v) return std::nullopt;
            return std::max(0.0, *v - by);
        };
        return {shrink(p.width, in_.leading + in_.trailing), shrink(p.height, in_.top + in_.bottom)};
    }
    EdgeInsets in_;
};

class PositionImpl final : public ModifierImpl {
public:
    PositionImpl(std::shared_ptr<const NodeImpl> child, QPointF at) : ModifierImpl(std::move(child)), at_(at) {}
    const char* kind() const override { return "position"; }

    void place(LayoutBox& box, LayoutContext& ctx) const override
    {
        const QSizeF s = child().sizeThatFits({box.frame.width(), box.frame.height()}, ctx);
        // `at_` is relative to the frame's top-left corner: a child of 20 by 10 at (50, 40) starts
        // at (40, 35) within it. Nothing keeps the child inside the frame.
        placeChild(child(), QRectF(box.frame.topLeft() + at_ - QPointF(s.width() / 2, s.height() / 2), s), box, ctx);
    }

protected:
    // The child is not consulted. An absent dimension becomes 10, the default of orDefault.
    QSizeF computeSize(const ProposedSize& p, LayoutContext&) const override
    {
        return {orDefault(p.width), orDefault(p.height)};
    }

private:
    QPointF at_;
};

class AspectRatioImpl final : public ModifierImpl {
public:
    AspectRatioImpl(std::shared_ptr<const NodeImpl> child, std::optional<double> ratio, ContentMode mode)
        : ModifierImpl(std::move(child)),
          ratio_(ratio),
          mode_(mode)
    {}
    const char* kind() const override { return "aspectRatio"; }

    void place(LayoutBox& box, LayoutContext& ctx) const override
    {
        const QSizeF s = child().sizeThatFits(childProposal({box.frame.width(), box.frame.height()}, ctx), ctx);
        placeChild(child(), QRectF(alignedOrigin(s, box.frame, Alignment::center), s), box, ctx);
    }

protected:
    QSizeF computeSize(const ProposedSize& p, LayoutContext& ctx) const override
    {
        return child().sizeThatFits(childProposal(p, ctx), ctx);
    }

private:
    // Used by both sizing and placing, so the two apply the same rule to whatever size they are
    // given.
    ProposedSize childProposal(const ProposedSize& p, LayoutContext& ctx) const
    {
        double ratio = 1;
        QSizeF ideal;
        if (ratio_) {
            ratio = *ratio_;
        } else {
            // An empty proposal asks for the child's ideal size, whose proportion serves as the
            // ratio; a height of 0 falls back to 1 rather than dividing by it.
            ideal = child().sizeThatFits({}, ctx);
            ratio = ideal.height() > 0 ? ideal.width() / ideal.height() : 1;
        }
        // Written as a negation so that NaN is caught along with zero and negative ratios.
        if (!(ratio > 0) || !std::isfinite(ratio)) ratio = 1;
        auto usable = [](std::optional<double> v) { return v && std::isfinite(*v); };
        const bool w = usable(p.width), h = usable(p.height);
        if (w && h) {
            // At ratio 2, an offer of 300 by 100 is wider than the ratio. Fit then keeps the
            // height and gives 200 by 100, while fill keeps the width and gives 300 by 150. The
            // tiny lower limit avoids dividing by a height of 0.
            const bool wider = *p.width / std::max(*p.height, 1e-12) > ratio;
            if ((mode_ == ContentMode::fit) == wider) return {*p.height * ratio, *p.height};
            return {*p.width, *p.width / ratio};
        }
        // With one finite dimension the other follows from the ratio and the mode plays no part:
        // 300 wide with unlimited height at ratio 2 gives 300 by 150.
        if (w) return {*p.width, *p.width / ratio};
        if (h) return {*p.height * ratio, *p.height};
        if (p.width || p.height) return {infinity, infinity};
        // Nothing was offered. A given ratio keeps the ideal width and derives the height, so an
        // ideal of 80 by 80 at ratio 2 becomes 80 by 40; otherwise the ideal already measured is
        // used.
        if (ratio_) {
            ideal = child().sizeThatFits({}, ctx);
            return {ideal.width(), ideal.width() / ratio};
        }
        return {ideal.width(), ideal.height()};
    }
    std::optional<double> ratio_;
    ContentMode mode_;
};

class FixedSizeImpl final : public ModifierImpl {
public:
    FixedSizeImpl(std::shared_ptr<const NodeImpl> child, bool h, bool v) : ModifierImpl(std::move(child)), h_(h), v_(v)
    {}
    const char* kind() const override { return "fixedSize"; }

    void place(LayoutBox& box, LayoutContext& ctx) const override
    {
        const QSizeF s = child().sizeThatFits(proposal({box.frame.width(), box.frame.height()}), ctx);
        placeChild(child(), QRectF(alignedOrigin(s, box.frame, Alignment::center), s), box, ctx);
    }

protected:
    QSizeF computeSize(const ProposedSize& p, LayoutContext& ctx) const override
    {
        return child().sizeThatFits(proposal(p), ctx);
    }

private:
    ProposedSize proposal(const ProposedSize& p) const
    {
        // Dropping the offer on an axis lets the child choose its ideal length there, even one
        // longer than the space available.
        return {h_ ? std::nullopt : p.width, v_ ? std::nullopt : p.height};
    }
    bool h_, v_;
};

// Sizing is inherited from ModifierImpl and asks only the child, so the layer never affects the
// size that the enclosing layout sees.
class LayerImpl final : public ModifierImpl {
public:
    LayerImpl(std::shared_ptr<const NodeImpl> child, std::shared_ptr<const NodeImpl> layer, Alignment a, bool behind)
        : ModifierImpl(std::move(child)),
          layer_(std::move(layer)),
          alignment_(a),
          behind_(behind)
    {}
    const char* kind() const override { return behind_ ? "background" : "overlay"; }

    void place(LayoutBox& box, LayoutContext& ctx) const override
    {
        // The child goes first, so its box is at index 0 and the layer's at index 1; paint()
        // depends on this order.
        placeChild(child(), box.frame, box, ctx);
        // The layer is not a direct child of the enclosing stack, so it is sized with no stack
        // axis. The axis is put back at once for the rest of the layout.
        const std::optional<Axis> savedAxis = std::exchange(ctx.stackAxis, std::nullopt);
        const QSizeF s = layer_->sizeThatFits({box.frame.width(), box.frame.height()}, ctx);
        ctx.stackAxis = savedAxis;
        placeChild(*layer_, QRectF(alignedOrigin(s, box.frame, alignment_), s), box, ctx);
    }

    void paint(const LayoutBox& box, Painter& painter) const override
    {
        if (box.children.size() < 2) return painter.paintChildren(box);
        // What is painted first lies underneath: a background paints the layer and then the child,
        // an overlay the reverse.
        painter.paint(box.children[behind_ ? 1 : 0]);
        painter.paint(box.children[behind_ ? 0 : 1]);
    }

private:
    std::shared_ptr<const NodeImpl> layer_;
    Alignment alignment_;
    bool behind_;
};

// An absent node stays absent whatever modifiers are applied, so stacks still skip it. This also
// keeps a null child out of ModifierImpl, which dereferences its child unchecked.
template <class Impl, class... Args>
Node wrap(const Node& node, Args&&... args)
{
    if (node.isEmpty()) return node;
    return Node(std::make_shared<Impl>(node.impl(), std::forward<Args>(args)...));
}

} // namespace

Node Node::frame(std::optional<double> width, std::optional<double> height, Alignment alignment) const
{
    return wrap<FixedFrameImpl>(*this, width, height, alignment);
}

Node Node::frame(const FlexibleFrame& bounds) const
{
    return wrap<FlexibleFrameImpl>(*this, bounds);
}

Node Node::padding(Edges edges, double length) const
{
    EdgeInsets in;
    // Edges that are not selected keep the default of EdgeInsets.
    if (contains(edges, Edges::top)) in.top = length;
    if (contains(edges, Edges::leading)) in.leading = length;
    if (contains(edges, Edges::bottom)) in.bottom = length;
    if (contains(edges, Edges::trailing)) in.trailing = length;
    return padding(in);
}

Node Node::padding(const EdgeInsets& insets) const
{
    return wrap<PaddingImpl>(*this, insets);
}

Node Node::position(double x, double y) const
{
    return wrap<PositionImpl>(*this, QPointF(x, y));
}

Node Node::aspectRatio(std::optional<double> ratio, ContentMode mode) const
{
    return wrap<AspectRatioImpl>(*this, ratio, mode);
}

Node Node::fixedSize(bool horizontal, bool vertical) const
{
    return wrap<FixedSizeImpl>(*this, horizontal, vertical);
}

Node Node::background(const Node& layer, Alignment alignment) const
{
    // An absent layer adds no wrapper; LayerImpl dereferences its layer when placing, so it must
    // not receive a null one.
    if (layer.isEmpty()) return *this;
    return wrap<LayerImpl>(*this, ptr(layer), alignment, true);
}

Node Node::overlay(const Node& layer, Alignment alignment) const
{
    if (layer.isEmpty()) return *this;
    return wrap<LayerImpl>(*this, ptr(layer), alignment, false);
}

Node Node::background(const QColor& colour) const
{
    return background(Color(colour));
}

} // namespace borealith::view
