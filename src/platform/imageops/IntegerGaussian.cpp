#include "platform/imageops/IntegerGaussian.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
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

} // namespace

std::optional<IntegerGaussian> IntegerGaussian::make(double sigma, double minAmplitude, int bands)
{
    if (!(sigma > 0) || bands < 1 || bands > 4) return std::nullopt;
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
    return std::max(horizontal_.reach(), vertical_.reach());
}

int IntegerGaussian::Pass::reach() const
{
    int most = 0;
    for (const int offset : offsets) most = std::max(most, std::abs(offset));
    return most;
}

uchar IntegerGaussian::Pass::flat(uchar value) const
{
    int sum = 0;
    if (fixedPoint) {
        sum = 1 << (postShift - 1);
        for (const int weight : weights) sum += (value * weight + (1 << (preShift - 1))) >> preShift;
        return uchar(std::min(255, sum >> postShift));
    }
    for (const int weight : weights) sum += value * weight;
    return uchar(std::min(255, (sum + scale / 2) / scale));
}

} // namespace borealith::platform::imageops
