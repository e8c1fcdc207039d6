/*
 * Checks the original preset, which lays one location caption on a dark capsule over an uninset
 * photo. captionOf reduces a dump to that text and its capsule, and most layout tests compare the
 * result with figures worked out by hand. A hidden caption keeps both nodes in the dump at opacity
 * 0, so visibility is read from opacity and not from the number of nodes. The rendering tests look
 * at pixels to cover the ground, the fitted photo and the canvas edges.
 */
#include "support/TemplateFixtures.h"

#include "framemodel/BundledFontRegistry.h"
#include "view/View.h"

#include <gtest/gtest.h>

#include <functional>

using namespace borealith;
using namespace borealith::testing;
using framemodel::FramePreset;

namespace {

struct Caption {
    DumpedText text;
    QRectF capsule;
    double capsuleOpacity = 0;
};

// Expects exactly one text and one capsule. The counts use EXPECT because the ASSERT macros need a
// function returning void; the early return then keeps the indexing below from reading an empty
// list. By that point the test has already failed, so the blank Caption cannot pass for a hidden
// one.
Caption captionOf(const composition::FrameCompositionView& view, QSizeF size)
{
    const auto dump = dumpOf(view, size);
    const auto texts = dumpedTexts(dump);
    const auto capsules = nodesOfKind(dump, "capsule");
    EXPECT_EQ(texts.size(), 1u);
    EXPECT_EQ(capsules.size(), 1u);
    if (texts.empty() || capsules.empty()) return {};
    // A capsule node without an opacity entry counts as fully opaque.
    return {texts[0], frameOf(capsules[0]), capsules[0].value("opacity", 1.0)};
}

TEST(OriginalTemplateTest, WorkedFiguresOnALandscapeCanvas)
{
    const auto view = templateComposition(FramePreset::original);
    const Caption c = captionOf(view, {4096, 2731});
    EXPECT_NEAR(c.text.pointSize, 46, 0.01);
    EXPECT_EQ(c.text.colour, QStringLiteral("#ffffff"));
    EXPECT_EQ(c.text.opacity, 1);
    EXPECT_NEAR(c.capsule.left(), 120, 0.01);
    // The capsule's centre lies 120 above the bottom edge, 2731 - 120 = 2611, matching its
    // distance of 120 from the left.
    EXPECT_NEAR(c.capsule.center().y(), 2611, 0.01);
    // The capsule is sized from the measured text, 112 wider and 56 taller, so the check holds
    // whatever the font's metrics are.
    EXPECT_NEAR(c.capsule.width(), c.text.width + 112, 0.01);
    EXPECT_NEAR(c.capsule.height(), c.text.height + 56, 0.01);
    EXPECT_NEAR(c.capsuleOpacity, 0.58, 1e-6);

    const auto dump = dumpOf(view, {4096, 2731});
    const auto rows = framesOfKind(dump, "frame");
    // The caption's row leaves 120 free on both sides: 4096 - 240 = 3856. Other frames may exist,
    // so one match is enough.
    EXPECT_TRUE(
        std::any_of(rows.begin(), rows.end(), [](const QRectF& r) { return std::abs(r.width() - 3856) < 0.01; }));
    EXPECT_EQ(photoSlotFrame(dump), QRectF(0, 0, 4096, 2731)); // no insets
}

TEST(OriginalTemplateTest, EmptyCaptionHidesTextAndCapsule)
{
    // Three ways to have no caption: switched off, an empty location, and the placeholder text for
    // an unrecorded place, which must be recognised even with spaces around it. std::function
    // gives the lambdas, each of its own type, one common element type.
    const std::function<void(composition::FrameCompositionView&)> cases[] = {
        [](auto& v) { v.configuration.showsLocation = false; },
        [](auto& v) { v.photo.metadata.location = QString(); },
        [](auto& v) { v.photo.metadata.location = QStringLiteral(" 未记录地点 "); },
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        auto view = templateComposition(FramePreset::original);
        cases[i](view);
        const Caption c = captionOf(view, {4096, 2731});
        // Text and capsule must vanish together, otherwise an empty dark pill would remain on the
        // photo.
        EXPECT_EQ(c.text.opacity, 0);
        EXPECT_EQ(c.capsuleOpacity, 0);
    }
}

TEST(OriginalTemplateTest, TextAlphaFadesOnlyTheText)
{
    auto view = templateComposition(FramePreset::original);
    // An alpha of 0 is the extreme case: the text is gone but the capsule keeps its 0.58, unlike
    // an empty caption, which hides both.
    view.configuration.optionsByPreset[FramePreset::original].textAlpha = 0;
    const Caption c = captionOf(view, {4096, 2731});
    EXPECT_EQ(c.text.opacity, 0);
    EXPECT_NEAR(c.capsuleOpacity, 0.58, 1e-6);
}

TEST(OriginalTemplateTest, SizesFollowTheReferencePlacementFollowsTheArea)
{
    auto view = templateComposition(FramePreset::original);
    // The reference is twice the drawn area. Sizes and margins follow the reference, so the text
    // stays at 46 and does not drop to 23, while the bottom edge is the area's own: 1365.5 - 120 =
    // 1245.5.
    view.layoutReferenceSize = QSizeF(4096, 2731);
    const Caption c = captionOf(view, {2048, 1365.5});
    EXPECT_NEAR(c.text.pointSize, 46, 0.01);
    EXPECT_NEAR(c.capsule.left(), 120, 0.01);
    EXPECT_NEAR(c.capsule.center().y(), 1365.5 - 120, 0.01);
}

TEST(OriginalTemplateTest, OptionsBeyondTextAlphaChangeNothing)
{
    auto view = templateComposition(FramePreset::original);
    // Taken before the options are touched, as the baseline. Comparing whole dumps also catches a
    // change in a node that no other test looks at.
    const auto before = dumpOf(view, {4096, 2731});
    auto& o = view.configuration.optionsByPreset[FramePreset::original];
    o.backgroundColor = QStringLiteral("#ff0000");
    o.textColor = QStringLiteral("#00ff00");
    o.paddingTop = o.paddingLeft = 500;
    o.fontSize = 10;
    o.fontWeight = 900;
    EXPECT_EQ(dumpOf(view, {4096, 2731}), before);
}

TEST(OriginalTemplateTest, RenderShowsPhotoOnWhiteAndNothingElseWhenHidden)
{
    framemodel::bundledFontRegistration();
    framemodel::waitForBundledFonts();
    auto view = templateComposition(FramePreset::original);
    // A square photo in an 800 by 500 canvas is fitted to 500 by 500, leaving 150 white on either
    // side.
    view.image = flatPhoto(300, 300); // fitted in a wider canvas: white beside it
    const QImage shown = view::renderImage(view.body(), {800, 500});
    // The strip stops at 440 to stay above the capsule, whose centre is at 476.6, and at 140 to
    // stay clear of the photo's edge at 150.
    EXPECT_TRUE(isFlat(shown, QRect(0, 0, 140, 440), Qt::white));
    EXPECT_TRUE(sameColour(pixelAt(shown, 400, 100), kFlatPhotoColour));
    // The capsule darkens the lower left corner (s = 800/4096: left edge 23.4, centre 476.6).
    EXPECT_FALSE(isFlat(shown, QRect(24, 470, 20, 10), Qt::white));

    view.configuration.showsLocation = false;
    const QImage hidden = view::renderImage(view.body(), {800, 500});
    // With the caption hidden the same strip can be checked over its full height, including the
    // corner the capsule covered before.
    EXPECT_TRUE(isFlat(hidden, QRect(0, 0, 150, 500), Qt::white));
}

// A canvas rounded up to whole pixels (3:2 at 2048 is 1365.33 high, drawn on 1366) must not show
// a hairline of the white ground along the photo's top and bottom edges.
TEST(OriginalTemplateTest, NoHairlineOfTheGroundOnACanvasRoundedUp)
{
    auto view = templateComposition(FramePreset::original);
    view.configuration.showsLocation = false;
    view.image = flatPhoto(1920, 1280);
    const QImage shown = view::renderImage(view.body(), {2048, 1366});
    // One-pixel rows at the very top and bottom: fitting by width leaves about 0.67 of a pixel
    // uncovered in height, which would show here as a lighter line.
    EXPECT_TRUE(isFlat(shown, QRect(0, 0, 2048, 1), kFlatPhotoColour));
    EXPECT_TRUE(isFlat(shown, QRect(0, 1365, 2048, 1), kFlatPhotoColour));
}

} // namespace
