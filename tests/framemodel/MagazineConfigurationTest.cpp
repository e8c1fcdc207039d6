/*
 * Exercises MagazineConfiguration, which keeps one list of text layers per template in
 * layersByTemplate, while templ names the template in use. Selecting, removing, resetting and
 * changing fonts are checked on the list of that current template. A template without an entry
 * falls back to defaultLayers(), whereas an entry with an empty list means that there are no
 * layers. The JSON test then checks that the whole state survives a round trip and that malformed
 * layer tables are refused.
 */
#include "framemodel/MagazineConfiguration.h"

#include <gtest/gtest.h>

#include <set>

using namespace borealith::framemodel;
using borealith::platform::json::Json;

namespace {

// Returns a reference into the vector it is given. Callers here pass a temporary, so they must
// read the member they want within the same expression; a stored reference would dangle.
const MagazineTextLayer& layerOf(const std::vector<MagazineTextLayer>& layers, MagazineTextRole role)
{
    for (const auto& layer : layers)
        if (layer.role == role) return layer;
    // A missing role ends the test with an exception, so no comparison runs against a made-up
    // layer.
    throw std::runtime_error("no such layer");
}

} // namespace

TEST(MagazineConfigurationTest, DefaultLayersAreSevenPerTemplateInRoleOrder)
{
    int rotated = 0;
    std::set<QString> mastheads;
    for (MagazineTemplate t : allCasesOf<MagazineTemplate>()) {
        auto layers = MagazineConfiguration::defaultLayers(t);
        ASSERT_EQ(layers.size(), 7u);
        for (std::size_t i = 0; i < layers.size(); ++i) {
            // The position in the list equals the position of the role in the enum. Later tests
            // depend on this when they use a fixed index, such as 6 for the badge or 4 for the
            // issue.
            EXPECT_EQ(layers[i].role, allCasesOf<MagazineTextRole>()[i]);
            EXPECT_FALSE(layers[i].isHidden);
            EXPECT_FALSE(layers[i].text.isEmpty());
            // A hash sign plus six digits gives the length of 7.
            EXPECT_TRUE(layers[i].colorHex.startsWith('#') && layers[i].colorHex.size() == 7);
            rotated += layers[i].rotation != 0;
        }
        mastheads.insert(layers[0].text);
    }
    // The bool from each layer adds 0 or 1, so exactly one default layer in all the templates is
    // rotated. The next check but one shows which: the title of typeFrame, at -4.
    EXPECT_EQ(rotated, 1);
    // The set drops duplicates, so 12 entries mean that no two templates share a masthead text.
    EXPECT_EQ(mastheads.size(), 12u);
    EXPECT_EQ(
        layerOf(MagazineConfiguration::defaultLayers(MagazineTemplate::typeFrame), MagazineTextRole::title).rotation,
        -4);

    // Spot checks against the table: first, a middle and the last row.
    EXPECT_EQ(MagazineConfiguration::defaultLayers(MagazineTemplate::pastoralNotes)[0],
              (MagazineTextLayer{MagazineTextRole::masthead, "PASTORAL", TextFontFamily::barlowBlack, 0.115, 800, 0.36,
                                 0.12, 0.64, MagazineTextAlignment::leading, "#F4C400", 0, false}));
    EXPECT_EQ(layerOf(MagazineConfiguration::defaultLayers(MagazineTemplate::dailyLife), MagazineTextRole::title).text,
              QStringLiteral("わが家の\nベストルーティン"));
    EXPECT_EQ(MagazineConfiguration::defaultLayers(MagazineTemplate::photoJournal)[6],
              (MagazineTextLayer{MagazineTextRole::badge, "06", TextFontFamily::systemMono, 0.029, 700, 0.84, 0.9, 0.13,
                                 MagazineTextAlignment::center, "#111111", 0, false}));
}

TEST(MagazineConfigurationTest, NewConfigurationHasEveryTemplateAndSelectsTheTitle)
{
    MagazineConfiguration config(MagazineTemplate::moderne, MagazineOutputRatio::square);
    EXPECT_EQ(config, MagazineConfiguration(MagazineTemplate::moderne, MagazineOutputRatio::square));
    EXPECT_NE(config, MagazineConfiguration(MagazineTemplate::moderne, MagazineOutputRatio::a4));
    // The constructor fills in the lists of all the templates, not just that of the chosen one.
    EXPECT_EQ(config.layersByTemplate.size(), 12u);
    EXPECT_FALSE(config.photoPosition.has_value());
    EXPECT_FALSE(config.photoScale.has_value());
    ASSERT_TRUE(config.selectedLayer().has_value());
    // A new configuration selects the title role, so this is the title text of moderne and not the
    // masthead, which comes first in the list.
    EXPECT_EQ(config.selectedLayer()->text, QStringLiteral("日常风景，也可以成为经典。"));
}

TEST(MagazineConfigurationTest, SelectedLayerFallsBackToTheFirst)
{
    MagazineConfiguration config;
    // Leaves only the issue layer in the list while the title is still the selected role. With no
    // match, the first remaining layer is returned.
    config.layersByTemplate[config.templ] = {MagazineConfiguration::defaultLayers(config.templ)[4]};
    EXPECT_EQ(config.selectedLayer()->role, MagazineTextRole::issue);
    // A stored empty list is respected: there is nothing to select, and the defaults are not
    // brought back.
    config.layersByTemplate[config.templ].clear();
    EXPECT_FALSE(config.selectedLayer().has_value());
    config.layersByTemplate.erase(config.templ); // no entry: the defaults
    EXPECT_EQ(config.selectedLayer()->role, MagazineTextRole::title);
}

TEST(MagazineConfigurationTest, RemoveHidesAndResetRestores)
{
    MagazineConfiguration config;
    auto layers = config.currentLayers();
    // The changed text tells hiding from resetting: it has to survive removeLayer() and be gone
    // after resetLayer().
    layers[6].text = QStringLiteral("edited");
    config.layersByTemplate[config.templ] = layers;
    config.removeLayer(MagazineTextRole::badge);
    // Removal only sets isHidden. The layer keeps its place, so the list still has 7 entries and
    // the indexes stay valid.
    ASSERT_EQ(config.currentLayers().size(), 7u);
    EXPECT_TRUE(config.currentLayers()[6].isHidden);
    EXPECT_EQ(config.currentLayers()[6].text, QStringLiteral("edited"));
    config.resetLayer(MagazineTextRole::badge);
    EXPECT_FALSE(config.currentLayers()[6].isHidden);
    // A reset restores the whole default layer, text included, and does not just make it visible
    // again.
    EXPECT_EQ(config.currentLayers()[6], MagazineConfiguration::defaultLayers(config.templ)[6]);

    // A stored list that lacks the role (read from a draft with fewer layers) is left alone.
    config.layersByTemplate[config.templ] = {layers[0]};
    MagazineConfiguration before = config;
    config.resetLayer(MagazineTextRole::badge);
    config.removeLayer(MagazineTextRole::badge);
    EXPECT_EQ(config, before);
}

TEST(MagazineConfigurationTest, ApplyFontPairSplitsDisplayAndTextRoles)
{
    struct Row {
        MagazineFontPair pair;
        TextFontFamily display, text;
    };
    // journal has two different fonts, so mixing up the display and text groups would show.
    // quietCJK uses one font for both groups.
    for (const Row& row : {Row{MagazineFontPair::journal, TextFontFamily::systemSerif, TextFontFamily::systemSlab},
                           Row{MagazineFontPair::quietCJK, TextFontFamily::notoSansCJK, TextFontFamily::notoSansCJK}}) {
        MagazineConfiguration config(MagazineTemplate::table);
        config.applyFontPair(row.pair);
        for (const auto& layer : config.currentLayers()) {
            // Masthead and title take the display font; the other five roles take the text font.
            bool display = layer.role == MagazineTextRole::masthead || layer.role == MagazineTextRole::title;
            EXPECT_EQ(layer.font, display ? row.display : row.text);
        }
        // Only the font changes; the words of a layer stay as they were.
        EXPECT_EQ(config.currentLayers()[2].text,
                  MagazineConfiguration::defaultLayers(MagazineTemplate::table)[2].text);
    }
}

TEST(MagazineConfigurationTest, JsonRoundTripAndStrictReading)
{
    MagazineConfiguration config(MagazineTemplate::wander, MagazineOutputRatio::story916);
    config.photoPosition = FramePhotoPosition{0.25, -1};
    config.photoScale = 2.5;
    config.selectedRole = MagazineTextRole::badge;
    // A hidden layer has to come back hidden, so the round trip covers changed layers and not just
    // defaults.
    config.removeLayer(MagazineTextRole::eyebrow);
    Json json = config;
    ASSERT_TRUE(json["layersByTemplate"].is_array());
    // The table is written as one flat array in which each template name is followed by its list
    // of layers: 12 templates times 2 gives 24 elements.
    EXPECT_EQ(json["layersByTemplate"].size(), 24u);
    EXPECT_EQ(json.get<MagazineConfiguration>(), config);

    MagazineConfiguration plain;
    Json plainJson = plain;
    EXPECT_FALSE(plainJson.contains("photoPosition"));
    EXPECT_FALSE(plainJson.contains("photoScale"));
    EXPECT_EQ(plainJson.get<MagazineConfiguration>(), plain);
    // Null is read like a missing key and leaves the scale unset.
    plainJson["photoScale"] = nullptr;
    EXPECT_FALSE(plainJson.get<MagazineConfiguration>().photoScale.has_value());

    // A configuration read with only some templates keeps exactly those entries.
    Json partial = plainJson;
    partial["layersByTemplate"] =
        Json::array({"moderne", Json(MagazineConfiguration::defaultLayers(MagazineTemplate::moderne))});
    // Decoding adds no default lists for the other 11 templates. They stay missing, and the
    // fallback to the defaults happens on access, as with the erased entry in the selection test.
    EXPECT_EQ(partial.get<MagazineConfiguration>().layersByTemplate.size(), 1u);

    // Each of the four documents breaks one rule: an object where the flat array is expected, a
    // template name in the wrong letter case, a name with no list after it, and a required key
    // that is absent.
    Json objectForm = plainJson;
    objectForm["layersByTemplate"] = Json::object({{"moderne", Json::array()}});
    Json unknownTemplate = plainJson;
    unknownTemplate["layersByTemplate"] = Json::array({"Moderne", Json::array()});
    Json oddLength = plainJson;
    oddLength["layersByTemplate"] = Json::array({"moderne"});
    Json missingRole = plainJson;
    missingRole.erase("selectedRole");
    for (const Json& bad : {objectForm, unknownTemplate, oddLength, missingRole})
        EXPECT_THROW(bad.get<MagazineConfiguration>(), Json::exception) << bad.dump().substr(0, 80);
}
