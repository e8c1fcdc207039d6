#pragma once

// Containers: stacks along an axis or on top of each other, spacers, groups and ForEach.
//
//   VStack({title, subtitle}).alignment(HorizontalAlignment::leading).spacing(8)
//   HStack({Text(u"ISO"), Spacer(), Text(u"100")})
//   ZStack({Color(Qt::black), photo.padding(20)})
//
// Stacks skip absent children (default-constructed nodes) together with their spacing, and splice
// the children of Group and ForEach in place. Along its axis a stack offers space to its children
// in order of flexibility, least flexible first, each taking an equal share of what remains.

#include "view/Node.h"

#include <functional>
#include <optional>
#include <vector>

namespace borealith::view {

class StackNode : public Node {
public:
    using Node::Node;
    // Space between neighbouring present children; default 8.
    StackNode spacing(std::optional<double> points) const;
    StackNode alignment(HorizontalAlignment a) const; // VStack
    StackNode alignment(VerticalAlignment a) const; // HStack
    StackNode alignment(Alignment a) const; // ZStack
};

StackNode HStack(std::vector<Node> children);
StackNode VStack(std::vector<Node> children);
StackNode ZStack(std::vector<Node> children);

// Takes the free space along its stack's axis, at least `minLength` (default 8).
Node Spacer(std::optional<double> minLength = std::nullopt);

// Children spliced into the enclosing stack; outside a stack they overlap like a ZStack.
Node Group(std::vector<Node> children);

// One node per value, spliced like a Group.
template <class Range, class Fn>
Node ForEach(const Range& values, Fn&& make)
{
    std::vector<Node> nodes;
    for (const auto& value : values) nodes.push_back(make(value));
    return Group(std::move(nodes));
}

} // namespace borealith::view
