/*
 * Measures and places containers: stacks along an axis, overlapping stacks, groups and spacers.
 * The factories flatten their child lists once, so layout code sees present, unwrapped children.
 * `computeSize` and `place` both go through `allocate`, once for the proposal and once for the
 * final frame, so the two must keep using the same spacing and baseline rules. `ctx.stackAxis` is
 * the shared state that tells a spacer which way to grow; code that changes it puts the old value
 * back before returning. Setters on a stack leave it untouched and return a modified copy.
 */
#include "view/Stacks.h"

#include "view/NodeImpl.h"
#include "view/TextBlock.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace borealith::view {

namespace {

// Serves both as the gap between neighbours and as the minimum length of a spacer that was given
// none.
constexpr double kDefaultSpacing = 8;

// Recurses through nested groups and drops empty nodes, keeping order: A, Group(B, empty,
// Group(C)) becomes A, B, C. Gaps are counted from the resulting list, so a dropped node leaves no
// double gap.
void flatten(const std::vector<Node>& in, std::vector<std::shared_ptr<const NodeImpl>>& out)
{
    for (const Node& node : in) {
        if (!node.impl()) continue;
        if (const auto* group = node.impl()->groupChildren())
            flatten(*group, out);
        else
            out.push_back(node.impl());
    }
}

// Keeps two lists: `children_` for an enclosing `flatten` to splice, and `flat_` for its own
// layout when nothing splices it.
class GroupImpl final : public NodeImpl {
public:
    explicit GroupImpl(std::vector<Node> children) : children_(std::move(children)) { flatten(children_, flat_); }
    const char* kind() const override { return "group"; }
    const std::vector<Node>* groupChildren() const override { return &children_; }

    // Runs only when the group was not spliced into a stack. Children overlap, each offered the
    // whole frame and centred in it.
    void place(LayoutBox& box, LayoutContext& ctx) const override
    {
        for (const auto& child : flat_) {
            const QSizeF size = child->sizeThatFits({box.frame.width(), box.frame.height()}, ctx);
            placeChild(*child, QRectF(alignedOrigin(size, box.frame, Alignment::center), size), box, ctx);
        }
    }

protected:
    QSizeF computeSize(const ProposedSize& p, LayoutContext& ctx) const override
    {
        QSizeF size(0, 0);
        // Width and height grow independently: children of 30x10 and 20x40 give 30x40.
        for (const auto& child : flat_) size = size.expandedTo(child->sizeThatFits(p, ctx));
        return size;
    }

private:
    std::vector<Node> children_;
    std::vector<std::shared_ptr<const NodeImpl>> flat_;
};

class SpacerImpl final : public NodeImpl {
public:
    explicit SpacerImpl(std::optional<double> minLength) : minLength_(minLength.value_or(kDefaultSpacing)) {}
    const char* kind() const override { return "spacer"; }
    bool isSpacer() const override { return true; }

protected:
    // Outside a stack the spacer takes whatever is offered and ignores its minimum. Inside one it
    // has no extent across the axis, so it never makes the stack thicker. Offered 0 it answers its
    // minimum and offered infinity it answers infinity, which makes `allocate` size it after
    // children of finite flexibility.
    QSizeF computeSize(const ProposedSize& p, LayoutContext& ctx) const override
    {
        if (!ctx.stackAxis) return {std::max(0.0, p.width.value_or(0)), std::max(0.0, p.height.value_or(0))};
        if (*ctx.stackAxis == Axis::horizontal) return {std::max(minLength_, p.width.value_or(minLength_)), 0};
        return {0, std::max(minLength_, p.height.value_or(minLength_))};
    }

private:
    double minLength_;
};

// The lowest text baseline inside a laid-out subtree, in root coordinates.
std::optional<double> lastTextBaseline(const LayoutBox& box)
{
    // y grows downwards, so the lowest baseline is the one with the largest y.
    std::optional<double> lowest;
    if (box.text) lowest = box.frame.y() + box.text->lastBaseline();
    for (const LayoutBox& child : box.children)
        if (const auto b = lastTextBaseline(child); b && (!lowest || *b > *lowest)) lowest = b;
    return lowest;
}

// Where a child of `size` has its last text baseline, from its top: it is laid out once on the
// side (recording no probes) to find its texts; a child without text gives its bottom edge.
double baselineOffset(const NodeImpl& child, QSizeF size, LayoutContext& ctx)
{
    LayoutBox scratch;
    scratch.node = &child;
    // With the scratch frame at the origin, root coordinates equal distances from the child's top.
    scratch.frame = QRectF(QPointF(0, 0), size);
    LayoutResult* const savedResult = std::exchange(ctx.result, nullptr);
    child.place(scratch, ctx);
    ctx.result = savedResult;
    return lastTextBaseline(scratch).value_or(size.height());
}

} // namespace

// A ZStack (no axis) or a stack along an axis.
class StackImpl final : public NodeImpl {
public:
    // Empty means children overlap; `allocate` dereferences it and may run only when it is set.
    std::optional<Axis> axis;
    Alignment alignment = Alignment::center;
    std::optional<double> spacing;
    // Already flattened and free of null pointers, which the loops below rely on.
    std::vector<std::shared_ptr<const NodeImpl>> children;

    const char* kind() const override { return !axis ? "zstack" : *axis == Axis::horizontal ? "hstack" : "vstack"; }

    void place(LayoutBox& box, LayoutContext& ctx) const override
    {
        if (!axis) {
            // Hides any enclosing stack's axis while measuring, so a spacer directly inside fills
            // both directions instead of one.
            const std::optional<Axis> savedAxis = std::exchange(ctx.stackAxis, std::nullopt);
            std::vector<QSizeF> sizes;
            for (const auto& child : children)
                sizes.push_back(child->sizeThatFits({box.frame.width(), box.frame.height()}, ctx));
            ctx.stackAxis = savedAxis;
            for (size_t i = 0; i < children.size(); ++i)
                placeChild(*children[i], QRectF(alignedOrigin(sizes[i], box.frame, alignment), sizes[i]), box, ctx);
            return;
        }
        // Shares are worked out again from the actual frame, so flexible children stretch to the
        // space really given.
        const std::vector<QSizeF> sizes = allocate({box.frame.width(), box.frame.height()}, ctx);
        const bool horizontal = *axis == Axis::horizontal;
        const std::vector<double> baselines = baselinesOf(sizes, ctx);
        const double above = baselines.empty() ? 0 : *std::max_element(baselines.begin(), baselines.end());
        double cursor = horizontal ? box.frame.x() : box.frame.y();
        const double gap = spacing.value_or(kDefaultSpacing);
        for (size_t i = 0; i < children.size(); ++i) {
            const QSizeF s = sizes[i];
            // The lane is exactly as long as the child along the axis, so alignment can move the
            // child only across it.
            QRectF lane = horizontal ? QRectF(cursor, box.frame.y(), s.width(), box.frame.height())
                                     : QRectF(box.frame.x(), cursor, box.frame.width(), s.height());
            QPointF origin = alignedOrigin(s, lane, alignment);
            // Replaces the vertical alignment: with baselines at 30 and 12, the first child starts
            // at the frame's top and the second 18 below it, and both baselines land at 30.
            if (!baselines.empty()) origin.setY(box.frame.y() + above - baselines[i]);
            placeChild(*children[i], QRectF(origin, s), box, ctx);
            cursor += (horizontal ? s.width() : s.height()) + gap;
        }
    }

protected:
    QSizeF computeSize(const ProposedSize& p, LayoutContext& ctx) const override
    {
        // The size is unsigned, so without this exit the subtraction below would wrap round and
        // yield an enormous length.
        if (children.empty()) return {0, 0};
        if (!axis) {
            const std::optional<Axis> savedAxis = std::exchange(ctx.stackAxis, std::nullopt);
            QSizeF size(0, 0);
            for (const auto& child : children) size = size.expandedTo(child->sizeThatFits(p, ctx));
            ctx.stackAxis = savedAxis;
            return size;
        }
        const std::vector<QSizeF> sizes = allocate(p, ctx);
        const bool horizontal = *axis == Axis::horizontal;
        double along = spacing.value_or(kDefaultSpacing) * double(children.size() - 1), across = 0;
        for (const QSizeF& s : sizes) {
            along += horizontal ? s.width() : s.height();
            across = std::max(across, horizontal ? s.height() : s.width());
        }
        // The result can exceed the tallest child. A child 40 high with its baseline at 30 and one
        // 20 high with its baseline at 5 reach 30 above and 15 below, giving 45.
        if (const std::vector<double> baselines = baselinesOf(sizes, ctx); !baselines.empty()) {
            // Baseline-aligned children reach as far above the shared baseline as the highest and
            // as far below it as the deepest.
            double above = 0, below = 0;
            for (size_t i = 0; i < sizes.size(); ++i) {
                above = std::max(above, baselines[i]);
                below = std::max(below, sizes[i].height() - baselines[i]);
            }
            across = above + below;
        }
        return horizontal ? QSizeF(along, across) : QSizeF(across, along);
    }

private:
    // Each child's last text baseline from its top when this HStack aligns on baselines; else none.
    std::vector<double> baselinesOf(const std::vector<QSizeF>& sizes, LayoutContext& ctx) const
    {
        // An empty result is the signal to callers to use ordinary alignment; otherwise there is
        // one entry per child, in child order.
        if (axis != Axis::horizontal || alignment.vertical != VerticalAlignment::lastTextBaseline) return {};
        std::vector<double> baselines;
        for (size_t i = 0; i < children.size(); ++i) baselines.push_back(baselineOffset(*children[i], sizes[i], ctx));
        return baselines;
    }

    // Each child's size for a proposal: least flexible first, each offered an equal share of the
    // space that the children sized before it left.
    std::vector<QSizeF> allocate(const ProposedSize& p, LayoutContext& ctx) const
    {
        const bool horizontal = *axis == Axis::horizontal;
        const std::optional<double> along = horizontal ? p.width : p.height;
        const std::optional<double> across = horizontal ? p.height : p.width;
        auto proposal = [&](std::optional<double> a) {
            return horizontal ? ProposedSize{a, across} : ProposedSize{across, a};
        };
        auto length = [&](const QSizeF& s) { return horizontal ? s.width() : s.height(); };

        // Set before the first measurement, because spacers read it in every probe below.
        const std::optional<Axis> savedAxis = std::exchange(ctx.stackAxis, axis);
        std::vector<QSizeF> sizes(children.size());
        // With no length to share out, each child takes the size it prefers and a spacer shrinks
        // to its minimum.
        if (!along) {
            for (size_t i = 0; i < children.size(); ++i)
                sizes[i] = children[i]->sizeThatFits(proposal(std::nullopt), ctx);
            ctx.stackAxis = savedAxis;
            return sizes;
        }
        std::vector<double> flexibility(children.size());
        for (size_t i = 0; i < children.size(); ++i) {
            // Flexibility is the difference between the lengths taken when offered nothing and
            // when offered everything: 0 for a child of fixed size, infinite for a spacer.
            const double least = length(children[i]->sizeThatFits(proposal(0.0), ctx));
            const double most = length(children[i]->sizeThatFits(proposal(infinity), ctx));
            flexibility[i] = most - least;
        }
        std::vector<size_t> order(children.size());
        std::iota(order.begin(), order.end(), 0);
        // Stable, so equally flexible children are served in child order.
        std::stable_sort(order.begin(), order.end(),
                         [&](size_t a, size_t b) { return flexibility[a] < flexibility[b]; });
        // Gaps come off first. For 300 points, spacing 8 and children fixed at 100, a spacer, and
        // fixed at 50, 284 remain. The fixed children go first and leave 134, which the spacer
        // takes; 100 + 134 + 50 + 16 is 300 again.
        double remaining = *along - spacing.value_or(kDefaultSpacing) * double(children.size() - 1);
        size_t left = children.size();
        for (size_t i : order) {
            // Children may take more than their share, which can push `remaining` below zero;
            // later ones are then offered 0, not a negative length.
            const double share = std::isinf(remaining) ? remaining : std::max(0.0, remaining / double(left));
            // Stored by child index, not by sizing order, since callers walk `sizes` alongside
            // `children`.
            sizes[i] = children[i]->sizeThatFits(proposal(share), ctx);
            remaining -= length(sizes[i]);
            --left;
        }
        ctx.stackAxis = savedAxis;
        return sizes;
    }
};

namespace {

StackNode makeStack(std::optional<Axis> axis, std::vector<Node> children)
{
    auto impl = std::make_shared<StackImpl>();
    impl->axis = axis;
    // Flattening happens here only, so copies made by the setters inherit the flat list.
    flatten(children, impl->children);
    return StackNode(std::move(impl));
}

template <class Change>
StackNode changed(const Node& node, Change change)
{
    // The copy shares the child nodes through their pointers but has its own settings, so the
    // original can still be used elsewhere. The cast is unchecked: the node must hold a
    // `StackImpl`, as those from `makeStack` do.
    auto copy = std::make_shared<StackImpl>(static_cast<const StackImpl&>(*node.impl()));
    change(*copy);
    return StackNode(std::move(copy));
}

} // namespace

StackNode StackNode::spacing(std::optional<double> points) const
{
    // Passing no value returns to the default gap, whereas 0 makes the children touch.
    return changed(*this, [&](StackImpl& s) { s.spacing = points; });
}

StackNode StackNode::alignment(HorizontalAlignment a) const
{
    // Leaves the vertical half of the alignment as it was.
    return changed(*this, [&](StackImpl& s) { s.alignment.horizontal = a; });
}

StackNode StackNode::alignment(VerticalAlignment a) const
{
    // On a horizontal stack, `lastTextBaseline` also switches sizing and placing to the baseline
    // path.
    return changed(*this, [&](StackImpl& s) { s.alignment.vertical = a; });
}

StackNode StackNode::alignment(Alignment a) const
{
    return changed(*this, [&](StackImpl& s) { s.alignment = a; });
}

StackNode HStack(std::vector<Node> children)
{
    return makeStack(Axis::horizontal, std::move(children));
}
StackNode VStack(std::vector<Node> children)
{
    return makeStack(Axis::vertical, std::move(children));
}
StackNode ZStack(std::vector<Node> children)
{
    // The missing axis is what selects the overlapping branches in `StackImpl`.
    return makeStack(std::nullopt, std::move(children));
}

Node Spacer(std::optional<double> minLength)
{
    return Node(std::make_shared<SpacerImpl>(minLength));
}

Node Group(std::vector<Node> children)
{
    return Node(std::make_shared<GroupImpl>(std::move(children)));
}

} // namespace borealith::view
