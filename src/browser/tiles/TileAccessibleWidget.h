#pragma once

// A browser widget whose photo tiles are its accessible children: assistive technologies see it
// as a group of buttons, one per visible photo, named after the file, with the load (and
// selection) state as value and a press that opens or selects the photo. While the browser has
// the keyboard, the tile it is on (the renderer's current key) is the focused child. Both
// browsers' photo surfaces are such widgets. Main thread only.

#include "browser/tiles/TileAccessibilityElement.h"

#include <QWidget>

#include <memory>
#include <vector>

namespace borealith::browser {

class TileAccessibleWidget : public QWidget {
    Q_OBJECT
public:
    explicit TileAccessibleWidget(QWidget* parent = nullptr);

    // The elements of the visible tiles, in reading order; empty while the stage covers them.
    virtual const std::vector<std::shared_ptr<TileAccessibilityElement>>& accessibilityChildren() = 0;
    // Tells assistive technologies that the children changed as a whole.
    void announceLayoutChange();
    // Whether the browser these tiles belong to has the keyboard (the widget itself, or the
    // scroll area it is the viewport of).
    virtual bool tilesHaveKeyboard() const { return hasFocus(); }
    // Tells assistive technologies that the focus is on the current tile (or, without one, on the
    // browser itself); only while the browser has the keyboard.
    void announceCurrentTile();

protected:
    // A browser going out of (or into) view takes its tiles with it.
    bool event(QEvent* event) override;
};

} // namespace borealith::browser
