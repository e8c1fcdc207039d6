/*
 * Turns shapes, each a kind name with a function from a rectangle to a path, into nodes. The
 * factories at the end supply only the path; fill, stroke and the conversion to Node choose colour
 * and pen and wrap a copy of the shape in a ShapeImpl. That node builds its path anew, in a
 * rectangle at the origin, whenever it paints or is hit-tested.
 */
#include "view/Shapes.h"

#include "view/NodeImpl.h"
#include "view/Painter.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace borealith::view {

namespace {

// Draws either the filled path or, with a stroke style, only its outline. Painting, opacity and
// hit tests read the colour from the box, so place must have run on it first.
class ShapeImpl final : public NodeImpl {
public:
    ShapeImpl(Shape shape, std::optional<QColor> colour, std::optional<StrokeStyle> stroke)
        : shape_(std::move(shape)),
          colour_(colour),
          stroke_(std::move(stroke))
    {}

    const char* kind() const override { return shape_.kind(); }

    void place(LayoutBox& box, LayoutContext& ctx) const override
    {
        // Without a colour of its own the shape takes the environment's foreground at this point.
        box.foreground = colour_.value_or(ctx.env.foreground);
    }

    void paint(const LayoutBox& box, Painter& painter) const override
    {
        const QRectF local(QPointF(0, 0), box.frame.size());
        QPainterPath path = shape_.path(local).translated(box.frame.topLeft());
        // The path is the middle of the stroke, and mitred corners reach further out. Width 4 with
        // miter limit 10 grows the bounds by 4 * 5 = 20 points; a limit of 2 or less grows them by
        // the width. Bounds that are too tight would cut the leaf off when it is drawn through a
        // layer.
        double grow = stroke_ ? stroke_->lineWidth * std::max(1.0, stroke_->miterLimit / 2) : 1;
        painter.drawLeaf(box, box.frame.adjusted(-grow, -grow, grow, grow), [&](QPainter& p) {
            p.setRenderHint(QPainter::Antialiasing, true);
            if (!stroke_) {
                p.fillPath(path, box.foreground);
                return;
            }
            QPen pen(box.foreground, stroke_->lineWidth, Qt::SolidLine, stroke_->lineCap, stroke_->lineJoin);
            pen.setMiterLimit(stroke_->miterLimit);
            // The width is a divisor below, so a zero-width pen stays solid.
            if (!stroke_->dash.isEmpty() && stroke_->lineWidth > 0) {
                // Qt counts dashes in line widths; our lengths are points.
                QVector<qreal> pattern;
                // At width 2, a dash of 6 points becomes 3.
                for (double d : stroke_->dash) pattern.push_back(d / stroke_->lineWidth);
                // Qt expects pairs of dash and gap. An odd list is repeated, so a, b, c becomes a,
                // b, c, a, b, c, with dashes and gaps swapped the second time round.
                if (pattern.size() % 2) pattern += pattern;
                pen.setDashPattern(pattern);
                pen.setDashOffset(stroke_->dashPhase / stroke_->lineWidth);
            }
            p.strokePath(path, pen);
        });
    }

    std::optional<QRectF> opaqueRect(const LayoutBox& box) const override
    {
        const bool rectangular =
            std::strcmp(shape_.kind(), "color") == 0 || std::strcmp(shape_.kind(), "rectangle") == 0;
        // Painter drops shadows on the strength of this answer, so it is given only for a filled
        // rectangle with full alpha. The kind names compared here must match those the factories
        // pass.
        if (!rectangular || stroke_ || box.foreground.alpha() != 255) return std::nullopt;
        return box.frame;
    }

    bool hitsContent(const LayoutBox& box, QPointF point) const override
    {
        // A fully transparent shape lets the pointer through. Otherwise the area inside the path
        // counts, for a stroked shape as well.
        if (box.foreground.alpha() == 0) return false;
        const QRectF local(QPointF(0, 0), box.frame.size());
        return shape_.path(local).contains(point - box.frame.topLeft());
    }

protected:
    QSizeF computeSize(const ProposedSize& p, LayoutContext&) const override
    {
        // Takes the whole proposal, with negative lengths raised to 0.
        return {std::max(0.0, orDefault(p.width)), std::max(0.0, orDefault(p.height))};
    }

private:
    Shape shape_;
    std::optional<QColor> colour_;
    std::optional<StrokeStyle> stroke_;
};

// Control points of one continuous corner, as multiples of the radius, measured from the corner
// along the two edges: the curve starts 1.528665 r from the corner on one edge and ends as far
// along the other.
void continuousCorner(QPainterPath& path, QPointF corner, QPointF alongIn, QPointF alongOut, double r)
{
    // `alongIn` points from the corner back along the arriving edge, `alongOut` forward along the
    // leaving one. With the corner at (100, 0) and r = 10 at the top right, at(0.631, 0.075) is
    // about (93.7, 0.75).
    auto at = [&](double in, double out) { return corner + alongIn * (in * r) + alongOut * (out * r); };
    // cubicTo starts at the current point, so the caller must already have drawn to 1.52866483 r
    // before the corner. The third curve mirrors the first, and their control points on the edges
    // make the corner join the straight sides smoothly.
    path.cubicTo(at(1.08849323, 0), at(0.86840689, 0), at(0.63149399, 0.07491100));
    path.cubicTo(at(0.37282392, 0.16905899), at(0.16905899, 0.37282392), at(0.07491100, 0.63149399));
    path.cubicTo(at(0, 0.86840689), at(0, 1.08849323), at(0, 1.52866483));
}

} // namespace

QPainterPath continuousRoundedRect(const QRectF& rect, double radius)
{
    QPainterPath path;
    const double limit = std::min(rect.width(), rect.height()) / 2;
    double r = std::max(0.0, radius);
    if (r <= 0 || rect.isEmpty()) {
        path.addRect(rect);
        return path;
    }
    constexpr double extent = 1.52866483;
    // Two corners share each side, so each may use half of the shorter one. In 100 by 40 the limit
    // is 20: radius 13 needs 19.9 and stays smooth, 14 needs 21.4 and gets arcs, and 30 gets arcs
    // of radius 20.
    if (r * extent > limit) {
        // Too small for the smooth transition: fall back to circular arcs.
        r = std::min(r, limit);
        path.addRoundedRect(rect, r, r);
        return path;
    }
    const double x0 = rect.left(), x1 = rect.right(), y0 = rect.top(), y1 = rect.bottom();
    // Runs clockwise on screen from the top edge; each line ends exactly where the next corner's
    // curve has to begin, and the last curve returns to this point.
    path.moveTo(x0 + extent * r, y0);
    path.lineTo(x1 - extent * r, y0);
    continuousCorner(path, {x1, y0}, {-1, 0}, {0, 1}, r);
    path.lineTo(x1, y1 - extent * r);
    continuousCorner(path, {x1, y1}, {0, -1}, {-1, 0}, r);
    path.lineTo(x0 + extent * r, y1);
    continuousCorner(path, {x0, y1}, {1, 0}, {0, -1}, r);
    path.lineTo(x0, y0 + extent * r);
    continuousCorner(path, {x0, y0}, {0, 1}, {1, 0}, r);
    path.closeSubpath();
    return path;
}

Node Shape::fill(const QColor& colour) const
{
    return Node(std::make_shared<ShapeImpl>(*this, colour, std::nullopt));
}

Node Shape::stroke(const QColor& colour, const StrokeStyle& style) const
{
    return Node(std::make_shared<ShapeImpl>(*this, colour, style));
}

Shape::operator Node() const
{
    // No colour is stored, so the node follows the foreground of wherever it is placed.
    return Node(std::make_shared<ShapeImpl>(*this, std::nullopt, std::nullopt));
}

Shape Rectangle()
{
    return Shape("rectangle", [](const QRectF& r) {
        QPainterPath p;
        p.addRect(r);
        return p;
    });
}

Shape RoundedRectangle(double cornerRadius, RoundedCornerStyle style)
{
    return Shape("roundedRectangle", [cornerRadius, style](const QRectF& r) {
        if (style == RoundedCornerStyle::continuous) return continuousRoundedRect(r, cornerRadius);
        QPainterPath p;
        // Capped at half of each side; the continuous style above does its own limiting.
        const double radius = std::min({cornerRadius, r.width() / 2, r.height() / 2});
        p.addRoundedRect(r, radius, radius);
        return p;
    });
}

Shape Capsule()
{
    return Shape("capsule", [](const QRectF& r) {
        QPainterPath p;
        // Half the shorter side rounds the short ends fully: 100 by 40 gets radius 20, and a
        // square becomes a circle.
        const double radius = std::min(r.width(), r.height()) / 2;
        p.addRoundedRect(r, radius, radius);
        return p;
    });
}

Shape Circle()
{
    return Shape("circle", [](const QRectF& r) {
        QPainterPath p;
        const double d = std::min(r.width(), r.height());
        // The largest circle that fits, centred: in 100 by 40 it is 40 wide and starts at x = 30.
        p.addEllipse(QRectF(r.center().x() - d / 2, r.center().y() - d / 2, d, d));
        return p;
    });
}

Shape Ellipse()
{
    return Shape("ellipse", [](const QRectF& r) {
        QPainterPath p;
        p.addEllipse(r);
        return p;
    });
}

Shape Path(const QPainterPath& path)
{
    return Shape("path", [path](const QRectF& r) {
        // Only the rectangle's position is used; the path keeps its own size and is not scaled to
        // fit.
        QPainterPath placed = path.translated(r.topLeft());
        // Not moved, it still shares the node's data, where painting keeps a cache of its own: a
        // private copy lets layers that draw the same path paint on several threads at once.
        placed.reserve(placed.capacity() + 1);
        return placed;
    });
}

Shape Path(Shape::PathFunction make)
{
    return Shape("path", std::move(make));
}

Node Color(const QColor& colour)
{
    // Paints like a filled Rectangle but under its own kind name, which opaqueRect also accepts.
    return Node(std::make_shared<ShapeImpl>(Shape("color",
                                                  [](const QRectF& r) {
                                                      QPainterPath p;
                                                      p.addRect(r);
                                                      return p;
                                                  }),
                                            colour, std::nullopt));
}

} // namespace borealith::view
