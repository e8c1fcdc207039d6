#pragma once

// libvips' own integer Gaussian blur, for the blurs our loops do not reproduce and as the
// reference they are held to. Same contracts as gaussianBlur and blurredAlpha in ImageOps.h.
// Private to src/platform/imageops and its tests.

#include "platform/imageops/ImageOps.h"

namespace borealith::platform::imageops {

// Where vips' Gaussian mask stops: it keeps taps down to this fraction of the peak.
constexpr double kBlurMinAmplitude = 0.005;

QImage vipsGaussianBlur(const QImage& image, double sigma, BlurEdges edges);
QImage vipsBlurredAlpha(const QImage& image, double sigma);

} // namespace borealith::platform::imageops
