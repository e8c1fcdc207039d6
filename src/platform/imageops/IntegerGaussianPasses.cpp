// The two passes of IntegerGaussian over an image: the loops that are the whole cost of a blur,
// and the work they skip (clear blocks of a layer with transparent edges, and spans where
// every tap reads one same value, whose result is known).

#include "platform/imageops/IntegerGaussian.h"
#include "platform/imageops/ParallelRows.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstring>
#include <optional>
#include <vector>

namespace borealith::platform::imageops {

namespace {

// The loops below are the whole cost of a blur: each works through 16 samples at a time with
// every tap summed in registers, and is built for wide vectors too, picked at run time.
#if defined(__GNUC__) && defined(__x86_64__) && !defined(__clang__) && !defined(__SANITIZE_ADDRESS__)
#define BOREALITH_WIDE_VECTORS __attribute__((target_clones("avx2", "default")))
#else
#define BOREALITH_WIDE_VECTORS
#endif

constexpr int kLanes = 16;
using Bytes = uchar __attribute__((vector_size(kLanes)));
using Words = quint16 __attribute__((vector_size(2 * kLanes)));
using Ints = qint32 __attribute__((vector_size(4 * kLanes)));

Bytes loadBytes(const uchar* p)
{
    Bytes b;
    std::memcpy(&b, p, sizeof b);
    return b;
}

// The taps of one run: where each reads its first sample, and its weight. Taps that read only
// zeros are left out.
struct Taps {
    std::vector<const uchar*> inputs;
    std::vector<int> weights;
};

// vips' fixed point: each product rounded down by `preShift` bits, the sum (started at the
// final rounding) by `postShift`, saturated to 255.
BOREALITH_WIDE_VECTORS
void convolveFixedPoint(const Taps& taps, int count, int preShift, int postShift, uchar* out)
{
    const quint16 round = quint16(1 << (preShift - 1)), start = quint16(1 << (postShift - 1));
    const size_t n = taps.inputs.size();
    int j = 0;
    for (; j + kLanes <= count; j += kLanes) {
        Words sum = Words{} + start;
        for (size_t k = 0; k < n; ++k) {
            const Words v = __builtin_convertvector(loadBytes(taps.inputs[k] + j), Words);
            sum += (v * quint16(taps.weights[k]) + round) >> preShift;
        }
        sum >>= postShift;
        sum = sum > 255 ? Words{} + 255 : sum;
        const Bytes result = __builtin_convertvector(sum, Bytes);
        std::memcpy(out + j, &result, sizeof result);
    }
    for (; j < count; ++j) {
        int sum = start;
        for (size_t k = 0; k < n; ++k) sum += (taps.inputs[k][j] * taps.weights[k] + round) >> preShift;
        out[j] = uchar(std::min(255, sum >> postShift));
    }
}

// vips' exact integers: (sum + scale / 2) / scale, rounded down. Taps are summed in 16 bits
// in groups whose weights add up to at most 257 (so 255 × that fits), then in 32 bits. The
// division is a product with the inverse: the quotient is at most 256, so the product is within
// 2^-44 of it, and a quotient that is not whole lies at least 1 / scale > 2^-19 below the next
// whole number (masks hold under 20 × 10001); the nudge mends whole quotients that come out a
// hair low.
BOREALITH_WIDE_VECTORS
void convolveInteger(const Taps& taps, int count, int scale, uchar* out)
{
    using Doubles = double __attribute__((vector_size(8 * kLanes)));
    const int half = scale / 2;
    const double inverse = 1.0 / scale;
    const size_t n = taps.inputs.size();
    int j = 0;
    for (; j + kLanes <= count; j += kLanes) {
        Ints sum = Ints{} + half;
        for (size_t k = 0; k < n;) {
            Words group = Words{};
            for (int weights = 0; k < n && weights + taps.weights[k] <= 257; weights += taps.weights[k], ++k)
                group += __builtin_convertvector(loadBytes(taps.inputs[k] + j), Words) * quint16(taps.weights[k]);
            sum += __builtin_convertvector(group, Ints);
        }
        Ints quotient = __builtin_convertvector(__builtin_convertvector(sum, Doubles) * inverse + 0x1p-20, Ints);
        quotient = quotient > 255 ? Ints{} + 255 : quotient;
        const Bytes result = __builtin_convertvector(quotient, Bytes);
        std::memcpy(out + j, &result, sizeof result);
    }
    for (; j < count; ++j) {
        int sum = half;
        for (size_t k = 0; k < n; ++k) sum += taps.inputs[k][j] * taps.weights[k];
        out[j] = uchar(std::min(255, int(double(sum) * inverse + 0x1p-20)));
    }
}

void convolve(const IntegerGaussian::Pass& pass, const Taps& taps, int count, uchar* out)
{
    if (pass.fixedPoint)
        convolveFixedPoint(taps, count, pass.preShift, pass.postShift, out);
    else
        convolveInteger(taps, count, pass.scale, out);
}

// An exact-integer pass whose weights rise to the centre and fall again, as every Gaussian
// mask's do, is a sum of boxes: the taps weighing at least 1, plus those weighing at least 2,
// and so on. A box is the difference of two running sums, so a wide mask costs two reads a
// level (vips' mask values are at most 20) instead of a product a tap, for the same integers.
// The reach of each level's box, or none when the pass is not of that shape or too narrow to
// gain from it.
std::optional<std::vector<int>> boxLevels(const IntegerGaussian::Pass& pass)
{
    constexpr size_t kFewestTaps = 48;
    if (pass.fixedPoint || pass.offsets.size() < kFewestTaps) return std::nullopt;
    const int most = *std::max_element(pass.weights.begin(), pass.weights.end());
    std::vector<int> reaches;
    for (int level = 1; level <= most; ++level) {
        int low = INT_MAX, high = INT_MIN, count = 0;
        for (size_t k = 0; k < pass.offsets.size(); ++k) {
            if (pass.weights[k] < level) continue;
            low = std::min(low, pass.offsets[k]);
            high = std::max(high, pass.offsets[k]);
            ++count;
        }
        // The offsets are distinct: a box is whole when it holds one tap per pixel it spans.
        if (low != -high || count != high - low + 1) return std::nullopt;
        reaches.push_back(high);
    }
    if (2 * reaches.size() >= pass.offsets.size()) return std::nullopt;
    return reaches;
}

// `count` samples of a pass from running sums: sample j's box of reach r sums the samples at
// j + i × step for i in -r … r, which is sums[j + (r + 1) × step] - sums[j - r × step]. Level by
// level over a chunk, eight samples to a register: left to itself, the compiler keeps this loop
// scalar. The division is convolveInteger's.
using BoxSums = qint32 __attribute__((vector_size(32)));
constexpr int kBoxLanes = int(sizeof(BoxSums) / sizeof(qint32));

BOREALITH_WIDE_VECTORS
void convolveBoxes(const qint32* sums, qsizetype step, const std::vector<int>& reaches, int count, int scale,
                   uchar* out)
{
    using Doubles = double __attribute__((vector_size(8 * kBoxLanes)));
    using Quotients = uchar __attribute__((vector_size(kBoxLanes)));
    constexpr int kChunk = 256;
    const int half = scale / 2;
    const double inverse = 1.0 / scale;
    BoxSums total[kChunk / kBoxLanes];
    const int whole = count - count % kBoxLanes;
    for (int from = 0; from < whole; from += kChunk) {
        const int vectors = std::min(kChunk, whole - from) / kBoxLanes;
        for (int v = 0; v < vectors; ++v) total[v] = BoxSums{} + half;
        for (const int r : reaches) {
            const qint32* high = sums + from + qsizetype(r + 1) * step;
            const qint32* low = sums + from - qsizetype(r) * step;
            for (int v = 0; v < vectors; ++v) {
                BoxSums above, below;
                std::memcpy(&above, high + v * kBoxLanes, sizeof above);
                std::memcpy(&below, low + v * kBoxLanes, sizeof below);
                total[v] += above - below;
            }
        }
        for (int v = 0; v < vectors; ++v) {
            BoxSums quotient =
                __builtin_convertvector(__builtin_convertvector(total[v], Doubles) * inverse + 0x1p-20, BoxSums);
            quotient = quotient > 255 ? BoxSums{} + 255 : quotient;
            const Quotients result = __builtin_convertvector(quotient, Quotients);
            std::memcpy(out + from + v * kBoxLanes, &result, sizeof result);
        }
    }
    for (int j = whole; j < count; ++j) {
        qint32 sum = half;
        for (const int r : reaches) sum += sums[j + qsizetype(r + 1) * step] - sums[j - qsizetype(r) * step];
        out[j] = uchar(std::min(255, int(double(sum) * inverse + 0x1p-20)));
    }
}

// Columns are tracked in blocks of this many pixels: a block that is all zero stays zero.
constexpr int kBlock = 32;

bool anyInk(const uchar* samples, int count)
{
    uchar any = 0;
    for (int j = 0; j < count; ++j) any |= samples[j];
    return any != 0;
}

// Calls `run(first, last)` for each run of set flags.
template <class Run>
void forEachRun(const std::vector<char>& flags, Run run)
{
    const int n = int(flags.size());
    for (int b = 0; b < n; ++b) {
        if (!flags[size_t(b)]) continue;
        const int first = b;
        while (b + 1 < n && flags[size_t(b + 1)]) ++b;
        run(first, b);
    }
}

// A flat span shorter than this is not worth leaving the vector loop for.
constexpr int kShortestFlatSpan = 16;

using FlatTable = std::array<uchar, 256>;

FlatTable flatTable(const IntegerGaussian::Pass& pass)
{
    FlatTable table;
    for (int v = 0; v < 256; ++v) table[size_t(v)] = pass.flat(uchar(v));
    return table;
}

bool samePixel(const uchar* a, const uchar* b, int bands)
{
    if (bands == 4) {
        quint32 first, second;
        std::memcpy(&first, a, 4);
        std::memcpy(&second, b, 4);
        return first == second;
    }
    return bands == 1 ? *a == *b : std::memcmp(a, b, size_t(bands)) == 0;
}

// `count` pixels of `bands` samples, all `value`.
void fillPixels(uchar* out, int count, const uchar* value, int bands)
{
    if (bands == 4) {
        quint32 pixel;
        std::memcpy(&pixel, value, 4);
        for (int p = 0; p < count; ++p) std::memcpy(out + qsizetype(p) * 4, &pixel, 4);
    } else if (bands == 1) {
        std::memset(out, *value, size_t(count));
    } else {
        for (int p = 0; p < count; ++p) std::memcpy(out + qsizetype(p) * bands, value, size_t(bands));
    }
}

// One row of the horizontal pass: pixels [x0, x1) of `out` from the padded row (`inner` is its
// pixel 0). Spans where every tap reads one same pixel take the table's value; `sameAhead[p]`
// counts the equal pixels from padded pixel p on.
void horizontalRun(const IntegerGaussian::Pass& pass, const FlatTable& flat, const uchar* inner,
                   const std::vector<int>& sameAhead, int reach, int bands, int x0, int x1, uchar* out, Taps& taps,
                   const qint32* innerSums, const std::vector<int>* boxes)
{
    auto compute = [&](int from, int to) {
        if (from >= to) return;
        if (boxes) {
            convolveBoxes(innerSums + qsizetype(from) * bands, bands, *boxes, (to - from) * bands, pass.scale,
                          out + qsizetype(from) * bands);
            return;
        }
        taps.inputs.clear();
        taps.weights.clear();
        for (size_t k = 0; k < pass.offsets.size(); ++k) {
            taps.inputs.push_back(inner + qsizetype(from + pass.offsets[k]) * bands);
            taps.weights.push_back(pass.weights[k]);
        }
        convolve(pass, taps, (to - from) * bands, out + qsizetype(from) * bands);
    };
    const int window = 2 * reach + 1;
    int start = x0; // first pixel not yet written
    for (int x = x0; x < x1;) {
        // Output pixel x reads padded pixels x .. x + 2 × reach (the padding is `reach` wide).
        const int flatEnd = std::min(x1, x + sameAhead[size_t(x)] - window + 1);
        if (flatEnd - x < kShortestFlatSpan) {
            ++x;
            continue;
        }
        compute(start, x);
        uchar value[4];
        for (int b = 0; b < bands; ++b) value[b] = flat[inner[qsizetype(x) * bands + b]];
        fillPixels(out + qsizetype(x) * bands, flatEnd - x, value, bands);
        x = start = flatEnd;
    }
    compute(start, x1);
}

} // namespace

void IntegerGaussian::apply(const uchar* source, qsizetype sourceStride, uchar* target, qsizetype targetStride,
                            int width, int height, bool extend) const
{
    if (width <= 0 || height <= 0) return;
    const int bands = bands_;
    const qsizetype rowBytes = qsizetype(width) * bands;
    const int blocks = (width + kBlock - 1) / kBlock;
    const auto at = [&](int y, int b) { return size_t(y) * size_t(blocks) + size_t(b); };
    // Rows go to helper threads when a pass has millions of products to sum.
    const auto large = [&](const Pass& pass) { return double(rowBytes) * height * double(pass.offsets.size()) > 4e6; };
    constexpr int kRowsPerRange = 16;
    constexpr int kBlocksPerStrip = 8;

    // Horizontal pass into the target, one row at a time through a copy of the row padded by
    // `reach` pixels (so the source may be the target). With transparent edges, only blocks
    // within reach of ink are worked out (the rest is zero) and `computed` remembers which.
    const int hReach = horizontal_.reach();
    const int spread = (hReach + kBlock - 1) / kBlock;
    const FlatTable hFlat = flatTable(horizontal_);
    const std::optional<std::vector<int>> hBoxes = boxLevels(horizontal_);
    uchar* const middle = target;
    const qsizetype stride = targetStride;
    std::vector<char> computed(extend ? 0 : size_t(blocks) * size_t(height), 0);
    forRowRanges(height, kRowsPerRange, large(horizontal_), [&](int firstRow, int endRow) {
        Taps taps;
        std::vector<uchar> padded(size_t(rowBytes + 2 * qsizetype(hReach) * bands), 0);
        std::vector<int> sameAhead(size_t(width + 2 * hReach) + 1, 0);
        // Running sums of the padded row, sample by sample within each band: sums[q] adds the
        // samples before q of q's band.
        std::vector<qint32> sums(hBoxes ? padded.size() + size_t(bands) : 0, 0);
        std::vector<char> needed(size_t(blocks), extend ? 1 : 0);
        uchar* inner = padded.data() + qsizetype(hReach) * bands;
        for (int y = firstRow; y < endRow; ++y) {
            uchar* out = middle + qsizetype(y) * stride;
            std::memcpy(inner, source + qsizetype(y) * sourceStride, size_t(rowBytes));
            if (!extend) {
                std::memset(out, 0, size_t(rowBytes));
                std::fill(needed.begin(), needed.end(), 0);
                bool any = false;
                for (int b = 0; b < blocks; ++b) {
                    const int x0 = b * kBlock, x1 = std::min(width, x0 + kBlock);
                    if (!anyInk(inner + qsizetype(x0) * bands, (x1 - x0) * bands)) continue;
                    any = true;
                    for (int n = std::max(0, b - spread); n <= std::min(blocks - 1, b + spread); ++n)
                        needed[size_t(n)] = 1;
                }
                if (!any) continue;
                std::copy(needed.begin(), needed.end(), computed.begin() + qsizetype(y) * blocks);
            }
            if (extend)
                for (int x = 1; x <= hReach; ++x) {
                    std::memcpy(inner - qsizetype(x) * bands, inner, size_t(bands));
                    std::memcpy(inner + rowBytes + qsizetype(x - 1) * bands, inner + rowBytes - bands, size_t(bands));
                }
            const int paddedWidth = width + 2 * hReach;
            sameAhead[size_t(paddedWidth - 1)] = 1;
            for (int p = paddedWidth - 2; p >= 0; --p)
                sameAhead[size_t(p)] =
                    samePixel(padded.data() + qsizetype(p) * bands, padded.data() + qsizetype(p + 1) * bands, bands)
                    ? sameAhead[size_t(p + 1)] + 1
                    : 1;
            if (hBoxes)
                for (size_t q = 0; q < padded.size(); ++q) sums[q + size_t(bands)] = sums[q] + padded[q];
            const qint32* innerSums = hBoxes ? sums.data() + qsizetype(hReach) * bands : nullptr;
            forEachRun(needed, [&](int first, int last) {
                horizontalRun(horizontal_, hFlat, inner, sameAhead, hReach, bands, first * kBlock,
                              std::min(width, (last + 1) * kBlock), out, taps, innerSums, hBoxes ? &*hBoxes : nullptr);
            });
        }
    });

    // Vertical pass: a block of an output row is worked out when a computed block of the
    // middle lies within reach above or below it; a block whose rows in reach are all alike
    // takes the table's values.
    const int vReach = vertical_.reach();
    const FlatTable vFlat = flatTable(vertical_);
    // Running sums down each column of the middle, padded by `reach` rows above and below (edge
    // rows repeated, or zeros): row t of `columnSums` adds padded rows 0 … t - 1.
    // Kept for the thread's next blur up to a few megabytes; never built for a layer so large
    // that they would cost more memory than the blur's own image.
    std::optional<std::vector<int>> vBoxes = boxLevels(vertical_);
    const size_t sumCount = size_t(height + 2 * vReach + 1) * size_t(rowBytes);
    if (sumCount * sizeof(qint32) > size_t(32 << 20)) vBoxes.reset();
    thread_local std::vector<qint32> keptSums;
    std::vector<qint32> ownSums;
    std::vector<qint32>& columnSums = sumCount * sizeof(qint32) <= size_t(8 << 20) ? keptSums : ownSums;
    if (vBoxes) {
        const int paddedHeight = height + 2 * vReach;
        // Every row but the first is written below.
        if (columnSums.size() < sumCount) columnSums.resize(sumCount);
        std::fill_n(columnSums.begin(), rowBytes, 0);
        for (int t = 0; t < paddedHeight; ++t) {
            int row = t - vReach;
            const bool outside = row < 0 || row >= height;
            row = std::clamp(row, 0, height - 1);
            const uchar* in = middle + qsizetype(row) * stride;
            const qint32* above = columnSums.data() + qsizetype(t) * rowBytes;
            qint32* sums = columnSums.data() + qsizetype(t + 1) * rowBytes;
            if (outside && !extend)
                std::memcpy(sums, above, size_t(rowBytes) * sizeof(qint32));
            else
                for (qsizetype j = 0; j < rowBytes; ++j) sums[j] = above[j] + in[j];
        }
    }
    const qint32* const sumsOfColumns = columnSums.data();
    std::vector<int> below; // per block, how many computed blocks lie in rows above each row
    if (!extend) {
        below.assign(size_t(blocks) * size_t(height + 1), 0);
        for (int y = 0; y < height; ++y)
            for (int b = 0; b < blocks; ++b) below[at(y + 1, b)] = below[at(y, b)] + computed[at(y, b)];
    }
    std::vector<int> alike(size_t(blocks) * size_t(height), 0); // rows above y whose block equals the next row's
    for (int y = 0; y + 1 < height; ++y)
        for (int b = 0; b < blocks; ++b) {
            const qsizetype x0 = qsizetype(b) * kBlock * bands;
            const qsizetype bytes = std::min<qsizetype>(rowBytes - x0, qsizetype(kBlock) * bands);
            const uchar* upper = middle + qsizetype(y) * stride + x0;
            alike[at(y + 1, b)] = alike[at(y, b)] + (std::memcmp(upper, upper + stride, size_t(bytes)) == 0);
        }
    // The pass writes the middle over itself, a strip of columns at a time from the top down:
    // each strip keeps the rows its taps still read above the row being made (as they were before
    // the pass), so the blur needs no second image.
    const int ringRows = vReach + 1;
    forRowRanges(blocks, kBlocksPerStrip, large(vertical_), [&](int firstBlock, int endBlock) {
        const qsizetype stripStart = qsizetype(firstBlock) * kBlock * bands;
        const qsizetype stripBytes = std::min<qsizetype>(rowBytes, qsizetype(endBlock) * kBlock * bands) - stripStart;
        std::vector<uchar> ring(size_t(ringRows) * size_t(stripBytes));
        const auto kept = [&](int row) { return ring.data() + qsizetype(row % ringRows) * stripBytes; };
        // Middle row `row` of the strip as the pass found it, while row `y` is made.
        const auto middleRow = [&](int row, int y) -> const uchar* {
            return row <= y ? kept(row) : middle + qsizetype(row) * stride + stripStart;
        };
        Taps taps;
        std::vector<char> needed(size_t(endBlock - firstBlock), 1);
        for (int y = 0; y < height; ++y) {
            uchar* out = middle + qsizetype(y) * stride + stripStart;
            std::memcpy(kept(y), out, size_t(stripBytes));
            if (extend) {
                std::fill(needed.begin(), needed.end(), 1);
            } else {
                std::memset(out, 0, size_t(stripBytes));
                const int top = std::max(0, y - vReach), bottom = std::min(height, y + vReach + 1);
                for (int b = firstBlock; b < endBlock; ++b)
                    needed[size_t(b - firstBlock)] = below[at(bottom, b)] != below[at(top, b)];
            }
            // The rows the taps read, all inside the image (or clamped to it with extended edges).
            const bool inside = extend || (y - vReach >= 0 && y + vReach < height);
            const int first = std::max(0, y - vReach), last = std::min(height - 1, y + vReach);
            for (int b = firstBlock; b < endBlock; ++b) {
                if (!needed[size_t(b - firstBlock)] || !inside ||
                    alike[at(last, b)] - alike[at(first, b)] != last - first)
                    continue;
                needed[size_t(b - firstBlock)] = 0;
                const qsizetype x0 = qsizetype(b) * kBlock * bands - stripStart;
                const qsizetype bytes = std::min<qsizetype>(stripBytes - x0, qsizetype(kBlock) * bands);
                const uchar* in = kept(y) + x0;
                for (qsizetype j = 0; j < bytes; ++j) out[x0 + j] = vFlat[in[j]];
            }
            forEachRun(needed, [&](int firstRun, int lastRun) {
                const int x0 = (firstBlock + firstRun) * kBlock,
                          x1 = std::min(width, (firstBlock + lastRun + 1) * kBlock);
                const qsizetype offset = qsizetype(x0) * bands - stripStart;
                if (vBoxes) {
                    const qint32* centre = sumsOfColumns + qsizetype(y + vReach) * rowBytes + qsizetype(x0) * bands;
                    convolveBoxes(centre, rowBytes, *vBoxes, (x1 - x0) * bands, vertical_.scale, out + offset);
                    return;
                }
                taps.inputs.clear();
                taps.weights.clear();
                for (size_t k = 0; k < vertical_.offsets.size(); ++k) {
                    int row = y + vertical_.offsets[k];
                    if (row < 0 || row >= height) {
                        if (!extend) continue; // zeros beyond the edges add nothing
                        row = std::clamp(row, 0, height - 1);
                    }
                    taps.inputs.push_back(middleRow(row, y) + offset);
                    taps.weights.push_back(vertical_.weights[k]);
                }
                convolve(vertical_, taps, (x1 - x0) * bands, out + offset);
            });
        }
    });
}

} // namespace borealith::platform::imageops
