#include "framing/views/StageUnderlay.h"

#include <QPainter>

#include <algorithm>
#include <utility>
#include <vector>

namespace borealith::framing {

namespace {

// Where `widget` and the children it shows paint every pixel themselves, in its coordinates: the
// window skips painting what lies under that. A graphics effect or a mask may leave pixels
// unpainted, so none is counted there.
QRegion opaqueArea(const QWidget& widget)
{
    if (widget.graphicsEffect() || !widget.mask().isEmpty()) return {};
    const QBrush& fill = widget.palette().brush(widget.backgroundRole());
    if (widget.testAttribute(Qt::WA_OpaquePaintEvent) ||
        (widget.autoFillBackground() && fill.style() != Qt::NoBrush && fill.isOpaque()))
        return widget.rect();
    QRegion area;
    for (const QObject* object : widget.children()) {
        const auto* child = qobject_cast<const QWidget*>(object);
        if (!child || child->isHidden() || child->isWindow()) continue;
        area += opaqueArea(*child).translated(child->pos()) & child->geometry();
    }
    return area & widget.rect();
}

} // namespace

bool StageUnderlay::update(const QWidget& stage, const QRegion& shown)
{
    const QWidget* parent = stage.parentWidget();
    if (!parent) {
        clear();
        return false;
    }
    const double scale = stage.devicePixelRatioF();
    const QSize pixels = (QSizeF(stage.size()) * scale).toSize();
    if (m_image.size() != pixels) {
        // Opaque: drawn onto the stage, it is copied rather than blended.
        m_image = QImage(pixels, QImage::Format_RGB32);
        m_parent = nullptr;
    }
    if (m_parent != parent || m_geometry != stage.geometry() || m_image.devicePixelRatio() != scale) {
        m_image.setDevicePixelRatio(scale);
        m_parent = parent;
        m_geometry = stage.geometry();
        m_painted = QRegion();
    }
    // The band is painted again where it shows and forgotten elsewhere, to be painted when it
    // shows there.
    const int bandHeight = (stage.height() + kBands - 1) / kBands;
    m_painted -= QRect(0, m_nextBand * bandHeight, stage.width(), bandHeight);
    m_nextBand = (m_nextBand + 1) % kBands;
    const QRegion missing = (shown & stage.rect()) - m_painted;
    paint(stage, missing);
    m_painted += missing;
    return true;
}

void StageUnderlay::invalidate()
{
    m_parent = nullptr;
}

void StageUnderlay::clear()
{
    m_image = QImage();
    m_painted = QRegion();
    m_parent = nullptr;
    m_geometry = {};
    m_nextBand = 0;
}

void StageUnderlay::paint(const QWidget& stage, const QRegion& area)
{
    if (area.isEmpty()) return;
    QWidget* parent = stage.parentWidget();
    const QRegion wanted = area.translated(stage.pos());
    // Top down from the stage, each sibling below it is painted only where no opaque sibling
    // above it hides it, and the parent only where none does, as the window skips them.
    std::vector<std::pair<QWidget*, QRegion>> parts;
    QRegion hidden;
    const QObjectList& children = parent->children();
    for (auto it = std::find(children.rbegin(), children.rend(), &stage); it != children.rend(); ++it) {
        auto* sibling = qobject_cast<QWidget*>(*it);
        if (!sibling || sibling == &stage || sibling->isHidden() || sibling->isWindow()) continue;
        const QRegion shown = (wanted & sibling->geometry()) - hidden;
        if (shown.isEmpty()) continue;
        parts.emplace_back(sibling, shown);
        hidden += opaqueArea(*sibling).translated(sibling->pos());
    }
    parts.emplace_back(parent, wanted - hidden);
    QPainter painter(&m_image);
    for (auto part = parts.rbegin(); part != parts.rend(); ++part) {
        const auto& [widget, shown] = *part;
        // The parent paints in its own coordinates, a sibling in its. A rectangle at a time: a
        // painter clipped to a rectangle fills on the raster engine's fast paths, one clipped to a
        // region of several blends span by span (and hands large blends to Qt's pool).
        const QPoint origin = widget == parent ? QPoint() : widget->pos();
        for (const QRect& rect : shown)
            widget->render(&painter, rect.topLeft() - stage.pos(), QRegion(rect.translated(-origin)),
                           widget == parent ? QWidget::RenderFlags() : QWidget::DrawChildren);
    }
}

} // namespace borealith::framing
