#pragma once

// Internal: the builders this family registers.

#include "composition/TemplateBuilders.h"
#include "framemodel/filmedge/FilmEdgeFilm.h"
#include "framemodel/filmedge/FilmEdgeStock.h"

#include <QRectF>

#include <optional>

namespace borealith::templates {

view::Node filmEdgeTemplate(const composition::TemplateContext& context);
view::Node filmRecordTemplate(const composition::TemplateContext& context);

// The strip's place in a W × H area: the largest rectangle of `aspectRatio` centred in it; the
// whole area, unfitted, when it has no positive size.
QRectF filmEdgeStripPlacement(double W, double H, double aspectRatio);

// The stock the strip is drawn with: the film's own, the option only for the generic film.
framemodel::FilmEdgeStock filmEdgeStripStock(std::optional<framemodel::FilmEdgeFilm> film,
                                             std::optional<framemodel::FilmEdgeStock> option);

} // namespace borealith::templates
