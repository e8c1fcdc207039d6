// Modifiers that change drawing only: per-leaf effects (opacity, shadow, blend mode), effects on
// flattened layers (compositing group, blur, clip, mask) and drawing transforms.

#include "view/Effects.h"
#include "view/NodeImpl.h"
#include "view/Painter.h"
#include "view/RecentBlurs.h"
#include "view/Shapes.h"

#include "platform/imageops/ImageOps.h"

#include <QPainterPath>

#include <cmath>

namespace borealith::view {

namespace {

// Puts one opacity, shadow or blend effect in force while its children paint, without a layer of
// its own. overhang() and ownOpacity() recognise this class by its type and read the effect from
// it.
class LeafEffectImpl final : public ModifierImpl {
public:
    LeafEffectImpl(std::shared_ptr<const NodeImpl> child, Painter::LeafEffect effect)
        : ModifierImpl(std::move(child)),
          effect_(effect)
    {}
    const char* kind() const override
    {
        switch (effect_.kind) {
        case Painter::LeafEffect::Kind::opacity: return "opacity";
        case Painter::LeafEffect::Kind::shadow: return "shadow";
        case Painter::LeafEffect::Kind::blend: return "blendMode";
        }
        return "effect";
    }
    const Painter::LeafEffect& effect() const { return effect_; }

    void paint(const LayoutBox& box, Painter& painter) const override
    {
        // The push and pop must enclose exactly this subtree; an effect left pushed would also
        // reach whatever is painted next.
        painter.pushLeafEffect(effect_);
        painter.paintChildren(box);
        painter.popLeafEffect();
    }

private:
    Painter::LeafEffect effect_;
};

class BlurImpl;

// Flattens its subtree into one image before drawing it, so that effects outside act on the whole
// and not on each leaf. paint() draws the layer the painter holds for this box; makeLayer()
// renders it.
class CompositingGroupImpl final : public ModifierImpl {
public:
    using ModifierImpl::ModifierImpl;
    const char* kind() const override { return "compositingGroup"; }

    bool paintsThroughLayer() const override { return true; }
    void paint(const LayoutBox& box, Painter& painter) const override { painter.drawLayer(box, painter.layer(box)); }

    Painter::Layer makeLayer(const LayoutBox& box, Painter& painter) const override
    {
        // The overhang margin keeps shadows, blurs and glyphs that reach past the subtree's frames
        // from being cut at the image's edge.
        return painter.renderLayer(subtreeBounds(box), overhang(box),
                                   [&](Painter& inner) { inner.paintChildren(box); });
    }
};

// Blurs the flattened subtree. A transparent blur lets the content fade out past its bounds; an
// opaque one stays within the box's frame and keeps its edges solid.
class BlurImpl final : public ModifierImpl {
public:
    BlurImpl(std::shared_ptr<const NodeImpl> child, double radius, bool opaque)
        : ModifierImpl(std::move(child)),
          radius_(radius),
          opaque_(opaque)
    {}
    const char* kind() const override { return "blur"; }
    double radius() const { return radius_; }

    bool paintsThroughLayer() const override { return true; }
    void paint(const LayoutBox& box, Painter& painter) const override { painter.drawLayer(box, painter.layer(box)); }

    Painter::Layer makeLayer(const LayoutBox& box, Painter& painter) const override
    {
        using platform::imageops::BlurEdges;
        // An opaque blur renders the frame alone with no margin, because extending the edge pixels
        // stands in for what lies outside. A transparent one needs empty room to spread into:
        // radius 10 reaches 15 points.
        const QRectF bounds = opaque_ ? box.frame : subtreeBounds(box);
        const double margin = opaque_ ? 0 : overhang(box) + blurReach(radius_);
        auto layer = painter.renderLayer(bounds, margin, [&](Painter& inner) { inner.paintChildren(box); });
        if (layer.image.isNull()) return layer;
        // The radius is in points but the image is in device pixels: radius 10 at a device scale
        // of 2 gives 5 points, so a sigma of 10 pixels.
        const double sigma = sigmaForRadius(radius_) * painter.deviceScale();
        RecentBlurs::blurLayer(layer.image, sigma, opaque_ ? BlurEdges::extend : BlurEdges::transparent);
        return layer;
    }

private:
    double radius_;
    bool opaque_;
};

// Clips to a shape or, without one, to the box's frame. Antialiased clips go through a layer
// multiplied by a mask, which gives soft edges; the others set the clip on the QPainter directly
// and need no layer.
class ClipImpl final : public ModifierImpl {
public:
    ClipImpl(std::shared_ptr<const NodeImpl> child, std::optional<Shape> shape, bool antialiased)
        : ModifierImpl(std::move(child)),
          shape_(std::move(shape)),
          antialiased_(antialiased)
    {}
    const char* kind() const override { return "clip"; }

    bool paintsThroughLayer() const override { return antialiased_; }

    void paint(const LayoutBox& box, Painter& painter) const override
    {
        if (antialiased_) {
            painter.drawLayer(box, painter.layer(box));
            return;
        }
        QPainter& p = painter.qpainter();
        // Saving and restoring confines the clip to this subtree, and IntersectClip lets a nested
        // clip only narrow the one around it.
        p.save();
        if (shape_)
            p.setClipPath(outline(box), Qt::IntersectClip);
        else
            p.setClipRect(box.frame, Qt::IntersectClip);
        painter.paintChildren(box);
        p.restore();
    }

    Painter::Layer makeLayer(const LayoutBox& box, Painter& painter) const override
    {
        QPainterPath path = outline(box);
        // outline() is empty without a shape, and an empty path would clear the whole layer, so
        // the frame itself becomes the mask.
        if (!shape_) path.addRect(box.frame);
        // Content and mask must use the same bounds and margin: the images are later combined from
        // their top left pixels, so a difference would shift the clip.
        auto layer = painter.renderLayer(box.frame, 1, [&](Painter& inner) { inner.paintChildren(box); });
        // Only the mask's coverage counts: a quarter of the bytes of a colour layer.
        auto mask = painter.renderLayer(
            box.frame, 1,
            [&](Painter& inner) {
                QPainter& p = inner.qpainter();
                p.setRenderHint(QPainter::Antialiasing, true);
                p.fillPath(path, Qt::black);
            },
            QImage::Format_Alpha8);
        if (layer.image.isNull() || mask.image.isNull()) return {};
        // DestinationIn only touches what is drawn: composite the whole mask image so that
        // everything outside the shape clears too.
        QPainter p(&layer.image);
        // DestinationIn multiplies the content by the mask's alpha: under half coverage at a
        // curved edge, an opaque pixel becomes half transparent.
        p.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        p.drawImage(0, 0, mask.image);
        // Ends the painter before the image is returned, as it would otherwise still be active on
        // it.
        p.end();
        return layer;
    }

private:
    // The clip shape in root coordinates (empty for a plain frame clip).
    QPainterPath outline(const LayoutBox& box) const
    {
        if (!shape_) return {};
        // The shape is built at the origin from the size alone, then moved: a frame at (10, 20) of
        // 100 × 50 gives a path in (0, 0, 100, 50) shifted by (10, 20).
        return shape_->path(QRectF(QPointF(0, 0), box.frame.size())).translated(box.frame.topLeft());
    }

    std::optional<Shape> shape_;
    bool antialiased_;
};

// Shows its content only where a second node paints. The mask is laid out as an extra child, so
// the order set in place() matters: makeLayer() takes box 0 as content and box 1 as mask.
class MaskImpl final : public ModifierImpl {
public:
    MaskImpl(std::shared_ptr<const NodeImpl> child, std::shared_ptr<const NodeImpl> mask)
        : ModifierImpl(std::move(child)),
          mask_(std::move(mask))
    {}
    const char* kind() const override { return "mask"; }

    void place(LayoutBox& box, LayoutContext& ctx) const override
    {
        placeChild(child(), box.frame, box, ctx);
        // The mask is measured as if outside any stack, so the axis of a surrounding stack has no
        // say in its size. The saved axis is put back before anything else is laid out.
        const std::optional<Axis> savedAxis = std::exchange(ctx.stackAxis, std::nullopt);
        const QSizeF s = mask_->sizeThatFits({box.frame.width(), box.frame.height()}, ctx);
        ctx.stackAxis = savedAxis;
        // The mask is offered the content's frame but may choose another size; it is then centred.
        // A 60 × 20 mask in a 100 × 40 frame starts 20 points in and 10 down.
        placeChild(*mask_, QRectF(alignedOrigin(s, box.frame, Alignment::center), s), box, ctx);
    }

    bool paintsThroughLayer() const override { return true; }
    void paint(const LayoutBox& box, Painter& painter) const override { painter.drawLayer(box, painter.layer(box)); }

    Painter::Layer makeLayer(const LayoutBox& box, Painter& painter) const override
    {
        // Without both boxes there is nothing to combine, so the layer stays empty.
        if (box.children.size() < 2) return {};
        // The mask's extent bounds both layers, since content beyond it would be cleared anyway.
        // Sharing bounds and margin also keeps the two images aligned pixel for pixel.
        const QRectF bounds = subtreeBounds(box.children[1]);
        const double margin = overhang(box.children[1]);
        auto content = painter.renderLayer(bounds, margin, [&](Painter& inner) { inner.paint(box.children[0]); });
        auto mask = painter.renderLayer(bounds, margin, [&](Painter& inner) { inner.paint(box.children[1]); });
        if (content.image.isNull() || mask.image.isNull()) return {};
        QPainter p(&content.image);
        p.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        // Only the mask's alpha counts, not its colour: black and white masks of equal opacity act
        // alike.
        p.drawImage(0, 0, mask.image);
        p.end();
        return content;
    }

private:
    std::shared_ptr<const NodeImpl> mask_;
};

// Moves, turns or scales the drawing of its subtree while the layout frames stay as they were.
// drawingTransform() hands out the same matrix that paint() uses, so both agree on where things
// appear.
class TransformImpl final : public ModifierImpl {
public:
    enum class Kind { offset, rotation, scale };
    TransformImpl(std::shared_ptr<const NodeImpl> child, Kind kind, double a, double b, QPointF anchor)
        : ModifierImpl(std::move(child)),
          kind_(kind),
          a_(a),
          b_(b),
          anchor_(anchor)
    {}
    const char* kind() const override
    {
        return kind_ == Kind::offset ? "offset" : kind_ == Kind::rotation ? "rotation" : "scale";
    }

    // Maps the subtree's layout coordinates to where it is drawn (root coordinates).
    QTransform transform(const LayoutBox& box) const
    {
        if (kind_ == Kind::offset) return QTransform::fromTranslate(a_, b_);
        // The anchor is a fraction of the frame: (0.5, 0.5) in a 100 × 40 frame at (10, 20) gives
        // the pivot (60, 40).
        const QPointF pivot(box.frame.x() + anchor_.x() * box.frame.width(),
                            box.frame.y() + anchor_.y() * box.frame.height());
        // Qt applies the left factor first: the pivot moves to the origin, the turn or scale
        // happens there, and the pivot moves back, so it stays fixed. With pivot x 60 and scale 2,
        // x 70 becomes 10, 20, then 80.
        QTransform t = QTransform::fromTranslate(-pivot.x(), -pivot.y());
        if (kind_ == Kind::rotation)
            t *= QTransform().rotate(a_);
        else
            t *= QTransform::fromScale(a_, b_);
        return t * QTransform::fromTranslate(pivot.x(), pivot.y());
    }

    void paint(const LayoutBox& box, Painter& painter) const override
    {
        QPainter& p = painter.qpainter();
        p.save();
        // Passing true combines with the current transform; replacing it would lose the transforms
        // of enclosing nodes.
        p.setTransform(transform(box), true);
        painter.paintChildren(box);
        p.restore();
    }

private:
    Kind kind_;
    // The x and y distances for an offset, the two factors for a scale; a rotation keeps its
    // degrees in the first and ignores the second.
    double a_, b_;
    QPointF anchor_;
};

// Puts a modifier around a node, passing the node's implementation first and then the other
// arguments. An empty node comes back unchanged, so no modifier is built around nothing.
template <class Impl, class... Args>
Node wrap(const Node& node, Args&&... args)
{
    if (node.isEmpty()) return node;
    return Node(std::make_shared<Impl>(node.impl(), std::forward<Args>(args)...));
}

int compositionMode(BlendMode mode)
{
    switch (mode) {
    case BlendMode::normal: return QPainter::CompositionMode_SourceOver;
    case BlendMode::multiply: return QPainter::CompositionMode_Multiply;
    case BlendMode::screen: return QPainter::CompositionMode_Screen;
    case BlendMode::overlay: return QPainter::CompositionMode_Overlay;
    case BlendMode::darken: return QPainter::CompositionMode_Darken;
    case BlendMode::lighten: return QPainter::CompositionMode_Lighten;
    case BlendMode::plusLighter: return QPainter::CompositionMode_Plus;
    }
    // Reached only by a value outside the enumerators; it falls back to plain drawing.
    return QPainter::CompositionMode_SourceOver;
}

} // namespace

// Estimates how far, in points, a subtree may paint outside its frames. Nested effects add up,
// while siblings count only by the largest: a shadow of radius 8 moved down by 3 needs 12 + 3 =
// 15, and around text 20 points high 15 + 12 = 27.
double overhang(const LayoutBox& box)
{
    double own = 0;
    if (box.text) own = box.frame.height() * 0.5 + 2;
    if (const auto* effect = dynamic_cast<const LeafEffectImpl*>(box.node)) {
        const auto& e = effect->effect();
        // One margin serves all four sides, so the larger shift counts whatever its direction: (4,
        // -6) adds 6.
        if (e.kind == Painter::LeafEffect::Kind::shadow)
            own = blurReach(e.radius) + std::max(std::abs(e.dx), std::abs(e.dy));
    }
    if (const auto* blur = dynamic_cast<const BlurImpl*>(box.node)) own = blurReach(blur->radius());
    double inner = 0;
    for (const LayoutBox& child : box.children) inner = std::max(inner, overhang(child));
    return own + inner;
}

// Reads this node's own opacity only, without multiplying in those around or inside it. A null
// node, or any other kind, gives 1.
double ownOpacity(const NodeImpl* node)
{
    const auto* effect = dynamic_cast<const LeafEffectImpl*>(node);
    return effect && effect->effect().kind == Painter::LeafEffect::Kind::opacity ? effect->effect().opacity : 1;
}

std::optional<QTransform> drawingTransform(const LayoutBox& box)
{
    if (const auto* t = dynamic_cast<const TransformImpl*>(box.node)) return t->transform(box);
    return std::nullopt;
}

Node Node::opacity(double value) const
{
    Painter::LeafEffect e{Painter::LeafEffect::Kind::opacity};
    // NaN must be caught first, because std::clamp would let it through. Otherwise 1.4 becomes 1
    // and -0.2 becomes 0.
    e.opacity = std::isnan(value) ? 1 : std::clamp(value, 0.0, 1.0);
    return wrap<LeafEffectImpl>(*this, e);
}

Node Node::shadow(const QColor& colour, double radius, double x, double y) const
{
    Painter::LeafEffect e{Painter::LeafEffect::Kind::shadow};
    e.colour = colour;
    // A radius that is negative or not finite becomes 0, which keeps the margin computed from it
    // in overhang() finite.
    e.radius = std::isfinite(radius) ? std::max(0.0, radius) : 0;
    e.dx = x;
    e.dy = y;
    return wrap<LeafEffectImpl>(*this, e);
}

Node Node::blendMode(BlendMode mode) const
{
    Painter::LeafEffect e{Painter::LeafEffect::Kind::blend};
    e.blendMode = compositionMode(mode);
    return wrap<LeafEffectImpl>(*this, e);
}

Node Node::blur(double radius, bool opaque) const
{
    // Radius 0 still wraps the node, so it is flattened into a layer all the same.
    return wrap<BlurImpl>(*this, std::isfinite(radius) ? std::max(0.0, radius) : 0, opaque);
}

Node Node::compositingGroup() const
{
    return wrap<CompositingGroupImpl>(*this);
}

Node Node::clipped(bool antialiased) const
{
    return wrap<ClipImpl>(*this, std::nullopt, antialiased);
}

Node Node::clipShape(const Shape& shape, bool antialiased) const
{
    return wrap<ClipImpl>(*this, shape, antialiased);
}

Node Node::mask(const Node& mask) const
{
    // An empty mask leaves the node fully visible instead of hiding it.
    if (mask.isEmpty()) return *this;
    return wrap<MaskImpl>(*this, mask.impl());
}

Node Node::offset(double x, double y) const
{
    return wrap<TransformImpl>(*this, TransformImpl::Kind::offset, x, y, QPointF());
}

Node Node::rotationEffect(double degrees, double anchorX, double anchorY) const
{
    // Positive degrees turn clockwise on screen, as y grows downwards.
    return wrap<TransformImpl>(*this, TransformImpl::Kind::rotation, degrees, 0.0, QPointF(anchorX, anchorY));
}

Node Node::scaleEffect(double sx, double sy, double anchorX, double anchorY) const
{
    return wrap<TransformImpl>(*this, TransformImpl::Kind::scale, sx, sy, QPointF(anchorX, anchorY));
}

} // namespace borealith::view
