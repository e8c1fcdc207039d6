// Environment and attribute modifiers of Node.

#include "view/Attributes.h"
#include "view/EnvironmentModifier.h"

namespace borealith::view {

namespace {

// Each call wraps the node once more, so in `.font(a).font(b)` the change to b is the outer node.
// Fields that a caller does not name in `change` keep their defaults. An absent node is returned
// as it is and the change is dropped.
Node withEnvironment(const Node& node, EnvironmentChange change)
{
    if (node.isEmpty()) return node;
    return Node(std::make_shared<EnvironmentModifierImpl>(node.impl(), std::move(change)));
}

// `set` runs once, before this function returns, on a new AttributeImpl that nobody else holds
// yet. That is why the callers' lambdas may capture by reference and move from their captures, and
// why other copies of the node are unaffected.
template <class Set>
Node withAttribute(const Node& node, Set set)
{
    if (node.isEmpty()) return node;
    auto impl = std::make_shared<AttributeImpl>(node.impl());
    set(*impl);
    return Node(std::move(impl));
}

} // namespace

Node Node::font(const Font& font) const
{
    return withEnvironment(*this, {.font = font});
}
Node Node::foregroundColor(const QColor& colour) const
{
    return withEnvironment(*this, {.foreground = colour});
}
Node Node::lineLimit(std::optional<int> lines) const
{
    return withEnvironment(*this, {.lineLimit = lines});
}
Node Node::minimumScaleFactor(double factor) const
{
    return withEnvironment(*this, {.minimumScaleFactor = factor});
}
Node Node::allowsTightening(bool on) const
{
    return withEnvironment(*this, {.allowsTightening = on});
}
Node Node::truncationMode(TruncationMode mode) const
{
    return withEnvironment(*this, {.truncationMode = mode});
}
Node Node::multilineTextAlignment(TextAlignment a) const
{
    return withEnvironment(*this, {.multilineTextAlignment = a});
}
Node Node::tracking(double points) const
{
    return withEnvironment(*this, {.tracking = points});
}
Node Node::monospacedDigit(bool on) const
{
    return withEnvironment(*this, {.monospacedDigit = on});
}
Node Node::lineSpacing(double points) const
{
    EnvironmentChange change;
    change.lineSpacing = points;
    return withEnvironment(*this, std::move(change));
}

Node Node::accessibilityLabel(const QString& label) const
{
    return withAttribute(*this, [&](AttributeImpl& a) { a.label = label; });
}

// A second identifier does not replace the first but wraps it; layoutDump reports the inner one.
Node Node::accessibilityIdentifier(const QString& identifier) const
{
    return withAttribute(*this, [&](AttributeImpl& a) { a.identifier = identifier; });
}

Node Node::accessibilityHint(const QString& hint) const
{
    return withAttribute(*this, [&](AttributeImpl& a) { a.hint = hint; });
}

Node Node::accessibilityAction(const QString& name, std::function<void()> perform) const
{
    // Each call makes its own wrapper holding one action. On an absent node `perform` is
    // discarded.
    return withAttribute(*this, [&](AttributeImpl& a) { a.actions.push_back({name, std::move(perform)}); });
}

Node Node::help(const QString& text) const
{
    return withAttribute(*this, [&](AttributeImpl& a) { a.help = text; });
}

Node Node::allowsHitTesting(bool enabled) const
{
    return withAttribute(*this, [&](AttributeImpl& a) { a.hitTesting = enabled; });
}

Node Node::onPointer(PointerHandlers handlers) const
{
    // A second call is not merged with the first: its handlers sit on a new wrapper outside the
    // earlier one.
    return withAttribute(*this, [&](AttributeImpl& a) { a.handlers = std::move(handlers); });
}

Node Node::contentShape() const
{
    return withAttribute(*this, [&](AttributeImpl& a) { a.contentShape = true; });
}

Node Node::coordinateSpace(const QString& name) const
{
    return withAttribute(*this, [&](AttributeImpl& a) { a.spaceName = name; });
}

Node Node::probe(const QString& key, const QString& space) const
{
    // Key and space go on the same wrapper, since the space says how that key's frame is
    // expressed. To measure against a space named on the same node, call probe first, as in
    // `.probe("k", "s").coordinateSpace("s")`, so that the probe lies inside the space.
    return withAttribute(*this, [&](AttributeImpl& a) {
        a.probeKey = key;
        a.probeSpace = space;
    });
}

} // namespace borealith::view
