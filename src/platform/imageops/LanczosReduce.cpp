#include "platform/imageops/LanczosReduce.h"

#include "platform/imageops/ParallelRows.h"

#include <vips/vips.h>
#include <vips/vector.h>

#include <algorithm>
#include <cmath>
#include <cstring>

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

// One output row of the vertical pass, as vips' vector code sums it: 16-bit products added with
// saturation onto a rounding constant, then shifted down and clamped to a byte.
void verticalRow(const LanczosReduce::Axis& axis, int row, const uchar* source, qsizetype stride, int elements,
                 qint16* sums, uchar* out)
{
    const double position = axis.position(row - row % kStripRows, row);
    const int first = int(position);
    const int* weights = axis.weights.data() + size_t(phaseOf(position)) * size_t(axis.points);
    std::fill(sums, sums + elements, qint16(1 << (kVectorShift - 1)));
    for (int tap = 0; tap < axis.points; ++tap) {
        const int y = std::clamp(first + tap - axis.margin, 0, axis.inputSize - 1);
        const uchar* line = source + y * stride;
        const int weight = weights[tap];
        for (int i = 0; i < elements; ++i)
            sums[i] = qint16(std::clamp(sums[i] + int(qint16(line[i] * weight)), -32768, 32767));
    }
    for (int i = 0; i < elements; ++i) out[i] = uchar(std::clamp(sums[i] >> kVectorShift, 0, 255));
}

// One output row of the horizontal pass over `padded`, a row whose edge pixels repeat `margin`
// pixels before it and `points - margin` after it, as vips' integer code sums it.
void horizontalRow(const LanczosReduce::Axis& axis, const uchar* padded, uchar* out)
{
    const int lastStart = axis.inputSize;
    double position = axis.position(0, 0);
    for (int x = 0; x < axis.outputSize; ++x, position += axis.shrink) {
        const uchar* p = padded + std::clamp(int(position), 0, lastStart) * kBands;
        const int* weights = axis.weights.data() + size_t(phaseOf(position)) * size_t(axis.points);
        int s0 = 0, s1 = 0, s2 = 0, s3 = 0;
        for (int tap = 0; tap < axis.points; ++tap, p += kBands) {
            const int weight = weights[tap];
            s0 += weight * p[0];
            s1 += weight * p[1];
            s2 += weight * p[2];
            s3 += weight * p[3];
        }
        constexpr int half = 1 << (kIntegerShift - 1);
        uchar* q = out + x * kBands;
        q[0] = uchar(std::clamp((s0 + half) >> kIntegerShift, 0, 255));
        q[1] = uchar(std::clamp((s1 + half) >> kIntegerShift, 0, 255));
        q[2] = uchar(std::clamp((s2 + half) >> kIntegerShift, 0, 255));
        q[3] = uchar(std::clamp((s3 + half) >> kIntegerShift, 0, 255));
    }
}

} // namespace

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
    return reduce;
}

void LanczosReduce::apply(const uchar* source, qsizetype sourceStride, uchar* target, qsizetype targetStride) const
{
    const int rows = vertical_.outputSize;
    const qint64 work = qint64(horizontal_.inputSize) * rows * (vertical_.points + horizontal_.points);
    forRowRanges(rows, kStripRows, work > kParallelWork,
                 [&](int first, int end) { reduceRows(source, sourceStride, target, targetStride, first, end); });
}

void LanczosReduce::reduceRows(const uchar* source, qsizetype sourceStride, uchar* target, qsizetype targetStride,
                               int first, int end) const
{
    const int width = horizontal_.inputSize;
    const int elements = width * kBands;
    const int margin = horizontal_.margin;
    std::vector<uchar> padded(size_t(width + horizontal_.points) * kBands);
    std::vector<qint16> sums(vertical_.shrink == 1 ? 0 : elements);
    uchar* line = padded.data() + margin * kBands;
    for (int row = first; row < end; ++row) {
        uchar* out = target + row * targetStride;
        uchar* reduced = horizontal_.shrink == 1 ? out : line;
        if (vertical_.shrink == 1)
            std::memcpy(reduced, source + row * sourceStride, size_t(elements));
        else
            verticalRow(vertical_, row, source, sourceStride, elements, sums.data(), reduced);
        if (horizontal_.shrink == 1) continue;
        for (int x = 0; x < margin; ++x) std::memcpy(padded.data() + x * kBands, line, kBands);
        for (int x = margin + width; x < width + horizontal_.points; ++x)
            std::memcpy(padded.data() + x * kBands, line + (width - 1) * kBands, kBands);
        horizontalRow(horizontal_, padded.data(), out);
    }
}

} // namespace borealith::platform::imageops
