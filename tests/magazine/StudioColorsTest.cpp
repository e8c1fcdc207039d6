/*
 * Checks the reading of colours from a layer's hex text and the fixed canvas and accent colours of
 * the templates. Text that cannot be read gives a colour with zero alpha instead of an error, so
 * alpha is what tells the two outcomes apart.
 */
#include "magazine/StudioColors.h"

#include <gtest/gtest.h>

namespace borealith::magazine {
namespace {

struct HexRow {
    const char* text;
    std::optional<QColor> colour; // none: the clear colour
};

TEST(StudioColorsTest, ReadsHexTextsAndGivesClearForAnythingElse)
{
    const QColor red(0xFF, 0x3B, 0x30);
    // Any "#" at either end is dropped, then exactly six characters must remain. A leading sign
    // uses up one of the six, and a negative value keeps its low 24 bits: -1 becomes FFFFFF, and
    // -FFFFF becomes F00001.
    const HexRow rows[] = {
        {"#FF3B30", red},
        {"FF3B30", red},
        {"###FF3B30##", red},
        {"#ff3b30", red},
        {"#Ff3B30", red},
        {"#FFF", std::nullopt},
        {" FF3B30", std::nullopt}, // seven characters: spaces are not trimmed
        {"#FF3B3", std::nullopt},
        {"#FF3B300", std::nullopt},
        {"#FF3B3G", std::nullopt},
        {"#FF#B30", std::nullopt}, // a "#" inside stays and is no digit
        {"0x3B30", std::nullopt}, // no radix prefix
        {"", std::nullopt},
        {"######", std::nullopt},
        {"-00001", QColor(255, 255, 255)}, // two's complement of −1
        {"-FFFFF", QColor(0xF0, 0x00, 0x01)}, // two's complement of −0xFFFFF
        {"+00FF0", QColor(0, 15, 240)},
        {"+-0001", std::nullopt},
        {"1+0001", std::nullopt}, // a sign only in front
        {"#000000", QColor(0, 0, 0)},
        {"#FFFFFF#", QColor(255, 255, 255)},
    };
    for (const HexRow& row : rows) {
        const QColor colour = colorFromMagazineHex(QString::fromUtf8(row.text));
        if (!row.colour) {
            // An unreadable text is judged by its alpha alone.
            EXPECT_EQ(colour.alpha(), 0) << row.text;
            continue;
        }
        EXPECT_EQ(colour.alpha(), 255) << row.text;
        EXPECT_EQ(colour.rgb(), row.colour->rgb()) << row.text;
    }
}

TEST(StudioColorsTest, RedComponentsAreBytesOver255)
{
    const QColor red = colorFromMagazineHex(QStringLiteral("#FF3B30"));
    EXPECT_DOUBLE_EQ(red.redF(), 1.0);
    // 0x3B is 59 and 59 / 255 = 0.231373; 0x30 is 48 and gives 0.188235. The tolerance covers the
    // rounding of these written values.
    EXPECT_NEAR(red.greenF(), 0.231373, 1e-5);
    EXPECT_NEAR(red.blueF(), 0.188235, 1e-5);
}

TEST(StudioColorsTest, PaperTemplatesHaveTheirOwnBackgroundsAndEveryAccentReads)
{
    using T = framemodel::MagazineTemplate;
    EXPECT_EQ(canvasColor(T::fieldStudy).rgb(), QColor(0xF2, 0xEF, 0xE6).rgb());
    EXPECT_EQ(canvasColor(T::sunday78).rgb(), QColor(0x6B, 0x3E, 0x2E).rgb());
    EXPECT_EQ(canvasColor(T::table).rgb(), QColor(0x5A, 0x30, 0x25).rgb());
    EXPECT_EQ(canvasColor(T::portrait), QColor(Qt::black));
    EXPECT_EQ(accentColor(T::typeFrame).rgb(), QColor(0xFF, 0x3B, 0x30).rgb());
    // A typo in a table entry would draw an invisible badge circle.
    for (T templ : framemodel::allCasesOf<T>()) {
        EXPECT_EQ(accentColor(templ).alpha(), 255) << int(templ);
        EXPECT_EQ(canvasColor(templ).alpha(), 255) << int(templ);
    }
}

} // namespace
} // namespace borealith::magazine
