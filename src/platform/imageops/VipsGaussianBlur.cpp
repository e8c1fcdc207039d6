#include "platform/imageops/VipsGaussianBlur_p.h"

#include "platform/imageio/VipsRuntime.h"
#include "platform/imageio/VipsSinkConcurrency.h"
#include "platform/imageops/VipsBridge_p.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>
#include <vector>

namespace borealith::platform::imageops {

namespace {
// How far a Gaussian of `sigma` reaches: vips' integer kernel stops below an amplitude of 0.005,
// within 3.26 sigma; a little more is harmless.
int blurReach(double sigma)
{
    return int(std::ceil(3.3 * sigma)) + 2;
}

// The parts of a `width` × `height` picture whose blur can differ from nothing: everything within
// `reach` of a pixel whose coverage (`covered(x, y)`) is not zero, as rectangles on a grid of
// 64-pixel cells; rows of cells with the same spans are merged. Elsewhere the blur of nothing
// is nothing.
template <class Covered>
std::vector<VipsRect> reachedParts(int width, int height, int reach, Covered covered)
{
    constexpr int cell = 64;
    const int columns = (width + cell - 1) / cell, rows = (height + cell - 1) / cell;
    std::vector<char> inked(size_t(columns) * size_t(rows), 0);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (covered(x, y)) {
                inked[size_t(y / cell) * size_t(columns) + size_t(x / cell)] = 1;
                x = (x / cell + 1) * cell - 1; // the rest of this cell is known
            }
    const int spread = (reach + cell - 1) / cell;
    std::vector<char> needed(inked.size(), 0);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            if (!inked[size_t(r) * size_t(columns) + size_t(c)]) continue;
            for (int rr = std::max(0, r - spread); rr <= std::min(rows - 1, r + spread); ++rr)
                for (int cc = std::max(0, c - spread); cc <= std::min(columns - 1, c + spread); ++cc)
                    needed[size_t(rr) * size_t(columns) + size_t(cc)] = 1;
        }
    std::vector<VipsRect> parts;
    std::vector<std::pair<int, int>> open; // spans (first, last column) of the rows being merged
    int openTop = 0;
    auto close = [&](int bottomRow) {
        for (const auto& [first, last] : open) {
            const int left = first * cell, top = openTop * cell;
            parts.push_back(
                {left, top, std::min(width, (last + 1) * cell) - left, std::min(height, bottomRow * cell) - top});
        }
    };
    for (int r = 0; r < rows; ++r) {
        std::vector<std::pair<int, int>> spans;
        for (int c = 0; c < columns; ++c) {
            if (!needed[size_t(r) * size_t(columns) + size_t(c)]) continue;
            const int first = c;
            while (c + 1 < columns && needed[size_t(r) * size_t(columns) + size_t(c + 1)]) ++c;
            spans.emplace_back(first, c);
        }
        if (spans != open) {
            close(r);
            open = std::move(spans);
            openTop = r;
        }
    }
    close(rows);
    return parts;
}

// Computes the `parts` of `image` (uchar bands) into `out` (rows `stride` bytes apart); the rest
// of `out` is left as it is. Light work is done on the calling thread: handing it to vips'
// thread pool costs more in wake-ups than the work itself. Heavy work goes to the pool in one
// run over the whole image.
void computeParts(const vips::VImage& image, uchar* out, qsizetype stride, std::vector<VipsRect> parts, int kernelTaps)
{
    constexpr qint64 kMostWorkHere = 1'000'000; // pixels × kernel taps
    qint64 area = 0;
    for (const VipsRect& part : parts) area += qint64(part.width) * part.height;
    const qsizetype pixelBytes = qsizetype(VIPS_IMAGE_SIZEOF_PEL(image.get_image()));
    if (area * kernelTaps > kMostWorkHere) {
        size_t length = 0;
        void* pixels = forSink(image).write_to_memory(&length);
        const size_t rowBytes = size_t(image.width()) * size_t(pixelBytes);
        for (int y = 0; y < image.height(); ++y)
            std::memcpy(out + qsizetype(y) * stride, static_cast<const uchar*>(pixels) + size_t(y) * rowBytes,
                        rowBytes);
        g_free(pixels);
        return;
    }
    VipsRegion* region = vips_region_new(image.get_image());
    if (!region) throw vips::VError();
    for (VipsRect part : parts) {
        if (vips_region_prepare(region, &part)) {
            g_object_unref(region);
            throw vips::VError();
        }
        for (int y = 0; y < part.height; ++y)
            std::memcpy(out + qsizetype(part.top + y) * stride + qsizetype(part.left) * pixelBytes,
                        VIPS_REGION_ADDR(region, part.left, part.top + y), size_t(part.width) * size_t(pixelBytes));
    }
    g_object_unref(region);
}

// The blur of `in` padded by what its edges stand for, as integer vips computes it.
vips::VImage integerBlur(const vips::VImage& in, double sigma, VipsExtend extend)
{
    // Beyond 3 sigma the kernel's weights are negligible at 8 bits.
    const int margin = int(std::ceil(3 * sigma)) + 1;
    vips::VImage padded = in.embed(margin, margin, in.width() + 2 * margin, in.height() + 2 * margin,
                                   vips::VImage::option()->set("extend", extend));
    vips::VImage blurred = padded.gaussblur(
        sigma, vips::VImage::option()->set("precision", VIPS_PRECISION_INTEGER)->set("min_ampl", kBlurMinAmplitude));
    return blurred.crop(margin, margin, in.width(), in.height()).cast(VIPS_FORMAT_UCHAR);
}
} // namespace

QImage vipsGaussianBlur(const QImage& image, double sigma, BlurEdges edges)
{
    if (!(sigma > 0) || image.isNull()) return image;
    if (!ensureVipsStarted()) return {};
    const QImage argb = premultipliedArgb(image);
    try {
        const bool extend = edges == BlurEdges::extend;
        const vips::VImage blurred = integerBlur(wrap(argb), sigma, extend ? VIPS_EXTEND_COPY : VIPS_EXTEND_BLACK);
        QImage out(argb.width(), argb.height(), QImage::Format_ARGB32_Premultiplied);
        if (out.isNull()) return {};
        std::vector<VipsRect> parts{{0, 0, argb.width(), argb.height()}};
        if (!extend) {
            // Premultiplied: a pixel is nothing exactly when its alpha is 0.
            out.fill(Qt::transparent);
            parts = reachedParts(argb.width(), argb.height(), blurReach(sigma), [&](int x, int y) {
                return qAlpha(reinterpret_cast<const QRgb*>(argb.constScanLine(y))[x]) != 0;
            });
        }
        computeParts(blurred, out.bits(), out.bytesPerLine(), std::move(parts), 2 * blurReach(sigma) + 1);
        return out;
    } catch (const vips::VError& error) {
        return reportVipsFailure(error);
    }
}

QImage vipsBlurredAlpha(const QImage& image, double sigma)
{
    if (image.isNull()) return {};
    const QImage alpha = image.convertToFormat(QImage::Format_Alpha8);
    if (!(sigma > 0)) return alpha;
    if (!ensureVipsStarted()) return {};
    try {
        // Alpha8 rows are padded to 4 bytes: wrap the padded rows, then crop the padding off.
        vips::VImage rows =
            vips::VImage::new_from_memory(const_cast<uchar*>(alpha.constBits()), size_t(alpha.sizeInBytes()),
                                          int(alpha.bytesPerLine()), alpha.height(), 1, VIPS_FORMAT_UCHAR);
        vips::VImage in = rows.crop(0, 0, alpha.width(), alpha.height());
        QImage result(alpha.width(), alpha.height(), QImage::Format_Alpha8);
        if (result.isNull()) return {};
        result.fill(0);
        const auto parts = reachedParts(alpha.width(), alpha.height(), blurReach(sigma),
                                        [&](int x, int y) { return alpha.constScanLine(y)[x] != 0; });
        computeParts(integerBlur(in, sigma, VIPS_EXTEND_BLACK), result.bits(), result.bytesPerLine(), parts,
                     2 * blurReach(sigma) + 1);
        return result;
    } catch (const vips::VError& error) {
        return reportVipsFailure(error);
    }
}

} // namespace borealith::platform::imageops
