#pragma once

// The Lanczos shrink of libvips' resize on 8-bit pixels, worked out here to the same pixels:
// its vertical pass in the 2.6 fixed point of its vector code, then its horizontal pass in its
// 12-bit integer code, each row and column placed where vips places it. vips' horizontal pass
// is plain C and each of its workers sets up a pipeline of its own; done in our own loops, the
// shrink of a photo for a preview costs a fraction of that. Private to src/platform/imageops.

#include <QSize>
#include <QtGlobal>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace borealith::platform::imageops {

class LanczosReduce {
public:
    // One axis of the shrink: where each output pixel reads and with which weights.
    struct Axis {
        int inputSize = 0;
        int outputSize = 0;
        double shrink = 1; // 1: the axis is copied as it is
        double offset = 0; // where vips moves the origin to share the rounding between both ends
        int points = 1; // taps per output pixel
        int margin = 0; // taps that read before the output pixel's first input pixel
        std::vector<int> weights; // for each of kPhases sub-pixel phases, `points` weights

        // The position vips gives output pixel `index` when it works out pixels from `first` on.
        double position(int first, int index) const;
    };

    // vips' resize of `source` pixels to `target` with its defaults (Lanczos 3, reducing gap 2),
    // or nothing where its arithmetic is not reproduced here: an enlargement on either axis, a
    // shrink by 4 or more (vips box-shrinks first), a target vips would round to another size,
    // and vips running without its vector code. vips must be started.
    static std::optional<LanczosReduce> make(QSize source, QSize target);

    // Shrinks 4-band pixels (rows `stride` bytes apart) into `target`, which holds the target
    // size; large images share their rows with helper threads.
    void apply(const uchar* source, qsizetype sourceStride, uchar* target, qsizetype targetStride) const;

    // The source rows [first, end) that output rows [first, end) read.
    std::pair<int, int> sourceRows(int first, int end) const;

    // Output rows [first, end) into `target` (row `first` first, rows `targetStride` bytes apart)
    // from `sourceRows[y]`, source row y, of which only those sourceRows(first, end) names are read.
    void reduceRows(const uchar* const* sourceRows, uchar* target, qsizetype targetStride, int first, int end) const;

    const Axis& horizontal() const { return horizontal_; }
    const Axis& vertical() const { return vertical_; }

    // Sub-pixel phases of a weight table: vips' 1/64 steps, both ends included.
    static constexpr int kPhases = 65;

private:
    struct HorizontalPlan;

    // The vertical pass' first tap of output row `row`, before clamping to the source.
    int firstTap(int row) const;

    Axis horizontal_;
    Axis vertical_;
    std::shared_ptr<const HorizontalPlan> plan_; // none when the width stays
};

} // namespace borealith::platform::imageops
