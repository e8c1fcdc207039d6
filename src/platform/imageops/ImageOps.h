#pragma once

// Pixel operations on QImage backed by libvips: Gaussian blur and high-quality resize.
// Images are converted to 32-bit premultiplied ARGB (a no-op when they already are) and handed
// to vips without copying; results come back as ARGB32_Premultiplied. Blurring and resampling
// premultiplied pixels keeps edges against transparency free of dark fringes.

#include <QImage>
#include <QSize>

namespace borealith::platform::imageops {

// What the blur sees beyond the image's edges.
enum class BlurEdges {
    extend, // edge pixels repeat without end: a blurred photo does not fade at its borders
    transparent, // transparent black: a shape's blur fades out towards the edges
};

// Gaussian blur with standard deviation `sigma` in pixels; the result has the input's size.
// A sigma that is not above 0 (or not a number) returns the image unchanged. A null result means
// vips failed.
QImage gaussianBlur(const QImage& image, double sigma, BlurEdges edges);

// gaussianBlur into the image's own pixels, for a layer nothing else needs unblurred: the blur
// then holds one full copy of the pixels fewer (an export's drop shadow is a layer of over 100 MB).
// Only Format_ARGB32_Premultiplied; false, the image untouched, where it cannot be done so (the
// caller then asks gaussianBlur).
bool gaussianBlurInPlace(QImage& image, double sigma, BlurEdges edges);

// The alpha channel of `image`, blurred with transparent edges, as a Format_Alpha8 image of the
// same size: the silhouette a shadow is made of, at a quarter of the cost of blurring colour.
// A sigma that is not above 0 gives the alpha unblurred; a null result means vips failed.
QImage blurredAlpha(const QImage& image, double sigma);

// Resamples to exactly `size` with a Lanczos kernel (downscaling) or bicubic (upscaling).
// An empty size or an empty image gives a null image.
QImage resized(const QImage& image, QSize size);

} // namespace borealith::platform::imageops
