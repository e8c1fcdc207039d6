#include "framemodel/filmedge/FilmEdgeFrameNumber.h"

#include <gtest/gtest.h>

using namespace borealith::framemodel;

TEST(FilmEdgeFrameNumberTest, FromTrailingDigitsOfTheFileName)
{
    struct Row {
        const char16_t* name;
        int expected;
    };
    for (const Row& row : {
             Row{u"IMG_0036.JPG", 1},
             Row{u"IMG_0001.JPG", 2},
             Row{u"IMG_0035.JPG", 36},
             Row{u"DSC09999.ARW", 28},
             Row{u"photo.jpg", 1},
             Row{u"scan12", 13},
             Row{u"IMG_0000.JPG", 1},
             Row{u"roll.2024.07", 9}, // only the last extension goes
             Row{u".35", 36}, // a leading dot starts a name, not an extension
             Row{u"IMG_12345678901234567890.JPG", 1}, // beyond the 64-bit range
             Row{u"IMG_9223372036854775807.JPG", int(9223372036854775807LL % 36) + 1},
             Row{u"IMG_9223372036854775808.JPG", 1},
             Row{u"IMG_99999999999999999999999999999999999999999999999999.JPG", 1},
             Row{u"IMG_\u0663.JPG", 1}, // Arabic-Indic three is numeric but does not parse
             Row{u"IMG_12\u00BD.JPG", 1}, // a fraction counts as numeric, then fails to parse
             Row{u"IMG_7\u0663.JPG", 1},
             Row{u"", 1},
             Row{u".JPG", 1},
         }) {
        QString name = QString::fromUtf16(row.name);
        EXPECT_EQ(filmEdgeFrameNumber(name), row.expected) << name.toStdString();
    }
}

TEST(FilmEdgeFrameNumberTest, PrintedNumberPrefersTheOptionUpTo99)
{
    EXPECT_EQ(printedFrameNumber(std::nullopt, QStringLiteral("IMG_0001.JPG")), 2);
    EXPECT_EQ(printedFrameNumber(0, QStringLiteral("IMG_0001.JPG")), 2);
    EXPECT_EQ(printedFrameNumber(-4, QStringLiteral("IMG_0001.JPG")), 2);
    EXPECT_EQ(printedFrameNumber(7, QStringLiteral("IMG_0001.JPG")), 7);
    EXPECT_EQ(printedFrameNumber(1234, QStringLiteral("IMG_0001.JPG")), 99);
}
