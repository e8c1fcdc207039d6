/*
 * Turns a node tree into placed boxes in two steps: a node is asked for its size, then given a
 * frame in which it places its children. Sizes are remembered for one layout() call, keyed by
 * node, proposal, stack axis and environment, so whatever else changes a measurement must show in
 * that key. Environment changes and named spaces are scopes on the shared context, undone once
 * their subtree has been handled.
 */
#include "view/Layout.h"

#include "view/Attributes.h"
#include "view/NodeImpl.h"

#include <cmath>
#include <cstring>

namespace borealith::view {

namespace {

// NaN stands for an absent dimension, which keeps it apart from a proposal of 0.
double keyOf(const std::optional<double>& v)
{
    return v ? *v : std::nan("");
}

// Compares bits because NaN == NaN is false, and a proposal with an absent dimension would miss
// its own memo entry. The hash mixes the same bits, so equality and hash agree, even in telling
// 0.0 from -0.0.
bool sameDouble(double a, double b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

size_t mix(size_t seed, size_t value)
{
    return seed ^ (value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2));
}

const LayoutBox* findIn(const LayoutBox& box, const QString& identifier)
{
    // A box is checked before its children, so of several with the same identifier the first in
    // depth-first order is returned.
    if (const AttributeImpl* a = box.node ? box.node->asAttribute() : nullptr)
        if (a->identifier && *a->identifier == identifier) return &box;
    for (const LayoutBox& child : box.children)
        if (const LayoutBox* found = findIn(child, identifier)) return found;
    return nullptr;
}

} // namespace

bool LayoutContext::MemoKey::operator==(const MemoKey& o) const
{
    return node == o.node && env == o.env && axis == o.axis && sameDouble(width, o.width) &&
        sameDouble(height, o.height);
}

size_t LayoutContext::MemoHash::operator()(const MemoKey& k) const
{
    size_t h = std::hash<const void*>()(k.node);
    h = mix(h, k.env);
    h = mix(h, size_t(k.axis));
    std::uint64_t w, ht;
    std::memcpy(&w, &k.width, sizeof w);
    std::memcpy(&ht, &k.height, sizeof ht);
    h = mix(h, w);
    return mix(h, ht);
}

QRectF LayoutContext::spaceFrame(const QString& name) const
{
    for (auto it = spaces.rbegin(); it != spaces.rend(); ++it)
        if (it->name == name) return it->frame;
    return QRectF(QPointF(0, 0), result ? result->canvasSize : QSizeF());
}

QSizeF NodeImpl::sizeThatFits(const ProposedSize& proposal, LayoutContext& ctx) const
{
    // The axis is shifted by one so that an axis of value 0 differs from having none.
    const LayoutContext::MemoKey key{this, ctx.envKey, ctx.stackAxis ? int(*ctx.stackAxis) + 1 : 0,
                                     keyOf(proposal.width), keyOf(proposal.height)};
    if (auto it = ctx.memo.find(key); it != ctx.memo.end()) return it->second;
    const QSizeF size = computeSize(proposal, ctx);
    ctx.memo.emplace(key, size);
    return size;
}

LayoutBox& placeChild(const NodeImpl& child, const QRectF& frame, LayoutBox& parent, LayoutContext& ctx)
{
    LayoutBox& box = parent.children.emplace_back();
    box.node = &child;
    box.frame = frame;
    // The node and frame must be set first, since place() works from the box's frame.
    child.place(box, ctx);
    return box;
}

// Centring 40 by 20 in a 100 by 50 container at the origin gives (30, 15). Content larger than its
// container overhangs: a width of 120 centred in 100 starts at -10.
QPointF alignedOrigin(const QSizeF& size, const QRectF& container, Alignment alignment)
{
    double x = container.x(), y = container.y();
    switch (alignment.horizontal) {
    case HorizontalAlignment::leading: break;
    case HorizontalAlignment::center: x += (container.width() - size.width()) / 2; break;
    case HorizontalAlignment::trailing: x += container.width() - size.width(); break;
    }
    switch (alignment.vertical) {
    case VerticalAlignment::top: break;
    case VerticalAlignment::center: y += (container.height() - size.height()) / 2; break;
    case VerticalAlignment::bottom:
    // Only sizes are known here, so a baseline alignment falls back to the bottom edge.
    case VerticalAlignment::lastTextBaseline: y += container.height() - size.height(); break;
    }
    return {x, y};
}

EnvironmentScope::EnvironmentScope(LayoutContext& ctx, const void* changer)
    : ctx_(ctx),
      saved_(ctx.env),
      savedKey_(ctx.envKey)
{
    // Mixing in the outer key tells nested changes apart, while the same changer under the same
    // outer key finds its earlier sizes again.
    ctx.envKey = mix(ctx.envKey, std::hash<const void*>()(changer));
}

EnvironmentScope::~EnvironmentScope()
{
    ctx_.env = std::move(saved_);
    ctx_.envKey = savedKey_;
}

void AttributeImpl::place(LayoutBox& box, LayoutContext& ctx) const
{
    // Done before this node's own space is pushed, so a node that both names a space and is probed
    // in that name is measured against an outer one.
    if (probeKey && ctx.result) {
        const QRectF space = ctx.spaceFrame(probeSpace);
        ctx.result->probes.insert(*probeKey, box.frame.translated(-space.topLeft()));
    }
    if (spaceName) ctx.spaces.push_back({*spaceName, box.frame});
    ModifierImpl::place(box, ctx);
    if (spaceName) ctx.spaces.pop_back();
}

std::optional<QRectF> LayoutResult::probe(const QString& key) const
{
    auto it = probes.constFind(key);
    if (it == probes.constEnd()) return std::nullopt;
    return *it;
}

const LayoutBox* LayoutResult::find(const QString& identifier) const
{
    return findIn(root, identifier);
}

LayoutResult layout(const Node& root, QSizeF size)
{
    LayoutResult result;
    result.canvasSize = size;
    result.tree = root.impl();
    result.root.frame = QRectF(QPointF(0, 0), size);
    // An empty tree leaves the root box without a node, its frame covering the canvas.
    if (!root.impl()) return result;
    LayoutContext ctx;
    ctx.result = &result;
    const NodeImpl& node = *root.impl();
    const QSizeF chosen = node.sizeThatFits(ProposedSize{size.width(), size.height()}, ctx);
    const QRectF canvas(QPointF(0, 0), size);
    result.root.node = &node;
    // The root keeps the size it chose and is centred: 60 by 40 on a 100 by 100 canvas lands at
    // (20, 30).
    result.root.frame = QRectF(alignedOrigin(chosen, canvas, Alignment::center), chosen);
    node.place(result.root, ctx);
    return result;
}

} // namespace borealith::view
