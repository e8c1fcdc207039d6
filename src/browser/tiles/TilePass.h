#pragma once

// What a browser hands its tile renderer after every scroll, zoom, relayout or appearance change:
// which photos should keep a tile, where, and how large they are on screen.

#include <QRectF>
#include <QString>

#include <vector>

namespace borealith::browser {

struct TilePlacement {
    QString key; // the tile's identity across passes (the grid uses the photo id's text)
    int index = 0; // position of the photo in the renderer's photo list
    QRectF frame; // in container coordinates

    friend bool operator==(const TilePlacement& a, const TilePlacement& b)
    {
        return a.key == b.key && a.index == b.index && a.frame == b.frame;
    }
};

struct TilePass {
    std::vector<TilePlacement> placements; // a live tile whose key is not here is recycled
    QRectF visibleRect; // what the user sees
    QRectF materializeRect; // where missing tiles are made and images asked for; larger than the visible area
    double pixelsPerUnit = 1; // device pixels per container unit
    double cornerRadius = 6;
    double ringWidth = 2; // also scales the check and heart badges
    bool deferTierChanges = false; // while zooming: tiles with an image keep their tier until the settle pass
};

} // namespace borealith::browser
