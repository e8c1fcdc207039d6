#include "platform/imageops/IntegerGaussian.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <set>
#include <utility>

namespace borealith::platform::imageops {

namespace {

// vips refuses masks wider than this many pixels from the centre.
constexpr int kMaskSanity = 5000;
// vips' vector code strings at most this many compiled programs together for one mask.
constexpr int kMostVectorPrograms = 20;

// vips' integer Gaussian: exp(-x² / 2σ²) × 20, rounded, out to where the Gaussian falls below
// `minAmplitude`; the mask's scale is the sum of its elements.
struct Mask {
    std::vector<double> values;
    double sum = 0;
};

std::optional<Mask> gaussianMask(double sigma, double minAmplitude)
{
    const double sig2 = 2. * sigma * sigma;
    const int maxX = int(std::max(0.0, std::min(double(kMaskSanity), 8 * sigma)));
    int x = 0;
    for (; x < maxX; ++x)
        if (std::exp(-double(x * x) / sig2) < minAmplitude) break;
    if (x >= kMaskSanity) return std::nullopt;
    const int width = 2 * std::max(x - 1, 0) + 1;
    Mask mask;
    for (int i = 0; i < width; ++i) {
        const int xo = i - width / 2;
        const double v = std::rint(20 * std::exp(-double(xo * xo) / sig2));
        mask.values.push_back(v);
        mask.sum += v;
    }
    if (mask.sum == 0) mask.sum = 1;
    return mask;
}

// How many programs vips' vector code compiles for the mantissas `mant` of a pass: it starts a
// new program whenever one runs short of constants, source rows or instructions. A horizontal
// pass reads one row at byte offsets `bands` × x; a vertical pass reads one row per tap.
int vectorProgramCount(const std::vector<int>& mant, bool horizontal, int bands, int preShift, int postShift)
{
    const int n = int(mant.size());
    int programs = 0;
    for (int first = 0;;) {
        ++programs;
        std::set<std::pair<int, int>> constants; // (value, size): vips names them by both
        std::set<int> rows;
        int instructions = 1; // the sum's initialisation
        if (first == 0) constants.insert({1 << (postShift - 1), 2});
        int i = first;
        for (; i < n; ++i) {
            if (!mant[size_t(i)]) continue;
            const int x = horizontal ? i : 0;
            rows.insert(horizontal ? 0 : i);
            if (x == 0) {
                instructions += 1;
            } else {
                constants.insert({bands * x, 1});
                instructions += 2;
            }
            constants.insert({mant[size_t(i)], 2});
            constants.insert({preShift, 2});
            constants.insert({1 << (preShift - 1), 2});
            instructions += 4;
            const bool full = constants.size() + 2 > 8 || 1 + rows.size() + 1 > 7 || instructions + 10 > 50;
            if (full) break;
        }
        first = i + 1;
        if (first >= n) return programs;
    }
}

enum class Arithmetic { fixedPoint, integer, unsupported };

// The fixed-point pass vips' vector code runs for `mask`, when it takes that path.
std::pair<Arithmetic, IntegerGaussian::Pass> fixedPointPass(const Mask& mask, bool horizontal, int bands)
{
    const int n = int(mask.values.size());
    std::vector<double> scaled(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) scaled[size_t(i)] = mask.values[size_t(i)] / mask.sum;
    const double mx = *std::max_element(scaled.begin(), scaled.end());
    const int shift = int(std::ceil(std::log2(mx) + 1));
    const int preShift = int(std::ceil(std::log2(double(n))));
    if (preShift > 10) return {Arithmetic::integer, {}};
    const int postShift = 7 - shift - preShift;
    std::vector<int> mant(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        mant[size_t(i)] = int(std::rint(128 * scaled[size_t(i)] * std::pow(2, -shift)));
        if (mant[size_t(i)] < -128 || mant[size_t(i)] > 127) return {Arithmetic::integer, {}};
    }
    // A one-tap mask fails vips' accuracy check (its rounding shifts by -1): it takes the C path.
    if (preShift < 1) return {Arithmetic::integer, {}};
    if (postShift < 1) return {Arithmetic::unsupported, {}};
    // vips' own check that the fixed point keeps a flat image's level within 2.
    double trueSum = 0;
    int intSum = 0;
    for (int i = 0; i < n; ++i) {
        trueSum += 128 * scaled[size_t(i)];
        intSum += (128 * mant[size_t(i)] + (1 << (preShift - 1))) >> preShift;
        intSum = std::clamp(intSum, SHRT_MIN, SHRT_MAX);
    }
    const int trueValue = int(std::max(0.0, std::min(255.0, trueSum)));
    const int intValue = std::clamp((intSum + (1 << (postShift - 1))) >> postShift, 0, 255);
    if (std::abs(trueValue - intValue) > 2) return {Arithmetic::integer, {}};
    if (vectorProgramCount(mant, horizontal, bands, preShift, postShift) > kMostVectorPrograms)
        return {Arithmetic::integer, {}};

    IntegerGaussian::Pass pass;
    pass.fixedPoint = true;
    pass.preShift = preShift;
    pass.postShift = postShift;
    // vips works in 16-bit lanes, wrapping and saturating; here sums are exact, so keep to masks
    // whose sums of full-scale pixels stay inside 16 bits, where the two agree.
    int most = 1 << (postShift - 1);
    for (int i = 0; i < n; ++i) {
        const int m = mant[size_t(i)];
        if (!m) continue;
        if (m < 0 || 255 * m + (1 << (preShift - 1)) > SHRT_MAX) return {Arithmetic::unsupported, {}};
        most += (255 * m + (1 << (preShift - 1))) >> preShift;
        pass.offsets.push_back(i - n / 2);
        pass.weights.push_back(m);
    }
    if (most > SHRT_MAX) return {Arithmetic::unsupported, {}};
    return {Arithmetic::fixedPoint, pass};
}

// The exact integer pass vips' C code runs for `mask`.
IntegerGaussian::Pass integerPass(const Mask& mask)
{
    IntegerGaussian::Pass pass;
    const int n = int(mask.values.size());
    for (int i = 0; i < n; ++i) {
        if (mask.values[size_t(i)] == 0) continue;
        pass.offsets.push_back(i - n / 2);
        pass.weights.push_back(int(mask.values[size_t(i)]));
    }
    pass.scale = std::max(1, int(std::rint(mask.sum)));
    return pass;
}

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

// The intermediate image of a blur. Up to a few megabytes it is kept for the thread's next blur:
// fresh memory costs a page fault per 4 KiB, more than the blur of a small layer.
class Scratch {
public:
    explicit Scratch(size_t size)
    {
        constexpr size_t kMostKept = 8 << 20;
        thread_local std::vector<uchar> kept;
        std::vector<uchar>& buffer = size <= kMostKept ? kept : own_;
        if (buffer.size() < size) buffer.resize(size);
        bytes_ = buffer.data();
    }
    uchar* bytes() const { return bytes_; }

private:
    std::vector<uchar> own_;
    uchar* bytes_ = nullptr;
};

} // namespace

std::optional<IntegerGaussian> IntegerGaussian::make(double sigma, double minAmplitude, int bands)
{
    if (!(sigma > 0) || bands < 1) return std::nullopt;
    const auto mask = gaussianMask(sigma, minAmplitude);
    if (!mask) return std::nullopt;
    IntegerGaussian blur;
    blur.bands_ = bands;
    for (const bool horizontal : {true, false}) {
        auto [arithmetic, pass] = fixedPointPass(*mask, horizontal, bands);
        if (arithmetic == Arithmetic::unsupported) return std::nullopt;
        (horizontal ? blur.horizontal_ : blur.vertical_) =
            arithmetic == Arithmetic::fixedPoint ? std::move(pass) : integerPass(*mask);
    }
    return blur;
}

bool IntegerGaussian::isIdentity() const
{
    for (const Pass* pass : {&horizontal_, &vertical_})
        if (pass->fixedPoint || pass->offsets.size() != 1 || pass->weights[0] != pass->scale) return false;
    return true;
}

int IntegerGaussian::reach() const
{
    int most = 0;
    for (const Pass* pass : {&horizontal_, &vertical_})
        for (const int offset : pass->offsets) most = std::max(most, std::abs(offset));
    return most;
}

void IntegerGaussian::apply(const uchar* source, qsizetype sourceStride, uchar* target, qsizetype targetStride,
                            int width, int height, bool extend) const
{
    if (width <= 0 || height <= 0) return;
    const int bands = bands_;
    const qsizetype rowBytes = qsizetype(width) * bands;
    const int reach = this->reach();
    const int blocks = (width + kBlock - 1) / kBlock;
    const int spread = (reach + kBlock - 1) / kBlock;
    Taps taps;

    // Horizontal pass into `middle`, one row at a time through a row padded by `reach` pixels.
    // With transparent edges, only blocks within reach of ink are worked out (the rest is zero)
    // and `computed` remembers which.
    Scratch scratch(size_t(rowBytes) * size_t(height));
    uchar* const middle = scratch.bytes();
    std::vector<char> computed(extend ? 0 : size_t(blocks) * size_t(height), 0);
    std::vector<uchar> padded(size_t(rowBytes + 2 * qsizetype(reach) * bands), 0);
    std::vector<char> needed(size_t(blocks), extend ? 1 : 0);
    for (int y = 0; y < height; ++y) {
        const uchar* row = source + qsizetype(y) * sourceStride;
        uchar* out = middle + qsizetype(y) * rowBytes;
        if (!extend) {
            std::memset(out, 0, size_t(rowBytes));
            std::fill(needed.begin(), needed.end(), 0);
            bool any = false;
            for (int b = 0; b < blocks; ++b) {
                const int x0 = b * kBlock, x1 = std::min(width, x0 + kBlock);
                if (!anyInk(row + qsizetype(x0) * bands, (x1 - x0) * bands)) continue;
                any = true;
                for (int n = std::max(0, b - spread); n <= std::min(blocks - 1, b + spread); ++n) needed[size_t(n)] = 1;
            }
            if (!any) continue;
            std::copy(needed.begin(), needed.end(), computed.begin() + qsizetype(y) * blocks);
        }
        uchar* inner = padded.data() + qsizetype(reach) * bands;
        std::memcpy(inner, row, size_t(rowBytes));
        if (extend)
            for (int x = 1; x <= reach; ++x) {
                std::memcpy(inner - qsizetype(x) * bands, row, size_t(bands));
                std::memcpy(inner + rowBytes + qsizetype(x - 1) * bands, row + rowBytes - bands, size_t(bands));
            }
        forEachRun(needed, [&](int first, int last) {
            const int x0 = first * kBlock, x1 = std::min(width, (last + 1) * kBlock);
            taps.inputs.clear();
            taps.weights.clear();
            for (size_t k = 0; k < horizontal_.offsets.size(); ++k) {
                taps.inputs.push_back(inner + qsizetype(x0 + horizontal_.offsets[k]) * bands);
                taps.weights.push_back(horizontal_.weights[k]);
            }
            convolve(horizontal_, taps, (x1 - x0) * bands, out + qsizetype(x0) * bands);
        });
    }

    // Vertical pass: a block of an output row is worked out when a computed block of the
    // middle lies within reach above or below it.
    std::vector<int> below; // per block, how many computed blocks lie in rows above each row
    if (!extend) {
        below.assign(size_t(blocks) * size_t(height + 1), 0);
        for (int y = 0; y < height; ++y)
            for (int b = 0; b < blocks; ++b)
                below[size_t(y + 1) * size_t(blocks) + size_t(b)] =
                    below[size_t(y) * size_t(blocks) + size_t(b)] + computed[size_t(y) * size_t(blocks) + size_t(b)];
    }
    int verticalReach = 0;
    for (const int offset : vertical_.offsets) verticalReach = std::max(verticalReach, std::abs(offset));
    for (int y = 0; y < height; ++y) {
        uchar* out = target + qsizetype(y) * targetStride;
        if (!extend) {
            std::memset(out, 0, size_t(rowBytes));
            const int top = std::max(0, y - verticalReach), bottom = std::min(height, y + verticalReach + 1);
            for (int b = 0; b < blocks; ++b)
                needed[size_t(b)] = below[size_t(bottom) * size_t(blocks) + size_t(b)] !=
                    below[size_t(top) * size_t(blocks) + size_t(b)];
        }
        forEachRun(needed, [&](int first, int last) {
            const int x0 = first * kBlock, x1 = std::min(width, (last + 1) * kBlock);
            taps.inputs.clear();
            taps.weights.clear();
            for (size_t k = 0; k < vertical_.offsets.size(); ++k) {
                int row = y + vertical_.offsets[k];
                if (row < 0 || row >= height) {
                    if (!extend) continue; // zeros beyond the edges add nothing
                    row = std::clamp(row, 0, height - 1);
                }
                taps.inputs.push_back(middle + qsizetype(row) * rowBytes + qsizetype(x0) * bands);
                taps.weights.push_back(vertical_.weights[k]);
            }
            convolve(vertical_, taps, (x1 - x0) * bands, out + qsizetype(x0) * bands);
        });
    }
}

} // namespace borealith::platform::imageops
