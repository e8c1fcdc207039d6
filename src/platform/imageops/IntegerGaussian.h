#pragma once

// The integer Gaussian blur of libvips' gaussblur (integer precision), worked out here to the
// same pixels: vips' integer mask, and for each of the two passes of its separable convolution
// the arithmetic vips picks for that mask (its 16-bit fixed-point vector code or its exact
// integer code). Done in our own loops, a blur pays no pipeline set-up or thread wake-ups, and
// the clear parts of a layer with transparent edges cost nothing. Private to src/platform/imageops.

#include <QtGlobal>

#include <optional>
#include <vector>

namespace borealith::platform::imageops {

class IntegerGaussian {
public:
    // One pass of the separable convolution: the taps that are not zero and the arithmetic.
    struct Pass {
        std::vector<int> offsets; // pixels from the centre
        std::vector<int> weights; // fixed-point mantissas, or integer coefficients
        bool fixedPoint = false;
        int preShift = 0; // fixed point: each product is rounded down by this many bits
        int postShift = 0; // fixed point: the sum is rounded down by this many bits
        int scale = 1; // integer: the sum is divided by this, rounded

        // How far from a pixel the pass reads, in pixels.
        int reach() const;
        // What the pass gives where every tap reads the sample value `value`.
        uchar flat(uchar value) const;
    };

    // The blur vips computes for `sigma` and `minAmplitude` on uchar pixels of 1 to 4 `bands`, or
    // nothing where its arithmetic is not reproduced here (the caller then asks vips).
    static std::optional<IntegerGaussian> make(double sigma, double minAmplitude, int bands);

    // A one-tap mask leaves every pixel as it is.
    bool isIdentity() const;
    // How far from a pixel the blur reads, in pixels.
    int reach() const;

    // Blurs `width` × `height` pixels of `bands` interleaved uchar samples (rows `stride` bytes
    // apart) from `source` into `target`, which may be the same: the source is read whole before
    // the target is written. `extend` repeats edge
    // pixels beyond the edges; otherwise the outside is zero and so are clear parts' blurs.
    void apply(const uchar* source, qsizetype sourceStride, uchar* target, qsizetype targetStride, int width,
               int height, bool extend) const;

    const Pass& horizontal() const { return horizontal_; }
    const Pass& vertical() const { return vertical_; }

private:
    int bands_ = 4;
    Pass horizontal_;
    Pass vertical_;
};

} // namespace borealith::platform::imageops
