/*
 * Pins where the info lines and the location land and how large they are, by laying out a
 * composition on an exact canvas and reading the texts back from the layout dump. One helper
 * builds the photo and configuration, the other lays the view out and dumps it. Texts are then
 * found by their content or by their place in layer order.
 */
#include "composition/FrameCompositionView.h"

#include "support/LayoutQueries.h"

#include <gtest/gtest.h>

using namespace borealith;
using composition::FrameCompositionView;
using framemodel::FramePreset;

namespace {

FrameCompositionView compositionFor(FramePreset preset)
{
    FrameCompositionView view;
    view.photo.filename = QStringLiteral("IMG_0001.JPG");
    view.photo.metadata.camera = QStringLiteral("X100V");
    view.photo.metadata.location = QStringLiteral("Lisbon");
    view.configuration.preset = preset;
    view.configuration.showsLocation = true;
    return view;
}

platform::json::Json dumpOf(const FrameCompositionView& view, QSizeF size)
{
    return view::layoutDump(view::layout(view.body(), size));
}

TEST(CompositionLayoutScaleTest, LongSideOverCanvasUnits)
{
    // The long side is divided by 4096 in either orientation, so 2048 gives 0.5. An empty canvas
    // gives 0.
    EXPECT_DOUBLE_EQ(FrameCompositionView::layoutScale({2048, 1536}), 0.5);
    EXPECT_DOUBLE_EQ(FrameCompositionView::layoutScale({1536, 2048}), 0.5);
    EXPECT_DOUBLE_EQ(FrameCompositionView::layoutScale({0, 0}), 0);
}

TEST(InfoLineTemplateTest, SingleDefaultsOnPortraitCanvas)
{
    // The long side is 4096, so the scale is 1 and the expected sizes are unscaled. The centre is
    // 3277 / 2 = 1638.5, and the location's container is 200 narrower than the canvas.
    auto dump = dumpOf(compositionFor(FramePreset::single), {3277, 4096});
    auto label = borealith::testing::findText(dump, QStringLiteral("SHOT ON"));
    ASSERT_TRUE(label);
    EXPECT_NEAR(label->centre.x(), 1638.5, 0.01);
    EXPECT_NEAR(label->centre.y(), 50, 0.01);

    auto location = borealith::testing::findText(dump, QStringLiteral("Lisbon"));
    ASSERT_TRUE(location);
    EXPECT_NEAR(location->centre.x(), 1638.5, 0.01);
    EXPECT_NEAR(location->centre.y(), 4034, 0.01);
    EXPECT_NEAR(location->pointSize, 36.4, 0.01);
    EXPECT_NEAR(location->containerWidth, 3077, 0.01);
}

TEST(InfoLineTemplateTest, ReferenceSizeScalesSizesOnlyNotPositions)
{
    FrameCompositionView view = compositionFor(FramePreset::single);
    // The reference sets s to 4096 / 4096 = 1, where the canvas alone would give 1024 / 4096 =
    // 0.25 and a label of 17.5 points instead of 70. The horizontal centre still comes from the
    // real canvas: 1024 / 2 = 512.
    view.layoutReferenceSize = QSizeF(4096, 3072);
    auto dump = dumpOf(view, {1024, 768});
    auto label = borealith::testing::findText(dump, QStringLiteral("SHOT ON"));
    ASSERT_TRUE(label);
    EXPECT_NEAR(label->centre.x(), 512, 0.01);
    EXPECT_NEAR(label->centre.y(), 50, 0.01); // paddingTop 100 × s 1 ÷ 2
    EXPECT_NEAR(label->pointSize, 70, 0.01);
}

TEST(InfoLineTemplateTest, DoubleDefaultsPlaceBothLinesAndTheLocation)
{
    auto dump = dumpOf(compositionFor(FramePreset::double_), {3277, 4096});
    auto texts = borealith::testing::dumpedTexts(dump);
    // top label, first line, second line, location in layer order
    ASSERT_EQ(texts.size(), 4u);
    // The two lines are found by index, so a text layer added in front of them would shift these
    // checks.
    EXPECT_NEAR(texts[1].centre.y(), 3874.33, 0.01);
    EXPECT_NEAR(texts[2].centre.y(), 3967.67, 0.01);
    EXPECT_EQ(texts[3].text, QStringLiteral("Lisbon"));
    EXPECT_NEAR(texts[3].centre.y(), 4044, 0.01);
}

TEST(InfoLineTemplateTest, HiddenLocationIsEmptyAndTransparent)
{
    FrameCompositionView view = compositionFor(FramePreset::single);
    view.configuration.showsLocation = false;
    auto texts = borealith::testing::dumpedTexts(dumpOf(view, {3277, 4096}));
    // A hidden location stays in the layout as an empty, fully transparent text, so the number of
    // layers does not depend on the switch.
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_TRUE(texts[2].text.isEmpty());
    EXPECT_EQ(texts[2].opacity, 0);
}

} // namespace
