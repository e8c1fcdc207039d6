#pragma once

// The grid browser's canvas: the viewport that paints the tile renderer's tiles, receives the
// pointer, turns presses, long presses and clicks into the grid's actions, shows the context menu
// and offers the visible tiles to assistive technologies (the group "photo-grid", named
// "照片", whose children are one accessible button per visible photo). Main thread only.

#include "browser/tiles/LongPressTracker.h"
#include "browser/tiles/TileAccessibleWidget.h"

#include <QPointer>

#include <memory>
#include <optional>
#include <vector>

namespace borealith::browser {

class GridBrowserView;

class GridCanvasView : public TileAccessibleWidget {
    Q_OBJECT
public:
    GridCanvasView(GridBrowserView* grid, platform::Clock& clock);

    GridBrowserView* grid() const;

    // The accessibility elements of the visible tiles, built on demand and kept until
    // dropAccessibilityCache(); none while the stage covers the grid.
    const std::vector<std::shared_ptr<TileAccessibilityElement>>& accessibilityChildren() override;
    void dropAccessibilityCache() { m_cachedAccessibility.reset(); }
    // The grid around this canvas takes the keyboard for it.
    bool tilesHaveKeyboard() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QPointer<GridBrowserView> m_grid;
    platform::Clock& m_clock;
    std::optional<QPointF> m_mouseDownPoint;
    LongPressTracker m_longPress;
    std::optional<std::vector<std::shared_ptr<TileAccessibilityElement>>> m_cachedAccessibility;
    bool m_animationFrameQueued = false;
};

} // namespace borealith::browser
