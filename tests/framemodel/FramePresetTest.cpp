/*
 * Pins the preset list, the text each preset is stored under and its English title. Raw values are
 * what JSON carries, and they often differ from the enumerator names, so changing one would stop
 * stored data from being read. Reading is strict: text that is not exactly a raw value gives no
 * preset, and in JSON it throws.
 */
#include "framemodel/FramePreset.h"

#include <gtest/gtest.h>

#include <set>

using namespace borealith::framemodel;
using borealith::platform::json::Json;

TEST(FramePresetTest, AllCasesAreInDeclarationOrderWithUniqueRawValues)
{
    ASSERT_EQ(kAllFramePresets.size(), 29u);
    EXPECT_EQ(kAllFramePresets.front(), FramePreset::original);
    EXPECT_EQ(kAllFramePresets.back(), FramePreset::blurBackdrop);
    std::set<QString> raws, titles;
    for (std::size_t i = 0; i < kAllFramePresets.size(); ++i) {
        // The enumerator values must run from 0 without gaps, so that a preset's number is also
        // its index in the list.
        EXPECT_EQ(int(kAllFramePresets[i]), int(i));
        raws.insert(rawValueOf(kAllFramePresets[i]));
        titles.insert(englishTitle(kAllFramePresets[i]));
        EXPECT_FALSE(englishTitle(kAllFramePresets[i]).isEmpty());
    }
    // A set drops duplicates, so a size of 29 shows that no two presets share a raw value.
    EXPECT_EQ(raws.size(), 29u);
    EXPECT_EQ(titles.size(), 29u);
}

TEST(FramePresetTest, RawValuesAndTitlesAreTheStoredOnes)
{
    struct Row {
        FramePreset preset;
        const char* raw;
        const char* title;
    };
    // A null title means that only the raw value is checked, in both directions.
    for (const Row& row :
         {Row{FramePreset::info, "strap", "Info Strip"}, Row{FramePreset::metadataBar, "lightroom", nullptr},
          Row{FramePreset::editorialNote, "tip", "Editorial Note"},
          Row{FramePreset::cinema, "cinema_scope", "Cinema Matte"}, Row{FramePreset::original, "no_frame", "Original"},
          Row{FramePreset::sequence, "sequence", "Continuous Sequence"},
          Row{FramePreset::poster, "poster", "Editorial Poster"},
          Row{FramePreset::darkroomTimestamp, "darkroom_timestamp", "Darkroom Time"},
          Row{FramePreset::double_, "two_line", "Double Line"}}) {
        EXPECT_EQ(rawValueOf(row.preset), QString::fromLatin1(row.raw));
        EXPECT_EQ(framePresetFromRawValue(QString::fromLatin1(row.raw)), row.preset);
        if (row.title) {
            EXPECT_EQ(englishTitle(row.preset), QString::fromLatin1(row.title));
        }
    }
}

TEST(FramePresetTest, ReadingIsExactAndCaseSensitive)
{
    // "info" and "filmEdge" are enumerator names; their raw values are "strap" and "film_edge".
    for (const char* text : {"info", "STRAP", "Strap", "", "filmEdge", " strap", "strap "})
        EXPECT_EQ(framePresetFromRawValue(QString::fromLatin1(text)), std::nullopt) << text;
}

TEST(FramePresetTest, JsonUsesRawValuesAndFailsOnUnknownText)
{
    EXPECT_EQ(Json(FramePreset::info), Json("strap"));
    EXPECT_EQ(Json("film_edge").get<FramePreset>(), FramePreset::filmEdge);
    for (const Json& bad : {Json("filmEdge"), Json("info"), Json(4), Json(nullptr), Json::array()})
        EXPECT_THROW(bad.get<FramePreset>(), Json::exception) << bad.dump();
}
