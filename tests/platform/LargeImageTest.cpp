#include "platform/memory/LargeImage.h"

#include <gtest/gtest.h>

#include <QPainter>

namespace {

using borealith::platform::allocateLargeImage;

TEST(LargeImage, AnyBitmapSizeIsAUsableImageThatOutlivesItsCopies)
{
    struct Case {
        QSize size;
        QImage::Format format;
    };
    const std::vector<Case> cases = {
        {{40, 30}, QImage::Format_RGB32},
        {{3600, 4500}, QImage::Format_RGB32}, // a 64 MB page
        {{3001, 4000}, QImage::Format_RGB888}, // rows padded to 32 bits
    };
    for (const Case& c : cases) {
        QImage image = allocateLargeImage(c.size, c.format);
        ASSERT_FALSE(image.isNull()) << c.size.width();
        EXPECT_EQ(image.size(), c.size);
        EXPECT_EQ(image.format(), c.format);
        EXPECT_EQ(image.bytesPerLine(), QImage(c.size, c.format).bytesPerLine()) << "laid out as QImage lays out";
        image.fill(Qt::white);
        QPainter(&image).fillRect(QRect(QPoint(c.size.width() - 5, c.size.height() - 5), QSize(5, 5)), Qt::red);
        const QImage kept = image.copy(QRect(QPoint(c.size.width() - 10, c.size.height() - 10), QSize(10, 10)));
        image = QImage(); // releases the memory
        EXPECT_EQ(kept.pixelColor(9, 9), QColor(Qt::red));
        EXPECT_EQ(kept.pixelColor(0, 0), QColor(Qt::white));
    }
}

TEST(LargeImage, NothingToAllocateGivesANullImage)
{
    EXPECT_TRUE(allocateLargeImage({0, 100}, QImage::Format_RGB32).isNull());
    EXPECT_TRUE(allocateLargeImage({-1, -1}, QImage::Format_RGB32).isNull());
    EXPECT_TRUE(allocateLargeImage({1 << 30, 4}, QImage::Format_RGB32).isNull()) << "a row too long for QImage";
}

} // namespace
