#pragma once

// Shapes: outlines that fill the size they are offered, drawn filled or stroked.
//
//   Rectangle().fill(Qt::white)
//   RoundedRectangle(16).stroke(QColor("#000000"), StrokeStyle{.lineWidth = 2})
//   photo.clipShape(RoundedRectangle(24))
//
// A shape used as a node without fill() or stroke() is filled with the foreground colour.

#include "view/Node.h"

#include <QColor>
#include <QPainterPath>
#include <QRectF>
#include <QVector>

#include <functional>
#include <memory>

namespace borealith::view {

struct StrokeStyle {
    double lineWidth = 1;
    Qt::PenCapStyle lineCap = Qt::FlatCap; // butt
    Qt::PenJoinStyle lineJoin = Qt::MiterJoin;
    double miterLimit = 10;
    QVector<double> dash{}; // lengths in points, on/off alternating
    double dashPhase = 0;
};

enum class RoundedCornerStyle { circular, continuous };

class Shape {
public:
    using PathFunction = std::function<QPainterPath(const QRectF&)>;
    Shape(const char* kind, PathFunction path) : kind_(kind), path_(std::make_shared<PathFunction>(std::move(path))) {}

    QPainterPath path(const QRectF& rect) const { return (*path_)(rect); }
    const char* kind() const { return kind_; }

    Node fill(const QColor& colour) const;
    Node stroke(const QColor& colour, const StrokeStyle& style = {}) const;
    Node stroke(const QColor& colour, double lineWidth) const { return stroke(colour, StrokeStyle{lineWidth}); }
    operator Node() const; // filled with the foreground colour

private:
    const char* kind_;
    std::shared_ptr<PathFunction> path_;
};

Shape Rectangle();
// Continuous corners blend into the straight edges with continuous curvature.
Shape RoundedRectangle(double cornerRadius, RoundedCornerStyle style = RoundedCornerStyle::continuous);
Shape Capsule();
Shape Circle(); // the largest circle centred in the rectangle
Shape Ellipse();
// A path in the node's own coordinates (its frame's top-left is 0, 0).
Shape Path(const QPainterPath& path);
// A path computed from the node's rectangle (own coordinates).
Shape Path(Shape::PathFunction make);

// A colour that fills whatever it is offered.
Node Color(const QColor& colour);

// The path of a rounded rectangle with continuous corners (exposed for tests and hit testing).
QPainterPath continuousRoundedRect(const QRectF& rect, double radius);

} // namespace borealith::view
