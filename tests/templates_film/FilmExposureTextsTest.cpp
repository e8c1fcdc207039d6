/*
 * Checks how exposure metadata is turned into text for the film templates. A table of shutter
 * spellings is run through the two shutter functions, then whole token sets are built from a view
 * and compared by key. Each token case starts from a fresh exposedView, so one case's change
 * cannot reach the next. The last test compares the result with the composition's own token
 * values, to show which tokens pass through unchanged.
 */
#include "templates/film/FilmExposureTexts.h"

#include "support/TemplateFixtures.h"

#include <functional>
#include <map>

#include <gtest/gtest.h>

using namespace borealith;
using namespace borealith::testing;
using framemodel::FramePreset;
using templates::filmBorderShutterText;
using templates::filmBorderTokenValues;
using templates::shutterWithoutUnit;

namespace {

// In the table below the two results differ for bulb alone, which the film border prints in
// capitals.
struct ShutterCase {
    const char* shutter;
    const char* withoutUnit; // the film's exposure row
    const char* border; // the film border's "SEC" token
};

// The unit word goes only at the end, with the space around it; "s" elsewhere stays.
const ShutterCase kShutters[] = {
    {"1/125 sec", "1/125", "1/125"},
    {"1/250s", "1/250", "1/250"},
    {"1/250", "1/250", "1/250"},
    {"30s", "30", "30"},
    {"0.5 Seconds", "0.5", "0.5"},
    {"1 second", "1", "1"},
    {"2 sec.", "2", "2"},
    {"1/3 sec.", "1/3", "1/3"},
    {"1/125 SEC", "1/125", "1/125"},
    {"30\u79d2", "30", "30"},
    {"  1/60  s  ", "1/60", "1/60"},
    {"1/4000", "1/4000", "1/4000"},
    {"bulb", "bulb", "BULB"},
    {"s", "", ""},
    {" sec", "", ""},
    {"", "", ""},
};

TEST(FilmExposureTextsTest, ShutterUnitIsRemovedFromTheEndOnly)
{
    for (const ShutterCase& c : kShutters) {
        SCOPED_TRACE(c.shutter);
        // UTF-8, because one row ends in a CJK unit character; read as Latin-1, its bytes would
        // become three separate characters and no unit would be found.
        const QString shutter = QString::fromUtf8(c.shutter);
        EXPECT_EQ(shutterWithoutUnit(shutter), QString::fromUtf8(c.withoutUnit));
        EXPECT_EQ(filmBorderShutterText(shutter), QString::fromUtf8(c.border));
    }
}

// A text of nothing but " sec" and "s" prints nothing even where the unit expression would leave
// a letter behind.
TEST(FilmExposureTextsTest, BorderShutterOfUnitsAloneIsEmpty)
{
    for (const char* shutter : {"ss", "s sec", " sec sec"}) {
        SCOPED_TRACE(shutter);
        EXPECT_TRUE(filmBorderShutterText(QString::fromLatin1(shutter)).isEmpty());
    }
}

composition::FrameCompositionView exposedView()
{
    auto view = templateComposition(FramePreset::filmBorder);
    auto& m = view.photo.metadata;
    m.iso = 400;
    m.aperture = 2.8;
    m.shutter = QStringLiteral("1/125 sec");
    m.focalLength = 35;
    m.lens = QStringLiteral("XF23mmF2 R WR");
    view.configuration.showsExposure = true;
    view.configuration.showsLensModel = true;
    return view;
}

struct TokenCase {
    const char* name;
    std::function<void(composition::FrameCompositionView&)> change;
    // Tokens left out of this map are not compared, so a case lists just the ones it is about.
    std::map<QString, QString> expected;
};

TEST(FilmExposureTextsTest, BorderTokenValues)
{
    const TokenCase cases[] = {
        {"Defaults",
         [](auto&) {},
         {{"ISO", "ISO 400"}, {"SEC", "1/125"}, {"F", "F2.8"}, {"MM", "35MM"}, {"LENS", "XF23mmF2 R WR"}}},
        {"WholeApertureAndFractionalFocalLength",
         [](auto& v) {
             // A whole aperture loses its decimals, 4.0 giving F4, while a focal length of 23.5
             // keeps its fraction.
             v.photo.metadata.aperture = 4.0;
             v.photo.metadata.focalLength = 23.5;
         },
         {{"F", "F4"}, {"MM", "23.5MM"}}},
        {"MissingExposure",
         [](auto& v) {
             auto& m = v.photo.metadata;
             m.iso.reset();
             m.aperture.reset();
             m.shutter.reset();
             m.focalLength.reset();
         },
         {{"ISO", ""}, {"SEC", ""}, {"F", ""}, {"MM", ""}}},
        {"ShutterOfUnitOnly", [](auto& v) { v.photo.metadata.shutter = QStringLiteral("s"); }, {{"SEC", ""}}},
        {"OverridesWin",
         [](auto& v) {
             // Overrides go through the same formatting as recorded values: 1600 gains the ISO
             // prefix and 2 Seconds loses its unit.
             v.configuration.metadataOverrides.iso = QStringLiteral("1600");
             v.configuration.metadataOverrides.shutter = QStringLiteral("2 Seconds");
         },
         {{"ISO", "ISO 1600"}, {"SEC", "2"}}},
        {"ExposureOff",
         [](auto& v) { v.configuration.showsExposure = false; },
         {{"ISO", ""}, {"SEC", ""}, {"F", ""}, {"MM", ""}, {"LENS", "XF23mmF2 R WR"}}},
        {"LensOff", [](auto& v) { v.configuration.showsLensModel = false; }, {{"LENS", ""}, {"ISO", "ISO 400"}}},
    };
    for (const TokenCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto view = exposedView();
        c.change(view);
        const auto values = filmBorderTokenValues(view);
        // The count and the names together fix the key set: a token with nothing to show stays in
        // the map as an empty string and is not dropped.
        EXPECT_EQ(values.size(), 8);
        for (const char* key : {"MAKER", "BODY", "LENS", "ISO", "MM", "F", "SEC", "TAKEN_AT"})
            EXPECT_TRUE(values.contains(QString::fromLatin1(key))) << key;
        // A lookup by value() gives an empty string for an absent key as well, so the contains
        // check above is what tells a missing token from an empty one.
        for (const auto& [key, value] : c.expected) EXPECT_EQ(values.value(key), value) << key.toStdString();
    }
}

TEST(FilmExposureTextsTest, BorderTokenValuesKeepTheCompositionsOtherTokens)
{
    auto view = exposedView();
    const auto base = view.metadataTokenValues();
    const auto values = filmBorderTokenValues(view);
    for (const char* key : {"MAKER", "BODY", "LENS", "TAKEN_AT"})
        EXPECT_EQ(values.value(QString::fromLatin1(key)), base.value(QString::fromLatin1(key))) << key;
    // Two empty strings would compare equal above, so at least the body has to hold text.
    EXPECT_FALSE(values.value(QStringLiteral("BODY")).isEmpty());
}

} // namespace
