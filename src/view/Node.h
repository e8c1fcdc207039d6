#pragma once

// A node of the view tree: an immutable value built by plain functions (Text, HStack, Color, …)
// and refined by modifiers that each return a new node wrapping the old one. Copying a node is
// cheap (shared ownership); a default-constructed node is absent and stacks skip it.
//
// Modifier order matters as it does in any declarative layout: `.padding(8).background(c)` pads
// and then fills the padded area; `.background(c).padding(8)` fills only the content.

#include "view/Environment.h"
#include "view/Geometry.h"
#include "view/Pointer.h"

#include <QColor>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace borealith::view {

class NodeImpl;
class Shape;

enum class BlendMode { normal, multiply, screen, overlay, darken, lighten, plusLighter };

class Node {
public:
    Node() = default;
    explicit Node(std::shared_ptr<const NodeImpl> impl) : impl_(std::move(impl)) {}

    bool isEmpty() const { return !impl_; }
    const std::shared_ptr<const NodeImpl>& impl() const { return impl_; }

    // ---- Layout -----------------------------------------------------------------------------
    // Fixed frame: an absent dimension takes the child's own size on that axis.
    Node frame(std::optional<double> width, std::optional<double> height,
               Alignment alignment = Alignment::center) const;
    // Flexible frame: `.frame({.maxWidth = infinity})` takes all the width offered.
    Node frame(const FlexibleFrame& bounds) const;
    Node padding(double length) const { return padding(Edges::all, length); }
    Node padding(Edges edges, double length) const;
    Node padding(const EdgeInsets& insets) const;
    // Takes the whole offered size and centres the child on (x, y), offering it that whole size.
    Node position(double x, double y) const;
    // Moves the drawing only; the layout is unchanged.
    Node offset(double x, double y) const;
    // Proposes the child the largest (fit) or smallest (fill) size of `ratio` (width ÷ height;
    // absent: the child's ideal proportion) inside or around the offered size.
    Node aspectRatio(std::optional<double> ratio, ContentMode mode) const;
    Node scaledToFit() const { return aspectRatio(std::nullopt, ContentMode::fit); }
    Node scaledToFill() const { return aspectRatio(std::nullopt, ContentMode::fill); }
    // Proposes the child its ideal size on the chosen axes.
    Node fixedSize(bool horizontal = true, bool vertical = true) const;
    // `layer` is proposed this node's size and aligned on it, behind or in front.
    Node background(const Node& layer, Alignment alignment = Alignment::center) const;
    Node overlay(const Node& layer, Alignment alignment = Alignment::center) const;
    Node background(const QColor& colour) const;

    // ---- Text environment (apply to every text inside) ----------------------------------------
    Node font(const Font& font) const;
    Node foregroundColor(const QColor& colour) const;
    Node foregroundStyle(const QColor& colour) const { return foregroundColor(colour); }
    Node lineLimit(std::optional<int> lines) const;
    Node minimumScaleFactor(double factor) const;
    Node allowsTightening(bool on = true) const;
    Node truncationMode(TruncationMode mode) const;
    Node multilineTextAlignment(TextAlignment alignment) const;
    Node tracking(double points) const;
    Node kerning(double points) const { return tracking(points); }
    Node monospacedDigit(bool on = true) const;
    // Extra points between the lines of a text (negative or not a number: none).
    Node lineSpacing(double points) const;

    // ---- Effects --------------------------------------------------------------------------------
    // Opacity, shadow and blend mode on a container apply to each leaf inside it separately
    // (overlapping leaves show through each other, each text casts its own shadow);
    // compositingGroup() flattens the content into one layer first.
    Node opacity(double value) const;
    // Radius follows the engine's one radius → sigma convention (view/Effects.h).
    Node shadow(const QColor& colour, double radius, double x = 0, double y = 0) const;
    // Blurs the flattened content. opaque: edges extend and the result stays inside the bounds;
    // otherwise the blur fades to transparent and spills past them.
    Node blur(double radius, bool opaque = false) const;
    Node compositingGroup() const;
    Node blendMode(BlendMode mode) const;
    // Clips to the node's frame; antialiased false leaves no partially covered pixels.
    Node clipped(bool antialiased = false) const;
    Node clipShape(const Shape& shape, bool antialiased = true) const;
    // Keeps the content where `mask` (proposed this node's size, centred) is opaque.
    Node mask(const Node& mask) const;
    // Drawing transforms about an anchor given as a fraction of the frame (0.5, 0.5 = centre).
    Node rotationEffect(double degrees, double anchorX = 0.5, double anchorY = 0.5) const;
    Node scaleEffect(double sx, double sy, double anchorX = 0.5, double anchorY = 0.5) const;
    Node scaleEffect(double s) const { return scaleEffect(s, s); }

    // ---- Identity, input, geometry ------------------------------------------------------------
    Node accessibilityLabel(const QString& label) const;
    Node accessibilityIdentifier(const QString& identifier) const;
    // What activating the element does, read by assistive technologies after its label.
    Node accessibilityHint(const QString& hint) const;
    Node accessibilityAction(const QString& name, std::function<void()> perform) const;
    // The help text shown as a tool tip while the pointer rests on the node.
    Node help(const QString& text) const;
    Node allowsHitTesting(bool enabled) const;
    Node onPointer(PointerHandlers handlers) const;
    // Makes the whole frame hit-testable (not only what is drawn).
    Node contentShape() const;
    // Names this node's frame as a coordinate space for probes and geometry readers inside it.
    Node coordinateSpace(const QString& name) const;
    // Records this node's frame after layout under `key`, in the named space (empty: the root's).
    // Read it from LayoutResult::probe(key).
    Node probe(const QString& key, const QString& space = QString()) const;

private:
    std::shared_ptr<const NodeImpl> impl_;
};

// An absent child (stacks skip it, including its spacing).
inline Node EmptyNode()
{
    return Node();
}

} // namespace borealith::view
