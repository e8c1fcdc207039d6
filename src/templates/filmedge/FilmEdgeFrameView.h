#pragma once

// A photo drawn as one frame of a strip of developed film against a backlight: backlight, film
// base with edge glow and grain, halation ring, the photo in a feathered window, the edge
// printing with its halo, and the sprocket holes of 135 film. Everything is laid out in
// millimetres of film and mapped to points by the layout's geometry.

#include "framemodel/filmedge/FilmEdgeBacklight.h"
#include "framemodel/filmedge/FilmEdgeFilm.h"
#include "framemodel/filmedge/FilmEdgeLayout.h"
#include "framemodel/filmedge/FilmEdgeStock.h"
#include "view/View.h"

#include <QSizeF>
#include <QString>

namespace borealith::templates {

struct FilmEdgeFrameView {
    QSizeF size;
    framemodel::FilmEdgeLayout layout;
    framemodel::FilmEdgeFilm film = framemodel::FilmEdgeFilm::generic;
    framemodel::FilmEdgeStock stock = framemodel::FilmEdgeStock::colorNegative;
    framemodel::FilmEdgeBacklight backlight = framemodel::FilmEdgeBacklight::white;
    QString edgeText;
    QString dataLine;
    qint64 frameNumber = 1;
    double glow = 0.35;
    view::Node photo;

    // The strip of exactly `size`, layers back to front.
    view::Node body() const;

    // Derived values (points).
    double scale() const;
    QRectF windowRect() const;
    double windowCornerRadius() const;
    double windowFeather() const;
    QRectF stripRect() const;
};

} // namespace borealith::templates
