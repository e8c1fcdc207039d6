#include "browser/tiles/TileKeyboard.h"

#include <cmath>
#include <tuple>

namespace borealith::browser {

TileKey tileKey(const QKeyEvent& event)
{
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    if (event.key() == Qt::Key_F10 && modifiers == Qt::ShiftModifier) return TileKey::menu;
    if (event.key() == Qt::Key_Space && modifiers == Qt::ControlModifier) return TileKey::toggle;
    if (modifiers != Qt::NoModifier) return TileKey::none;
    switch (event.key()) {
    case Qt::Key_Left: return TileKey::left;
    case Qt::Key_Right: return TileKey::right;
    case Qt::Key_Up: return TileKey::up;
    case Qt::Key_Down: return TileKey::down;
    case Qt::Key_Home: return TileKey::first;
    case Qt::Key_End: return TileKey::last;
    case Qt::Key_PageUp: return TileKey::pageUp;
    case Qt::Key_PageDown: return TileKey::pageDown;
    case Qt::Key_Space: return TileKey::select;
    case Qt::Key_Return:
    case Qt::Key_Enter: return TileKey::open;
    case Qt::Key_Menu: return TileKey::menu;
    default: return TileKey::none;
    }
}

namespace {

// How far `to` lies beyond `from` along the direction (centre to centre and edge to edge), how
// far it is off the line sideways, and whether the two share part of a row or column.
struct Offset {
    double along;
    double edge;
    double aside;
    bool inLine;
};

Offset offset(const QRectF& from, const QRectF& to, TileDirection direction)
{
    const QPointF a = from.center();
    const QPointF b = to.center();
    switch (direction) {
    case TileDirection::left:
        return {a.x() - b.x(), from.left() - to.right(), std::abs(a.y() - b.y()),
                to.top() < from.bottom() && to.bottom() > from.top()};
    case TileDirection::right:
        return {b.x() - a.x(), to.left() - from.right(), std::abs(a.y() - b.y()),
                to.top() < from.bottom() && to.bottom() > from.top()};
    case TileDirection::up:
        return {a.y() - b.y(), from.top() - to.bottom(), std::abs(a.x() - b.x()),
                to.left() < from.right() && to.right() > from.left()};
    case TileDirection::down:
        return {b.y() - a.y(), to.top() - from.bottom(), std::abs(a.x() - b.x()),
                to.left() < from.right() && to.right() > from.left()};
    }
    return {};
}

} // namespace

std::optional<std::size_t> nextFrame(std::size_t count, const std::function<QRectF(std::size_t)>& frameAt,
                                     const QRectF& from, TileDirection direction)
{
    std::optional<std::size_t> best;
    // In line before not; then the nearer edge (to a point: a row of tiles is one distance), then
    // the better lined up.
    std::tuple<bool, double, double> bestScore;
    for (std::size_t i = 0; i < count; ++i) {
        const QRectF frame = frameAt(i);
        const Offset o = offset(from, frame, direction);
        if (o.along < 1) continue;
        const std::tuple<bool, double, double> score =
            o.inLine ? std::tuple(false, std::round(std::max(0.0, o.edge)), o.aside)
                     : std::tuple(true, std::round(o.along + 2 * o.aside), o.aside);
        if (!best || score < bestScore) {
            best = i;
            bestScore = score;
        }
    }
    return best;
}

} // namespace borealith::browser
