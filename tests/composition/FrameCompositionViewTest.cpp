/*
 * Lays out each frame preset with broken numbers and serialises the result, so that a single text
 * search covers the whole layout. The bad values enter by three routes: metadata overrides as
 * strings, options through the map kept per preset, and the reference size set on the view itself.
 */
#include "composition/FrameCompositionView.h"

#include "framemodel/FramePreset.h"
#include "platform/json/Json.h"
#include "view/View.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace borealith;
using composition::FrameCompositionView;

namespace {

// Every preset with options and overrides that are not numbers, and references that are not
// sizes: the layout must hold only finite numbers (the dump refuses any other) and no text may
// show "nan" or "inf".
TEST(FrameCompositionViewTest, NonFiniteInputsNeverReachATextOrASize)
{
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr double inf = std::numeric_limits<double>::infinity();
    QImage image(60, 40, QImage::Format_RGB32);
    image.fill(Qt::gray);
    for (const auto preset : framemodel::kAllFramePresets) {
        FrameCompositionView view;
        view.image = image;
        view.photo.metadata.camera = QStringLiteral("X100V");
        view.configuration.preset = preset;
        view.configuration.showsLocation = true;
        view.configuration.metadataOverrides.aperture = QStringLiteral("nan");
        view.configuration.metadataOverrides.focalLength = QStringLiteral("inf");
        // This is a well-formed number as text but lies beyond the range of a double, so a check
        // for the words alone would miss it.
        view.configuration.metadataOverrides.iso = QStringLiteral("1e400");
        auto options = view.configuration.options(preset);
        options.paddingTop = nan;
        options.paddingBottom = inf;
        options.paddingLeft = -inf;
        options.fontSize = nan;
        options.textAlpha = nan;
        options.shadowSize = inf;
        // The options were edited in a local copy, so they take effect only once stored under the
        // same preset.
        view.configuration.optionsByPreset[preset] = options;
        // The three cases are no reference at all, one with both sides unusable, and one where
        // only the width is bad.
        for (auto reference : {std::optional<QSizeF>(), std::optional<QSizeF>(QSizeF(nan, nan)),
                               std::optional<QSizeF>(QSizeF(inf, 100))}) {
            view.layoutReferenceSize = reference;
            const auto layout = view::layout(view.body(), {800, 600});
            std::string text;
            ASSERT_NO_THROW(text = platform::json::dump(view::layoutDump(layout)))
                << framemodel::englishTitle(preset).toStdString();
            // The search is case-sensitive and covers the entire dump, so the valid strings set
            // above must not contain these letters themselves.
            EXPECT_EQ(text.find("nan"), std::string::npos);
            EXPECT_EQ(text.find("inf"), std::string::npos);
        }
    }
}

} // namespace
