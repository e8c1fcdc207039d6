#pragma once

// How both photo browsers answer the keyboard: which key moves the current photo or acts on it,
// and which photo lies next in a direction. The arrows move, Home and End go to the first and
// the last photo, PageUp and PageDown a screen up or down; Space selects (Ctrl+Space toggles the
// photo in or out of the selection), Return opens, and the Menu key or Shift+F10 opens the
// photo's context menu. A modifier other than Shift (for Shift+F10) or Ctrl (for Ctrl+Space)
// leaves the key to the window's shortcuts.

#include <QKeyEvent>
#include <QRectF>

#include <cstddef>
#include <functional>
#include <optional>

namespace borealith::browser {

enum class TileKey { none, left, right, up, down, first, last, pageUp, pageDown, select, toggle, open, menu };

TileKey tileKey(const QKeyEvent& event);

enum class TileDirection { left, right, up, down };

// Of `count` frames (`frameAt` gives each), the one next to `from` in `direction`: among those
// beyond its centre that share part of its row (or column), the closest, the one best lined up
// among equally close ones; else the closest at all, a sideways step counting twice. None when
// nothing lies that way.
std::optional<std::size_t> nextFrame(std::size_t count, const std::function<QRectF(std::size_t)>& frameAt,
                                     const QRectF& from, TileDirection direction);

} // namespace borealith::browser
