#include "composition/TemplateBuilders.h"

namespace borealith::composition {

namespace {
TemplateBuilders& installedTable()
{
    static TemplateBuilders table;
    return table;
}
} // namespace

const TemplateBuilders& TemplateBuilders::shared()
{
    return installedTable();
}

void TemplateBuilders::install(TemplateBuilders table)
{
    installedTable() = std::move(table);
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
