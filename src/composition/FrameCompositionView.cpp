#include "composition/FrameCompositionView.h"

#include "app/AppL10n.h"
#include "app/AppLanguage.h"
#include "framemodel/FramePreset.h"

#include <algorithm>
#include <cmath>

namespace borealith::composition {

using namespace view;

double FrameCompositionView::layoutScale(QSizeF reference)
{
    const double longSide = std::max(reference.width(), reference.height());
    // A reference that is not a number lays out at scale 0: sizes collapse to their floors.
    if (!std::isfinite(longSide) || longSide < 0) return 0;
    return longSide / 4096.0;
}

framemodel::FrameTemplateOptions FrameCompositionView::templateOptions() const
{
    return configuration.options(configuration.preset);
}

Node FrameCompositionView::geometryContent(QSizeF offered) const
{
    const QSizeF reference = layoutReferenceSize.value_or(offered);
    return presetContent(layoutScale(reference), offered.width(), offered.height());
}

Node FrameCompositionView::body() const
{
    FrameCompositionView copy = *this;
    const QString label = app::AppL10n::format(QStringLiteral("%@ 边框预览，%@"), app::currentAppLanguage(),
                                               framemodel::englishTitle(configuration.preset), photo.filename);
    return GeometryReader([copy](const GeometryProxy& geometry) { return copy.geometryContent(geometry.size); })
        .clipped(false)
        .accessibilityLabel(label);
}

} // namespace borealith::composition
