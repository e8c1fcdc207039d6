/*
 * Keeps the one table of preset builders and the wrappers that fit a builder's layers to the
 * offered size. install() assigns over the table that shared() refers to, so a pointer from
 * builder() leads into that same table.
 */
#include "composition/TemplateBuilders.h"

#include "composition/ColorHex.h"

#include <algorithm>
#include <cmath>

namespace borealith::composition {

using framemodel::FramePreset;
using namespace view;

namespace {

// Built at first use, so it does not depend on the order in which static objects of other source
// files are initialised.
TemplateBuilders& installedTable()
{
    static TemplateBuilders table;
    return table;
}

TemplateBuilder infoLine(bool twoLines)
{
    return [twoLines](const TemplateContext& c) {
        return ZStack(c.view.infoLineTemplate(twoLines, c.s, c.W, c.H)).frame(c.W, c.H);
    };
}

} // namespace

CinemaBands cinemaBands(double W, double H)
{
    const auto floored = [](double v) { return std::isfinite(v) ? std::max(0.0, v) : 0.0; };
    CinemaBands bands;
    // For 1920 × 1080 the band is about 817 and each bar about 131.5. When W ÷ 2.35 exceeds H the
    // bars become 0 but the band is not reduced to H.
    bands.photoBandHeight = floored(W / 2.35);
    bands.barHeight = floored((H - bands.photoBandHeight) / 2);
    return bands;
}

TemplateBuilder stacked(TemplateBuilder layers)
{
    return [layers = std::move(layers)](const TemplateContext& c) { return ZStack({layers(c)}).frame(c.W, c.H); };
}

TemplateBuilder stackedUnderOneShadow(TemplateBuilder layers)
{
    return [layers = std::move(layers)](const TemplateContext& c) {
        const QColor shadowColour = c.options.darkMode ? QColor(Qt::white) : QColor(Qt::black);
        return ZStack({layers(c)}).frame(c.W, c.H).shadow(shadowColour, c.options.shadowSize * c.s, 0, 0);
    };
}

QColor textOverPhotoColor(const framemodel::FrameTemplateOptions& options)
{
    return colorFromHex(options.darkMode ? QStringLiteral("#000000") : QStringLiteral("#ffffff"));
}

TemplateBuilders::TemplateBuilders()
{
    set(FramePreset::single, infoLine(false));
    set(FramePreset::double_, infoLine(true));
}

const TemplateBuilders& TemplateBuilders::shared()
{
    return installedTable();
}

void TemplateBuilders::install(TemplateBuilders table)
{
    installedTable() = std::move(table);
}

void TemplateBuilders::set(FramePreset preset, TemplateBuilder builder)
{
    builders_[std::size_t(preset)] = std::move(builder);
}

const TemplateBuilder* TemplateBuilders::builder(FramePreset preset) const
{
    const TemplateBuilder& builder = builders_[std::size_t(preset)];
    // An empty std::function tests false, so a preset that was never set gives a null pointer.
    return builder ? &builder : nullptr;
}

} // namespace borealith::composition
