#pragma once

// Layout: a pure function from a node tree and a size to the frame of every node. Painting, hit
// testing and the JSON dump all read the same LayoutResult.

#include "view/Node.h"

#include <QColor>
#include <QHash>
#include <QRectF>
#include <QSizeF>

#include <memory>
#include <optional>
#include <vector>

namespace borealith::view {

class TextBlock;

// One laid-out node. Frames are in root coordinates (the canvas, origin top-left, y down) and
// ignore draw-only transforms (offset, rotation, scale).
struct LayoutBox {
    const NodeImpl* node = nullptr;
    QRectF frame;
    std::vector<LayoutBox> children;
    std::shared_ptr<const TextBlock> text; // texts: the fitted, shaped lines
    QColor foreground; // shapes and template images: the inherited colour
    std::shared_ptr<const NodeImpl> content; // geometry readers: the content built for this size
};

class LayoutResult {
public:
    QSizeF canvasSize;
    LayoutBox root;

    // The frame recorded by `.probe(key, space)`, in that space's coordinates.
    std::optional<QRectF> probe(const QString& key) const;
    // The first node (depth first) with this accessibility identifier.
    const LayoutBox* find(const QString& identifier) const;

    QHash<QString, QRectF> probes;
    std::shared_ptr<const NodeImpl> tree; // keeps the nodes that the boxes point at alive
};

// Proposes `size` to the root and centres the size it chooses in the canvas.
LayoutResult layout(const Node& root, QSizeF size);

} // namespace borealith::view
