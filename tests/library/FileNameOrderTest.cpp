// A file browser's name order, and the sort keys that must order names exactly as it does.
#include "library/FileNameOrder.h"

#include <gtest/gtest.h>

#include <random>

using borealith::library::localizedStandardCompare;
using borealith::library::localizedStandardSortKey;

namespace {

// Reduces a comparison result to -1, 0 or 1, since only its sign matters here.
int sign(int value)
{
    return (value > 0) - (value < 0);
}

// Orders two names by their keys alone. Keys of which neither is less count as equal, giving 0.
int keyOrder(const QString& lhs, const QString& rhs)
{
    const auto a = localizedStandardSortKey(lhs);
    const auto b = localizedStandardSortKey(rhs);
    return a < b ? -1 : (b < a ? 1 : 0);
}

struct Case {
    const char* lhs;
    const char* rhs;
    int order;
};

} // namespace

TEST(FileNameOrderTest, NamesCompareAsAFileBrowserListsThem)
{
    // Digit runs compare by value, so 2 goes before 10 and 002 equals 2, and case is ignored. The
    // twenty-digit pair does not fit a signed 64-bit integer, so the values cannot simply be
    // parsed into one.
    const Case cases[] = {
        {"IMG_2.jpg", "IMG_10.jpg", -1},  {"img_2.JPG", "IMG_2.jpg", 0},   {"IMG_002.jpg", "IMG_2.jpg", 0},
        {"IMG_2.jpg", "IMG_2a.jpg", -1},   {"a", "ab", -1},                 {"a0", "a-", 1},
        {"a9", "a:", -1},                 {"a007b", "a7c", -1},            {"a000", "a", 1},
        {"x100", "x99", 1},               {"Äpfel", "äpfel", 0},           {"sub/IMG_1.jpg", "sub-IMG_1.jpg", 1},
        {"12345678901234567890", "12345678901234567891", -1},              {"", "", 0},
    };
    for (const Case& c : cases) {
        const QString lhs = QString::fromUtf8(c.lhs);
        const QString rhs = QString::fromUtf8(c.rhs);
        EXPECT_EQ(sign(localizedStandardCompare(lhs, rhs)), c.order) << c.lhs << " / " << c.rhs;
        // The same expectation must hold for the keys, or a list sorted by key would differ from
        // one sorted by comparison.
        EXPECT_EQ(keyOrder(lhs, rhs), c.order) << c.lhs << " / " << c.rhs;
    }
}

TEST(FileNameOrderTest, SortKeysOrderEveryPairAsTheComparisonDoes)
{
    // Names drawn from the characters where the two could part ways: digits and zeros, cases,
    // the neighbours of the digits, and letters that fold.
    const QString alphabet = QStringLiteral("0019aAbZ-/:._éÉß");
    // A fixed seed, with plain remainders instead of a library distribution, repeats the same
    // names on each run.
    std::mt19937 random(20261217);
    auto name = [&] {
        QString text;
        // Lengths run from 0 to 8, so empty names take part too.
        const int length = int(random() % 9);
        for (int i = 0; i < length; ++i) text += alphabet[qsizetype(random() % alphabet.size())];
        return text;
    };
    for (int i = 0; i < 20000; ++i) {
        const QString lhs = name();
        const QString rhs = name();
        ASSERT_EQ(keyOrder(lhs, rhs), sign(localizedStandardCompare(lhs, rhs))) << lhs.toStdString() << " / "
                                                                                << rhs.toStdString();
    }
}
