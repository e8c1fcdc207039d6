#include "platform/memory/LargeImage.h"

#include <gtest/gtest.h>

#include <QPainter>

#include <sys/mman.h>

#include <cerrno>
#include <cstdint>

namespace {

using borealith::platform::allocateLargeImage;
using borealith::platform::LargeImageRecycling;

// Whether the page holding `bits` is still mapped into the process.
bool isMapped(const uchar* bits)
{
    auto* page = reinterpret_cast<void*>(reinterpret_cast<std::uintptr_t>(bits) & ~std::uintptr_t(4095));
    return ::msync(page, 4096, MS_ASYNC) == 0 || errno != ENOMEM;
}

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

TEST(LargeImage, ABatchReusesAFreedBitmapsMemoryOnlyForOneItFits)
{
    struct Case {
        QSize freed;
        QSize next;
        bool reused;
    };
    const std::vector<Case> cases = {
        {{3840, 2900}, {3840, 2900}, true}, // the next page of a batch
        {{3840, 2900}, {3840, 2560}, true}, // a little smaller
        {{3840, 2900}, {2900, 3840}, true}, // the same page turned
        {{3840, 2560}, {3840, 2900}, false}, // larger: it would not fit
        {{3840, 2900}, {2048, 1536}, false}, // much smaller: it would pin the larger one
    };
    for (const Case& c : cases) {
        const LargeImageRecycling batch;
        QImage freed = allocateLargeImage(c.freed, QImage::Format_RGB32);
        ASSERT_FALSE(freed.isNull());
        freed.fill(Qt::red);
        freed = QImage();
        QImage next = allocateLargeImage(c.next, QImage::Format_RGB32);
        ASSERT_FALSE(next.isNull());
        // Fresh memory from the system is zeroed; reused memory still holds the freed page.
        EXPECT_EQ(next.pixel(0, 0) == qRgb(255, 0, 0), c.reused) << c.freed.height() << " then " << c.next.height();
        next.fill(Qt::white); // every byte of it is the new bitmap's to write
        EXPECT_EQ(next.pixelColor(c.next.width() - 1, c.next.height() - 1), QColor(Qt::white));
    }
}

TEST(LargeImage, FreedMemoryGoesBackToTheSystemOutsideABatchAndWhenTheLastBatchEnds)
{
    QImage alone = allocateLargeImage({3840, 2900}, QImage::Format_RGB32);
    const uchar* aloneBits = alone.constBits();
    alone = QImage();
    EXPECT_FALSE(isMapped(aloneBits)) << "no batch runs: nothing is kept";

    const uchar* keptBits = nullptr;
    {
        const LargeImageRecycling first;
        {
            const LargeImageRecycling second;
            QImage page = allocateLargeImage({3840, 2900}, QImage::Format_RGB32);
            keptBits = page.constBits();
        }
        EXPECT_TRUE(isMapped(keptBits)) << "kept while a batch still runs";
    }
    EXPECT_FALSE(isMapped(keptBits)) << "returned when the last batch ends";
}

} // namespace
