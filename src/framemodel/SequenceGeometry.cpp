/*
 * Works out the pixel size of the cards and of the master they form together, and which part of
 * the photo fills them. The constructor fixes the card size first, derives the master from it, and
 * fits the crop to the master's shape. Cutting the crop into per-card pixel rectangles happens
 * later, on request, from those stored values.
 */
#include "framemodel/SequenceGeometry.h"

#include <algorithm>
#include <cmath>

namespace borealith::framemodel {

namespace {

// A side of at least 1; a non-finite side counts as 1 as well.
double atLeastOne(double side)
{
    return std::isfinite(side) && side > 1 ? side : 1;
}

// Nearest integer, halves away from zero, at least 1.
double roundedSide(double side)
{
    return std::max(1.0, std::round(side));
}

QSizeF masterOf(QSizeF card, SequenceDirection direction, int count)
{
    return direction == SequenceDirection::horizontal ? QSizeF(card.width() * count, card.height())
                                                      : QSizeF(card.width(), card.height() * count);
}

} // namespace

SequenceGeometry::SequenceGeometry(QSizeF imageSize, const SequenceConfiguration& configuration, int cardLength)
    : direction(configuration.direction),
      pieceCount(configuration.cardCount())
{
    const double W = atLeastOne(imageSize.width());
    const double H = atLeastOne(imageSize.height());
    const double r = W / H;
    sourceSize = QSizeF(W, H);
    const int n = pieceCount;

    double a = configuration.cardAspectRatio(r);
    // Splitting a very narrow photo can go below the floor: 0.01 over four cards is 0.0025. The
    // negated comparison catches NaN too.
    if (!(a >= 0.01)) a = 0.01;

    const double L = cardLength > 0 ? cardLength : 1;
    // The card length is the long edge: ratio 0.8 and length 1000 give 800 by 1000.
    cardSize = a >= 1 ? QSizeF(L, roundedSide(L / a)) : QSizeF(roundedSide(a * L), L);
    masterSize = masterOf(cardSize, direction, n);

    const double longest = std::max(masterSize.width(), masterSize.height());
    if (longest > kMasterLimit) {
        const double s = kMasterLimit / longest;
        cardSize = QSizeF(roundedSide(cardSize.width() * s), roundedSide(cardSize.height() * s));
        // Rebuilt from the rounded card, not scaled itself, so the master remains a whole number
        // of cards.
        masterSize = masterOf(cardSize, direction, n);
    }

    if (configuration.fitMode == SequenceFitMode::fullImage) {
        sourceCropRect = QRectF(0, 0, W, H);
        return;
    }
    const double T = masterSize.width() / std::max(masterSize.height(), 1.0);
    const FramePhotoPosition& crop = configuration.cropPosition;
    // The photo is wider than the master, so its sides are cut; otherwise top and bottom are. A
    // 3000 by 2000 photo for a master of ratio 2.4 keeps a height of 1250, and a centred crop
    // starts at y = 375.
    if (r > T) {
        const double width = T * H;
        sourceCropRect = QRectF((W - width) * (crop.x + 1) * 0.5, 0, width, H);
    } else {
        const double height = W / std::max(T, 0.01);
        sourceCropRect = QRectF(0, (H - height) * (crop.y + 1) * 0.5, W, height);
    }
}

std::optional<QRect> SequenceGeometry::sourceRect(int card) const
{
    const int n = pieceCount;
    // An index out of range is clamped to the first or last card.
    const int k = std::min(std::max(card, 0), n - 1);
    const bool last = k == n - 1;
    const QRectF& crop = sourceCropRect;
    QRectF band;
    if (direction == SequenceDirection::horizontal) {
        // A band ends on the same floored boundary where the next begins, so neighbours of at
        // least a pixel neither overlap nor leave a gap. A crop 1000 wide from 0 in three cards
        // starts at 0, 333 and 666, and the last reaches 1000.
        const double start = std::floor(crop.x() + crop.width() * k / n);
        const double end =
            last ? std::ceil(crop.x() + crop.width()) : std::floor(crop.x() + crop.width() * (k + 1) / n);
        band = QRectF(start, std::floor(crop.y()), std::max(1.0, end - start), std::max(1.0, std::ceil(crop.height())));
    } else {
        const double start = std::floor(crop.y() + crop.height() * k / n);
        const double end =
            last ? std::ceil(crop.y() + crop.height()) : std::floor(crop.y() + crop.height() * (k + 1) / n);
        band = QRectF(std::floor(crop.x()), start, std::max(1.0, std::ceil(crop.width())), std::max(1.0, end - start));
    }
    // Rounding up and the one-pixel minimum can push a band past the photo's edge, so it is
    // trimmed; if nothing remains there is no rectangle.
    const QRectF inside = band.intersected(QRectF(QPointF(0, 0), sourceSize));
    if (inside.isEmpty()) return std::nullopt;
    return QRect(int(std::floor(inside.x())), int(std::floor(inside.y())), std::max(1, int(std::floor(inside.width()))),
                 std::max(1, int(std::floor(inside.height()))));
}

// Compares exactly, since Qt's own operators for QSizeF and QRectF are approximate.
bool operator==(const SequenceGeometry& a, const SequenceGeometry& b)
{
    auto sameSize = [](QSizeF p, QSizeF q) { return p.width() == q.width() && p.height() == q.height(); };
    auto sameRect = [](const QRectF& p, const QRectF& q) {
        return p.x() == q.x() && p.y() == q.y() && p.width() == q.width() && p.height() == q.height();
    };
    return sameSize(a.sourceSize, b.sourceSize) && sameRect(a.sourceCropRect, b.sourceCropRect) &&
        sameSize(a.cardSize, b.cardSize) && sameSize(a.masterSize, b.masterSize) && a.direction == b.direction &&
        a.pieceCount == b.pieceCount;
}

} // namespace borealith::framemodel
