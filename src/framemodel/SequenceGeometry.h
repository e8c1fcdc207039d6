#pragma once

// Pixel measures of a sequence: one card, the whole strip of cards (the "master"), the part of
// the photo the strip shows, and the source pixels of each card. Pure arithmetic.

#include "framemodel/SequenceConfiguration.h"

#include <QRect>
#include <QRectF>
#include <QSizeF>

#include <optional>

namespace borealith::framemodel {

struct SequenceGeometry {
    // The master's long side never exceeds this (a few pixels off after rounding the card).
    static constexpr double kMasterLimit = 15000;

    QSizeF sourceSize; // the photo, each side at least 1
    QRectF sourceCropRect; // source pixels the strip shows
    QSizeF cardSize; // whole pixels; the long side is the card length unless limited
    QSizeF masterSize; // the cards put together along the direction
    SequenceDirection direction = SequenceDirection::horizontal;
    int pieceCount = 3;

    // `cardLength` is the long side of one card in pixels (values below 1 count as 1). Captions,
    // output mode, frame mode and metadata placement play no part.
    SequenceGeometry(QSizeF imageSize, const SequenceConfiguration& configuration, int cardLength);

    // Whole source pixels of a card, inside the photo and at least 1 × 1; indexes out of range
    // give the first or last card. None when the card's band lies wholly outside the photo (a
    // crop position far beyond ±1): such a card has no crop.
    std::optional<QRect> sourceRect(int card) const;

    // Exact numeric equality of every field (no fuzzy comparison).
    friend bool operator==(const SequenceGeometry& a, const SequenceGeometry& b);
};

} // namespace borealith::framemodel
