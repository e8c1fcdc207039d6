#pragma once

// The colours of the film strip: the film edge's hex reader, the light behind the film, the film
// base, the colour exposed light takes on each stock, and the shared grain texture.

#include "framemodel/filmedge/FilmEdgeBacklight.h"
#include "framemodel/filmedge/FilmEdgeFilm.h"
#include "framemodel/filmedge/FilmEdgeStock.h"

#include <QColor>
#include <QImage>
#include <QString>

namespace borealith::templates {

// Any number of hex digits (at most 16) after trimming non-alphanumerics from both ends, the
// lowest 24 bits as red, green and blue; black for text that does not read.
QColor colorFromFilmEdgeHex(const QString& text);

QColor filmEdgeBacklightColor(framemodel::FilmEdgeBacklight backlight);
QColor filmEdgeBaseColor(framemodel::FilmEdgeStock stock);

// The linear-light components of the colour exposed light shows on this film (0.92 × base^1.5).
struct LinearRgb {
    double red, green, blue;
};
LinearRgb filmEdgeExposureLinear(framemodel::FilmEdgeFilm film, framemodel::FilmEdgeStock stock);
// The same colour encoded for painting (sRGB transfer function).
QColor filmEdgeExposureColor(framemodel::FilmEdgeFilm film, framemodel::FilmEdgeStock stock);

// 128 × 128 grey specks from a fixed xorshift sequence; built once, shared, read-only.
const QImage& filmEdgeGrainImage();
QImage makeFilmEdgeGrainImage();

} // namespace borealith::templates
