#pragma once

// What assistive technologies are told about one visible tile: a button named after the photo's
// file, with its place among the photos on show, its load state (and selection state in selection
// mode) as value, its format, size and marks as help, and a press that opens or selects the photo.
// The flags become the states a reader announces (selected, checked in selection mode, busy while
// loading, focused on the tile the keyboard is on). The view turns these into its accessibility
// children. Main thread only.

#include <QRectF>
#include <QString>
#include <QUuid>

#include <functional>
#include <optional>

namespace borealith::browser {

struct TileAccessibilityElement {
    QRectF screenFrame; // the tile's frame on the screen
    std::function<void(const QUuid&)> onPress;
    std::optional<QUuid> photoID;
    QString label; // the file name
    QString identifier; // "photo-card-" and the file name
    QString help;
    QString value;
    QString position; // "15 of 33": the photo's place among the photos on show
    bool isSelected = false;
    bool isChoosing = false; // selection mode: the tile shows its check
    bool isLoading = false;
    bool hasFailed = false;
    bool isCurrent = false; // the keyboard is on this tile
    QString description; // the position, the value, then the help: what a reader says after the name

    // Runs the press with the photo; false when either is missing.
    bool performPress() const
    {
        if (!photoID || !onPress) return false;
        onPress(*photoID);
        return true;
    }
};

} // namespace borealith::browser
