#pragma once

// The parent of every tile of one browser: keeps the tiles in the order they were added (the
// painting order among equally deep tiles) and tells its view when anything it shows changed.
// The view paints what the container holds; nothing here paints. Main thread only.

#include <QRectF>

#include <algorithm>
#include <functional>
#include <vector>

namespace borealith::browser {

class TileLayer;

class TileContainer {
public:
    const std::vector<TileLayer*>& sublayers() const { return m_sublayers; }
    bool contains(const TileLayer* tile) const
    {
        return std::find(m_sublayers.begin(), m_sublayers.end(), tile) != m_sublayers.end();
    }
    void addSublayer(TileLayer* tile)
    {
        m_sublayers.push_back(tile);
        setNeedsDisplay();
    }
    void removeSublayer(TileLayer* tile)
    {
        std::erase(m_sublayers, tile);
        setNeedsDisplay();
    }

    QRectF frame() const { return m_frame; }
    void setFrame(const QRectF& frame)
    {
        if (frame == m_frame) return;
        m_frame = frame;
        setNeedsDisplay();
    }

    // Called on every visible change; the view schedules a repaint.
    std::function<void()> onNeedsDisplay;
    void setNeedsDisplay()
    {
        ++m_changeCount;
        if (onNeedsDisplay) onNeedsDisplay();
    }
    // Counts the visible changes so far: equal counts mean nothing to repaint.
    quint64 changeCount() const { return m_changeCount; }

private:
    std::vector<TileLayer*> m_sublayers;
    QRectF m_frame;
    quint64 m_changeCount = 0;
};

} // namespace borealith::browser
