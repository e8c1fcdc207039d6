/*
 * Walks the box tree, letting each node paint itself, and gathers every leaf's drawing in
 * drawLeaf, where the stacked effects are applied. Opacity and blend mode become QPainter state,
 * while a shadow needs the leaf as an image first. renderLayer makes such an image with an inner
 * Painter whose effect stack starts empty, so the outer effects are not applied inside it;
 * drawLayer then sends a finished layer back through drawLeaf, which applies them once. Bounds are
 * in root coordinates and layers in device pixels, so the painter's transform must stay the same
 * between making a layer and drawing it.
 */
#include "view/Painter.h"

#include "view/Effects.h"
#include "view/LayersAhead.h"
#include "view/NodeImpl.h"
#include "view/RecentBlurs.h"

#include "platform/imageops/ImageOps.h"

#include <cmath>

namespace borealith::view {

namespace {

QImage transparentImage(QSize size, QImage::Format format = QImage::Format_ARGB32_Premultiplied)
{
    QImage image(size, format);
    // A new QImage holds uninitialised memory, so it must be cleared before anything is blended
    // into it.
    image.fill(Qt::transparent);
    image.setDotsPerMeterX(2835);
    image.setDotsPerMeterY(2835);
    return image;
}

// The layer with a blurred, tinted copy of itself under it. `opacity` is the opacity the layer's
// content has reached so far; the shadow takes it on, and so does the returned content.
QImage withShadow(const QImage& content, const QColor& colour, double sigma, QPointF offset, double opacity)
{
    // The shadow is the colour through the blurred silhouette; only the alpha needs blurring.
    QImage silhouette = RecentBlurs::blurredAlpha(content, sigma);
    // Without a blurred result the plain alpha serves, which gives a shadow with hard edges rather
    // than none.
    if (silhouette.isNull()) silhouette = content.convertToFormat(QImage::Format_Alpha8);
    QImage shadow = transparentImage(content.size());
    QColor c = colour;
    // The shadow fades with its content: a colour alpha of 0.5 at opacity 0.4 fills with 0.2.
    c.setAlphaF(float(c.alphaF() * opacity));
    shadow.fill(c);
    {
        QPainter p(&shadow);
        p.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        p.drawImage(0, 0, silhouette);
    }
    // The result keeps the content's size, so a shifted shadow is cut at its edges; the margin
    // drawLeaf asks for leaves the room.
    QImage out = transparentImage(content.size());
    QPainter p(&out);
    p.drawImage(offset, shadow);
    p.setOpacity(opacity);
    p.drawImage(0, 0, content);
    return out;
}

} // namespace

void NodeImpl::paint(const LayoutBox& box, Painter& painter) const
{
    painter.paintChildren(box);
}

Painter::Painter(QPainter& painter, QRect deviceRect) : painter_(painter), deviceRect_(deviceRect)
{}

void Painter::paint(const LayoutBox& box)
{
    // A node decides itself whether its children are painted; a box without a node paints nothing,
    // its children included.
    if (box.node) box.node->paint(box, *this);
}

void Painter::paintChildren(const LayoutBox& box)
{
    for (const LayoutBox& child : box.children) paint(child);
}

double Painter::deviceScale() const
{
    const QTransform& t = painter_.transform();
    // The root of the area factor: scaling by 2 both ways gives 4, hence 2. Rotation does not
    // change it, abs covers mirroring, and unequal scales give their geometric mean.
    return std::sqrt(std::abs(t.determinant()));
}

void Painter::drawLeaf(const LayoutBox& box, const QRectF& bounds, const std::function<void(QPainter&)>& draw)
{
    double opacity = 1, reach = 0;
    int blend = QPainter::CompositionMode_SourceOver;
    bool shadows = false;
    for (const LeafEffect& e : effects_) {
        switch (e.kind) {
        case LeafEffect::Kind::opacity: opacity *= e.opacity; break;
        // Effects run from outermost to innermost, so the innermost blend mode wins, whereas
        // opacities multiply.
        case LeafEffect::Kind::blend: blend = e.blendMode; break;
        case LeafEffect::Kind::shadow:
            shadows = true;
            // Reaches add up because an outer shadow is also cast by the inner shadow: 10 and 6
            // need 16.
            reach += blurReach(e.radius) + std::max(std::abs(e.dx), std::abs(e.dy));
            break;
        }
    }
    if (opacity <= 0) return;
    if (shadows && opacity >= 1 && blend == QPainter::CompositionMode_SourceOver && coversVisibleArea(box)) {
        // An opaque leaf over everything that can be seen hides any shadow beneath it (a photo
        // filling a canvas whose stack carries a glow): skip the layer and the blur.
        shadows = false;
    }
    if (!shadows) {
        painter_.save();
        painter_.setOpacity(painter_.opacity() * opacity);
        painter_.setCompositionMode(QPainter::CompositionMode(blend));
        draw(painter_);
        painter_.restore();
        return;
    }
    Layer layer = renderLayer(bounds, reach + 2, [&](Painter& inner) { draw(inner.qpainter()); });
    if (layer.image.isNull()) return;
    // Innermost effect first: opacity accumulates until a shadow bakes it in.
    const double scale = deviceScale();
    // For opacity 0.5 around a shadow around opacity 0.8, the shadow step bakes in 0.8 and the
    // final draw uses 0.5. Without the reset to 1, the 0.8 would count twice.
    double pending = 1;
    for (auto it = effects_.rbegin(); it != effects_.rend(); ++it) {
        if (it->kind == LeafEffect::Kind::opacity) pending *= it->opacity;
        if (it->kind != LeafEffect::Kind::shadow) continue;
        // Subtracting the mapped origin drops the translation: at scale 2, moved by 30, a dx of 3
        // gives 36 - 30 = 6 pixels.
        const QPointF offset =
            painter_.transform().map(QPointF(it->dx, it->dy)) - painter_.transform().map(QPointF(0, 0));
        layer.image = withShadow(layer.image, it->colour, sigmaForRadius(it->radius) * scale, offset, pending);
        pending = 1;
    }
    painter_.save();
    painter_.resetTransform();
    painter_.setOpacity(painter_.opacity() * pending);
    painter_.setCompositionMode(QPainter::CompositionMode(blend));
    painter_.drawImage(layer.origin, layer.image);
    painter_.restore();
}

bool Painter::coversVisibleArea(const LayoutBox& box) const
{
    if (!box.node) return false;
    const std::optional<QRectF> opaque = box.node->opaqueRect(box);
    // Under rotation or shear mapRect returns a bounding box larger than the leaf, which would
    // claim coverage that is not there.
    if (!opaque || painter_.transform().type() > QTransform::TxScale) return false;
    QRectF visible = QRectF(deviceRect_);
    if (painter_.hasClipping()) visible &= painter_.transform().mapRect(painter_.clipBoundingRect());
    return painter_.transform().mapRect(*opaque).contains(visible);
}

Painter::Layer Painter::renderLayer(const QRectF& bounds, double margin, const std::function<void(Painter&)>& content,
                                    QImage::Format format)
{
    const double m = margin * deviceScale();
    QRect area = painter_.transform().mapRect(bounds).adjusted(-m, -m, m, m).toAlignedRect();
    // What lies just off the device can still blur or cast a shadow into it, so the margin is kept
    // on all sides.
    area &= deviceRect_.adjusted(-int(std::ceil(m)), -int(std::ceil(m)), int(std::ceil(m)), int(std::ceil(m)));
    if (area.isEmpty()) return {};
    Layer layer{transparentImage(area.size(), format), area.topLeft()};
    QPainter p(&layer.image);
    p.setRenderHints(painter_.renderHints());
    // Qt applies the left factor first: root to device, then device to layer pixels.
    p.setTransform(painter_.transform() * QTransform::fromTranslate(-area.x(), -area.y()));
    Painter inner(p, deviceRect_.translated(-area.topLeft()));
    content(inner);
    return layer;
}

void Painter::drawLayer(const LayoutBox& box, const Layer& layer)
{
    if (layer.image.isNull()) return;
    const QTransform deviceToRoot = painter_.transform().inverted();
    const QRectF bounds = deviceToRoot.mapRect(QRectF(layer.origin, layer.image.size()));
    drawLeaf(box, bounds, [&](QPainter& p) {
        // `p` maps root coordinates to its own target; the layer is in our device pixels.
        p.save();
        // This maps device pixels back to root and on to the target of `p`. Drawn directly the two
        // cancel out; inside a shadow's layer that layer's shift remains.
        p.setTransform(deviceToRoot * p.transform());
        p.drawImage(layer.origin, layer.image);
        p.restore();
    });
}

Painter::Layer Painter::layer(const LayoutBox& box)
{
    if (ahead_) {
        if (std::optional<Layer> made = ahead_->take(box, painter_.transform(), painter_.renderHints(), deviceRect_))
            return *made;
    }
    // Also reached when nothing painted ahead could be taken. The node is used unchecked, so the
    // box must have one.
    return box.node->makeLayer(box, *this);
}

QRectF subtreeBounds(const LayoutBox& box)
{
    QRectF r = box.frame;
    // Children may stick out of their parent's frame, so the whole subtree is visited.
    for (const LayoutBox& child : box.children) r = r.united(subtreeBounds(child));
    return r;
}

} // namespace borealith::view
