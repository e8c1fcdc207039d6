/*
 * Pins the default options of each frame preset in two ways. The first test turns a preset's
 * defaults and a plain record into JSON and compares the set of keys that differ with a table, so
 * a field changed by mistake fails just like one that was forgotten. The second test checks
 * selected values, including the difference between an optional field that is unset and one that
 * holds an empty or false value.
 */
#include "framemodel/FrameTemplateOptions.h"

#include <gtest/gtest.h>

#include <set>

using namespace borealith::framemodel;
using borealith::platform::json::Json;

namespace {

// The JSON keys whose values differ from the initial record (keys added count as differing).
std::set<std::string> changedKeys(const FrameTemplateOptions& options)
{
    Json initial = FrameTemplateOptions{};
    Json current = options;
    std::set<std::string> keys;
    // The lookup runs only for keys the plain record has; an optional field that appears only once
    // it is set is caught by the first half of the condition.
    for (const auto& [key, value] : current.items())
        if (!initial.contains(key) || initial[key] != value) keys.insert(key);
    return keys;
}

using Keys = std::set<std::string>;
// Most rows change all four sides, so they add their own keys to this set. Rows that change only
// some sides name them one by one.
const Keys kPaddings{"paddingTop", "paddingBottom", "paddingLeft", "paddingRight"};

// Gives the union of both sets. The left one is taken by value, so the shared padding set stays as
// it is, and a key found in both counts once.
Keys operator+(Keys a, const Keys& b)
{
    a.insert(b.begin(), b.end());
    return a;
}

} // namespace

TEST(FrameTemplateOptionDefaultsTest, EachPresetChangesExactlyItsTableFields)
{
    struct Row {
        FramePreset preset;
        Keys changed;
    };
    // A key belongs in a row when the preset's value differs from the plain record, not whenever
    // the preset assigns it. The poster row therefore has no paddingRight: its value is 0, the
    // same as in the plain record.
    const std::vector<Row> rows{
        {FramePreset::original, {}},
        {FramePreset::border, kPaddings},
        {FramePreset::sequence, kPaddings},
        {FramePreset::galleryLabel, kPaddings},
        {FramePreset::info, {"template1", "template2", "template3", "template4"}},
        {FramePreset::single, kPaddings + Keys{"topLabel", "template"}},
        {FramePreset::double_, kPaddings + Keys{"topLabel", "template1", "template2"}},
        {FramePreset::shotLine, {"shotOnLabel"}},
        {FramePreset::shotStack, kPaddings + Keys{"topLabel"}},
        {FramePreset::film, {"backgroundColor", "textColor", "fontFamily", "fontSize"}},
        {FramePreset::filmGlow, {"backgroundColor", "textColor", "fontFamily", "fontSize"}},
        {FramePreset::filmBorder,
         {"paddingBottom", "backgroundColor", "textColor", "fontFamily", "fontWeight", "fontSize", "divider",
          "template1", "template2", "template3"}},
        {FramePreset::dataBar, {"paddingBottom", "backgroundColor", "textColor", "fontWeight"}},
        {FramePreset::metadataBar, kPaddings + Keys{"backgroundColor", "textColor", "fontSize"}},
        {FramePreset::captionLine, kPaddings + Keys{"paddingInside"}},
        {FramePreset::captionStack, kPaddings + Keys{"paddingInside"}},
        {FramePreset::poster, {"paddingTop", "paddingBottom", "paddingLeft", "text1"}},
        {FramePreset::editorialNote, {"paddingTop", "paddingBottom"}},
        {FramePreset::cinema, {}},
        {FramePreset::filmRecord,
         kPaddings +
             Keys{"backgroundColor", "fontWeight", "fontSize", "template1", "template2", "margin", "detailSize"}},
        {FramePreset::nightSky, kPaddings + Keys{"backgroundColor", "textColor", "fontWeight", "fontSize", "topLabel"}},
        {FramePreset::lunarSilver,
         kPaddings + Keys{"backgroundColor", "textColor", "fontWeight", "fontSize", "topLabel"}},
        {FramePreset::nocturne, kPaddings + Keys{"backgroundColor", "textColor", "fontWeight", "fontSize"}},
        {FramePreset::darkroomTimestamp,
         {"backgroundColor", "textColor", "glowColor", "fontFamily", "fontWeight", "fontSize", "detailSize", "glowSize",
          "darkroomTimestampX", "darkroomTimestampY", "darkroomShowsShutter", "darkroomShowsAperture"}},
        {FramePreset::filmEdge,
         {"backgroundColor", "label", "filmEdgeFormat", "filmEdgeFilm", "filmEdgeStock", "filmEdgeBacklight",
          "filmEdgeGlow"}},
        {FramePreset::overlayMark,
         {"backgroundColor", "textColor", "fontFamily", "fontWeight", "fontSize", "secondaryTextFontWeight", "divider",
          "template1", "template2", "margin", "detailSize", "shadowSize", "overlayPositionY", "overlayShowsLogo"}},
        {FramePreset::exhibitCaption,
         kPaddings +
             Keys{"backgroundColor", "fontFamily", "fontWeight", "fontSize", "divider", "margin",
                  "exhibitHairlineWidth", "exhibitHairlineColor", "exhibitCaptionPosition"}},
        {FramePreset::slideMount,
         {"backgroundColor", "textColor", "fontFamily", "fontWeight", "label", "text2", "backdropStyle", "backdropBlur",
          "backdropDim", "slideShowsMarkings", "slideSquareWindow", "slideMountScale"}},
        {FramePreset::blurBackdrop,
         kPaddings +
             Keys{"backgroundColor", "textColor", "fontWeight", "fontSize", "secondaryTextFontWeight", "divider",
                  "template1", "template2", "margin", "detailSize", "shadowSize", "overlayShowsLogo", "backdropStyle",
                  "backdropBlur", "backdropDim", "blurCornerRadius"}},
    };
    // A new preset needs a row here, even an empty one, before the loop is allowed to run.
    ASSERT_EQ(rows.size(), kAllFramePresets.size());
    for (const Row& row : rows) {
        // Names the preset in a failure message, since the loop checks them all with the same two
        // lines.
        SCOPED_TRACE(rawValueOf(row.preset).toStdString());
        EXPECT_EQ(changedKeys(FrameTemplateOptions::defaults(row.preset)), row.changed);
        // Two calls must give equal records, so the defaults may not depend on anything that
        // changes between calls.
        EXPECT_EQ(FrameTemplateOptions::defaults(row.preset), FrameTemplateOptions::defaults(row.preset));
    }
}

TEST(FrameTemplateOptionDefaultsTest, SampleValues)
{
    using P = FramePreset;
    // These two presets have empty rows in the table above, so their whole record must equal the
    // plain one.
    EXPECT_EQ(FrameTemplateOptions::defaults(P::original), FrameTemplateOptions{});
    EXPECT_EQ(FrameTemplateOptions::defaults(P::cinema), FrameTemplateOptions{});

    auto record = FrameTemplateOptions::defaults(P::filmRecord);
    // The upper case matters. The plain record holds white in lower case, so the same colour still
    // counts as a changed backgroundColor in the table rows of this preset and of the exhibit
    // caption.
    EXPECT_EQ(record.backgroundColor, QStringLiteral("#FFFFFF"));
    EXPECT_EQ(record.paddingTop, 964);
    EXPECT_EQ(record.paddingLeft, 88);
    record.backgroundColor = QStringLiteral("#ffffff");
    // Records compare their colours as text, so a change of case alone makes them unequal, unlike
    // the comparison used for paper swatches.
    EXPECT_NE(record, FrameTemplateOptions::defaults(P::filmRecord));
    EXPECT_EQ(FrameTemplateOptions::defaults(P::exhibitCaption).backgroundColor, QStringLiteral("#FFFFFF"));

    for (FramePreset preset : kAllFramePresets) {
        auto shotOn = FrameTemplateOptions::defaults(preset).shotOnLabel;
        // Only this preset sets the label, and it sets it to empty text. Empty and unset are
        // different states: the empty text adds the key to the JSON, which is why the table lists
        // shotOnLabel for it.
        if (preset == P::shotLine) {
            ASSERT_TRUE(shotOn.has_value());
            EXPECT_TRUE(shotOn->isEmpty());
        } else {
            EXPECT_EQ(shotOn, std::nullopt);
        }
    }

    auto edge = FrameTemplateOptions::defaults(P::filmEdge);
    // The label is derived from the film, so the two defaults have to be changed together.
    EXPECT_EQ(edge.label, defaultEdgeText(FilmEdgeFilm::kodakPortra400));
    EXPECT_EQ(edge.filmEdgeFormat, FilmEdgeFormat::f135);
    EXPECT_EQ(edge.filmEdgeFilm, FilmEdgeFilm::kodakPortra400);
    EXPECT_EQ(edge.filmEdgeStock, FilmEdgeStock::colorNegative);
    EXPECT_EQ(edge.filmEdgeBacklight, FilmEdgeBacklight::white);
    EXPECT_EQ(edge.filmEdgeGlow, 0.35);
    // Left unset and not false, so the key is missing from this preset's table row.
    EXPECT_EQ(edge.filmEdgeShowsBackground, std::nullopt);

    auto darkroom = FrameTemplateOptions::defaults(P::darkroomTimestamp);
    EXPECT_EQ(darkroom.fontFamily, PluginFontFamily::digital7);
    EXPECT_EQ(darkroom.darkroomTimestampY, 0.17);
    // Shutter is explicitly off while the time below is unset; the table lists the first as
    // changed and not the second.
    EXPECT_EQ(darkroom.darkroomShowsShutter, false);
    EXPECT_EQ(darkroom.darkroomShowsTime, std::nullopt);

    // The divider is made of spaces and must not be trimmed to nothing.
    EXPECT_EQ(FrameTemplateOptions::defaults(P::filmBorder).divider, QStringLiteral("    "));
    // Defaults keep the placeholders in braces as they are; no photo data is filled in at this
    // stage.
    EXPECT_EQ(FrameTemplateOptions::defaults(P::info).template1, QStringLiteral("{ISO} · {MM} · {F} · {SEC}"));
    EXPECT_EQ(FrameTemplateOptions::defaults(P::blurBackdrop).template2,
              QStringLiteral("{MM} {F} {SEC} {ISO} | {TAKEN_AT}"));
    EXPECT_EQ(FrameTemplateOptions::defaults(P::slideMount).backdropStyle, FrameBackdropStyle::blurredPhoto);
    EXPECT_EQ(FrameTemplateOptions::defaults(P::exhibitCaption).fontFamily, PluginFontFamily::spaceMono);
    EXPECT_EQ(FrameTemplateOptions::defaults(P::overlayMark).fontFamily, PluginFontFamily::figtree);
    EXPECT_EQ(FrameTemplateOptions::defaults(P::poster).paddingRight, 0);
    EXPECT_EQ(FrameTemplateOptions::defaults(P::poster).text1, QStringLiteral("{TAKEN_AT}"));
}
