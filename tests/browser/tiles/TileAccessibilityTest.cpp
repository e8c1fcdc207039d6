// The accessibility elements of the visible tiles: which are listed, in which order, what they
// say, and that a tile keeps its element object.

#include "browser/tiles/TileFakes.h"

#include "platform/defaults/UserDefaults.h"

#include <gtest/gtest.h>

#include <array>

namespace {

using namespace borealith;
using namespace borealith::testing;
using browser::TileAccessibilityElement;
using browser::TileHost;
using browser::TilePass;

// Drives a TileHost directly, without a view: pass describes what is laid out and visible,
// applyPass makes the tiles, and elements asks for what a screen reader would get. The host is
// declared after the world whose environment it uses, so it is destroyed first.
class TileAccessibilityTest : public ::testing::Test {
protected:
    TileWorld world;
    std::unique_ptr<TileHost> host = std::make_unique<TileHost>(world.environment());
    std::vector<QUuid> pressed;

    void SetUp() override { host->setPhotos(tilePhotos(10)); }

    std::vector<std::shared_ptr<TileAccessibilityElement>> elements()
    {
        return host->accessibilityElements([this](const QUuid& id) { pressed.push_back(id); },
                                           [](const QRectF& frame) { return frame.translated(1000, 0); },
                                           l10n::AppLanguage::english);
    }
    static TilePass pass(std::vector<browser::TilePlacement> placements, QRectF visible)
    {
        TilePass made;
        made.placements = std::move(placements);
        made.visibleRect = visible;
        // Tiles are made 500 above and below the visible area, so a tile can be live without being
        // visible. With a visible height of 0 to 400, one at y 700 is live but must not be listed.
        made.materializeRect = visible.adjusted(0, -500, 0, 500);
        return made;
    }
};

TEST_F(TileAccessibilityTest, NothingBeforeTheFirstPass)
{
    EXPECT_TRUE(elements().empty());
}

TEST_F(TileAccessibilityTest, VisibleTilesInReadingOrder)
{
    host->applyPass(pass(
        {
            {"margin", 0, QRectF(0, 700, 100, 100)}, // outside the visible area
            {"right-high", 1, QRectF(200, 0, 100, 100)},
            {"left-lower-by-half", 2, QRectF(0, 0.5, 100, 100)},
            {"next-row", 3, QRectF(0, 110, 100, 100)},
            {"first-row-late", 4, QRectF(400, 10, 100, 100)},
        },
        QRectF(0, 0, 600, 400)));
    QStringList labels;
    for (const auto& element : elements()) labels << element->label;
    // Tops within a point read left to right; ten points apart read top to bottom.
    EXPECT_EQ(labels, (QStringList{"P2.jpg", "P1.jpg", "P4.jpg", "P3.jpg"}));
}

TEST_F(TileAccessibilityTest, NameValueHelpAndPress)
{
    auto photos = std::make_shared<std::vector<photo::PhotoAsset>>();
    photo::PhotoAsset marked = tilePhoto(0, true);
    marked.hasFrame = true;
    photos->push_back(marked);
    photos->push_back(tilePhoto(1));
    photos->push_back(tilePhoto(2));
    // Replaces the ten photos of SetUp, which is why the positions below count to 3.
    host->setPhotos(photos);
    host->applyPass(
        pass({{"a", 0, QRectF(0, 0, 100, 100)}, {"b", 1, QRectF(110, 0, 100, 100)}, {"c", 2, QRectF(220, 0, 100, 100)}},
             QRectF(0, 0, 400, 200)));
    world.thumbnails.answer(0);
    // Request 0 succeeds, request 1 fails and request 2 is left open, giving the three states
    // loaded, failed and loading.
    world.thumbnails.answer(1, false);
    host->setSelectedIDs({marked.id});
    // The checks decide whether the value mentions selection at all. With them on, unselected
    // tiles say so too; once they are off below, the first tile reads just "Loaded" although it is
    // still selected.
    host->setShowsSelectionChecks(true);

    const auto list = elements();
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0]->label, "P0.jpg");
    EXPECT_EQ(list[0]->identifier, "photo-card-P0.jpg");
    EXPECT_EQ(list[0]->help, "JPEG, 4000 × 3000, Favorite, Framed");
    EXPECT_EQ(list[0]->value, "Selected, Loaded");
    EXPECT_TRUE(list[0]->isSelected);
    EXPECT_EQ(list[1]->value, "Not selected, Failed to load");
    EXPECT_EQ(list[2]->value, "Not selected, Loading");
    // The states a reader announces, and the description it reads after the name: its place
    // among the photos first.
    EXPECT_EQ(list[0]->position, "1 of 3");
    // Position, value and help, joined by commas in that order.
    EXPECT_EQ(list[0]->description, "1 of 3, Selected, Loaded, JPEG, 4000 × 3000, Favorite, Framed");
    const auto flags = [](const TileAccessibilityElement& e) {
        return std::array{e.isChoosing, e.isLoading, e.hasFailed};
    };
    EXPECT_EQ(flags(*list[0]), (std::array{true, false, false}));
    EXPECT_EQ(flags(*list[1]), (std::array{true, false, true}));
    EXPECT_EQ(flags(*list[2]), (std::array{true, true, false}));
    EXPECT_EQ(list[0]->screenFrame, QRectF(1000, 0, 100, 100));

    host->setShowsSelectionChecks(false);
    EXPECT_EQ(elements()[0]->value, "Loaded");
    EXPECT_FALSE(elements()[0]->isChoosing);

    // A tile whose image failed can still be pressed, and the press carries its photo's id.
    EXPECT_TRUE(list[1]->performPress());
    EXPECT_EQ(pressed, std::vector<QUuid>{tilePhoto(1).id});
    TileAccessibilityElement bare;
    // An element without a press action reports that nothing was done.
    EXPECT_FALSE(bare.performPress());
}

TEST_F(TileAccessibilityTest, ATileKeepsItsElementUntilItLeavesTheVisibleArea)
{
    std::vector<browser::TilePlacement> placements = {{"a", 0, QRectF(0, 0, 100, 100)},
                                                      {"b", 1, QRectF(0, 300, 100, 100)}};
    host->applyPass(pass(placements, QRectF(0, 0, 100, 200)));
    // Tile "b" at y 300 is live but below the visible area, so one element is listed. Holding this
    // list also keeps the first element's memory in use, so the last check cannot meet a new
    // object at the old address.
    const auto first = elements();
    ASSERT_EQ(first.size(), 1u);
    host->applyPass(pass(placements, QRectF(0, 0, 100, 500)));
    const auto second = elements();
    ASSERT_EQ(second.size(), 2u);
    EXPECT_EQ(second[0].get(), first[0].get());
    // The visible area now starts at 250, which hides "a", while tiles are still made from -250
    // on. So "a" loses its element by leaving the view, even though its tile is within the area
    // kept live.
    host->applyPass(pass(placements, QRectF(0, 250, 100, 250)));
    const auto third = elements();
    ASSERT_EQ(third.size(), 1u);
    EXPECT_EQ(third[0].get(), second[1].get());
    host->applyPass(pass(placements, QRectF(0, 0, 100, 500)));
    EXPECT_NE(elements()[0].get(), first[0].get()); // "a" left and came back: a new element
}

} // namespace
