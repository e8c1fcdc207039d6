#include "templates/filmedge/FilmEdgeFrameView.h"

#include "templates/filmedge/FilmEdgeColors.h"
#include "templates/filmedge/FilmEdgePrint.h"

#include <algorithm>
#include <cmath>

namespace borealith::templates {

using namespace view;
using framemodel::FilmEdgeBacklight;
using framemodel::FilmEdgeStock;

namespace {

double finiteOrZero(double v)
{
    return std::isfinite(v) ? std::max(v, 0.0) : 0.0;
}

// A node framed to `rect` and placed there, inside a top-leading stack filling the strip view.
Node placed(const Node& node, const QRectF& rect)
{
    return node.frame(rect.width(), rect.height()).position(rect.center().x(), rect.center().y());
}

StrokeStyle strokeOf(double width)
{
    StrokeStyle style;
    style.lineWidth = width;
    return style;
}

QColor withAlpha(QColor colour, double alpha)
{
    colour.setAlphaF(float(std::clamp(alpha, 0.0, 1.0)));
    return colour;
}

// The edge glow across the film: the colour at both long edges, clear from 22 % to 78 %.
Node edgeGlow(const QColor& colour, bool alongX)
{
    const QColor clear = withAlpha(colour, 0);
    std::vector<GradientStop> stops{{colour, 0}, {clear, 0.22}, {clear, 0.78}, {colour, 1}};
    return alongX ? LinearGradient(std::move(stops), QPointF(0, 0.5), QPointF(1, 0.5))
                  : LinearGradient(std::move(stops), QPointF(0.5, 0), QPointF(0.5, 1));
}

// One sprocket hole and the rim around it, with the rectangle their painting stays inside.
struct Perforation {
    QPainterPath hole;
    QPainterPath rim;
    QRectF reach;
};

Perforation perforation(const QRectF& rect, double radius, double rim)
{
    const double half = rim / 2;
    const QRectF outer = rect.adjusted(-half, -half, half, half);
    Perforation p{continuousRoundedRect(rect, radius), continuousRoundedRect(outer, radius + half), outer};
    const QRectF inner = rect.adjusted(half, half, -half, -half);
    if (!inner.isEmpty()) p.rim.addPath(continuousRoundedRect(inner, std::max(0.0, radius - half)));
    p.hole.setFillRule(Qt::WindingFill);
    p.rim.setFillRule(Qt::OddEvenFill);
    return p;
}

// Whether every two holes are at least two points apart, rims and all: then no pixel takes
// paint from two of them, and filling them one by one gives the pixels one fill of all gives.
bool perforationsApart(const std::vector<Perforation>& perforations)
{
    constexpr double kGap = 2;
    for (size_t i = 0; i < perforations.size(); ++i) {
        const QRectF grown = perforations[i].reach.adjusted(-kGap, -kGap, kGap, kGap);
        for (size_t j = i + 1; j < perforations.size(); ++j) {
            if (grown.intersects(perforations[j].reach)) return false;
        }
    }
    return true;
}

// The holes' (or rims') paths to fill: one per hole when they lie apart, as Qt's rasterizer
// sweeps one path spanning the frame in bands and reads every hole again in each band; else one
// path of all of them.
std::vector<QPainterPath> holeFills(const std::vector<Perforation>& perforations, QPainterPath Perforation::*part)
{
    std::vector<QPainterPath> fills;
    if (perforations.empty()) return fills;
    if (perforationsApart(perforations)) {
        for (const Perforation& p : perforations) fills.push_back(p.*part);
        return fills;
    }
    QPainterPath all;
    for (const Perforation& p : perforations) all.addPath(p.*part);
    all.setFillRule((perforations.front().*part).fillRule());
    fills.push_back(all);
    return fills;
}

QSizeF viewSizeOf(const QSizeF& size)
{
    return QSizeF(finiteOrZero(size.width()), finiteOrZero(size.height()));
}

} // namespace

double FilmEdgeFrameView::scale() const
{
    const double along = layout.isVertical ? size.height() : size.width();
    return finiteOrZero(along) / layout.segmentLength();
}

QRectF FilmEdgeFrameView::windowRect() const
{
    return layout.viewRect(layout.frameWindowRect(), viewSizeOf(size));
}

double FilmEdgeFrameView::windowCornerRadius() const
{
    return (framemodel::is135(layout.format) ? 0.5 : 0.9) * scale();
}

double FilmEdgeFrameView::windowFeather() const
{
    return std::max(0.5, 0.06 * scale());
}

QRectF FilmEdgeFrameView::stripRect() const
{
    const auto& kind = framemodel::kindMeasures(layout.format);
    const double margin = layout.showsBackground ? kind.marginPerEdge : 0;
    return layout.viewRect(QRectF(0, margin, layout.segmentLength(), kind.filmWidth), viewSizeOf(size));
}

Node FilmEdgeFrameView::body() const
{
    const QSizeF viewSize = viewSizeOf(size);
    const double s = scale();
    const QRectF strip = stripRect();
    const QRectF window = windowRect();
    const QColor backlightColour = filmEdgeBacklightColor(backlight);
    const QColor exposure = filmEdgeExposureColor(film, stock);
    const bool onWhite = backlight == FilmEdgeBacklight::white;

    std::vector<Node> layers;
    // 1. Backlight.
    layers.push_back(Color(backlightColour));

    // 2. Film base, edge glow and grain.
    layers.push_back(placed(Color(filmEdgeBaseColor(stock)), strip));
    const double glowAlpha = stock == FilmEdgeStock::colorNegative ? 0.07 : 0.035;
    layers.push_back(placed(edgeGlow(withAlpha(exposure, glowAlpha), layout.isVertical), strip));
    const QImage& grain = filmEdgeGrainImage();
    if (!grain.isNull() && strip.height() > 0 && strip.width() > 0) {
        const double tile = 128 * std::max(1.0, 0.03 * s);
        layers.push_back(placed(Image(grain).tiled(tile).opacity(0.1).blendMode(BlendMode::screen), strip));
    }

    // 3. Halation ring straddling the window's edge.
    const double radius = windowCornerRadius();
    if (glow > 0) {
        layers.push_back(
            placed(RoundedRectangle(radius).stroke(withAlpha(exposure, glow * 0.55), strokeOf(0.9 * s)).blur(0.9 * s),
                   window));
    }

    // 4. The photo, fading out half a feather inside the window.
    const double feather = windowFeather();
    if (!photo.isEmpty()) {
        const Node mask = RoundedRectangle(radius).fill(Qt::black).padding(feather / 2).blur(feather);
        layers.push_back(photo.frame(window.width(), window.height())
                             .clipped()
                             .mask(mask)
                             .position(window.center().x(), window.center().y()));
    }

    // 5. Edge printing (halo, then marks) clipped to the film, then the sprocket holes.
    const FilmEdgePrint print{layout, film, edgeText, frameNumber, dataLine};
    const QTransform toView = layout.filmToViewTransform(viewSize);
    // The printing along each long edge, and what lies between them, is its own pair of small
    // layers: blurring layers as large as the frame cost more than drawing the marks.
    struct EdgePrinting {
        std::vector<FilmEdgePrintMark> marks; // in view coordinates
        QRectF bounds;
    };
    EdgePrinting edges[3]; // first edge, second edge, across the film
    const double middle = layout.isVertical ? strip.center().x() : strip.center().y();
    for (const FilmEdgePrintMark& mark : print.marks()) {
        QPainterPath path = toView.map(mark.path);
        path.setFillRule(Qt::WindingFill);
        const QRectF bounds = path.boundingRect();
        const double first = layout.isVertical ? bounds.left() : bounds.top();
        const double last = layout.isVertical ? bounds.right() : bounds.bottom();
        EdgePrinting& edge = edges[last < middle ? 0 : first > middle ? 1 : 2];
        edge.bounds = edge.bounds.isNull() ? bounds : edge.bounds.united(bounds);
        edge.marks.push_back({std::move(path), mark.density});
    }
    const double haloBlur = std::max(0.6, 0.1 * s);
    const double markBlur = std::max(0.25, (framemodel::is135(layout.format) ? 0.022 : 0.038) * s);
    std::vector<Node> haloLayers, markLayers;
    for (const EdgePrinting& edge : edges) {
        if (edge.marks.empty()) continue;
        std::vector<Node> halo, marks;
        for (const FilmEdgePrintMark& mark : edge.marks) {
            // Paths are drawn from their frame's origin: the edge's bounds.
            const QPainterPath local = mark.path.translated(-edge.bounds.topLeft());
            halo.push_back(Path(local).fill(exposure));
            marks.push_back(Path(local).fill(withAlpha(exposure, mark.density)));
        }
        haloLayers.push_back(placed(ZStack(std::move(halo)).blur(haloBlur).opacity(0.32), edge.bounds));
        markLayers.push_back(placed(ZStack(std::move(marks)).blur(markBlur), edge.bounds));
    }
    std::vector<Node> printed = std::move(haloLayers);
    for (Node& layer : markLayers) printed.push_back(std::move(layer));
    QPainterPath stripPath;
    stripPath.addRect(strip);
    Node printing = ZStack(std::move(printed)).clipShape(Path(stripPath), false);

    // Each hole is filled, then ringed by its rim: the band between the hole grown and shrunk by
    // half the rim's width, filled even-odd, which reads as a stroke of the hole's outline and
    // costs a fraction of one.
    const double rim = std::max(0.5, 0.12 * s);
    std::vector<Perforation> perforations;
    for (const QRectF& hole : layout.perforationRects())
        perforations.push_back(perforation(layout.viewRect(hole, viewSize), 0.5 * s, rim));
    const QColor rimColour = withAlpha(exposure, onWhite ? 0.18 : 0.1);
    std::vector<Node> canvas{printing};
    for (const QPainterPath& holes : holeFills(perforations, &Perforation::hole))
        canvas.push_back(Path(holes).fill(backlightColour));
    for (const QPainterPath& rims : holeFills(perforations, &Perforation::rim))
        canvas.push_back(Path(rims).fill(rimColour));
    layers.push_back(ZStack(std::move(canvas))
                         .alignment(Alignment::topLeading)
                         .frame(viewSize.width(), viewSize.height(), Alignment::topLeading)
                         .allowsHitTesting(false));

    return ZStack(std::move(layers))
        .alignment(Alignment::topLeading)
        .frame(viewSize.width(), viewSize.height(), Alignment::topLeading);
}

} // namespace borealith::templates
