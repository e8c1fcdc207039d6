#pragma once

// The two-track barcode along one edge of 135 film: a clock track and a data track of 31 cells
// each (true = bar), carrying the stock's product number, the frame number, a half-frame flag and
// a parity bit. Builders place and size the cells themselves.

#include "framemodel/filmedge/FilmEdgeFilm.h"

#include <QPainterPath>

#include <array>
#include <optional>

namespace borealith::templates {

using DxTrack = std::array<bool, 31>;
using DxDataBits = std::array<bool, 23>;

// The product number a film's barcode carries, or none when the film prints no barcode.
std::optional<quint32> dxProductNumber(framemodel::FilmEdgeFilm film);

// 1111101010…10111; a shared constant.
const DxTrack& dxClockTrack();

// Low 11 bits of the product, the frame number clamped into 0…63, the half flag and even parity.
DxDataBits dxDataBits(quint32 product, qint64 frameNumber, bool isHalfFrame);
DxTrack dxDataTrack(quint32 product, qint64 frameNumber, bool isHalfFrame);

// Both tracks as rectangles from x, one per run of bars, `cell` millimetres per cell: the clock
// track from y 32.83 (1.31 high), then the data track from y 34.13 (0.97 high).
QPainterPath dxBarcodePath(quint32 product, qint64 frameNumber, bool isHalfFrame, double x, double cell);

} // namespace borealith::templates
