// How the drawn cover follows the edits the studio makes to its layers: hiding, showing,
// resetting, dragging on the stage and font pairs.
#include "magazine/MagazineCompositionView.h"

#include "support/TemplateFixtures.h"
#include "MagazineFixtures.h"

#include <QFontDatabase>

#include <gtest/gtest.h>

namespace borealith::magazine {
namespace {

using framemodel::MagazineConfiguration;
using framemodel::MagazineTemplate;
using framemodel::MagazineTextRole;

// Places and sizes are fractions of this cover: x 0.3 lands at 240 points and y 0.5 at 500.
const QSizeF kCover(800, 1000);

// Lays the cover out with a new probe on each call, so the result holds nothing from an earlier
// layout. A layer that is not drawn has no entry, which is why tests use count() where a role may
// be absent.
std::map<MagazineTextRole, QRectF> reportedLayers(const MagazineCompositionView& cover)
{
    composition::FramePhotoViewportProbe probe;
    testing::probedLayout(cover.body(), kCover, probe);
    return probe.textLayers;
}

// Returns a reference into the cover's own list, so writing through it edits the cover. The role
// must be among the layers stored for the current template, because the search result is
// dereferenced directly.
framemodel::MagazineTextLayer& layerOf(MagazineConfiguration& configuration, MagazineTextRole role)
{
    auto& layers = configuration.layersByTemplate[configuration.templ];
    return *std::find_if(layers.begin(), layers.end(), [&](const auto& layer) { return layer.role == role; });
}

TEST(MagazineLayerOperationsTest, HiddenLayersAreNotDrawnAndComeBackWhereTheyWere)
{
    MagazineCompositionView cover = testing::magazineCover(MagazineTemplate::wander);
    const QString titleText = layerOf(cover.configuration, MagazineTextRole::title).text;
    layerOf(cover.configuration, MagazineTextRole::title).x = 0.3; // moved before it is hidden
    // Removing sets the hidden flag and keeps the entry, so layerOf still finds the title further
    // down.
    cover.configuration.removeLayer(MagazineTextRole::title);
    cover.configuration.removeLayer(MagazineTextRole::badge);

    EXPECT_EQ(reportedLayers(cover).count(MagazineTextRole::title), 0u);
    // Seven roles less the two removed.
    EXPECT_EQ(reportedLayers(cover).size(), 5u);
    EXPECT_FALSE(testing::findText(view::layoutDump(view::layout(cover.body(), kCover)), titleText));

    // Only the flag changes here. The x set before hiding must still apply, which puts the centre
    // at 0.3 * 800 = 240.
    layerOf(cover.configuration, MagazineTextRole::title).isHidden = false;
    const auto layers = reportedLayers(cover);
    ASSERT_EQ(layers.count(MagazineTextRole::title), 1u);
    EXPECT_NEAR(layers.at(MagazineTextRole::title).center().x(), 0.3 * kCover.width(), 1e-6);

    // A reset discards the moved x as well. Entry 2 of the default list is the title.
    cover.configuration.resetLayer(MagazineTextRole::title);
    EXPECT_NEAR(reportedLayers(cover).at(MagazineTextRole::title).center().x(),
                MagazineConfiguration::defaultLayers(MagazineTemplate::wander)[2].x * kCover.width(), 1e-6);
}

TEST(MagazineLayerOperationsTest, EveryTextHiddenDrawsNoText)
{
    MagazineCompositionView cover = testing::magazineCover(MagazineTemplate::portrait);
    testing::hideAllTexts(cover);
    EXPECT_TRUE(reportedLayers(cover).empty());
    EXPECT_TRUE(testing::dumpedTexts(view::layoutDump(view::layout(cover.body(), kCover))).empty());
}

TEST(MagazineLayerOperationsTest, ADragOnTheStageMovesTheReportedRectangleByTheDrag)
{
    // The stage moves the layer it found in the reported rectangles by the drag's translation and
    // draws again: the layer must follow the pointer.
    struct Row {
        QPointF translation;
        QPointF expectedShift; // after the layer's place is kept within 0.02 to 0.98
    };
    // The masthead starts at x 0.42, or 336 points. A drag of 2000 would leave the cover, so the
    // place stops at 0.98, or 784 points, and the rectangle shifts by only 448.
    const Row rows[] = {{{40, -25}, {40, -25}}, {{-200, 300}, {-200, 300}}, {{2000, 0}, {0.98 * 800 - 0.42 * 800, 0}}};
    for (const Row& row : rows) {
        // A new cover for each row keeps one drag from adding to the previous one.
        MagazineCompositionView cover = testing::magazineCover(MagazineTemplate::fieldStudy);
        const QRectF before = reportedLayers(cover).at(MagazineTextRole::masthead);

        auto& masthead = layerOf(cover.configuration, MagazineTextRole::masthead);
        // moved() hands back the changed layer, which has to be assigned to take effect. The drag
        // is in points while the place is a fraction: 40 points right adds 0.05 on an 800-point
        // width.
        masthead = masthead.moved(row.translation, kCover);
        const QRectF after = reportedLayers(cover).at(MagazineTextRole::masthead);
        EXPECT_NEAR(after.center().x() - before.center().x(), row.expectedShift.x(), 1e-6) << row.translation.x();
        EXPECT_NEAR(after.center().y() - before.center().y(), row.expectedShift.y(), 1e-6) << row.translation.y();
        EXPECT_NEAR(after.width(), before.width(), 1e-6);
    }
}

TEST(MagazineLayerOperationsTest, AFontPairRedrawsDisplayAndTextRolesInTheirFamilies)
{
    MagazineCompositionView cover = testing::magazineCover(MagazineTemplate::moderne);
    cover.configuration.applyFontPair(framemodel::MagazineFontPair::noir);
    const auto dump = view::layoutDump(view::layout(cover.body(), kCover));
    const auto texts = testing::nodesOfKind(dump, "text");
    // Checked before the loop, which would otherwise pass without testing anything if no text were
    // drawn.
    ASSERT_EQ(texts.size(), 7u);
    for (const auto& text : texts) {
        const QString family = QString::fromStdString(text.at("fontFamily").get<std::string>());
        EXPECT_TRUE(QFontDatabase::isFixedPitch(family)) << family.toStdString();
    }
}

TEST(MagazineLayerOperationsTest, EditsOfOneTemplateDoNotReachAnother)
{
    MagazineCompositionView cover = testing::magazineCover(MagazineTemplate::table);
    layerOf(cover.configuration, MagazineTextRole::title).text = QStringLiteral("Edited");
    // Changing the template only selects another stored list. The edit stays under the table
    // template, as the switch back below confirms.
    cover.configuration.templ = MagazineTemplate::sunday78;
    const auto dump = view::layoutDump(view::layout(cover.body(), kCover));
    EXPECT_FALSE(testing::findText(dump, QStringLiteral("Edited")));
    cover.configuration.templ = MagazineTemplate::table;
    EXPECT_TRUE(testing::findText(view::layoutDump(view::layout(cover.body(), kCover)), QStringLiteral("Edited")));
}

TEST(MagazineLayerOperationsTest, ATemplateWithoutStoredLayersDrawsItsDefaults)
{
    MagazineCompositionView cover = testing::magazineCover(MagazineTemplate::architecture);
    // With the entry gone, drawing has to fall back to the defaults. Calling layerOf here would
    // spoil the case, since its operator[] creates an empty entry.
    cover.configuration.layersByTemplate.erase(MagazineTemplate::architecture);
    const auto dump = view::layoutDump(view::layout(cover.body(), kCover));
    for (const auto& layer : MagazineConfiguration::defaultLayers(MagazineTemplate::architecture))
        EXPECT_TRUE(testing::findText(dump, layer.text)) << layer.text.toStdString();
}

TEST(MagazineLayerOperationsTest, TwoDrawingsIntoOneProbeLeaveTheLaterRectangles)
{
    MagazineCompositionView cover = testing::magazineCover(MagazineTemplate::dailyLife);
    // Shared by both layouts on purpose, unlike the probe in reportedLayers.
    composition::FramePhotoViewportProbe probe;
    testing::probedLayout(cover.body(), kCover, probe);
    layerOf(cover.configuration, MagazineTextRole::issue).y = 0.5;
    testing::probedLayout(cover.body(), kCover, probe);
    // Rectangles are kept by role, so the second layout replaces the first one's: seven entries,
    // not fourteen, with the issue line at 0.5 * 1000 = 500.
    EXPECT_EQ(probe.textLayers.size(), 7u);
    EXPECT_NEAR(probe.textLayers.at(MagazineTextRole::issue).center().y(), 500, 1e-6);
}

} // namespace
} // namespace borealith::magazine
