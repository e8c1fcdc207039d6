/*
 * Builds the framed photo's view tree once its size is known. body returns a GeometryReader whose
 * callback passes the offered size to geometryContent, which derives the layout scale and hands
 * both to presetContent. templateOptions gives templates their option values, with non-finite
 * numbers already replaced.
 */
#include "composition/FrameCompositionView.h"

#include "l10n/AppL10n.h"
#include "l10n/AppLanguage.h"
#include "framemodel/FramePreset.h"

#include <algorithm>
#include <type_traits>
#include <cmath>

namespace borealith::composition {

using namespace view;

double FrameCompositionView::layoutScale(QSizeF reference)
{
    const double longSide = std::max(reference.width(), reference.height());
    // A reference that is not a number lays out at scale 0: sizes collapse to their floors.
    if (!std::isfinite(longSide) || longSide < 0) return 0;
    // A long side of 2048 gives 0.5, so a 100-unit template size becomes 50 points.
    return longSide / 4096.0;
}

namespace {
template <typename T>
void replaceNonFinite(T& value, const T& fallback)
{
    if constexpr (std::is_same_v<T, double>) {
        if (!std::isfinite(value)) value = fallback;
    } else if constexpr (std::is_same_v<T, std::optional<double>>) {
        // An absent optional stays absent; a present non-finite number takes the fallback, which
        // may itself be absent.
        if (value && !std::isfinite(*value)) value = fallback;
    }
}
} // namespace

framemodel::FrameTemplateOptions FrameCompositionView::templateOptions() const
{
    framemodel::FrameTemplateOptions options = configuration.options(configuration.preset);
    // A stored number that is not finite never reaches a size: it reads as the preset's default.
    const framemodel::FrameTemplateOptions defaults = framemodel::FrameTemplateOptions::defaults(configuration.preset);
// Expanded for each entry of the field list; members that are neither double nor optional double
// pass through unchanged.
#define BOREALITH_SANITISE_FIELD(Type, member, key, initial) replaceNonFinite(options.member, defaults.member);
    BOREALITH_FRAME_TEMPLATE_OPTION_FIELDS(BOREALITH_SANITISE_FIELD)
#undef BOREALITH_SANITISE_FIELD
    return options;
}

Node FrameCompositionView::geometryContent(QSizeF offered) const
{
    const QSizeF reference = layoutReferenceSize.value_or(offered);
    return presetContent(layoutScale(reference), offered.width(), offered.height());
}

Node FrameCompositionView::body() const
{
    // The callback holds its own copy, so the node does not depend on this view's lifetime.
    FrameCompositionView copy = *this;
    const QString label = l10n::AppL10n::format(QStringLiteral("%@ 边框预览，%@"), language,
                                                framemodel::englishTitle(configuration.preset), photo.filename);
    return GeometryReader([copy](const GeometryProxy& geometry) { return copy.geometryContent(geometry.size); })
        .clipped(false)
        .accessibilityLabel(label);
}

} // namespace borealith::composition
