#pragma once

// The two outlines the stage draws over a framed preview: a dashed hover outline around the
// element under the pointer and a solid accent outline around the selected one. Rects are
// normalised to the displayed photo (0…1 from its top-left corner); the owner sets `selected`,
// the stage sets `hover` and suppresses both while comparing.

#include <QRectF>

#include <optional>

class QColor;
class QPainter;

namespace borealith::framing {

struct StageOutlines {
    std::optional<QRectF> hover;
    std::optional<QRectF> selected;
    bool isSuppressed = false;

    // Where an outline of `normalized` is drawn over a photo at `host`: scaled to it, grown by
    // 4 points, kept 1 point inside the photo. None for an empty host or nothing left.
    static std::optional<QRectF> outlineRect(QRectF normalized, QRectF host);

    // The hover outline shows unless it is the selected element (which shows its own alone).
    bool showsHover() const;
    bool showsSelected() const { return selected.has_value() && !isSuppressed; }

    // Draws the outlines over the photo drawn at `host`; `accent` colours the selection.
    void paint(QPainter& painter, QRectF host, const QColor& accent) const;
};

} // namespace borealith::framing
