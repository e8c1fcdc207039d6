#include "templates/infobar/MetadataBar.h"

#include <limits>

namespace borealith::templates::infobar {

using namespace view;

std::vector<Node> metadataBarWide(const composition::TemplateContext& c, const QString& cameraLine)
{
    const composition::FrameCompositionView& view = c.view;
    const auto& configuration = view.configuration;
    const QString exposure = configuration.showsExposure ? view.exposureText(QStringLiteral("    ")) : QString();
    const QString date = configuration.showsDate ? view.takenAtText() : QString();
    // No minimum width and no bound on the right: the row gives each column a third, whatever
    // its text, and a long text shrinks inside its own third.
    const auto column = [&](const QString& text, Alignment alignment) {
        FlexibleFrame bounds;
        bounds.minWidth = 0;
        bounds.maxWidth = std::numeric_limits<double>::infinity();
        bounds.alignment = alignment;
        return metadataBarLine(c, text, c.options.fontSize).frame(bounds);
    };
    return {column(exposure, Alignment::leading), column(cameraLine, Alignment::center),
            column(date, Alignment::trailing)};
}

} // namespace borealith::templates::infobar
