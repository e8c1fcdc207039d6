#pragma once

// A node that takes all the space offered and builds its content from that size. The content is
// placed at the reader's top-left corner and offered the reader's size.
//
//   GeometryReader([](const GeometryProxy& g) {
//       return composition(g.size.width(), g.size.height());
//   })

#include "view/Node.h"

#include <QRectF>
#include <QSizeF>

#include <functional>
#include <vector>

namespace borealith::view {

class GeometryProxy {
public:
    QSizeF size;
    // The reader's frame in a named coordinate space (empty name or unknown: the root's).
    QRectF frame(const QString& space = QString()) const;

    QRectF rootFrame;
    std::vector<std::pair<QString, QRectF>> spaces;
};

Node GeometryReader(std::function<Node(const GeometryProxy&)> content);

} // namespace borealith::view
