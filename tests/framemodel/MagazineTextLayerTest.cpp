/*
 * Checks a single magazine text layer: how its numeric weight maps to a FontWeight, how moved()
 * turns a drag in cover units into fractions, and how strictly its JSON is read.
 */
#include "framemodel/MagazineTextLayer.h"

#include <gtest/gtest.h>

#include <limits>

using namespace borealith::framemodel;
using borealith::platform::json::Json;

TEST(MagazineTextLayerTest, FontWeightBands)
{
    struct Row {
        double weight;
        FontWeight expected;
    };
    // A band includes its lower end: 349.9 is still light, 450 is already medium, and 749.9 is
    // bold while 750 is black. Values that fit no band, such as -1 and NaN, end up black like the
    // heaviest weights, not ultraLight.
    for (const Row& row :
         {Row{0, FontWeight::ultraLight}, Row{100, FontWeight::ultraLight}, Row{200, FontWeight::ultraLight},
          Row{250, FontWeight::light}, Row{349.9, FontWeight::light}, Row{400, FontWeight::regular},
          Row{450, FontWeight::medium}, Row{600, FontWeight::semibold}, Row{749.9, FontWeight::bold},
          Row{750, FontWeight::black}, Row{900, FontWeight::black}, Row{-1, FontWeight::black},
          Row{std::numeric_limits<double>::quiet_NaN(), FontWeight::black}}) {
        MagazineTextLayer layer;
        layer.weight = row.weight;
        EXPECT_EQ(layer.fontWeight(), row.expected) << row.weight;
    }
}

TEST(MagazineTextLayerTest, MovedKeepsFractionsInsideTheCover)
{
    MagazineTextLayer layer;
    layer.x = 0.5;
    layer.y = 0.5;
    // The offset is divided by the cover size and added to the position: 0.5 + 100/400 = 0.75 and
    // 0.5 - 50/500 = 0.4. The original layer is not changed, so the calls below start from 0.5
    // again.
    MagazineTextLayer moved = layer.moved({100, -50}, {400, 500});
    EXPECT_DOUBLE_EQ(moved.x, 0.75);
    EXPECT_DOUBLE_EQ(moved.y, 0.4);
    EXPECT_EQ(moved.text, layer.text);

    // Unclamped, this would give 25.5 and -19.5. Each fraction is held between 0.02 and 0.98, so a
    // layer cannot leave the cover.
    MagazineTextLayer far = layer.moved({10000, -10000}, {400, 500});
    EXPECT_DOUBLE_EQ(far.x, 0.98);
    EXPECT_DOUBLE_EQ(far.y, 0.02);

    // With a width or height of zero there is nothing to divide by. The whole move is then
    // dropped, including the axis whose size is usable.
    EXPECT_EQ(layer.moved({100, 100}, {0, 500}), layer);
    EXPECT_EQ(layer.moved({100, 100}, {400, 0}), layer);
}

TEST(MagazineTextLayerTest, JsonHasTwelveRequiredKeys)
{
    // The values are matched to the members by position, so reordering the members of
    // MagazineTextLayer affects this list and the ones in the configuration tests.
    MagazineTextLayer layer{MagazineTextRole::badge,
                            QStringLiteral("特集\n慢生活"),
                            TextFontFamily::notoSansCJK,
                            0.022,
                            700,
                            0.82,
                            0.86,
                            0.18,
                            MagazineTextAlignment::center,
                            QStringLiteral("#111111"),
                            -4,
                            true};
    Json json = layer;
    EXPECT_EQ(json.size(), 12u);
    EXPECT_EQ(json["role"], "badge");
    EXPECT_EQ(json["alignment"], "center");
    EXPECT_EQ(json.get<MagazineTextLayer>(), layer);
    for (const char* key : {"role", "text", "isHidden", "rotation"}) {
        Json missing = json;
        missing.erase(key);
        EXPECT_THROW(missing.get<MagazineTextLayer>(), Json::exception) << key;
    }
    Json wrongType = json;
    // The number 1 does not pass for true.
    wrongType["isHidden"] = 1;
    EXPECT_THROW(wrongType.get<MagazineTextLayer>(), Json::exception);
}
