#pragma once

// Internal: walks a LayoutResult and draws it with a QPainter.
//
// Opacity, shadow and blend mode set on a container reach each leaf separately: the painter keeps
// them on a stack and applies them when a leaf draws (drawLeaf). Effects that need the flattened
// content (compositingGroup, blur, mask, antialiased clip shapes) render their subtree into an
// offscreen layer, which then draws like one leaf.

#include "view/Layout.h"

#include <QImage>
#include <QPainter>
#include <QPoint>

#include <functional>
#include <vector>

namespace borealith::view {

class LayersAhead;

class Painter {
public:
    explicit Painter(QPainter& painter, QRect deviceRect);

    QPainter& qpainter() { return painter_; }
    QRect deviceRect() const { return deviceRect_; }

    void paint(const LayoutBox& box);
    void paintChildren(const LayoutBox& box);

    // Draws one leaf: `draw` paints in root coordinates inside `bounds`, and the leaf effects on
    // the stack apply to it.
    void drawLeaf(const LayoutBox& box, const QRectF& bounds, const std::function<void(QPainter&)>& draw);

    struct LeafEffect {
        enum class Kind { opacity, shadow, blend } kind;
        double opacity = 1;
        QColor colour{};
        double radius = 0, dx = 0, dy = 0;
        int blendMode = 0; // QPainter::CompositionMode
    };
    void pushLeafEffect(const LeafEffect& effect) { effects_.push_back(effect); }
    void popLeafEffect() { effects_.pop_back(); }

    // A layer in device pixels.
    struct Layer {
        QImage image;
        QPoint origin;
    };
    // Renders `content` without the current leaf effects into a layer covering `bounds` (root
    // coordinates) widened by `margin` points, clipped to the device widened by the margin; in
    // premultiplied ARGB, or Format_Alpha8 for a layer that is only a mask.
    Layer renderLayer(const QRectF& bounds, double margin, const std::function<void(Painter&)>& content,
                      QImage::Format format = QImage::Format_ARGB32_Premultiplied);
    // Draws a finished layer as one leaf.
    void drawLayer(const LayoutBox& box, const Layer& layer);
    // The layer of `box`, whose node paints through one: painted ahead when it was, else now.
    Layer layer(const LayoutBox& box);
    // Layers of this paint being painted on other threads; none by default.
    void setLayersAhead(LayersAhead* ahead) { ahead_ = ahead; }

    // The points-to-device-pixels factor of the current transform.
    double deviceScale() const;

private:
    bool coversVisibleArea(const LayoutBox& box) const;

    QPainter& painter_;
    QRect deviceRect_;
    std::vector<LeafEffect> effects_;
    LayersAhead* ahead_ = nullptr;
};

// Every frame of a subtree, united (root coordinates).
QRectF subtreeBounds(const LayoutBox& box);
// How far the drawing of a subtree may reach beyond its frames (shadows, blurs, glyph overhang).
double overhang(const LayoutBox& box);

} // namespace borealith::view
