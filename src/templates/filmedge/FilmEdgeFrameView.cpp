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

// The edge glow across the film: the colour at both long edges, clear from 22 % to 78 %. The
// stops are symmetric, so only the axis matters.
QImage edgeGlowImage(const QColor& colour, bool alongX)
{
    constexpr int n = 256;
    QImage image(alongX ? n : 1, alongX ? 1 : n, QImage::Format_ARGB32_Premultiplied);
    for (int i = 0; i < n; ++i) {
        const double t = (i + 0.5) / n;
        const double f = t < 0.22 ? 1 - t / 0.22 : t > 0.78 ? (t - 0.78) / 0.22 : 0;
        const QColor c = withAlpha(colour, colour.alphaF() * f);
        image.setPixel(alongX ? i : 0, alongX ? 0 : i, qPremultiply(c.rgba()));
    }
    return image;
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
    layers.push_back(placed(Image(edgeGlowImage(withAlpha(exposure, glowAlpha), layout.isVertical))
                                .resizable()
                                .interpolation(ImageInterpolation::low),
                            strip));
    const QImage& grain = filmEdgeGrainImage();
    if (!grain.isNull() && strip.height() > 0 && strip.width() > 0) {
        const double tile = 128 * std::max(1.0, 0.03 * s);
        std::vector<Node> tiles;
        for (double y = 0; y < strip.height(); y += tile)
            for (double x = 0; x < strip.width(); x += tile)
                tiles.push_back(
                    placed(Image(grain).resizable().interpolation(ImageInterpolation::none), QRectF(x, y, tile, tile)));
        layers.push_back(placed(ZStack(std::move(tiles))
                                    .alignment(Alignment::topLeading)
                                    .frame(strip.width(), strip.height(), Alignment::topLeading)
                                    .clipped()
                                    .opacity(0.1)
                                    .blendMode(BlendMode::screen),
                                strip));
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
    std::vector<Node> halo, marks;
    for (const FilmEdgePrintMark& mark : print.marks()) {
        QPainterPath path = toView.map(mark.path);
        path.setFillRule(Qt::WindingFill);
        halo.push_back(Path(path).fill(exposure));
        marks.push_back(Path(path).fill(withAlpha(exposure, mark.density)));
    }
    const double markBlur = std::max(0.25, (framemodel::is135(layout.format) ? 0.022 : 0.038) * s);
    QPainterPath stripPath;
    stripPath.addRect(strip);
    Node printing = ZStack({
                               ZStack(std::move(halo)).blur(std::max(0.6, 0.1 * s)).opacity(0.32),
                               ZStack(std::move(marks)).blur(markBlur),
                           })
                        .clipShape(Path(stripPath), false);

    QPainterPath holes;
    for (const QRectF& hole : layout.perforationRects()) {
        const QPainterPath rounded = continuousRoundedRect(layout.viewRect(hole, viewSize), 0.5 * s);
        holes.addPath(rounded);
    }
    holes.setFillRule(Qt::WindingFill);
    const QColor rimColour = withAlpha(exposure, onWhite ? 0.18 : 0.1);
    std::vector<Node> canvas{printing};
    if (!holes.isEmpty()) {
        canvas.push_back(Path(holes).fill(backlightColour));
        canvas.push_back(Path(holes).stroke(rimColour, strokeOf(std::max(0.5, 0.12 * s))));
    }
    layers.push_back(ZStack(std::move(canvas))
                         .alignment(Alignment::topLeading)
                         .frame(viewSize.width(), viewSize.height(), Alignment::topLeading)
                         .allowsHitTesting(false));

    return ZStack(std::move(layers))
        .alignment(Alignment::topLeading)
        .frame(viewSize.width(), viewSize.height(), Alignment::topLeading);
}

} // namespace borealith::templates
