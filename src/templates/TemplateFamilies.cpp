/*
 * Fills one table of template builders by passing it to each family's register function in turn; a
 * new family needs its call added here to be in the table.
 */
#include "templates/TemplateFamilies.h"

namespace borealith::templates {

composition::TemplateBuilders templateFamilies()
{
    composition::TemplateBuilders builders;
    registerMinimalTemplates(builders);
    registerInfoBarTemplates(builders);
    registerShotOnTemplates(builders);
    registerFilmTemplates(builders);
    registerFilmEdgeTemplates(builders);
    registerDarkroomTemplates(builders);
    registerCaptionTemplates(builders);
    registerPosterTemplates(builders);
    registerNightTemplates(builders);
    return builders;
}

} // namespace borealith::templates
