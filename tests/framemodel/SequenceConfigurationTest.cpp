/*
 * Pins down the sequence settings as a value: how they are written to JSON and read back, and what
 * they answer when asked about a single card. Encoding and decoding are checked as a pair, first
 * on the defaults and then on a value with each field changed, after which damaged documents must
 * be refused. The remaining tests set fields directly and call the per-card queries, where the
 * card count, the output mode and the fit mode decide the answer. Each test builds its own
 * configuration, so they share no state and can run in any order.
 */
#include "framemodel/SequenceConfiguration.h"

#include <gtest/gtest.h>

using namespace borealith::framemodel;
using borealith::platform::json::Json;

TEST(SequenceConfigurationTest, DefaultEncodesAllNineKeysAndReadsBack)
{
    SequenceConfiguration config;
    Json json = config;
    // The whole document is compared, so a new, renamed or lost key fails here. pieceCount is a
    // JSON number while the other choices are text, and captions has four entries although the
    // default has three cards.
    EXPECT_EQ(json, Json::parse(R"({"outputMode":"single","direction":"horizontal","pieceCount":3,"fitMode":"fill",
        "cardRatio":"portrait45","frameMode":"continuous","metadataPlacement":"last","cropPosition":{"x":0,"y":0},
        "captions":["","","",""]})"));
    EXPECT_EQ(json.get<SequenceConfiguration>(), config);

    // Each of the nine fields is moved off its default. A field left out of the encoding or the
    // decoding would come back as its default and break the comparison.
    SequenceConfiguration edited;
    edited.outputMode = SequenceOutputMode::sequence;
    edited.direction = SequenceDirection::vertical;
    edited.pieceCount = SequencePieceCount::four;
    edited.fitMode = SequenceFitMode::fullImage;
    edited.cardRatio = SequenceCardRatio::portrait34;
    edited.frameMode = SequenceFrameMode::independent;
    edited.metadataPlacement = SequenceMetadataPlacement::every;
    edited.cropPosition = {-0.5, 1};
    edited.captions = {"one", "two"};
    EXPECT_EQ(Json(edited).get<SequenceConfiguration>(), edited);
    EXPECT_EQ(Json(edited)["pieceCount"], 4);
}

TEST(SequenceConfigurationTest, DecodingIsStrict)
{
    // Each bad document is a copy of this valid one with a single change, so a refusal can only
    // come from that change.
    const Json good = SequenceConfiguration();
    std::vector<Json> bad;
    // All nine keys are required: a missing one must throw and not quietly fall back to the
    // default.
    for (const char* key : {"outputMode", "direction", "pieceCount", "fitMode", "cardRatio", "frameMode",
                            "metadataPlacement", "cropPosition", "captions"}) {
        Json missing = good;
        missing.erase(key);
        bad.push_back(missing);
    }
    // Near misses: a count with no card layout, the right digit as text, an unknown mode, a
    // position without y, a number where a caption belongs, and a choice that differs only in its
    // capital letter.
    for (const auto& [key, value] :
         std::initializer_list<std::pair<const char*, Json>>{{"pieceCount", 5},
                                                             {"pieceCount", "3"},
                                                             {"fitMode", "fit"},
                                                             {"cropPosition", Json{{"x", 0}}},
                                                             {"captions", Json::array({1})},
                                                             {"direction", "Horizontal"}}) {
        Json changed = good;
        changed[key] = value;
        bad.push_back(changed);
    }
    // The base exception type is expected because a missing key and a value of the wrong type may
    // raise different kinds. The dump tells which document was accepted.
    for (const Json& json : bad) EXPECT_THROW(json.get<SequenceConfiguration>(), Json::exception) << json.dump();

    // Strictness covers the known keys only. An unknown key is ignored, so the result equals the
    // defaults.
    Json extra = good;
    extra["somethingElse"] = true;
    EXPECT_EQ(extra.get<SequenceConfiguration>(), SequenceConfiguration());
}

TEST(SequenceConfigurationTest, CaptionsAreTrimmedAndBounded)
{
    SequenceConfiguration config;
    // Entry 0 is blank and trims to nothing, and entry 1 loses its spaces and line breaks. Indexes
    // -1 and 3 lie outside the three default cards and give an empty text, not a failure.
    config.captions = {"   ", " \n word \n", "x"};
    EXPECT_EQ(config.caption(-1), QString());
    EXPECT_EQ(config.caption(0), QString());
    EXPECT_EQ(config.caption(1), QStringLiteral("word"));
    EXPECT_EQ(config.caption(3), QString());

    // A caption beyond the card count is stored and compared, though not shown.
    SequenceConfiguration a, b;
    b.captions[3] = QStringLiteral("hidden");
    EXPECT_NE(a, b);
}

TEST(SequenceConfigurationTest, MetadataPlacement)
{
    SequenceConfiguration config;
    config.metadataPlacement = SequenceMetadataPlacement::hidden;
    // With single output neither the placement nor the index counts, so even -1 and 7 answer true.
    for (int i : {-1, 0, 2, 7}) EXPECT_TRUE(config.showsMetadata(i)); // single output always shows

    config.outputMode = SequenceOutputMode::sequence;
    struct Row {
        SequenceMetadataPlacement placement;
        SequencePieceCount count;
        std::vector<bool> shown; // indexes 0…3
    };
    // The placement "last" follows the card count: index 3 with four cards, index 2 with three.
    // The placement "every" answers true for index 3 even with three cards, so the query does not
    // check that the card exists.
    for (const Row& row :
         {Row{SequenceMetadataPlacement::last, SequencePieceCount::four, {false, false, false, true}},
          Row{SequenceMetadataPlacement::last, SequencePieceCount::three, {false, false, true, false}},
          Row{SequenceMetadataPlacement::first, SequencePieceCount::three, {true, false, false, false}},
          Row{SequenceMetadataPlacement::every, SequencePieceCount::three, {true, true, true, true}},
          Row{SequenceMetadataPlacement::hidden, SequencePieceCount::four, {false, false, false, false}}}) {
        config.metadataPlacement = row.placement;
        config.pieceCount = row.count;
        for (int i = 0; i < 4; ++i) EXPECT_EQ(config.showsMetadata(i), row.shown[i]) << int(row.placement) << " " << i;
    }
}

TEST(SequenceConfigurationTest, CardAspectRatio)
{
    SequenceConfiguration config;
    config.cardRatio = SequenceCardRatio::portrait34;
    // In fill mode the card keeps its chosen shape, 3 / 4 = 0.75, whatever the photo's ratio.
    EXPECT_DOUBLE_EQ(config.cardAspectRatio(1.5), 0.75);
    EXPECT_DOUBLE_EQ(config.cardAspectRatio(0.2), 0.75);
    config.fitMode = SequenceFitMode::fullImage;
    // With the full image the cards divide the photo itself: 1.5 / 3 = 0.5 for three cards side by
    // side. A photo ratio of 0 is raised to 0.01 first, so the result stays above zero.
    EXPECT_DOUBLE_EQ(config.cardAspectRatio(1.5), 0.5);
    EXPECT_DOUBLE_EQ(config.cardAspectRatio(0), 0.01 / 3);
    config.direction = SequenceDirection::vertical;
    // Stacked cards keep the full width and a third of the height, so the ratio is multiplied: 1.5
    // * 3 = 4.5.
    EXPECT_DOUBLE_EQ(config.cardAspectRatio(1.5), 4.5);
}
