#include "platform/imageops/ImageOps.h"
#include "platform/imageops/LanczosReduce.h"
#include "platform/imageops/RowShrink.h"
#include "platform/imageops/VipsResize_p.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>

using namespace borealith::platform::imageops;

namespace {

enum class Pattern { noise, stripes, clear };

// Noise reaches every sum; one-pixel stripes of black and white drive Lanczos' lobes past the
// ends of a byte, so that saturation and clamping are exercised; a mostly clear layer has
// premultiplied alpha.
QImage patterned(QSize size, Pattern pattern, QImage::Format format, unsigned seed)
{
    QImage image(size, format);
    std::mt19937 random(seed);
    for (int y = 0; y < size.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            const QRgb noise = random();
            switch (pattern) {
            case Pattern::noise:
                line[x] = format == QImage::Format_RGB32 ? noise | 0xff000000 : qPremultiply(noise);
                break;
            case Pattern::stripes: line[x] = (x + y / 3) % 2 ? 0xffffffff : 0xff000000; break;
            case Pattern::clear: line[x] = (x * 7 + y * 3) % 11 ? 0 : qPremultiply(noise); break;
            }
        }
    }
    return image;
}

// Every byte, the fourth of an opaque pixel too: QImage's comparison of RGB32 images skips it.
bool sameBytes(const QImage& a, const QImage& b)
{
    if (a.format() != b.format() || a.size() != b.size()) return false;
    for (int y = 0; y < a.height(); ++y)
        if (std::memcmp(a.constScanLine(y), b.constScanLine(y), size_t(a.width()) * 4) != 0) return false;
    return true;
}

struct Shrink {
    QSize from;
    QSize to;
    bool ours; // whether our loops do it, or it is left to vips
};

// Photos shrunk for previews, strips of 16 rows cut anywhere, one axis kept, shrinks close to
// the box shrink's threshold, single rows and columns, photos large enough to share their rows
// with helper threads; and what is left to vips.
const Shrink kShrinks[] = {
    {{900, 600}, {800, 533}, true},    {{900, 600}, {812, 541}, true},     {{2200, 1467}, {800, 533}, true},
    {{2200, 1467}, {1099, 733}, true}, {{1467, 2200}, {600, 900}, true},   {{37, 29}, {20, 17}, true},
    {{16, 16}, {15, 15}, true},        {{1000, 47}, {999, 33}, true},      {{300, 200}, {299, 200}, true},
    {{300, 200}, {300, 101}, true},    {{100, 1}, {51, 1}, true},          {{1, 100}, {1, 77}, true},
    {{640, 480}, {161, 121}, true},    {{2400, 1600}, {2399, 1599}, true}, {{640, 480}, {160, 120}, false},
    {{300, 200}, {600, 100}, false},   {{300, 200}, {301, 201}, false},
};

TEST(LanczosReduceTest, ShrinksToVipsPixels)
{
    for (const Shrink& shrink : kShrinks) {
        EXPECT_EQ(LanczosReduce::make(shrink.from, shrink.to).has_value(), shrink.ours)
            << shrink.from.width() << "x" << shrink.from.height() << " to " << shrink.to.width() << "x"
            << shrink.to.height();
        for (const Pattern pattern : {Pattern::noise, Pattern::stripes, Pattern::clear}) {
            for (const QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied}) {
                const QImage image = patterned(shrink.from, pattern, format, unsigned(shrink.to.width()));
                const QImage ours = resized(image, shrink.to);
                const QImage theirs = vipsResized(image, shrink.to);
                ASSERT_FALSE(theirs.isNull());
                EXPECT_TRUE(sameBytes(ours, theirs))
                    << shrink.from.width() << "x" << shrink.from.height() << " to " << shrink.to.width() << "x"
                    << shrink.to.height() << " pattern " << int(pattern) << " format " << int(format);
            }
        }
    }
}

// The shrink fed its rows as a decoder gives them, asked for its output in bands of any height,
// has the whole shrink's pixels, reads each source row once, in order, to the last; a source that
// fails, or output asked for out of order, fails the fill.
TEST(LanczosReduceTest, ARowShrinkHasTheWholeShrinksPixels)
{
    for (const Shrink& shrink : kShrinks) {
        if (!shrink.ours) continue;
        const QImage image = patterned(shrink.from, Pattern::stripes, QImage::Format_RGB32, 7);
        const QImage whole = resized(image, shrink.to);
        for (const int band : {1, 5, 16, 37, shrink.to.height()}) {
            SCOPED_TRACE(::testing::Message()
                         << shrink.from.width() << "x" << shrink.from.height() << " to " << shrink.to.width() << "x"
                         << shrink.to.height() << " in bands of " << band);
            const std::unique_ptr<RowShrink> rows = RowShrink::make(shrink.from, shrink.to);
            ASSERT_TRUE(rows);
            int read = 0;
            bool inOrder = true;
            const SourceRowRead source = [&](int first, int end, uchar* into, qsizetype stride) {
                inOrder = inOrder && first == read && end > first && end <= image.height();
                for (int y = first; y < end; ++y)
                    std::memcpy(into + (y - first) * stride, image.constScanLine(y), size_t(image.width()) * 4);
                read = end;
                return true;
            };
            QImage out(shrink.to, QImage::Format_RGB32);
            for (int first = 0; first < out.height(); first += band)
                ASSERT_TRUE(rows->fill(first, std::min(out.height(), first + band), out.scanLine(first),
                                       out.bytesPerLine(), source));
            EXPECT_TRUE(inOrder);
            EXPECT_EQ(read, image.height());
            EXPECT_TRUE(sameBytes(out, whole));
        }
    }

    const QSize from(900, 600), to(800, 533);
    QImage out(to, QImage::Format_RGB32);
    const std::unique_ptr<RowShrink> failing = RowShrink::make(from, to);
    ASSERT_TRUE(failing);
    const SourceRowRead failsAt300 = [](int, int end, uchar*, qsizetype) { return end <= 300; };
    EXPECT_FALSE(failing->fill(0, to.height(), out.bits(), out.bytesPerLine(), failsAt300));

    const std::unique_ptr<RowShrink> skipping = RowShrink::make(from, to);
    const SourceRowRead blank = [](int, int, uchar*, qsizetype) { return true; };
    EXPECT_TRUE(skipping->fill(0, 16, out.bits(), out.bytesPerLine(), blank));
    EXPECT_FALSE(skipping->fill(32, 48, out.scanLine(32), out.bytesPerLine(), blank));
}

} // namespace
