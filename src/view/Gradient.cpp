/*
 * Paints a linear gradient across a node's frame. Both factories end in the same node: the one
 * given bare colours turns them into stops and hands these to the other. The node takes the size
 * it is offered, and unit points become frame coordinates only while painting, so the stored
 * gradient does not depend on any size.
 */
#include "view/Gradient.h"

#include "view/NodeImpl.h"
#include "view/Painter.h"

#include <QLinearGradient>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace borealith::view {

namespace {

class LinearGradientImpl final : public NodeImpl {
public:
    LinearGradientImpl(std::vector<GradientStop> stops, QPointF start, QPointF end)
        : stops_(std::move(stops)),
          start_(start),
          end_(end)
    {}

    const char* kind() const override { return "linearGradient"; }

    void paint(const LayoutBox& box, Painter& painter) const override
    {
        if (stops_.empty() || box.frame.isEmpty()) return;
        const QRectF f = box.frame;
        // In a frame at (10, 20) of 200 by 100, the unit point (0.5, 1) becomes (110, 120).
        auto at = [&](QPointF unit) {
            return QPointF(f.left() + unit.x() * f.width(), f.top() + unit.y() * f.height());
        };
        QLinearGradient gradient(at(start_), at(end_));
        gradient.setSpread(QGradient::PadSpread);
        for (const GradientStop& stop : stops_) {
            // QGradient rejects positions outside 0 to 1, so 1.5 is pulled back to 1 and a NaN or
            // infinity counts as 0. Of two stops that land on one position, the later colour
            // replaces the earlier.
            const double location = std::isfinite(stop.location) ? std::clamp(stop.location, 0.0, 1.0) : 0.0;
            gradient.setColorAt(location, stop.colour);
        }
        painter.drawLeaf(box, f, [&](QPainter& p) { p.fillRect(f, gradient); });
    }

    bool hitsContent(const LayoutBox& box, QPointF point) const override { return box.frame.contains(point); }

protected:
    QSizeF computeSize(const ProposedSize& p, LayoutContext&) const override
    {
        return {std::max(0.0, orDefault(p.width)), std::max(0.0, orDefault(p.height))};
    }

private:
    std::vector<GradientStop> stops_;
    QPointF start_, end_;
};

} // namespace

Node LinearGradient(std::vector<GradientStop> stops, QPointF startPoint, QPointF endPoint)
{
    return Node(std::make_shared<LinearGradientImpl>(std::move(stops), startPoint, endPoint));
}

Node LinearGradient(const std::vector<QColor>& colours, QPointF startPoint, QPointF endPoint)
{
    std::vector<GradientStop> stops;
    // Three colours give 2 here and locations 0, 0.5 and 1. Counting at least two keeps the
    // unsigned subtraction from wrapping on an empty list, which yields no stops and paints
    // nothing.
    const double last = double(std::max<std::size_t>(colours.size(), 2) - 1);
    for (std::size_t i = 0; i < colours.size(); ++i) {
        GradientStop stop;
        stop.colour = colours[i];
        stop.location = colours.size() == 1 ? 0 : double(i) / last;
        stops.push_back(stop);
    }
    return LinearGradient(std::move(stops), startPoint, endPoint);
}

} // namespace borealith::view
