#include "platform/memory/RowFedImage.h"

#include <gtest/gtest.h>

#include <vector>

namespace borealith::platform {
namespace {

// 1000 pixels of 4 bytes a row: a huge page holds 524 rows and a bit, the image four of them.
constexpr QSize kSize{1000, 2000};

QRgb expected(int x, int y)
{
    return qRgb(y % 256, x % 256, 7);
}

struct Fills {
    std::vector<std::pair<int, int>> asked;
    int failFrom = -1; // the fill that reaches this row fails

    RowFill fill()
    {
        return [this](int first, int end, uchar* into, qsizetype stride) {
            asked.emplace_back(first, end);
            if (failFrom >= 0 && end > failFrom) return false;
            for (int y = first; y < end; ++y) {
                auto* row = reinterpret_cast<QRgb*>(into + qsizetype(y - first) * stride);
                for (int x = 0; x < kSize.width(); ++x) row[x] = expected(x, y);
            }
            return true;
        };
    }
};

bool rowHolds(const QImage& image, int y)
{
    const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x)
        if (row[x] != expected(x, y)) return false;
    return true;
}

bool rowIsBlank(const QImage& image, int y)
{
    const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x)
        if (row[x] != 0) return false;
    return true;
}

TEST(RowFedImage, RowsAreMadeInOrderAsTheyAreAskedForAndNotBefore)
{
    Fills fills;
    const QImage image = makeRowFedImage(kSize, fills.fill());
    ASSERT_FALSE(image.isNull());
    EXPECT_TRUE(isRowFed(image));
    EXPECT_EQ(image.size(), kSize);
    EXPECT_EQ(image.format(), QImage::Format_RGB32);
    EXPECT_TRUE(rowIsBlank(image, 0)); // nothing made yet
    EXPECT_EQ(rowFedResidency(image)->load(), 0);

    ensureRows(image, 100, 200);
    ensureRows(image, 150, 180); // made already
    ensureRows(image, 190, 700); // in fills of a few hundred rows
    const std::vector<std::pair<int, int>> asked = {{0, 200}, {200, 456}, {456, 700}};
    EXPECT_EQ(fills.asked, asked);
    for (const int y : {0, 199, 699}) EXPECT_TRUE(rowHolds(image, y)) << y;
    EXPECT_TRUE(rowIsBlank(image, 700));
    EXPECT_EQ(rowFedResidency(image)->load(), 700 * image.bytesPerLine());

    // A copy is the same image; ordinary images ask for nothing.
    const QImage copy = image;
    EXPECT_TRUE(isRowFed(copy));
    const QImage plain(kSize, QImage::Format_RGB32);
    EXPECT_FALSE(isRowFed(plain));
    EXPECT_NO_THROW(ensureRows(plain, 0, 10));
    EXPECT_EQ(rowFedResidency(plain), nullptr);
    EXPECT_EQ(rowFedHeldBytes(plain), plain.sizeInBytes());
    EXPECT_LT(rowFedHeldBytes(image), image.sizeInBytes() / 2);
}

TEST(RowFedImage, RowsAboveWhatABandAskedForAreGivenBackAWholePageAtATime)
{
    Fills fills;
    const QImage image = makeRowFedImage(kSize, fills.fill());
    ensureRows(image, 0, 100);
    releaseRowsAboveAsked(image); // the band asked from the top: nothing to give back
    EXPECT_TRUE(rowHolds(image, 0));

    // Band by band down the image, as an export paints it.
    for (int top = 100; top < 1500; top += 100) {
        ensureRows(image, top - 2, top + 102);
        releaseRowsAboveAsked(image);
    }
    const std::shared_ptr<const std::atomic<qint64>> residency = rowFedResidency(image);
    EXPECT_TRUE(rowIsBlank(image, 0));
    EXPECT_TRUE(rowIsBlank(image, 1000)); // the second huge page went as well
    EXPECT_TRUE(rowHolds(image, 1500));
    EXPECT_LE(residency->load(), rowFedHeldBytes(image));
    EXPECT_THROW(ensureRows(image, 0, 10), RowFedImageError);

    // A band that asks for nothing gives nothing back.
    releaseRowsAboveAsked(image);
    EXPECT_TRUE(rowHolds(image, 1500));
}

TEST(RowFedImage, AnImageAskedForWholeStaysWhole)
{
    Fills fills;
    const QImage image = makeRowFedImage(kSize, fills.fill());
    ensureAllRows(image);
    for (int top = 0; top < kSize.height(); top += 100) {
        ensureRows(image, top, top + 100);
        releaseRowsAboveAsked(image);
    }
    EXPECT_TRUE(rowHolds(image, 0));
    EXPECT_TRUE(rowHolds(image, kSize.height() - 1));
    EXPECT_NO_THROW(ensureAllRows(image));
}

TEST(RowFedImage, AFailedFillFailsEveryAskAfterIt)
{
    Fills fills;
    fills.failFrom = 300;
    const QImage image = makeRowFedImage(kSize, fills.fill());
    EXPECT_NO_THROW(ensureRows(image, 0, 200));
    EXPECT_THROW(ensureRows(image, 200, 400), RowFedImageError);
    EXPECT_THROW(ensureRows(image, 0, 10), RowFedImageError);
    EXPECT_EQ(fills.asked.size(), 2u); // the decoder is not asked again
}

TEST(RowFedImage, TheResidencyOutlivesTheImage)
{
    Fills fills;
    std::shared_ptr<const std::atomic<qint64>> residency;
    {
        const QImage image = makeRowFedImage(kSize, fills.fill());
        ensureRows(image, 0, 50);
        residency = rowFedResidency(image);
        EXPECT_GT(residency->load(), 0);
    }
    EXPECT_EQ(residency->load(), 0);
    EXPECT_TRUE(makeRowFedImage(QSize(), fills.fill()).isNull());
    EXPECT_TRUE(makeRowFedImage(kSize, {}).isNull());
}

} // namespace
} // namespace borealith::platform
