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

// The loops below are the whole cost of a blur: let the compiler build them for wide vectors
// too, picked at run time.
#if defined(__GNUC__) && defined(__x86_64__) && !defined(__clang__) && !defined(__SANITIZE_ADDRESS__)
#define BOREALITH_WIDE_VECTORS __attribute__((target_clones("avx2", "default")))
#else
#define BOREALITH_WIDE_VECTORS
#endif

BOREALITH_WIDE_VECTORS
void addFixedPoint(quint16* sum, const uchar* in, int count, int weight, int preShift)
{
    const quint16 w = quint16(weight), round = quint16(1 << (preShift - 1));
    for (int j = 0; j < count; ++j) sum[j] = quint16(sum[j] + quint16(quint16(quint16(in[j] * w) + round) >> preShift));
}

BOREALITH_WIDE_VECTORS
void finishFixedPoint(uchar* out, const quint16* sum, int count, int postShift)
{
    for (int j = 0; j < count; ++j) out[j] = uchar(std::min(255, sum[j] >> postShift));
}

BOREALITH_WIDE_VECTORS
void addInteger(qint32* sum, const uchar* in, int count, int weight)
{
    for (int j = 0; j < count; ++j) sum[j] += weight * in[j];
}

void finishInteger(uchar* out, const qint32* sum, int count, int scale)
{
    const int half = scale / 2;
    for (int j = 0; j < count; ++j) out[j] = uchar(std::min(255, (sum[j] + half) / scale));
}

// Scratch sums for one run of samples.
struct Sums {
    std::vector<quint16> fixed;
    std::vector<qint32> exact;
};

// `count` samples of one pass into `out`; `inputs[k]` is where tap k reads its first sample, or
// null where it reads only zeros.
void convolve(const IntegerGaussian::Pass& pass, const std::vector<const uchar*>& inputs, int count, uchar* out,
              Sums& sums)
{
    if (pass.fixedPoint) {
        // vips starts each sum at the final shift's rounding.
        sums.fixed.assign(size_t(count), quint16(1 << (pass.postShift - 1)));
        for (size_t k = 0; k < inputs.size(); ++k)
            if (inputs[k]) addFixedPoint(sums.fixed.data(), inputs[k], count, pass.weights[k], pass.preShift);
        finishFixedPoint(out, sums.fixed.data(), count, pass.postShift);
    } else {
        sums.exact.assign(size_t(count), 0);
        for (size_t k = 0; k < inputs.size(); ++k)
            if (inputs[k]) addInteger(sums.exact.data(), inputs[k], count, pass.weights[k]);
        finishInteger(out, sums.exact.data(), count, pass.scale);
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

struct Buffer {
    std::unique_ptr<uchar, decltype(&std::free)> bytes{nullptr, &std::free};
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
    Sums sums;

    // Horizontal pass into `middle`, one row at a time through a row padded by `reach` pixels.
    // With transparent edges, only blocks within reach of ink are worked out (the rest is zero)
    // and `computed` remembers which.
    Buffer middle;
    middle.bytes.reset(static_cast<uchar*>(std::calloc(size_t(rowBytes) * size_t(height), 1)));
    if (!middle.bytes) return;
    std::vector<char> computed(extend ? 0 : size_t(blocks) * size_t(height), 0);
    std::vector<uchar> padded(size_t(rowBytes + 2 * qsizetype(reach) * bands), 0);
    std::vector<const uchar*> inputs(horizontal_.offsets.size());
    std::vector<char> needed(size_t(blocks), 0);
    for (int y = 0; y < height; ++y) {
        const uchar* row = source + qsizetype(y) * sourceStride;
        uchar* out = middle.bytes.get() + qsizetype(y) * rowBytes;
        if (extend) {
            std::fill(needed.begin(), needed.end(), 1);
        } else {
            std::fill(needed.begin(), needed.end(), 0);
            for (int b = 0; b < blocks; ++b) {
                const int x0 = b * kBlock, x1 = std::min(width, x0 + kBlock);
                if (!anyInk(row + qsizetype(x0) * bands, (x1 - x0) * bands)) continue;
                for (int n = std::max(0, b - spread); n <= std::min(blocks - 1, b + spread); ++n) needed[size_t(n)] = 1;
            }
            std::copy(needed.begin(), needed.end(), computed.begin() + qsizetype(y) * blocks);
        }
        if (std::find(needed.begin(), needed.end(), 1) == needed.end()) continue;
        uchar* inner = padded.data() + qsizetype(reach) * bands;
        std::memcpy(inner, row, size_t(rowBytes));
        if (extend)
            for (int x = 1; x <= reach; ++x) {
                std::memcpy(inner - qsizetype(x) * bands, row, size_t(bands));
                std::memcpy(inner + rowBytes + qsizetype(x - 1) * bands, row + rowBytes - bands, size_t(bands));
            }
        forEachRun(needed, [&](int first, int last) {
            const int x0 = first * kBlock, x1 = std::min(width, (last + 1) * kBlock);
            for (size_t k = 0; k < inputs.size(); ++k)
                inputs[k] = inner + qsizetype(x0 + horizontal_.offsets[k]) * bands;
            convolve(horizontal_, inputs, (x1 - x0) * bands, out + qsizetype(x0) * bands, sums);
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
    const int verticalReach = [&] {
        int most = 0;
        for (const int offset : vertical_.offsets) most = std::max(most, std::abs(offset));
        return most;
    }();
    inputs.resize(vertical_.offsets.size());
    for (int y = 0; y < height; ++y) {
        uchar* out = target + qsizetype(y) * targetStride;
        if (extend) {
            std::fill(needed.begin(), needed.end(), 1);
        } else {
            std::memset(out, 0, size_t(rowBytes));
            const int top = std::max(0, y - verticalReach), bottom = std::min(height, y + verticalReach + 1);
            for (int b = 0; b < blocks; ++b)
                needed[size_t(b)] = below[size_t(bottom) * size_t(blocks) + size_t(b)] !=
                    below[size_t(top) * size_t(blocks) + size_t(b)];
        }
        forEachRun(needed, [&](int first, int last) {
            const int x0 = first * kBlock, x1 = std::min(width, (last + 1) * kBlock);
            for (size_t k = 0; k < inputs.size(); ++k) {
                int row = y + vertical_.offsets[k];
                if (row < 0 || row >= height) {
                    if (!extend) {
                        inputs[k] = nullptr;
                        continue;
                    }
                    row = std::clamp(row, 0, height - 1);
                }
                inputs[k] = middle.bytes.get() + qsizetype(row) * rowBytes + qsizetype(x0) * bands;
            }
            convolve(vertical_, inputs, (x1 - x0) * bands, out + qsizetype(x0) * bands, sums);
        });
    }
}

} // namespace borealith::platform::imageops
