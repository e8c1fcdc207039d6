#include "composition/TemplateBuilders.h"

namespace borealith::composition {

const TemplateBuilders& TemplateBuilders::shared()
{
    static const TemplateBuilders table = [] {
        TemplateBuilders builders;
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
    }();
    return table;
}

void TemplateBuilders::set(TemplateBuilderSlot slot, TemplateBuilder builder)
{
    builders_[size_t(slot)] = std::move(builder);
}

const TemplateBuilder* TemplateBuilders::builder(TemplateBuilderSlot slot) const
{
    const TemplateBuilder& builder = builders_[size_t(slot)];
    return builder ? &builder : nullptr;
}

} // namespace borealith::composition
