/*
 * Checks how "key=value" texts are applied to a frame configuration for one preset. A key may name
 * a field of the configuration or one of the preset's own options, and the type of that target
 * decides how the value is read. Settings take effect in order and stop at the first bad one,
 * which comes back as an error text naming it; no error means that all were applied.
 */
#include "FrameSettings.h"

#include <gtest/gtest.h>

using namespace borealith;
using bench::applyFrameSettings;
using framemodel::AspectRatioOption;
using framemodel::FrameConfiguration;
using framemodel::FramePreset;

namespace {

TEST(FrameSettingsTest, SetsConfigurationFieldsAndThePresetsOptionsByTheirOwnTypes)
{
    FrameConfiguration configuration;
    // The values are chosen to tempt a wrong reading: "42" looks like a number but goes to a text,
    // the position is a JSON object, and "a=b" holds a second '='.
    const auto error = applyFrameSettings(
        configuration, FramePreset::captionLine,
        {"ratio=custom", "customRatioWidth=8", "customRatioHeight=1", "showsLocation=true", "text=Hello", "fontSize=96",
         "signature=42", "textAlignment=left", "dateFormat=iso", "photoPosition={\"x\":0.5,\"y\":0}", "label=a=b"});
    ASSERT_FALSE(error) << error->toStdString();
    EXPECT_EQ(configuration.ratio, AspectRatioOption::custom);
    EXPECT_EQ(configuration.customRatioWidth, 8);
    EXPECT_EQ(configuration.customRatioHeight, 1);
    EXPECT_TRUE(configuration.showsLocation);
    EXPECT_EQ(configuration.signature, QStringLiteral("42")); // an optional text stays text
    EXPECT_EQ(configuration.dateFormat, framemodel::FrameDateFormat::iso);
    // The position is optional, so it is checked before it is dereferenced.
    ASSERT_TRUE(configuration.photoPosition);
    EXPECT_EQ(configuration.photoPosition->x, 0.5);
    const auto options = configuration.options(FramePreset::captionLine);
    EXPECT_EQ(options.text, QStringLiteral("Hello"));
    EXPECT_EQ(options.fontSize, 96);
    EXPECT_EQ(options.textAlignment, framemodel::PluginTextAlignment::left);
    EXPECT_EQ(options.label, QStringLiteral("a=b")); // only the first '=' separates
    // Everything not set keeps the preset's defaults.
    const auto defaults = framemodel::FrameTemplateOptions::defaults(FramePreset::captionLine);
    EXPECT_EQ(options.paddingBottom, defaults.paddingBottom);
    EXPECT_EQ(options.backgroundColor, defaults.backgroundColor);
    // Other presets' options are untouched.
    EXPECT_EQ(configuration.options(FramePreset::info), framemodel::FrameTemplateOptions::defaults(FramePreset::info));
}

TEST(FrameSettingsTest, OptionsGoOnTopOfTheOptionsAlreadyStored)
{
    FrameConfiguration configuration;
    // Stored options are the base, not the preset's defaults: a paddingTop of 123 must survive a
    // setting that touches paddingBottom alone.
    configuration.optionsByPreset[FramePreset::shotLine].paddingTop = 123;
    ASSERT_FALSE(applyFrameSettings(configuration, FramePreset::shotLine, {"paddingBottom=50"}));
    EXPECT_EQ(configuration.options(FramePreset::shotLine).paddingTop, 123);
    EXPECT_EQ(configuration.options(FramePreset::shotLine).paddingBottom, 50);
}

TEST(FrameSettingsTest, AnUnknownKeyOrABadValueIsAnErrorThatNamesIt)
{
    // A setting that must be refused and the text its error has to contain, mostly the key, or the
    // whole setting when the key is empty.
    struct Case {
        const char* setting;
        const char* named; // what the message must contain
    };
    // Some rows would pass a loose parser: "nan" reads as a floating-point number, 1.5 could be
    // cut to 1, and "yes" could count as true.
    const Case cases[] = {
        {"noSuchKey=1", "noSuchKey"},
        {"ratio=ninety", "ratio"},
        {"customRatioWidth=wide", "customRatioWidth"},
        {"customRatioWidth=nan", "customRatioWidth"},
        {"showsLocation=yes", "showsLocation"},
        {"fontSize=", "fontSize"},
        {"textAlignment=middle", "textAlignment"},
        {"filmEdgeFrameNumber=1.5", "filmEdgeFrameNumber"},
        {"photoPosition=centre", "photoPosition"},
        {"preset=border", "preset"}, // the preset comes from --preset alone
        {"optionsByPreset=[]", "optionsByPreset"},
        {"ratio", "ratio"}, // no '='
        {"=1", "=1"},
    };
    for (const Case& c : cases) {
        FrameConfiguration configuration;
        // A copy of the untouched values, since the configuration is changed in place.
        const FrameConfiguration before = configuration;
        // A good setting goes first. For the row "fontSize=" the same option is then set badly,
        // and the 80 must still be there.
        const auto error = applyFrameSettings(configuration, FramePreset::filmEdge, {"fontSize=80", c.setting});
        ASSERT_TRUE(error) << c.setting;
        EXPECT_TRUE(error->contains(QString::fromUtf8(c.named))) << error->toStdString();
        // The settings before the bad one stay applied; the bad one changes nothing.
        EXPECT_EQ(configuration.options(FramePreset::filmEdge).fontSize, 80) << c.setting;
        EXPECT_EQ(configuration.ratio, before.ratio) << c.setting;
        // NaN is unequal to everything, itself included, so a "nan" that slipped into the field
        // would fail here as well.
        EXPECT_EQ(configuration.customRatioWidth, before.customRatioWidth) << c.setting;
    }
}

} // namespace
