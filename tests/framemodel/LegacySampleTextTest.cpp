/*
 * Checks that clearLegacySampleText() edits the options in place only where a field's text is
 * exactly an old sample of the given preset, and leaves other text alone.
 */
#include "framemodel/LegacySampleText.h"

#include <gtest/gtest.h>

using namespace borealith::framemodel;

TEST(LegacySampleTextTest, ReplacesOnlyExactOldSamplesOfTheirPreset)
{
    FrameTemplateOptions poster;
    poster.text1 = QStringLiteral("2026.06.19");
    poster.text2 = QStringLiteral("Quiet Light");
    poster.text3 = QStringLiteral("My own words");
    clearLegacySampleText(poster, FramePreset::poster);
    // Not every sample is simply emptied: the sample date becomes the {TAKEN_AT} placeholder,
    // while the sample title in text2 becomes an empty string.
    EXPECT_EQ(poster.text1, QStringLiteral("{TAKEN_AT}"));
    EXPECT_EQ(poster.text2, QString());
    EXPECT_EQ(poster.text3, QStringLiteral("My own words"));

    FrameTemplateOptions caption;
    caption.text = QStringLiteral("A quiet moment in natural light.");
    clearLegacySampleText(caption, FramePreset::captionLine);
    EXPECT_EQ(caption.text, QStringLiteral("A quiet moment in natural light.")); // full stop added: not the sample

    FrameTemplateOptions lunar;
    lunar.label = QStringLiteral("L—026");
    // Copied before the first call, so both records start with the same label and only the preset
    // passed in differs.
    FrameTemplateOptions other = lunar;
    clearLegacySampleText(lunar, FramePreset::lunarSilver);
    EXPECT_EQ(lunar.label, QString());
    clearLegacySampleText(other, FramePreset::nightSky); // another preset's sample is left alone
    EXPECT_EQ(other.label, QStringLiteral("L—026"));

    FrameTemplateOptions untouched;
    untouched.label = QStringLiteral("@photographer");
    FrameTemplateOptions copy = untouched;
    clearLegacySampleText(untouched, FramePreset::border);
    // Comparing whole records shows that no other field was touched either.
    EXPECT_EQ(untouched, copy);
}
