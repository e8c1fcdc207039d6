/*
 * Checks how a photo, a configuration and a card length become card and master sizes, a crop in
 * the photo and one source rectangle per card. The constructor works out the sizes and the crop,
 * and sourceRect then cuts that crop into whole-pixel bands along the direction. A table of cases
 * runs through one parameterised test that also checks that neighbouring bands meet. Separate
 * tests cover the size limit, degenerate input, indexes out of range and crops that leave the
 * photo.
 */
#include "framemodel/SequenceGeometry.h"

#include <gtest/gtest.h>

using namespace borealith::framemodel;

namespace {

// Fields not passed keep their defaults, among them the 4:5 card shape that the fill cases rely
// on.
SequenceConfiguration config(SequenceFitMode fit, SequenceDirection direction, SequencePieceCount count,
                             FramePhotoPosition crop = {})
{
    SequenceConfiguration c;
    c.fitMode = fit;
    c.direction = direction;
    c.pieceCount = count;
    c.cropPosition = crop;
    return c;
}

// One row of the table: the first fields are the input, and those from card onwards are the
// expected result. The name becomes part of the test's name, so it must be unique and made of
// letters and digits.
struct GeometryCase {
    const char* name;
    QSizeF photo;
    SequenceConfiguration configuration;
    // The longer side of a card before the master limit applies: 1200 with a 4:5 card gives 960 by
    // 1200.
    int cardLength;
    QSizeF card, master;
    // In photo pixels, not yet rounded. Crop positions run from -1 to 1 with 0 in the middle: a
    // 2400 wide crop in a 6000 wide photo has 3600 to spare, and -1 puts it at x = 0. Where a side
    // has nothing to spare, the position on that axis changes nothing.
    QRectF crop;
    std::vector<QRect> cards;
};

class SequenceGeometryTest : public ::testing::TestWithParam<GeometryCase> {};

TEST_P(SequenceGeometryTest, CardsMasterCropAndSources)
{
    const GeometryCase& c = GetParam();
    SequenceGeometry g(c.photo, c.configuration, c.cardLength);
    EXPECT_EQ(g.cardSize, c.card);
    EXPECT_EQ(g.masterSize, c.master);
    // The crop comes from divisions and can hold fractions such as 1062.4, hence the tolerance.
    EXPECT_NEAR(g.sourceCropRect.x(), c.crop.x(), 1e-9);
    EXPECT_NEAR(g.sourceCropRect.y(), c.crop.y(), 1e-9);
    EXPECT_NEAR(g.sourceCropRect.width(), c.crop.width(), 1e-9);
    EXPECT_NEAR(g.sourceCropRect.height(), c.crop.height(), 1e-9);
    // This must stop the test on a mismatch, because the loop below indexes c.cards up to
    // g.pieceCount.
    ASSERT_EQ(int(c.cards.size()), g.pieceCount);
    for (int i = 0; i < g.pieceCount; ++i) {
        auto rect = g.sourceRect(i);
        ASSERT_TRUE(rect.has_value()) << i;
        // Cuts between cards are rounded down and the last card takes the rest: 1000 pixels in
        // three are cut at 333 and 666, which leaves 334 for the last. Across the direction the
        // band grows outwards to whole pixels: 1062.4 to 2937.6 becomes 1062 to 2938, a height of
        // 1876.
        EXPECT_EQ(*rect, c.cards[i]) << "card " << i;
        // Neighbouring cards meet without gap or overlap.
        if (i == 0) continue;
        if (g.direction == SequenceDirection::horizontal) {
            // QRect::right() is the last column inside the rectangle, so the next card starts one
            // further: 1999 and then 2000.
            EXPECT_EQ(rect->left(), g.sourceRect(i - 1)->right() + 1);
        } else {
            EXPECT_EQ(rect->top(), g.sourceRect(i - 1)->bottom() + 1);
        }
    }
}

using D = SequenceDirection;
using F = SequenceFitMode;
using N = SequencePieceCount;

// In the first case three 960 wide cards make a master of 2880 by 1200, a ratio of 2.4. The 6000
// wide photo gives a band 6000 / 2.4 = 2500 high, centred at y = 750. With a card length of 6000,
// four 4800 wide cards would make 19200, so the sizes shrink by 15000 / 19200 to 3750 by 4687.5,
// and the height becomes 4688. The crop follows the rounded master: 6000 * 4688 / 15000 = 1875.2.
INSTANTIATE_TEST_SUITE_P(
    Examples, SequenceGeometryTest,
    ::testing::Values(
        GeometryCase{"DefaultOnLandscape",
                     {6000, 4000},
                     SequenceConfiguration(),
                     1200,
                     {960, 1200},
                     {2880, 1200},
                     {0, 750, 6000, 2500},
                     {{0, 750, 2000, 2500}, {2000, 750, 2000, 2500}, {4000, 750, 2000, 2500}}},
        GeometryCase{
            "MasterLimit",
            {6000, 4000},
            config(F::fill, D::horizontal, N::four),
            6000,
            {3750, 4688},
            {15000, 4688},
            {0, 1062.4, 6000, 1875.2},
            {{0, 1062, 1500, 1876}, {1500, 1062, 1500, 1876}, {3000, 1062, 1500, 1876}, {4500, 1062, 1500, 1876}}},
        GeometryCase{"VerticalCropAtBottomHasNoSlack",
                     {6000, 4000},
                     config(F::fill, D::vertical, N::four, {0, 1}),
                     1200,
                     {960, 1200},
                     {960, 4800},
                     {2600, 0, 800, 4000},
                     {{2600, 0, 800, 1000}, {2600, 1000, 800, 1000}, {2600, 2000, 800, 1000}, {2600, 3000, 800, 1000}}},
        GeometryCase{"FullImageSquare",
                     {1000, 1000},
                     config(F::fullImage, D::horizontal, N::three),
                     1200,
                     {400, 1200},
                     {1200, 1200},
                     {0, 0, 1000, 1000},
                     {{0, 0, 333, 1000}, {333, 0, 333, 1000}, {666, 0, 334, 1000}}},
        GeometryCase{"FullImagePortrait",
                     {4000, 6000},
                     config(F::fullImage, D::horizontal, N::three),
                     1200,
                     {267, 1200},
                     {801, 1200},
                     {0, 0, 4000, 6000},
                     {{0, 0, 1333, 6000}, {1333, 0, 1333, 6000}, {2666, 0, 1334, 6000}}},
        GeometryCase{"CropAgainstTheLeftEdge",
                     {6000, 1000},
                     config(F::fill, D::horizontal, N::three, {-1, 0}),
                     1200,
                     {960, 1200},
                     {2880, 1200},
                     {0, 0, 2400, 1000},
                     {{0, 0, 800, 1000}, {800, 0, 800, 1000}, {1600, 0, 800, 1000}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SequenceGeometryEdgeTest, MasterOfExactlyTheLimitIsNotScaled)
{
    // Square cards of 5000 in a row of three: a master of exactly 15000.
    SequenceGeometry g({3000, 1000}, config(F::fullImage, D::horizontal, N::three), 5000);
    // The limit is inclusive: 15000 stays as it is, while the 19200 wide master in the table is
    // scaled down.
    EXPECT_EQ(g.cardSize, QSizeF(5000, 5000));
    EXPECT_EQ(g.masterSize, QSizeF(15000, 5000));
}

TEST(SequenceGeometryEdgeTest, DegenerateInputs)
{
    // A length of zero or less still gives cards of one pixel. A negative length equals zero in
    // the whole geometry, not just in the card size.
    SequenceGeometry zeroLength({6000, 4000}, SequenceConfiguration(), 0);
    EXPECT_EQ(zeroLength.cardSize, QSizeF(1, 1));
    EXPECT_EQ(SequenceGeometry({6000, 4000}, SequenceConfiguration(), -50), zeroLength);

    // A photo without size counts as one pixel. The middle third of that pixel widens to the whole
    // of it, so the card gets a usable rectangle and not an empty one.
    SequenceGeometry empty({0, 0}, SequenceConfiguration(), 1200);
    EXPECT_EQ(empty.sourceSize, QSizeF(1, 1));
    auto rect = empty.sourceRect(1);
    ASSERT_TRUE(rect.has_value());
    EXPECT_EQ(*rect, QRect(0, 0, 1, 1));

    // Only the side that is not a number is replaced by 1; the valid 4000 is kept.
    SequenceGeometry nan({std::nan(""), 4000}, SequenceConfiguration(), 1200);
    EXPECT_EQ(nan.sourceSize, QSizeF(1, 4000));
}

TEST(SequenceGeometryEdgeTest, OutOfRangeIndexesGiveTheEndCards)
{
    SequenceGeometry g({6000, 4000}, SequenceConfiguration(), 1200);
    // Indexes are clamped to the first and last card, so an empty result does not mean a bad
    // index.
    EXPECT_EQ(g.sourceRect(-5), g.sourceRect(0));
    EXPECT_EQ(g.sourceRect(9), g.sourceRect(2));
}

TEST(SequenceGeometryEdgeTest, CropBeyondTheEdgeIsCutBackToThePhoto)
{
    // The position is not clamped to 1. On the same scale as the table, 1.1 puts the 2400 wide
    // crop at 3600 * 2.1 / 2 = 3780, so it ends at 6180, past the photo's 6000. The crop rectangle
    // keeps that overhang, and only sourceRect cuts it back.
    SequenceGeometry slightly({6000, 1000}, config(F::fill, D::horizontal, N::three, {1.1, 0}), 1200);
    EXPECT_GT(slightly.sourceCropRect.right(), 6000);
    auto lastCard = slightly.sourceRect(2);
    ASSERT_TRUE(lastCard.has_value());
    EXPECT_EQ(lastCard->right(), 5999);

    // Far beyond: the first band lies wholly outside the photo and has no crop.
    SequenceGeometry far({6000, 1000}, config(F::fill, D::horizontal, N::three, {4, 0}), 1200);
    // The answer is no value and not an empty rectangle, so callers must test it before use.
    EXPECT_FALSE(far.sourceRect(0).has_value());
}

TEST(SequenceGeometryEdgeTest, EqualityIsExact)
{
    SequenceGeometry a({6000, 4000}, SequenceConfiguration(), 1200);
    SequenceGeometry b({6000, 4000}, SequenceConfiguration(), 1200);
    EXPECT_EQ(a, b);
    // A millionth of a pixel in the photo's width is enough to differ, so nothing may be rounded
    // before comparing.
    SequenceGeometry c({6000.000001, 4000}, SequenceConfiguration(), 1200);
    EXPECT_FALSE(a == c);
}

} // namespace
