#include "templates/TemplateFamilies.h"
#include "templates/filmedge/FilmEdgeTemplateBuilders.h"

namespace borealith::templates {

using composition::TemplateBuilders;
using framemodel::FramePreset;

void registerFilmEdgeTemplates(TemplateBuilders& builders)
{
    builders.set(FramePreset::filmEdge, filmEdgeTemplate);
    builders.set(FramePreset::filmRecord, filmRecordTemplate);
}

} // namespace borealith::templates
