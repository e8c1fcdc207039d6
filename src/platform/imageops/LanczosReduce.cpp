#include "platform/imageops/LanczosReduce.h"

#include "platform/imageops/ParallelRows.h"

#include <vips/vips.h>
#include <vips/vector.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace borealith::platform::imageops {

namespace {

constexpr int kBands = 4;
constexpr int kLobes = 3;
// vips' reducing gap: a shrink by twice this or more starts with an integer box shrink.
constexpr double kGap = 2.0;
// Output rows vips works out together in an image up to 10000 pixels wide; each strip starts its
// row positions afresh from its first row, so a row's position depends on where its strip starts.
constexpr int kStripRows = 16;
// Sub-pixel steps of the weight tables.
constexpr int kPhaseSteps = LanczosReduce::kPhases - 1;
// The horizontal pass' weights are 12-bit fixed point, the vertical pass' 2.6 fixed point.
constexpr int kIntegerShift = 12;
constexpr int kVectorScale = 64;
constexpr int kVectorShift = 6;
// Multiply-adds below which a shrink stays on the calling thread.
constexpr qint64 kParallelWork = 1 << 20;
constexpr double kPi = 3.14159265358979323846;

// vips' Lanczos 3 mask for a shrink by `shrink` at sub-pixel offset `x`, normalised to sum 1,
// with its operations in its order so that every weight comes out the same.
std::vector<double> lanczosMask(double shrink, double x)
{
    const int n = 2 * std::rint(kLobes * shrink) + 1;
    const double half = x + n / 2.0 - 1;
    std::vector<double> mask(n);
    double sum = 0;
    for (int i = 0; i < n; ++i) {
        const double xp = (i - half) / shrink;
        double l;
        if (xp == 0.0)
            l = 1.0;
        else if (xp < -kLobes || xp > kLobes)
            l = 0.0;
        else
            l = double(kLobes) * std::sin(kPi * xp) * std::sin(kPi * xp / double(kLobes)) / (kPi * kPi * xp * xp);
        mask[i] = l;
        sum += l;
    }
    for (double& value : mask) value /= sum;
    return mask;
}

// vips' conversion of a mask to integers that sum to its rounded scaled sum: a search for the
// scale whose rounded elements add up to it, the error spread over the first elements if none does.
std::vector<int> fixedPointMask(const std::vector<double>& mask, int scale)
{
    const int n = int(mask.size());
    double fsum = 0.0;
    for (const double value : mask) fsum += value;
    const int target = int(std::rint(fsum * scale));
    double high = scale + (n + 1) / 2;
    double low = scale - (n + 1) / 2;
    std::vector<int> out(n);
    int sum = 0;
    do {
        const double guess = (high + low) / 2.0;
        for (int i = 0; i < n; ++i) out[i] = int(std::rint(mask[i] * guess));
        sum = 0;
        for (const int value : out) sum += value;
        if (sum == target) break;
        if (sum < target) low = guess;
        if (sum > target) high = guess;
    } while (high - low > 0.01);
    if (sum != target) {
        const int eachError = (target - sum) / n;
        const int extraError = (target - sum) % n;
        const int direction = extraError > 0 ? 1 : -1;
        for (int& value : out) value += eachError;
        for (int i = 0; i < std::abs(extraError); ++i) out[i] += direction;
    }
    return out;
}

// The weight table's phase for a position: vips' rounding to the nearest 1/64.
int phaseOf(double position)
{
    const int steps = int(position * kPhaseSteps * 2);
    return ((steps & (kPhaseSteps * 2 - 1)) + 1) >> 1;
}

// One axis as vips' reduce sets it up, or nothing where vips would do something else.
std::optional<LanczosReduce::Axis> makeAxis(int inputSize, int outputSize, bool vertical)
{
    LanczosReduce::Axis axis;
    axis.inputSize = inputSize;
    axis.outputSize = outputSize;
    const double scale = double(outputSize) / inputSize;
    if (scale > 1) return std::nullopt;
    if (scale == 1) return axis;
    const double shrink = 1.0 / scale;
    const int size = int(double(inputSize) / shrink + 0.5);
    if (size != outputSize) return std::nullopt;
    if (std::floor(double(inputSize) / size / kGap) > 1) return std::nullopt;
    const double extraPixels = size * shrink - inputSize;
    axis.shrink = shrink;
    axis.offset = (1 + extraPixels) / 2.0 - 1;
    axis.points = 2 * std::rint(kLobes * shrink) + 1;
    axis.margin = int(std::ceil(axis.points / 2.0)) - 1;
    axis.weights.reserve(size_t(LanczosReduce::kPhases) * size_t(axis.points));
    for (int phase = 0; phase < LanczosReduce::kPhases; ++phase) {
        const std::vector<double> mask = lanczosMask(shrink, float(phase) / kPhaseSteps);
        if (vertical) {
            const std::vector<int> fixed = fixedPointMask(mask, kVectorScale);
            axis.weights.insert(axis.weights.end(), fixed.begin(), fixed.end());
        } else {
            for (const double value : mask) axis.weights.push_back(int(value * (1 << kIntegerShift)));
        }
    }
    return axis;
}

// vips' vector code on one sample: a 16-bit product added with saturation.
qint16 addProduct(qint16 sum, uchar sample, int weight)
{
    return qint16(std::clamp(sum + int(qint16(sample * weight)), -32768, 32767));
}

// One output row of the vertical pass from the rows its taps read, as vips' vector code sums
// it: 16-bit products added with saturation onto a rounding constant, then shifted down and
// clamped to a byte.
void verticalRow(const std::vector<const uchar*>& rows, const int* weights, int elements, uchar* out)
{
    const int taps = int(rows.size());
    int i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    for (; i + 16 <= elements; i += 16) {
        __m128i low = _mm_set1_epi16(1 << (kVectorShift - 1));
        __m128i high = low;
        for (int tap = 0; tap < taps; ++tap) {
            const __m128i samples = _mm_loadu_si128(reinterpret_cast<const __m128i*>(rows[tap] + i));
            const __m128i weight = _mm_set1_epi16(short(weights[tap]));
            low = _mm_adds_epi16(low, _mm_mullo_epi16(_mm_unpacklo_epi8(samples, zero), weight));
            high = _mm_adds_epi16(high, _mm_mullo_epi16(_mm_unpackhi_epi8(samples, zero), weight));
        }
        const __m128i bytes = _mm_packus_epi16(_mm_srai_epi16(low, kVectorShift), _mm_srai_epi16(high, kVectorShift));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), bytes);
    }
#endif
    for (; i < elements; ++i) {
        qint16 sum = 1 << (kVectorShift - 1);
        for (int tap = 0; tap < taps; ++tap) sum = addProduct(sum, rows[tap][i], weights[tap]);
        out[i] = uchar(std::clamp(sum >> kVectorShift, 0, 255));
    }
}

// One output row of the horizontal pass over `padded`, a row whose edge pixels repeat `margin`
// pixels before it and `points - margin` after it (and one more, read by an odd last tap with
// weight 0), as vips' integer code sums it: 12-bit weights, rounded and clamped to a byte.
void horizontalRow(const std::vector<int>& starts, const qint32* weights, int pairs, const uchar* padded, uchar* out)
{
    constexpr int half = 1 << (kIntegerShift - 1);
    const int width = int(starts.size());
    for (int x = 0; x < width; ++x, weights += pairs) {
        const uchar* p = padded + starts[size_t(x)] * kBands;
#if defined(__SSE2__)
        // Each band's two samples of a pair of taps meet their two weights in one multiply-add
        // of 16-bit values into a 32-bit sum.
        const __m128i zero = _mm_setzero_si128();
        __m128i sum = _mm_set1_epi32(half);
        for (int pair = 0; pair < pairs; ++pair, p += 2 * kBands) {
            const __m128i two = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(p)), zero);
            const __m128i paired = _mm_unpacklo_epi16(two, _mm_srli_si128(two, 8));
            sum = _mm_add_epi32(sum, _mm_madd_epi16(paired, _mm_set1_epi32(weights[pair])));
        }
        sum = _mm_srai_epi32(sum, kIntegerShift);
        const int bytes = _mm_cvtsi128_si32(_mm_packus_epi16(_mm_packs_epi32(sum, sum), zero));
        std::memcpy(out + x * kBands, &bytes, kBands);
#else
        int sums[kBands] = {half, half, half, half};
        for (int pair = 0; pair < pairs; ++pair, p += 2 * kBands) {
            const int first = qint16(weights[pair] & 0xffff), second = qint16(quint32(weights[pair]) >> 16);
            for (int band = 0; band < kBands; ++band) sums[band] += first * p[band] + second * p[kBands + band];
        }
        for (int band = 0; band < kBands; ++band)
            out[x * kBands + band] = uchar(std::clamp(sums[band] >> kIntegerShift, 0, 255));
#endif
    }
}

} // namespace

// Where each output pixel of a horizontal pass starts reading and its weights, worked out once
// for all rows: every row reads at the same positions.
struct LanczosReduce::HorizontalPlan {
    int pairs = 0; // pairs of taps, the last one's second weight 0 when the taps are odd
    std::vector<int> starts; // first tap's pixel in the padded row
    std::vector<qint32> weights; // each pair's two 16-bit weights, first tap low

    explicit HorizontalPlan(const Axis& axis) : pairs((axis.points + 1) / 2)
    {
        starts.reserve(size_t(axis.outputSize));
        weights.reserve(size_t(axis.outputSize) * size_t(pairs));
        double position = axis.position(0, 0);
        for (int x = 0; x < axis.outputSize; ++x, position += axis.shrink) {
            starts.push_back(std::clamp(int(position), 0, axis.inputSize));
            const int* w = axis.weights.data() + size_t(phaseOf(position)) * size_t(axis.points);
            for (int tap = 0; tap < axis.points; tap += 2) {
                const int second = tap + 1 < axis.points ? w[tap + 1] : 0;
                weights.push_back(qint32((quint32(second) << 16) | (quint32(w[tap]) & 0xffff)));
            }
        }
    }
};

double LanczosReduce::Axis::position(int first, int index) const
{
    double position = (first + 0.5) * shrink - 0.5 - offset;
    for (int i = first; i < index; ++i) position += shrink;
    return position;
}

std::optional<LanczosReduce> LanczosReduce::make(QSize source, QSize target)
{
    if (source.isEmpty() || target.isEmpty() || !vips_vector_isenabled()) return std::nullopt;
    auto horizontal = makeAxis(source.width(), target.width(), false);
    auto vertical = makeAxis(source.height(), target.height(), true);
    if (!horizontal || !vertical || (horizontal->shrink == 1 && vertical->shrink == 1)) return std::nullopt;
    LanczosReduce reduce;
    reduce.horizontal_ = std::move(*horizontal);
    reduce.vertical_ = std::move(*vertical);
    if (reduce.horizontal_.shrink != 1) reduce.plan_ = std::make_shared<const HorizontalPlan>(reduce.horizontal_);
    return reduce;
}

void LanczosReduce::apply(const uchar* source, qsizetype sourceStride, uchar* target, qsizetype targetStride) const
{
    const int rows = vertical_.outputSize;
    const qint64 work = qint64(horizontal_.inputSize) * rows * (vertical_.points + horizontal_.points);
    std::vector<const uchar*> sourceRows(size_t(vertical_.inputSize));
    for (int y = 0; y < vertical_.inputSize; ++y) sourceRows[size_t(y)] = source + y * sourceStride;
    forRowRanges(rows, kStripRows, work > kParallelWork, [&](int first, int end) {
        reduceRows(sourceRows.data(), target + first * targetStride, targetStride, first, end);
    });
}

int LanczosReduce::firstTap(int row) const
{
    if (vertical_.shrink == 1) return row;
    // vips restarts its row positions at each strip's first row.
    return int(vertical_.position(row - row % kStripRows, row)) - vertical_.margin;
}

std::pair<int, int> LanczosReduce::sourceRows(int first, int end) const
{
    const int taps = vertical_.shrink == 1 ? 1 : vertical_.points;
    int low = vertical_.inputSize, high = 0;
    for (int row = first; row < end; ++row) {
        const int tap = firstTap(row);
        low = std::min(low, std::clamp(tap, 0, vertical_.inputSize - 1));
        high = std::max(high, std::clamp(tap + taps - 1, 0, vertical_.inputSize - 1) + 1);
    }
    return {std::min(low, high), high};
}

void LanczosReduce::reduceRows(const uchar* const* sourceRows, uchar* target, qsizetype targetStride, int first,
                               int end) const
{
    const int width = horizontal_.inputSize;
    const int elements = width * kBands;
    const int margin = horizontal_.margin;
    std::vector<uchar> padded(size_t(width + horizontal_.points + 1) * kBands);
    std::vector<const uchar*> rows(size_t(vertical_.points));
    uchar* line = padded.data() + margin * kBands;
    for (int row = first; row < end; ++row) {
        uchar* out = target + (row - first) * targetStride;
        uchar* reduced = horizontal_.shrink == 1 ? out : line;
        if (vertical_.shrink == 1) {
            std::memcpy(reduced, sourceRows[row], size_t(elements));
        } else {
            const double position = vertical_.position(row - row % kStripRows, row);
            for (int tap = 0; tap < vertical_.points; ++tap)
                rows[size_t(tap)] =
                    sourceRows[std::clamp(int(position) + tap - vertical_.margin, 0, vertical_.inputSize - 1)];
            const int* weights = vertical_.weights.data() + size_t(phaseOf(position)) * size_t(vertical_.points);
            verticalRow(rows, weights, elements, reduced);
        }
        if (horizontal_.shrink == 1) continue;
        for (int x = 0; x < margin; ++x) std::memcpy(padded.data() + x * kBands, line, kBands);
        for (int x = margin + width; x < width + horizontal_.points + 1; ++x)
            std::memcpy(padded.data() + x * kBands, line + (width - 1) * kBands, kBands);
        horizontalRow(plan_->starts, plan_->weights.data(), plan_->pairs, padded.data(), out);
    }
}

} // namespace borealith::platform::imageops
