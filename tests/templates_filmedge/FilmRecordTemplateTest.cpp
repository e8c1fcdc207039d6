/*
 * Runs the film record template through a full composition and reads the result back from a view
 * dump. Each test builds a composition with known camera metadata, changes the stored options,
 * dumps it at a chosen canvas size, then looks up the photo slot and the title text. The canvas'
 * long side sets the scale, 4096 being 1, so expected positions are design units times that scale.
 * Title checks use the left and top edges, derived from the dumped centre and size.
 */
#include "support/TemplateFixtures.h"

#include "view/View.h"

#include <gtest/gtest.h>

using namespace borealith;
using namespace borealith::testing;
using framemodel::FramePreset;

namespace {

// The maker is given in mixed case on purpose: the tests look for FUJIFILM, so they also prove
// that the built-in title is put in capitals.
composition::FrameCompositionView recordComposition(QImage image)
{
    composition::FrameCompositionView view = templateComposition(FramePreset::filmRecord);
    view.image = std::move(image);
    view.configuration.metadataOverrides.maker = QStringLiteral("Fujifilm");
    view.configuration.metadataOverrides.cameraModel = QStringLiteral("X100V");
    view.configuration.metadataOverrides.lens = QStringLiteral("XF23mm F2 R WR");
    view.configuration.showsCameraMaker = true;
    view.configuration.showsCameraModel = true;
    view.configuration.showsLensModel = true;
    return view;
}

// Returns a reference into the view's own options, so a write changes the next dump of that view;
// it must not outlive the view.
framemodel::FrameTemplateOptions& options(composition::FrameCompositionView& view)
{
    return view.configuration.optionsByPreset[FramePreset::filmRecord];
}

} // namespace

TEST(FilmRecordTemplate, WindowAndTextBlockOnAThreeByFourCanvas)
{
    struct Case {
        QImage image;
        bool inside;
        QRectF photo;
    };
    // The photos have proportions 1.5, 0.667, 1 and 1.5. Only the portrait one trades the 964 top
    // inset for 88, and with the padding inside all three insets drop to 0 while the window still
    // ends at 3132.
    for (const Case& c : {Case{flatPhoto(300, 200), false, QRectF(88, 964, 2896, 2168)},
                          Case{flatPhoto(200, 300), false, QRectF(88, 88, 2896, 3044)},
                          Case{flatPhoto(200, 200), false, QRectF(88, 964, 2896, 2168)},
                          Case{flatPhoto(300, 200), true, QRectF(0, 0, 3072, 3132)}}) {
        composition::FrameCompositionView view = recordComposition(c.image);
        options(view).paddingInside = c.inside;
        const auto dump = dumpOf(view, QSizeF(3072, 4096));
        const QRectF slot = photoSlotFrame(dump);
        EXPECT_NEAR(slot.x(), c.photo.x(), 0.01);
        EXPECT_NEAR(slot.y(), c.photo.y(), 0.01);
        EXPECT_NEAR(slot.width(), c.photo.width(), 0.01);
        EXPECT_NEAR(slot.height(), c.photo.height(), 0.01);
        const auto title = findText(dump, QStringLiteral("FUJIFILM X100V"));
        ASSERT_TRUE(title.has_value());
        // The title keeps its 88-unit margin even in the padding-inside case, where the photo
        // window starts at 0.
        EXPECT_NEAR(title->centre.x() - title->width / 2, 88, 0.5);
        EXPECT_GE(title->centre.y() - title->height / 2, 3392 - 0.5);
    }
}

TEST(FilmRecordTemplate, RecordLines)
{
    struct Case {
        const char* name;
        QString text1, template1, text2, template2, label;
        bool maker;
        std::vector<QString> shown;
    };
    // Typed text is trimmed and keeps its case, while template output is put in capitals after its
    // keys are replaced. That order shows in the lower-case row: {maker} is no known key, so it
    // survives replacement and only then becomes {MAKER}. Runs of spaces shrink to one, and a
    // blank template falls back to the built-in title.
    const Case cases[] = {
        {"defaults", {}, {}, {}, {}, {}, true, {QStringLiteral("FUJIFILM X100V"), QStringLiteral("XF23mm F2 R WR")}},
        {"maker off", {}, {}, {}, {}, {}, false, {QStringLiteral("X100V")}},
        {"typed title keeps its case",
         QStringLiteral("  my roll  "),
         {},
         {},
         {},
         {},
         true,
         {QStringLiteral("my roll")}},
        {"lens template in the title",
         {},
         QStringLiteral("{LENS}"),
         {},
         {},
         {},
         true,
         {QStringLiteral("XF23MM F2 R WR"), QStringLiteral("XF23mm F2 R WR")}},
        {"lower-case key stays",
         {},
         QStringLiteral("{maker}  shot"),
         {},
         {},
         {},
         true,
         {QStringLiteral("{MAKER} SHOT")}},
        {"blank template", {}, QStringLiteral("   "), {}, {}, {}, true, {QStringLiteral("FUJIFILM X100V")}},
        {"label row", {}, {}, {}, {}, QStringLiteral(" Roll 7 "), true, {QStringLiteral("Roll 7")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        composition::FrameCompositionView view = recordComposition(flatPhoto(300, 200));
        view.configuration.showsCameraMaker = c.maker;
        auto& o = options(view);
        o.text1 = c.text1;
        // A null string means the row leaves the preset's template alone; the row of three spaces
        // is not null, so it does reach the template.
        o.template1 = c.template1.isNull() ? o.template1 : c.template1;
        o.text2 = c.text2;
        o.label = c.label;
        const auto dump = dumpOf(view, QSizeF(768, 1024));
        for (const QString& text : c.shown) EXPECT_TRUE(findText(dump, text).has_value()) << text.toStdString();
    }
}

TEST(FilmRecordTemplate, TextAlphaHidesOnlyTheBlock)
{
    composition::FrameCompositionView view = recordComposition(flatPhoto(300, 200));
    options(view).textAlpha = 0;
    const auto dump = dumpOf(view, QSizeF(768, 1024));
    const auto title = findText(dump, QStringLiteral("FUJIFILM X100V"));
    // A fully transparent title is still in the dump, so the block keeps its place and the window
    // does not grow into it.
    ASSERT_TRUE(title.has_value());
    EXPECT_EQ(title->opacity, 0);
    // The scale is 1024 / 4096 = 0.25, which puts the window top at 241 points.
    EXPECT_NEAR(photoSlotFrame(dump).y(), 964 * 1024.0 / 4096, 0.01);
}

// On a canvas lower than the text block's 616 units plus its 88-unit margin the block starts at
// the top edge and keeps its height; the window has no height. An 8:1 canvas is 512 units high.
TEST(FilmRecordTemplate, OnALowCanvasTheBlockStartsAtTheTopEdge)
{
    struct Case {
        QSizeF canvas;
        double blockTop; // units; the scale is 1 on a 4096-unit long side
    };
    // The block needs 616 + 88 = 704 units, so 700 already pins it to the top edge, while 2304
    // leaves 2304 - 704 = 1600 above it.
    for (const Case& c : {Case{QSizeF(4096, 512), 0}, Case{QSizeF(4096, 700), 0}, Case{QSizeF(4096, 300), 0},
                          Case{QSizeF(4096, 2304), 1600}}) {
        for (const QImage& image : {flatPhoto(300, 200), flatPhoto(200, 300)}) {
            composition::FrameCompositionView view = recordComposition(image);
            const auto dump = dumpOf(view, c.canvas);
            const auto title = findText(dump, QStringLiteral("FUJIFILM X100V"));
            ASSERT_TRUE(title.has_value());
            EXPECT_NEAR(title->centre.x() - title->width / 2, 88, 0.5) << c.canvas.height();
            EXPECT_NEAR(title->centre.y() - title->height / 2, c.blockTop, 0.5) << c.canvas.height();
            const QRectF slot = photoSlotFrame(dump);
            // Only the pinned cases have an empty window; at 2304 units the landscape photo still
            // gets 1340 - 964 = 376.
            if (c.blockTop == 0) {
                EXPECT_EQ(slot.height(), 0) << c.canvas.height();
            }
            // The 964 inset alone lies below a 300-unit canvas, so even a window without height
            // has to be held inside the edges.
            EXPECT_GE(slot.top(), 0) << c.canvas.height();
            EXPECT_LE(slot.bottom(), c.canvas.height()) << c.canvas.height();
        }
    }
}

// Insets past the canvas' edge leave the window without width or height, and the text block in
// its place.
TEST(FilmRecordTemplate, InsetsPastTheCanvasMoveNothingElse)
{
    struct Case {
        double top, left, right;
    };
    // Each row pushes one inset beyond the 3072 × 4096 canvas. The photo is landscape because a
    // portrait one does not use the top inset, which would leave the first row without effect.
    for (const Case& c : {Case{5000, 88, 88}, Case{964, 5000, 88}, Case{964, 88, 5000}}) {
        composition::FrameCompositionView view = recordComposition(flatPhoto(300, 200));
        options(view).paddingTop = c.top;
        options(view).paddingLeft = c.left;
        options(view).paddingRight = c.right;
        const auto dump = dumpOf(view, QSizeF(3072, 4096));
        const auto title = findText(dump, QStringLiteral("FUJIFILM X100V"));
        ASSERT_TRUE(title.has_value());
        EXPECT_NEAR(title->centre.x() - title->width / 2, 88, 0.5) << c.top << " " << c.left << " " << c.right;
        EXPECT_NEAR(title->centre.y() - title->height / 2, 3392, 0.5) << c.top << " " << c.left << " " << c.right;
        const QRectF slot = photoSlotFrame(dump);
        EXPECT_TRUE(slot.isEmpty()) << c.top << " " << c.left << " " << c.right;
    }
}
