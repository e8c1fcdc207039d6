/*
 * Covers how a composition turns stored values into what it draws: hex strings into colours,
 * numeric weights into font weights, and photo metadata into text. The fixture holds one view
 * whose public fields a test changes before asking for the text again. Values that are missing or
 * make no sense must come out as empty strings, so that no stray unit or separator is printed.
 */
#include "composition/ColorHex.h"
#include "composition/FrameCompositionView.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <cmath>

using namespace borealith;
using composition::FrameCompositionView;

namespace {

TEST(ColorHexTest, SixDigitsOrBlack)
{
    struct Row {
        const char* text;
        QColor expected;
    };
    // The hash is optional and outer white space is trimmed, but exactly six hex digits must
    // remain. Three-digit and eight-digit forms are not expanded or cut; they give black, just
    // like an empty string.
    const Row rows[] = {
        {"#ffcc00", QColor(255, 204, 0)}, {"ffcc00", QColor(255, 204, 0)}, {"  #FFCC00\n", QColor(255, 204, 0)},
        {"#fc0", QColor(0, 0, 0)},        {"#ffcc0080", QColor(0, 0, 0)},  {"ffcc0g", QColor(0, 0, 0)},
        {"ff cc00", QColor(0, 0, 0)},     {"", QColor(0, 0, 0)},
    };
    for (const Row& row : rows)
        EXPECT_EQ(composition::colorFromHex(QString::fromUtf8(row.text)), row.expected) << row.text;
}

TEST(ColorHexTest, NumericWeightBands)
{
    using framemodel::FontWeight;
    // The bands change at the fifties and the lower bound belongs to the heavier band: 149.9 is
    // thin and 150 is ultraLight. NaN ends in the last band, as it would after failing a chain of
    // less-than tests.
    EXPECT_EQ(composition::fontWeightForNumericWeight(149.9), FontWeight::thin);
    EXPECT_EQ(composition::fontWeightForNumericWeight(150), FontWeight::ultraLight);
    EXPECT_EQ(composition::fontWeightForNumericWeight(849.9), FontWeight::heavy);
    EXPECT_EQ(composition::fontWeightForNumericWeight(850), FontWeight::black);
    EXPECT_EQ(composition::fontWeightForNumericWeight(NAN), FontWeight::black);
}

class MetadataTextsTest : public ::testing::Test {
protected:
    // Number texts depend on the default locale, which is shared by the whole process. US English
    // fixes the decimal point and the thousands comma, and TearDown then leaves the C locale for
    // whatever runs next.
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void TearDown() override { QLocale::setDefault(QLocale::c()); }

    FrameCompositionView view;
};

TEST_F(MetadataTextsTest, NumbersKeepAtMostOneFractionDigit)
{
    EXPECT_EQ(composition::formattedOneDecimal(2.0), QStringLiteral("2"));
    EXPECT_EQ(composition::formattedOneDecimal(1.8), QStringLiteral("1.8"));
    EXPECT_EQ(composition::formattedOneDecimal(1200), QStringLiteral("1,200"));
    // 2.25 is exact in binary, so this is a true tie; rounding halves up would give 2.3.
    EXPECT_EQ(composition::formattedOneDecimal(2.25), QStringLiteral("2.2")); // ties to even
    EXPECT_EQ(composition::formattedOneDecimal(std::nullopt), QString());
    EXPECT_EQ(composition::formattedOneDecimal(NAN), QString());
    EXPECT_EQ(composition::formattedOneDecimal(INFINITY), QString());
}

TEST_F(MetadataTextsTest, ExposureLineDropsMissingItems)
{
    EXPECT_EQ(view.exposureText(QStringLiteral(" · ")), QString());
    view.photo.metadata.shutter = QStringLiteral("1/250");
    EXPECT_EQ(view.exposureText(QStringLiteral(" · ")), QStringLiteral("1/250"));
    view.photo.metadata.iso = 200;
    view.photo.metadata.aperture = 2.0;
    view.photo.metadata.focalLength = 35.0;
    EXPECT_EQ(view.exposureText(QStringLiteral(" · ")), QStringLiteral("ISO 200 · 35 mm · F2 · 1/250"));
    // The parts come in another order than the joined line above: aperture and shutter lead here,
    // while ISO and focal length lead there. Changing one order must not change the other.
    EXPECT_EQ(view.exposureParts(), (QStringList{"F2", "1/250", "ISO 200", "35 mm"}));
}

TEST_F(MetadataTextsTest, ImpossibleValuesPrintNothing)
{
    struct Case {
        std::optional<qint64> iso;
        std::optional<double> aperture, focalLength;
    };
    const Case cases[] = {
        {0, 0.0, 0.0}, // what cameras write for an unknown manual lens
        {-100, -2.8, -35.0}, // negative overrides
        {std::nullopt, NAN, NAN},
        {std::nullopt, INFINITY, -INFINITY},
    };
    // The shutter speed is the one valid item, so the line must be exactly this text, with no
    // separator left over from the dropped ones.
    view.photo.metadata.shutter = QStringLiteral("1/4000");
    for (const Case& c : cases) {
        view.photo.metadata.iso = c.iso;
        view.photo.metadata.aperture = c.aperture;
        view.photo.metadata.focalLength = c.focalLength;
        EXPECT_EQ(view.exposureText(QStringLiteral(" · ")), QStringLiteral("1/4000"));
        EXPECT_TRUE(view.metadataTokenValues().value(QStringLiteral("F")).isEmpty());
        EXPECT_TRUE(view.metadataTokenValues().value(QStringLiteral("MM")).isEmpty());
    }
}

TEST_F(MetadataTextsTest, SwitchesGateTokensButNotTheExposureLine)
{
    view.photo.metadata.camera = QStringLiteral("FUJIFILM X100V");
    view.photo.metadata.iso = 400;
    view.configuration.showsExposure = false;
    auto tokens = view.metadataTokenValues();
    // Switching the exposure off empties the token values but keeps their keys, so the map still
    // has all eight entries.
    EXPECT_EQ(tokens.size(), 8);
    EXPECT_TRUE(tokens.value(QStringLiteral("ISO")).isEmpty());
    // exposureText does not look at the switch and still returns the ISO value.
    EXPECT_EQ(view.exposureText(QStringLiteral(" · ")), QStringLiteral("ISO 400"));
}

TEST_F(MetadataTextsTest, LocationPlaceholderIsEmpty)
{
    // The Chinese text says that no place was recorded. It is recognised in spite of the white
    // space around it, and a real place name comes back trimmed.
    view.photo.metadata.location = QStringLiteral("  未记录地点 \n");
    EXPECT_EQ(view.locationText(), QString());
    view.photo.metadata.location = QStringLiteral("  Porto\n");
    EXPECT_EQ(view.locationText(), QStringLiteral("Porto"));
}

TEST_F(MetadataTextsTest, TemplateFontFloorsAtOnePoint)
{
    // 10 × 0.05 = 0.5 is raised to 1, and a NaN size also becomes 1. Above the floor the product
    // is used as it is: 70 × 0.5 = 35.
    EXPECT_DOUBLE_EQ(view.templateFont(std::nullopt, 10, 400, 0.05).size, 1);
    EXPECT_DOUBLE_EQ(view.templateFont(std::nullopt, NAN, 400, 1).size, 1);
    EXPECT_DOUBLE_EQ(view.templateFont(std::nullopt, 70, 400, 0.5).size, 35);
}

} // namespace
