/*
 * Builds a subtree only once its space is known. Measuring answers from the proposal alone,
 * without calling the content function. Placing calls it with the box's frame and the named spaces
 * in force, then measures and places the tree it returns.
 */
#include "view/GeometryReader.h"

#include "view/NodeImpl.h"

namespace borealith::view {

QRectF GeometryProxy::frame(const QString& space) const
{
    // Searched from the back so that the innermost of two spaces with one name wins. A reader at
    // (50, 40) in a space at (20, 10) gets (30, 30).
    for (auto it = spaces.rbegin(); it != spaces.rend(); ++it)
        if (it->first == space) return rootFrame.translated(-it->second.topLeft());
    return rootFrame;
}

namespace {

class GeometryReaderImpl final : public NodeImpl {
public:
    explicit GeometryReaderImpl(std::function<Node(const GeometryProxy&)> content) : content_(std::move(content)) {}
    const char* kind() const override { return "geometryReader"; }

    void place(LayoutBox& box, LayoutContext& ctx) const override
    {
        GeometryProxy proxy;
        proxy.size = box.frame.size();
        proxy.rootFrame = box.frame;
        for (const auto& s : ctx.spaces) proxy.spaces.emplace_back(s.name, s.frame);
        const Node content = content_ ? content_(proxy) : Node();
        box.content = content.impl();
        if (!content.impl()) return;
        // The content is measured as if outside any stack. The axis is part of the memo key, so
        // sizes measured with and without it stay apart.
        const std::optional<Axis> savedAxis = std::exchange(ctx.stackAxis, std::nullopt);
        const QSizeF s = content.impl()->sizeThatFits({box.frame.width(), box.frame.height()}, ctx);
        ctx.stackAxis = savedAxis;
        placeChild(*content.impl(), QRectF(box.frame.topLeft(), s), box, ctx);
    }

protected:
    QSizeF computeSize(const ProposedSize& p, LayoutContext&) const override
    {
        return {orDefault(p.width), orDefault(p.height)};
    }

private:
    std::function<Node(const GeometryProxy&)> content_;
};

} // namespace

Node GeometryReader(std::function<Node(const GeometryProxy&)> content)
{
    return Node(std::make_shared<GeometryReaderImpl>(std::move(content)));
}

} // namespace borealith::view
