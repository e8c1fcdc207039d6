#pragma once

// Internal: the node implementations' common base and the state that layout threads through the
// tree. Builders and modifiers create NodeImpl subclasses; nothing outside src/view needs this.

#include "view/Layout.h"
#include "view/Node.h"
#include "view/Painter.h"

#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QTransform>

#include <cstdint>
#include <unordered_map>
#include <vector>

class QPainter;

namespace borealith::view {

struct LayoutContext {
    Environment env;
    std::uint64_t envKey = 0; // identifies `env` for the size memo
    std::optional<Axis> stackAxis; // the axis of the stack whose direct child is being sized
    struct Space {
        QString name;
        QRectF frame;
    };
    std::vector<Space> spaces; // named coordinate spaces enclosing the node being placed
    LayoutResult* result = nullptr;

    struct MemoKey {
        const void* node;
        std::uint64_t env;
        int axis;
        double width, height; // NaN for an absent dimension
        bool operator==(const MemoKey& o) const;
    };
    struct MemoHash {
        size_t operator()(const MemoKey& k) const;
    };
    std::unordered_map<MemoKey, QSizeF, MemoHash> memo;
    // Texts fitted while sizing, per text and environment, so that placing reuses the fit whose
    // size was chosen instead of fitting again.
    std::unordered_map<MemoKey, std::shared_ptr<const class TextBlock>, MemoHash> textFits;

    QRectF spaceFrame(const QString& name) const;
};

class NodeImpl {
public:
    virtual ~NodeImpl() = default;
    virtual const char* kind() const = 0;

    // The size this node chooses for a proposal (memoised per environment and proposal).
    QSizeF sizeThatFits(const ProposedSize& proposal, LayoutContext& ctx) const;
    // Fills `box` (whose node and frame the caller set) with the children's boxes.
    virtual void place(LayoutBox& box, LayoutContext& ctx) const
    {
        (void)box;
        (void)ctx;
    }
    virtual void paint(const LayoutBox& box, Painter& painter) const;

    // Groups (ForEach, Group) splice their children into the enclosing stack.
    virtual const std::vector<Node>* groupChildren() const { return nullptr; }
    // Spacers' minimum length along a stack's axis, and whether this is one.
    virtual bool isSpacer() const { return false; }
    // Whether a point (root coordinates, untransformed) hits what this leaf draws.
    virtual bool hitsContent(const LayoutBox& box, QPointF point) const
    {
        (void)box;
        (void)point;
        return false;
    }

    // A rectangle (root coordinates) that this leaf paints fully opaque, if any: a shadow under it
    // cannot show there.
    virtual std::optional<QRectF> opaqueRect(const LayoutBox& box) const
    {
        (void)box;
        return std::nullopt;
    }

    // Modifiers that paint their subtree through one offscreen layer (compositing group, blur,
    // mask, antialiased clip) make it in makeLayer, which reads nothing of the painter but its
    // transform, render hints and device: see LayersAhead.
    virtual bool paintsThroughLayer() const { return false; }
    virtual Painter::Layer makeLayer(const LayoutBox& box, Painter& painter) const
    {
        (void)box;
        (void)painter;
        return {};
    }

    // Identity, input and geometry attributes live on one modifier kind; see AttributeImpl.
    virtual const class AttributeImpl* asAttribute() const { return nullptr; }

protected:
    virtual QSizeF computeSize(const ProposedSize& proposal, LayoutContext& ctx) const = 0;
};

// Places `child` at `frame` and appends its box to `parent`.
LayoutBox& placeChild(const NodeImpl& child, const QRectF& frame, LayoutBox& parent, LayoutContext& ctx);

// The offset of a `size` aligned inside `container` by `alignment`.
QPointF alignedOrigin(const QSizeF& size, const QRectF& container, Alignment alignment);

// A node with one child; by default it passes layout and painting straight through.
class ModifierImpl : public NodeImpl {
public:
    explicit ModifierImpl(std::shared_ptr<const NodeImpl> child) : child_(std::move(child)) {}
    const NodeImpl& child() const { return *child_; }
    const std::shared_ptr<const NodeImpl>& childPtr() const { return child_; }
    void place(LayoutBox& box, LayoutContext& ctx) const override { placeChild(*child_, box.frame, box, ctx); }

protected:
    QSizeF computeSize(const ProposedSize& p, LayoutContext& ctx) const override
    {
        return child_->sizeThatFits(p, ctx);
    }

private:
    std::shared_ptr<const NodeImpl> child_;
};

// Saves the environment, lets the caller change it, and restores it on scope exit.
class EnvironmentScope {
public:
    EnvironmentScope(LayoutContext& ctx, const void* changer);
    ~EnvironmentScope();
    EnvironmentScope(const EnvironmentScope&) = delete;
    EnvironmentScope& operator=(const EnvironmentScope&) = delete;

private:
    LayoutContext& ctx_;
    Environment saved_;
    std::uint64_t savedKey_;
};

// Defined with the effect modifiers: the opacity a node sets itself (1 for all but opacity
// modifiers), and the drawing transform of offset, rotation and scale modifiers.
double ownOpacity(const NodeImpl* node);
std::optional<QTransform> drawingTransform(const LayoutBox& box);

// Defined with the image node: starts resampling, on the painting pool, the images that `box`'s
// subtree will draw smaller than their pixels (`toDevice` maps its coordinates to the device), so
// that painting finds them made, or being made, while it paints what lies under them.
void resampleAhead(const LayoutBox& box, const QTransform& toDevice);

// Treat an absent proposal dimension as `fallback` (the engine's default of 10 for shapes).
inline double orDefault(const std::optional<double>& v, double fallback = 10)
{
    return v ? *v : fallback;
}

} // namespace borealith::view
