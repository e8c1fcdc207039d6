#pragma once

// Every template family's builders, gathered into the table the composition is handed at start:
//
//   composition::TemplateBuilders::install(templates::templateFamilies());
//
// Each family registers the builders of its presets in its register function
// (src/templates/<family>/<Family>Templates.cpp), so adding a family edits this list and never
// the dispatch.

#include "composition/TemplateBuilders.h"

namespace borealith::templates {

// A table with every family's builders registered.
composition::TemplateBuilders templateFamilies();

// One register function per template family.
void registerMinimalTemplates(composition::TemplateBuilders& builders);
void registerInfoBarTemplates(composition::TemplateBuilders& builders);
void registerShotOnTemplates(composition::TemplateBuilders& builders);
void registerFilmTemplates(composition::TemplateBuilders& builders);
void registerFilmEdgeTemplates(composition::TemplateBuilders& builders);
void registerDarkroomTemplates(composition::TemplateBuilders& builders);
void registerCaptionTemplates(composition::TemplateBuilders& builders);
void registerPosterTemplates(composition::TemplateBuilders& builders);
void registerNightTemplates(composition::TemplateBuilders& builders);

} // namespace borealith::templates
