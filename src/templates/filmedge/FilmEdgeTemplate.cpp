// The film edge template: the photo as one frame of a strip of film, fitted and centred on a
// plain backdrop that follows the backlight.

#include "templates/filmedge/FilmEdgeTemplateBuilders.h"

#include "framemodel/filmedge/FilmEdgeStockOfFilm.h"

#include "framemodel/filmedge/FilmEdgeFrameNumber.h"
#include "framemodel/filmedge/FilmEdgeLayout.h"
#include "templates/filmedge/FilmEdgeColors.h"
#include "templates/filmedge/FilmEdgeDataLine.h"
#include "templates/filmedge/FilmEdgeFrameView.h"

#include <algorithm>
#include <cmath>

namespace borealith::templates {

using namespace view;
using framemodel::FilmEdgeBacklight;
using framemodel::FilmEdgeFilm;
using framemodel::FilmEdgeStock;

QRectF filmEdgeStripPlacement(double W, double H, double aspectRatio)
{
    if (!(W > 0 && H > 0) || !(aspectRatio > 0) || !std::isfinite(aspectRatio)) return QRectF(0, 0, W, H);
    double w = W, h = W / aspectRatio;
    if (W / H > aspectRatio) {
        h = H;
        w = H * aspectRatio;
    }
    return QRectF((W - w) / 2, (H - h) / 2, w, h);
}

FilmEdgeStock filmEdgeStripStock(std::optional<FilmEdgeFilm> film, std::optional<FilmEdgeStock> option)
{
    return framemodel::impliedFilmEdgeStock(film, option);
}

Node filmEdgeTemplate(const composition::TemplateContext& c)
{
    const composition::FrameCompositionView& v = c.view;
    const framemodel::FrameTemplateOptions& o = c.options;
    const framemodel::FilmEdgeLayout layout =
        framemodel::FilmEdgeLayout::make(o.filmEdgeFormat.value_or(framemodel::FilmEdgeFormat::f135),
                                         o.filmEdgeShowsBackground.value_or(true), v.photoAspectRatio());
    const QRectF placement = filmEdgeStripPlacement(c.W, c.H, layout.aspectRatio());
    const FilmEdgeBacklight backlight = o.filmEdgeBacklight.value_or(FilmEdgeBacklight::white);

    const double glowOption = o.filmEdgeGlow.value_or(0.35);
    FilmEdgeFrameView strip;
    strip.size = placement.size();
    strip.layout = layout;
    strip.film = o.filmEdgeFilm.value_or(FilmEdgeFilm::generic);
    strip.stock = filmEdgeStripStock(o.filmEdgeFilm, o.filmEdgeStock);
    strip.backlight = backlight;
    strip.edgeText = o.label;
    strip.dataLine = filmEdgeDataLine(v.resolvedMetadata(), v.configuration.showsExposure, v.configuration.showsDate,
                                      QTimeZone::systemTimeZone());
    strip.frameNumber = framemodel::printedFrameNumber(o.filmEdgeFrameNumber, v.photo.filename);
    strip.glow = std::isfinite(glowOption) ? std::clamp(glowOption, 0.0, 1.0) : 0.35;
    strip.photo = v.photoSlotImage(false); // always fills the window, movable where the host allows

    const double w = std::max(placement.width(), 0.0), h = std::max(placement.height(), 0.0);
    return ZStack({
                      Color(filmEdgeBacklightColor(backlight)),
                      strip.body().frame(w, h).position(placement.x() + w / 2, placement.y() + h / 2),
                  })
        .alignment(Alignment::topLeading)
        .frame(std::max(c.W, 0.0), std::max(c.H, 0.0), Alignment::topLeading);
}

} // namespace borealith::templates
